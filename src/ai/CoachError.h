#pragma once
// The one error type of the AI layer. Its own failures (engineFailed, server, unsupported,
// notInstalled) carry the text the views show; the transport's failures (network, timeout,
// cancelled, parse) pass the platform's own words through. Cancellation is never shown: a
// cancelled request or stream simply stops.
#include <QMetaType>
#include <QString>

namespace kest {

class CoachError {
public:
    enum class Kind { engineFailed, server, unsupported, notInstalled, network, timeout, cancelled, parse };

    static CoachError engineFailed(const QString& text) { return {Kind::engineFailed, text}; }
    static CoachError server(const QString& text) { return {Kind::server, text}; }
    // processor: this processor cannot run the local server at all; otherwise the server
    // program is simply not installed, which the user can change.
    static CoachError unsupported(bool processor = false) { return {Kind::unsupported, {}, processor ? 1 : 0}; }
    static CoachError notInstalled() { return {Kind::notInstalled, {}}; }
    // code: the QNetworkReply::NetworkError; text: the platform's description of it.
    static CoachError network(int code, const QString& text) { return {Kind::network, text, code}; }
    static CoachError timeout() { return {Kind::timeout, {}}; }
    static CoachError cancelled() { return {Kind::cancelled, {}}; }
    static CoachError parse(const QString& parserText) { return {Kind::parse, parserText}; }
    // An answer (or one line of a streamed answer) past the size we read.
    static CoachError tooLarge();

    CoachError() = default;
    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    bool isCancelled() const { return m_kind == Kind::cancelled; }

    // What the views show, in the interface language where the text is ours.
    QString description() const;
    // A transport failure in our words, with the platform's description after it; the
    // platform's text alone for failures that have no words of ours.
    static QString networkText(int code, const QString& detail);

    bool operator==(const CoachError&) const = default;

private:
    CoachError(Kind k, const QString& t, int code = 0) : m_kind(k), m_text(t), m_code(code) {}
    Kind m_kind = Kind::server;
    QString m_text;
    int m_code = 0;
};

} // namespace kest

Q_DECLARE_METATYPE(kest::CoachError)
