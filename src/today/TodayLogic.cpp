/*
 * Turns the store's status and the clock into the mascot, words and chips of the Today screen, and
 * picks the one post the card proposes. chooseState tries a ready draft, then the newest draft if
 * it has text, then an unused strategy idea, and falls back to a prompt; the kind it sets tells
 * the caller which of the other fields is filled. One offset moves both the idea and the prompt
 * along, so a single counter can serve both. The functions keep no state between calls.
 */
#include "today/TodayLogic.h"

#include "store/Day.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prompts.h"

namespace kest::TodayLogic {

// A met goal wins, then any word written today; the clock decides only for a day without words.
// Both minute values must count from the same start. The evening minute itself already belongs to
// the evening: with 1200, 1199 gives nudge and 1200 gives worried.
Mascot mood(const TodayStatus& status, int minutesNow, int eveningMinutes)
{
    if (status.goalMet())
        return Mascot::celebrate;
    if (status.wordsToday > 0)
        return Mascot::writing;
    return minutesNow < eveningMinutes ? Mascot::nudge : Mascot::worried;
}

QString greeting(int hour, const QString& name)
{
    QString hello;
    if (hour < 12)
        hello = L(QStringLiteral("Good morning"));
    else if (hour < 18)
        hello = L(QStringLiteral("Good afternoon"));
    else
        hello = L(QStringLiteral("Good evening"));
    // Skipping empty parts copes with leading and doubled spaces. A name that is empty or all
    // spaces leaves no words, and the greeting then stands without a comma.
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return hello;
    return hello + QStringLiteral(", ") + words.first();
}

QString headline(const TodayStatus& status, bool hasReadyDrafts, qint64 streak)
{
    // The cases below run from most to least urgent and the first match wins, so moving one
    // changes which message hides the others.
    if (status.goalMet())
        return status.publishedToday ? L(QStringLiteral("You shipped today. Enjoy the rest of your day."))
                                     : L(QStringLiteral("Writing goal done. Nice work."));
    if (hasReadyDrafts)
        return L(QStringLiteral("Your post is ready. Publish it to keep your streak."));
    if (status.mustPublishToday)
        return format(Lp(QStringLiteral("Publish today to hit %d post this week."),
                         QStringLiteral("Publish today to hit %d posts this week."), status.publishPerWeek),
                      status.publishPerWeek);
    if (status.goalMode == GoalMode::writeDaily) {
        // Held at zero so that words beyond the goal cannot give a negative count; 120 words of
        // 150 leave 30. The same number picks singular or plural.
        const qint64 left = std::max<qint64>(0, status.wordGoal - status.wordsToday);
        return format(Lp(QStringLiteral("Write %d more word to keep your streak."),
                         QStringLiteral("Write %d more words to keep your streak."), left),
                      left);
    }
    if (streak == 1)
        return L(QStringLiteral("Keep your streak alive. One post today."));
    // A streak of one has been answered above, so this takes zero and anything lower.
    if (streak < 2)
        return L(QStringLiteral("One post today starts your streak."));
    return format(L(QStringLiteral("Keep your %d-day streak alive. One post today.")), streak);
}

QList<TodayChip> chips(const TodayStatus& status, qint64 streak, qint64 scheduledCount)
{
    using T = TodayChip::Tint;
    QList<TodayChip> out;
    // This chip is present even at zero, where it reads "0-day streak" in the muted tint. It is
    // never marked done.
    out.append({QStringLiteral("flame.fill"),
                streak == 1 ? L(QStringLiteral("1-day streak")) : format(L(QStringLiteral("%d-day streak")), streak),
                streak >= 1 ? T::flame : T::secondary, false});
    if (status.goalMode == GoalMode::writeDaily) {
        // A published post ticks this chip whatever the word count. The cap of 9999 limits only
        // the number shown; the tick compares the real count with the goal.
        out.append({QStringLiteral("pencil.line"),
                    status.publishedToday
                        ? L(QStringLiteral("Posted today"))
                        : format(L(QStringLiteral("%d / %d words")), std::min<qint64>(status.wordsToday, 9999),
                                 status.wordGoal),
                    T::blue, status.publishedToday || status.wordsToday >= status.wordGoal});
        out.append({QStringLiteral("calendar"),
            format(Lp(QStringLiteral("%d of %d post this week"), QStringLiteral("%d of %d posts this week"),
                       status.publishPerWeek),
                status.publishesThisWeek, status.publishPerWeek),
            status.mustPublishToday ? T::flame : T::blue, status.publishesThisWeek >= status.publishPerWeek});
    } else {
        out.append({QStringLiteral("paperplane.fill"),
                    status.publishedToday ? L(QStringLiteral("Posted today")) : L(QStringLiteral("Post today")),
                    T::blue, status.publishedToday});
    }
    if (scheduledCount >= 1)
        out.append({QStringLiteral("clock.fill"),
                    scheduledCount == 1 ? L(QStringLiteral("1 scheduled"))
                                        : format(L(QStringLiteral("%d scheduled")), scheduledCount),
                    T::gold, false});
    return out;
}

qint64 scheduledCount(const QList<Post>& posts, const QDateTime& now)
{
    qint64 n = 0;
    for (const Post& p : posts)
        if (p.isScheduled(now))
            ++n;
    return n;
}

bool isBlankIdea(const QString& text) { return text.trimmed().isEmpty(); }

// --- Today's post card ----------------------------------------------------------------------

TodayCardChoice chooseState(const KestStore& store, qint64 offset, bool hintDismissed)
{
    TodayCardChoice c;
    // A ready draft beats everything else, including a newer draft still being written.
    const QList<Post> ready = store.readyDrafts();
    if (!ready.isEmpty()) {
        c.kind = TodayCardChoice::Kind::readyDraft;
        c.post = ready.first();
        return c;
    }
    // Only the newest draft counts: a blank one means the user just started something new,
    // so an older draft is not pushed back at them.
    const QList<Post> drafts = store.firstPosts(PostStatus::draft, 1);
    if (!drafts.isEmpty() && !drafts.first().text.trimmed().isEmpty()) {
        c.kind = TodayCardChoice::Kind::inProgress;
        c.post = drafts.first();
        return c;
    }
    const std::optional<Strategy>& strategy = store.data().strategy;
    if (strategy) {
        // The store names the kind that is due and strategyIdea puts that kind first. When every
        // idea is used it returns nothing and control falls through to the prompt.
        if (auto idea = strategyIdea(*strategy, store.nextKind(), offset)) {
            c.kind = TodayCardChoice::Kind::strategyIdea;
            c.idea = idea;
            return c;
        }
    }
    c.kind = TodayCardChoice::Kind::prompt;
    c.prompt = promptFor(store.today(), offset, store.now());
    // A stored strategy that has run out of ideas also ends up here, but gets no hint, since the
    // hint invites the user to build one.
    c.showStrategyHint = !strategy && !hintDismissed;
    return c;
}

std::optional<StrategyIdea> strategyIdea(const Strategy& strategy, PostKind nextKind, qint64 offset)
{
    // Two lists keep the stored order inside each group, which one list with matches moved to the
    // front would have to sort for.
    QList<StrategyIdea> first;
    QList<StrategyIdea> rest;
    for (const StrategyIdea& idea : strategy.ideas) {
        if (idea.used)
            continue;
        (idea.kind == nextKind ? first : rest).append(idea);
    }
    const QList<StrategyIdea> ordered = first + rest;
    // Also keeps the remainder below from dividing by zero.
    if (ordered.isEmpty())
        return std::nullopt;
    const qint64 n = ordered.size();
    // The remainder takes the sign of the offset in C++, so n is added and the remainder taken
    // again. With three ideas, offset 4 gives index 1 and offset -1 gives index 2.
    return ordered.at(((offset % n) + n) % n);
}

QString promptFor(const QString& today, qint64 offset, const QDateTime& now)
{
    return Prompts::forDay(Day::add(today, offset, now));
}

QString snippet(const QString& text)
{
    // Only truly empty lines are skipped; a line of spaces still uses up one of the three. A text
    // with fewer lines is returned whole.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(0, 3).join(u' ');
}

QString suggestionTitle(bool goalMet)
{
    return goalMet ? L(QStringLiteral("Get a head start on tomorrow")) : L(QStringLiteral("Today's post"));
}

QString draftHeading(bool ready, bool goalMet)
{
    // A ready draft keeps its heading even when the goal is met.
    if (ready)
        return L(QStringLiteral("Ready to publish"));
    return goalMet ? L(QStringLiteral("Get a head start on tomorrow")) : L(QStringLiteral("Keep going"));
}

QString wordCount(qint64 words)
{
    return words == 1 ? L(QStringLiteral("1 word")) : format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), words), words);
}

QString mixLine(PostKind kind, const MixActual& mix, const Strategy& strategy)
{
    if (mix.total() < 1)
        return subtitle(kind);
    return format(L(QStringLiteral("You're at %d%%, target %d%%.")), mix.share(kind), strategy.target(kind));
}

std::optional<QString> pillarLine(const Strategy& strategy, const StrategyIdea& idea)
{
    // Ideas refer to pillars by id, so renaming a pillar shows up here at once.
    for (const Pillar& p : strategy.pillars)
        if (p.id == idea.pillarID)
            return p.emoji + u' ' + p.name;
    return std::nullopt;
}

} // namespace kest::TodayLogic
