#pragma once
// One idea, draft or published post.
#include "store/SavedCoach.h"
#include "store/Strategy.h"
#include "store/Voice.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace kest {

enum class PostStatus { idea, draft, published };

const QList<PostStatus>& allPostStatuses();
QString rawValue(PostStatus s);
std::optional<PostStatus> postStatusFromRaw(const QString& raw);

// Trims "spaces and tabs": the space separators (Unicode Zs) and U+0009, not line breaks.
QString trimHorizontal(const QString& s);

struct Post {
    QUuid id;
    QString text;
    PostStatus status = PostStatus::idea;
    QDateTime created;
    QDateTime updated;
    std::optional<QDateTime> published; // present only while published (planned moment if scheduled)
    std::optional<QString> url;
    std::optional<QString> prompt;
    std::optional<QString> translation;
    std::optional<QString> translationLang;
    std::optional<Voice> voice; // absent: the settings' default voice
    std::optional<QString> tactic;
    std::optional<QSet<qint64>> tacticSteps;
    std::optional<bool> ready; // a stored false is kept as false
    StoredCoach coach;
    std::optional<PostKind> kind;
    std::optional<QString> pillar;
    std::optional<bool> kindSuggested;
    std::optional<bool> aiDrafted;
    std::optional<bool> scheduled;

    bool isReady() const { return ready.value_or(false); }
    bool isKindSuggested() const { return kindSuggested.value_or(false); }
    bool isAiDrafted() const { return aiDrafted.value_or(false); }
    bool isScheduledFlag() const { return scheduled.value_or(false); }

    // Display title: first non-empty line, unstyled and trimmed, at most 90 characters; else
    // the prompt; else "Empty idea" / "Untitled draft".
    QString title() const;
    // The part of a title the text gives: its first non-empty line, plain, at most 90
    // characters as seen; empty when the text has none (title() then falls back).
    static QString titleOf(const QString& text);
    // Published, flagged scheduled, and planned after `now`.
    bool isScheduled(const QDateTime& now = QDateTime::currentDateTime()) const;
    // The date lists sort published posts by: published, else updated.
    QDateTime sortDate() const { return published.value_or(updated); }

    // The application's one word count: runs of characters that are neither white space nor
    // a line break.
    static qint64 words(const QString& text);
    static bool hasWords(const QString& text, qint64 n); // words(text) >= n, counted only so far

    bool operator==(const Post&) const = default;
    QJsonObject toJson() const; // optional keys only when present
    // The compact JSON text of toJson(), byte for byte, with a kept review's text put in as it
    // is when it already has the form the writer would give it.
    QByteArray toCompactJson() const;
    // `text`, when given, is the JSON text `o` was parsed from: the saved review is then kept
    // as its own stretch of it instead of being written out again. `exact`, when given, says
    // whether `text` reads back as exactly this post: `o` has no member the post does not read
    // and no null, nothing was cut while reading, and the review is in the writer's own form.
    static std::optional<Post> fromJson(
        const QJsonObject& o, QString* error = nullptr, QByteArrayView text = {}, bool* exact = nullptr);

    // A post's JSON text whose "coach" member is a review in the store's compact form, taken
    // apart: the text without that member, and the member's value. Reading the rest and
    // keeping the value as the review is the same as reading the whole text, without parsing
    // the review. nullopt when there is no such member or the text is of any other shape.
    struct CoachSplit {
        QByteArray rest;
        QByteArrayView coach;
        bool canonical = false; // the review's text is as the writer writes it
    };
    static std::optional<CoachSplit> splitCompactCoach(QByteArrayView text);
};

} // namespace kest
