#pragma once
// The Second Brain's requests to the AI layer: the voice analysis that turns the user's own
// published posts into a profile, and the three steps of a guided draft (questions, a streamed
// draft, an editor's check). The prompts are English; the post's language is named by its
// English name, the analysis' reply language by its own name. Nothing here stores anything.
#include "ai/AIStream.h"
#include "ai/ChatMessage.h"
#include "store/Loc.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

namespace kest {

struct Post;

// One structured request. Owned by the caller (or the parent given); ends exactly once with
// its finished signal or failed, unless cancelled or destroyed first, after which it says
// nothing: a cancel is never an error.
class BrainJob : public QObject {
    Q_OBJECT
public:
    ~BrainJob() override;
    void cancel();
    bool isCancelled() const { return m_cancelled; }

Q_SIGNALS:
    void failed(const kest::CoachError& error);

protected:
    explicit BrainJob(QObject* parent) : QObject(parent) {}
    // Hands the answer's JSON text to `done` unless cancelled; passes failures on.
    void watch(AIJsonReply* reply, std::function<void(const QByteArray&)> done);

private:
    QPointer<AIJsonReply> m_reply;
    bool m_cancelled = false;
};

class BrainBuildJob final : public BrainJob {
    Q_OBJECT
public:
    explicit BrainBuildJob(QObject* parent = nullptr) : BrainJob(parent) {}
    void start(AIJsonReply* reply, qint64 builtFrom, qint64 averageLength);
Q_SIGNALS:
    void finished(const kest::SecondBrain& brain);
};

class BrainQuestionsJob final : public BrainJob {
    Q_OBJECT
public:
    explicit BrainQuestionsJob(QObject* parent = nullptr) : BrainJob(parent) {}
    void start(AIJsonReply* reply);
Q_SIGNALS:
    void finished(const QStringList& questions);
};

// What the check keeps: the post and what was fixed in it.
struct DraftCheck {
    QString text;
    QStringList fixes;
    bool operator==(const DraftCheck&) const = default;
};

class BrainCheckJob final : public BrainJob {
    Q_OBJECT
public:
    explicit BrainCheckJob(QObject* parent = nullptr) : BrainJob(parent) {}
    void start(AIJsonReply* reply, const QString& draft);
Q_SIGNALS:
    void finished(const kest::DraftCheck& result);
};

namespace SecondBrainAI {

// The excerpts of the posts that fit: each post in plain letters, cut to perPost characters;
// stops at the first excerpt that would pass the budget, but always takes the first one.
QStringList sample(const QList<Post>& posts, qint64 budgetChars, qint64 perPost);
// The median length in characters of the posts as stored (the upper middle for an even
// count); 900 without posts.
qint64 medianLength(const QList<Post>& posts);

// The voice analysis' parts, for the request and its tests.
QString buildSystem(Lang language);
QString buildUser(const QStringList& excerpts);
JsonSchema buildSchema();
// The nine keys, strictly: a missing key, a null or a wrong type gives none.
std::optional<SecondBrain> decodeBuild(const QByteArray& json, qint64 builtFrom, qint64 averageLength);
// The voice profile learned from these posts (newest first), described in `language`. Fails
// with the AI layer's error, or with "The coach couldn't read your posts. Try again." when the
// answer does not decode.
BrainBuildJob* build(const QList<Post>& posts, Lang language, QObject* parent = nullptr);

// The drafting steps' parts.
QString questionsSystem(Lang language);
QString questionsUser(const QString& topic, std::optional<PostKind> kind, const std::optional<Strategy>& strategy);
JsonSchema questionsSchema();
// Trimmed, blanks dropped, at most three; an unreadable answer gives none.
QStringList decodeQuestions(const QByteArray& json);
// Two or three questions about the topic; an unreadable answer gives an empty list.
BrainQuestionsJob* questions(const QString& topic, std::optional<PostKind> kind, Lang language,
                             const std::optional<Strategy>& strategy, QObject* parent = nullptr);

// The answered questions as the material of the post; empty when nothing was answered.
QString facts(const QList<QPair<QString, QString>>& pairs);
// The rules the draft and the check share.
QString rules(Lang language, const SecondBrain& brain, bool hasFacts);

// The example posts of a draft: those of the kind first, no post twice, at most six.
QList<Post> orderExamples(const QList<Post>& examples, std::optional<PostKind> kind);
Conversation draftMessages(const QString& topic, std::optional<PostKind> kind, const std::optional<Pillar>& pillar,
                           const QString& facts, Lang language, const SecondBrain& brain,
                           const std::optional<Strategy>& strategy, const QList<Post>& examples);
// The post streamed in the author's voice; failures arrive through the stream.
AIStream* draft(const QString& topic, std::optional<PostKind> kind, const std::optional<Pillar>& pillar,
                const QString& facts, Lang language, const SecondBrain& brain,
                const std::optional<Strategy>& strategy, const QList<Post>& examples, QObject* parent = nullptr);

QString checkSystem(const QString& facts, Lang language, const SecondBrain& brain);
QString checkUser(const QString& draft, const QString& facts);
JsonSchema checkSchema();
// None when the answer is unreadable. A correction of half the draft or less is refused: the
// draft comes back as it was, with no fixes.
std::optional<DraftCheck> decodeCheck(const QByteArray& json, const QString& draft);
// The draft edited against the rules. Fails with the AI layer's error, or with "The coach
// couldn't check the draft." when the answer does not decode.
BrainCheckJob* check(const QString& draft, const QString& facts, Lang language, const SecondBrain& brain,
                     QObject* parent = nullptr);

} // namespace SecondBrainAI

} // namespace kest

Q_DECLARE_METATYPE(kest::DraftCheck)
