#pragma once
// The two AI requests of the content strategy: a whole strategy (positioning, three or four
// pillars, four ideas each) from the goal and the three answers, and four more ideas for one
// pillar. Both go through AI::shared(); nothing here is stored, the caller saves what comes back.
//
//   auto* r = StrategyAI::build(strategy, Lang::en, this);
//   connect(r, &StrategyReply::built, ...); connect(r, &StrategyReply::failed, ...);
#include "ai/CoachError.h"
#include "store/Loc.h"
#include "store/Strategy.h"

#include <QObject>
#include <QPointer>

namespace kest {

class AIJsonReply;

// The sizes a strategy answer from the coach is held to: what it is asked for (3-4 pillars of
// four ideas, a positioning of 20 words, ideas of 14), with room for long words.
namespace StrategyCaps {
constexpr qsizetype pillars = 4;
constexpr qsizetype ideasPerAnswer = 4;
constexpr qsizetype positioningChars = 600;
constexpr qsizetype pillarNameChars = 120;
constexpr qsizetype pillarWhyChars = 600;
constexpr qsizetype ideaChars = 400;
} // namespace StrategyCaps

// Why a request failed: the AI layer's own error, or an answer that did not decode.
struct StrategyError {
    bool undecodable = false;
    CoachError coach; // meaningful when !undecodable

    static StrategyError decode() { return {true, {}}; }
    static StrategyError of(const CoachError& e) { return {false, e}; }
    // The text to show for a failed request.
    QString description() const;
    // The same for a failed build: an answer that did not decode reads as a failed build.
    QString buildMessage() const;
};

// One request under way. Ends exactly once with built, ideasReady or failed; cancel() or
// deleting it ends it silently.
class StrategyReply final : public QObject {
    Q_OBJECT
public:
    ~StrategyReply() override;
    void cancel();
    bool isDone() const { return m_done; }

Q_SIGNALS:
    void built(const kest::Strategy& strategy);
    void ideasReady(const QList<kest::StrategyIdea>& ideas);
    void failed(const kest::StrategyError& error);

private:
    friend struct StrategyAI;
    explicit StrategyReply(QObject* parent) : QObject(parent) {}
    void finish() { m_done = true; }
    QPointer<AIJsonReply> m_json;
    bool m_done = false;
};

struct StrategyAI {
    // The input's positioning, pillars and ideas are replaced by the AI's; goal, answers and
    // mix stay. An answer without a positioning or without a named pillar is an error of its
    // own: it never replaces a strategy.
    static StrategyReply* build(const Strategy& strategy, Lang lang, QObject* parent = nullptr);
    // New, unused ideas for the pillar; there may be fewer than four.
    static StrategyReply* moreIdeas(const Strategy& strategy, const Pillar& pillar, Lang lang,
                                    QObject* parent = nullptr);

    // The prompt pieces and the answer's cleaning, exposed for the request tests.
    static QString rules(Lang lang);
    static QString about(const Strategy& strategy);
    static QString buildSystem(Lang lang);
    static QString moreSystem(Lang lang);
    static QString moreUser(const Strategy& strategy, const Pillar& pillar);
};

} // namespace kest

Q_DECLARE_METATYPE(kest::StrategyError)
