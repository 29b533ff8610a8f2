#pragma once
// The coach's review of a post as stored inside the post.
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace kest {

struct CoachScores {
    qint64 voice = 0;
    qint64 hook = 0;
    qint64 clarity = 0;
    qint64 length = 0;
    qint64 cta = 0;
    std::optional<QString> kind; // raw value of the suggested PostKind

    bool operator==(const CoachScores&) const = default;
    // The five (label, value) pairs the score card shows, labels translated: voice match, hook,
    // clarity and structure, length and formatting, call to action.
    QList<QPair<QString, qint64>> items() const;
    // Tells the written review the scores it gave, so the two agree. English: it goes to the AI.
    QString promptNote() const;
    QJsonObject toJson() const;
    static std::optional<CoachScores> fromJson(const QJsonObject& o, QString* error = nullptr);
};

struct SavedCoach {
    struct Message {
        QString role; // "user" or "assistant"
        QString text;
        std::optional<QString> sent; // the updated draft sent along with a user message

        bool operator==(const Message&) const = default;
        QJsonObject toJson() const;
        static std::optional<Message> fromJson(const QJsonObject& o, QString* error = nullptr);
    };

    QList<Message> messages;
    std::optional<CoachScores> scores;
    QString system;
    QString firstUser;
    QString draftSent;
    QDateTime date;

    bool operator==(const SavedCoach&) const = default;
    QJsonObject toJson() const;
    static std::optional<SavedCoach> fromJson(const QJsonObject& o, QString* error = nullptr);
};

} // namespace kest
