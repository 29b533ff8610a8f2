#pragma once
// What the Today screen and today's post card say and propose, as pure functions of the store's
// state, the clock and the settings. The widgets only show what these return.
#include "store/KestStore.h"
#include "store/Post.h"
#include "store/Strategy.h"
#include "ui/Mascot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace kest {

// One capsule of the status row under the headline.
struct TodayChip {
    // Colours are named, not resolved: "secondary" depends on the widget's palette.
    enum class Tint { secondary, flame, blue, gold };

    QString icon; // symbol name
    QString text; // translated and formatted
    Tint tint = Tint::blue;
    bool done = false;

    QString id() const { return icon + text; }
    bool operator==(const TodayChip&) const = default;
};

// The one post the card proposes to work on now.
struct TodayCardChoice {
    enum class Kind { readyDraft, inProgress, strategyIdea, prompt };

    Kind kind = Kind::prompt;
    std::optional<Post> post;         // the two draft states
    std::optional<StrategyIdea> idea; // strategy idea
    QString prompt;                   // prompt of the day
    bool showStrategyHint = false;    // prompt of the day without a stored strategy
};

namespace TodayLogic {

// --- The screen ---------------------------------------------------------------------------
Mascot mood(const TodayStatus& status, int minutesNow, int eveningMinutes);
// "Good morning" before noon, "Good afternoon" until 18:00, then "Good evening"; followed by
// ", " and the first word of the name (only the space character separates words).
QString greeting(int hour, const QString& name);
QString headline(const TodayStatus& status, bool hasReadyDrafts, qint64 streak);
QList<TodayChip> chips(const TodayStatus& status, qint64 streak, qint64 scheduledCount);
// Published posts still waiting for their planned moment.
qint64 scheduledCount(const QList<Post>& posts, const QDateTime& now); // any order, any status

// The idea inbox: how many of the newest ideas it lists, and whether a typed text is nothing
// at all. The blank test is the store's own trim, so a field the store would save as an empty
// idea (no-break spaces, say) is refused here.
inline constexpr int inboxRows = 4;
bool isBlankIdea(const QString& text);

// --- Today's post card ----------------------------------------------------------------------
// Reads the store once; `hintDismissed` is the user's "strategyCardDismissed" preference.
TodayCardChoice chooseState(const KestStore& store, qint64 offset, bool hintDismissed);
// The unused ideas, those of `nextKind` first (each group in stored order), taken at `offset`
// round the list; none when every idea is used.
std::optional<StrategyIdea> strategyIdea(const Strategy& strategy, PostKind nextKind, qint64 offset);
// The prompt `offset` days after today.
QString promptFor(const QString& today, qint64 offset, const QDateTime& now);
// The first three non-empty lines joined by single spaces.
QString snippet(const QString& text);
QString suggestionTitle(bool goalMet);
QString draftHeading(bool ready, bool goalMet);
QString wordCount(qint64 words);
// The line under "Next up": the kind's subtitle while the last 30 days hold no post, else the
// actual and target shares.
QString mixLine(PostKind kind, const MixActual& mix, const Strategy& strategy);
// The idea's pillar as stored ("emoji name"); none when the strategy no longer has it.
std::optional<QString> pillarLine(const Strategy& strategy, const StrategyIdea& idea);

} // namespace TodayLogic
} // namespace kest
