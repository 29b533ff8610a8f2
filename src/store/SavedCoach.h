#pragma once
// The coach's review of a post as stored inside the post.
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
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
    // Exactly when fromJson(o) gives a review, without making one.
    static bool isValidJson(const QJsonObject& o);
    // The length of the review's JSON text at the start of `text` when it is in the compact
    // form the store writes (no spaces, known keys, plain numbers, valid UTF-8), which any
    // reader takes and fromJson reads; checked without a parser. -1 says only that the text
    // needs the full reading. `canonical`, when given, says whether the text is also byte for
    // byte what the data file's writer makes of that review.
    static qsizetype compactJsonLength(QByteArrayView text, bool* canonical = nullptr);
};

// A post's saved review as the post holds it. One read from the data file stays the compact
// JSON text it was read from (checked in full then), kept compressed, and becomes a SavedCoach
// only when asked for: most reviews are never opened in a run, and as packed text they cost
// no start-up time and a fraction of the memory.
class StoredCoach {
public:
    StoredCoach() = default;
    StoredCoach(std::nullopt_t) {}
    StoredCoach(const SavedCoach& coach);
    StoredCoach(const std::optional<SavedCoach>& coach);
    // `json`: the text of an object that SavedCoach::isValidJson accepts; `canonical`: it is
    // already in the form the data file's writer gives it (see compactJsonLength).
    static StoredCoach fromCheckedJson(QByteArrayView json, bool canonical = false);

    bool has_value() const { return m_record || m_text; }
    explicit operator bool() const { return has_value(); }
    std::optional<SavedCoach> get() const;
    SavedCoach value() const { return get().value(); }
    // The review, made from the text on first use and kept with it (copies share it).
    const SavedCoach& operator*() const;
    const SavedCoach* operator->() const { return &**this; }
    bool isText() const { return m_text != nullptr; }
    QJsonObject toJson() const;
    // The review's compact JSON text exactly as a compact QJsonDocument of toJson() writes it; a
    // kept text already in that form is handed back as it is, without parsing it.
    QByteArray compactJson() const;
    // Whether the two hold the review in the same shared form (copies of one another): a
    // stricter, cheaper test than ==, which compares a text with a record by content.
    bool isSameAs(const StoredCoach& other) const
    {
        return m_record == other.m_record && m_text == other.m_text;
    }

    bool operator==(const StoredCoach& other) const;
    bool operator==(const std::optional<SavedCoach>& other) const { return get() == other; }
    bool operator==(const SavedCoach& other) const { return get() == other; }

private:
    struct Text;
    std::shared_ptr<const SavedCoach> m_record;
    std::shared_ptr<const Text> m_text;
};

} // namespace kest
