#pragma once
// The learned voice profile stored in the data file.
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace kest {

struct SecondBrain {
    QString summary;
    QStringList tone;
    QStringList hooks;
    QString structure;
    QStringList signatures;
    QString formatting;
    QStringList themes;
    QStringList avoid;
    QString language;
    qint64 builtFrom = 0;
    qint64 averageLength = 0;
    QDateTime updated = QDateTime::currentDateTime();

    bool operator==(const SecondBrain&) const = default;
    // The profile as AI prompts read it: labelled English lines joined by "\n".
    QString promptText() const;
    QJsonObject toJson() const;
    // Every one of the twelve keys is required.
    static std::optional<SecondBrain> fromJson(const QJsonObject& o, QString* error = nullptr);
};

// The stored profile for code without access to the store (the coach). Set only by the
// store; safe to read from any thread.
namespace SecondBrainContext {
std::optional<SecondBrain> current();
void setCurrent(const std::optional<SecondBrain>& b);
} // namespace SecondBrainContext

} // namespace kest
