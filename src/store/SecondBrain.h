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
    // Every one of the twelve keys is required. The profile comes back held to answerSizes().
    static std::optional<SecondBrain> fromJson(const QJsonObject& o, QString* error = nullptr);

    // Holds the profile to the sizes the analysis asks the model for (tone 3-6 adjectives,
    // hooks 3-5, signatures 4-10, themes 3-6, avoid 3-5, a few sentences per text), with room
    // for long words. The profile goes into every drafting prompt and the coach's first
    // message, so a runaway answer (or one kept by an older version) would be paid for on
    // every request. True when something was cut.
    bool holdToAnswerSizes();
};

// The stored profile for code without access to the store (the coach). Set only by the
// store; safe to read from any thread.
namespace SecondBrainContext {
std::optional<SecondBrain> current();
void setCurrent(const std::optional<SecondBrain>& b);
} // namespace SecondBrainContext

} // namespace kest
