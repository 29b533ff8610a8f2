#pragma once
// Everything the writing coach says to the AI: the review's system prompt, the addendum that
// governs the follow-up chat, the first user message (facts about the draft, then the draft)
// and the scoring request. The texts are English; only the seven headings, the score labels
// and the scoring failure follow the interface language. The builders read the saved
// strategy, the voice profile and the post's signature at the moment they are called.
#include "ai/AIStream.h"
#include "ai/ChatMessage.h"
#include "store/Loc.h"
#include "store/SavedCoach.h"
#include "store/Voice.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace kest {

struct Post;

// One scoring request. Owned by the caller (or the parent given); ends exactly once with
// finished or failed, unless cancelled or destroyed first, after which it says nothing.
class CoachScoresJob final : public QObject {
    Q_OBJECT
public:
    explicit CoachScoresJob(QObject* parent = nullptr) : QObject(parent) {}
    ~CoachScoresJob() override;
    void cancel();
    bool isCancelled() const { return m_cancelled; }

    // For CoachClient: watch the AI request.
    void watch(AIJsonReply* reply);

Q_SIGNALS:
    void finished(const kest::CoachScores& scores);
    void failed(const kest::CoachError& error);

private:
    QPointer<AIJsonReply> m_reply;
    bool m_cancelled = false;
};

namespace CoachClient {

// The seven review headings, translated, in order.
QStringList sections();
QString systemPrompt(Lang language, Voice voice);
QString chatAddendum(Lang language);
// The headline goes in as the user typed it, untrimmed.
QString userMessage(const Post& post, const QString& headline, Voice voice);

// What the scoring request sends.
QString scoringSystem(Voice voice);
JsonSchema scoringSchema();
// Decodes and clamps an answer; none when it is not the record (a "7" or a 7.5 included).
std::optional<CoachScores> decodeScores(const QByteArray& json);

// Rates the draft on five points through AI::shared() at temperature 0. Fails with
// notInstalled (sending nothing) when the AI is not ready, passes the AI's failures on, and
// fails with "The coach couldn't score this draft." when the answer does not decode.
CoachScoresJob* scores(const Post& post, Voice voice, const QString& headline, QObject* parent = nullptr);

// The translation request: the translator's instructions naming the language by its own name
// ("Español"), then the text with its bold and italic letters made plain, untrimmed.
Conversation translationMessages(const QString& text, const QString& languageName);
// Streams the translation through AI::shared() at temperature 0.2.
AIStream* translate(const QString& text, const QString& languageName, QObject* parent = nullptr);

} // namespace CoachClient

} // namespace kest
