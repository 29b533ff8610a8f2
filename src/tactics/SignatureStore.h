#pragma once
// The signatures appended to posts when they are published. The list of signatures and the
// per-post choice come with the signatures screen; until then adding signatures is off, so
// pick() gives none and finalText() is the draft itself, unless a signature was set through
// setActive() (tests use it to see the coach take a signature into account).
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace kest {

struct Signature {
    QString id;
    QString text;
};

class SignatureStore : public QObject {
    Q_OBJECT
public:
    static SignatureStore& shared();

    // The signature that will follow the post when it is published, or none.
    std::optional<Signature> pick(const QUuid& postID) const;
    // The text as it will be published: the trimmed draft, a blank line and the trimmed
    // signature; the draft unchanged when no signature applies or the draft is blank.
    QString finalText(const QString& text, const QUuid& postID) const;

    // The one signature every post gets (none: signatures off).
    void setActive(const std::optional<Signature>& signature);

Q_SIGNALS:
    void changed();

private:
    SignatureStore() = default;
    std::optional<Signature> m_active;
};

} // namespace kest
