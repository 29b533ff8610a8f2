// What the Today screen says and which post its card proposes, as tables over the pure functions,
// and the card's choice against a real store on a temporary folder.
#include "StoreFixture.h"

#include "today/TodayLogic.h"
#include "store/Day.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prompts.h"

#include <QtTest>

using namespace kest;
using namespace kest::test;
using T = TodayChip::Tint;
using K = TodayCardChoice::Kind;

namespace {

// Builds a status from the values a table row cares about. The defaults stand for no post yet this
// week, a goal of three and no need to publish today.
TodayStatus st(GoalMode mode, qint64 words, qint64 goal, bool published, qint64 thisWeek = 0, qint64 perWeek = 3,
               bool must = false)
{
    TodayStatus s;
    s.goalMode = mode;
    s.wordsToday = words;
    s.wordGoal = goal;
    s.publishedToday = published;
    s.publishesThisWeek = thisWeek;
    s.publishPerWeek = perWeek;
    s.mustPublishToday = must;
    return s;
}
const GoalMode W = GoalMode::writeDaily;
const GoalMode P = GoalMode::publishDaily;

// The switch has no default, so a compiler can warn when a tint is added without a name here. A
// value outside the enum gives an empty name, which then shows up as a mismatch in the table.
QString tintName(T t)
{
    switch (t) {
    case T::secondary: return QStringLiteral("secondary");
    case T::flame: return QStringLiteral("flame");
    case T::blue: return QStringLiteral("blue");
    case T::gold: return QStringLiteral("gold");
    }
    return {};
}

// "icon|text|tint|done" per chip, so a table row reads like the row of chips it describes.
QStringList describe(const QList<TodayChip>& chips)
{
    QStringList out;
    for (const TodayChip& c : chips)
        out << QStringLiteral("%1|%2|%3|%4").arg(c.icon, c.text, tintName(c.tint), c.done ? "done" : "-");
    // One arg() call with four values fills the places in a single pass, so a chip text that
    // happens to contain "%1" would not be replaced again.
    return out;
}

// The text is made from the id, so it is different for each idea and not blank. Ideas are unused
// and belong to no pillar unless a test says otherwise.
StrategyIdea idea(const QString& id, PostKind kind, bool used = false, const QString& pillar = {})
{
    StrategyIdea i;
    i.id = id;
    i.kind = kind;
    i.text = QStringLiteral("Idea ") + id;
    i.used = used;
    i.pillarID = pillar;
    return i;
}

} // namespace

// Most tests here are tables over TodayLogic functions that get the hour, the minutes or the
// moment as an argument, so results don't depend on when they run. The later ones give
// chooseState() a real store and follow its order of choice: a ready draft, then the newest draft
// if it has text, then an unused strategy idea, and last the prompt of the day.
class TestTodayLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    // The language is global and some tests switch it. This runs after each row, also after a
    // failed one, so the English tables stay valid.
    void cleanup() { Loc::setLang(Lang::en); }

    // The rows sit on both sides of each change: afternoon starts at hour 12 and evening at 18.
    // Only the hour is passed, so 11:59 is tested as 11.
    void greeting_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("midnight") << 0 << "" << "Good morning";
        QTest::newRow("11:59") << 11 << "" << "Good morning";
        QTest::newRow("12:00") << 12 << "" << "Good afternoon";
        QTest::newRow("17:59") << 17 << "" << "Good afternoon";
        QTest::newRow("18:00") << 18 << "" << "Good evening";
        QTest::newRow("23:00") << 23 << "" << "Good evening";
        // Spaces in front and repeated spaces are skipped, so the first word is "Ana" and not an
        // empty string.
        QTest::newRow("first word only") << 9 << "  Ana   Maria" << "Good morning, Ana";
        // Without a first word the comma is dropped as well.
        QTest::newRow("only spaces") << 9 << "    " << "Good morning";
        // Only the space character separates words.
        QTest::newRow("tab is part of the word") << 9 << "Ana\tMaria Lopez" << "Good morning, Ana\tMaria";
    }
    void greeting()
    {
        QFETCH(int, hour);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(TodayLogic::greeting(hour, name), expected);
    }

    void mood_data()
    {
        QTest::addColumn<TodayStatus>("status");
        // Minutes since midnight. The test passes 1230, which is 20:30, as the evening time.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("mood");
        QTest::newRow("nothing yet, a minute before the evening") << st(W, 0, 50, false) << 1229 << int(Mascot::nudge);
        // The evening time itself already counts as evening: 1229 still nudges and 1230 worries.
        QTest::newRow("nothing yet, at the evening time") << st(W, 0, 50, false) << 1230 << int(Mascot::worried);
        QTest::newRow("nothing yet, late") << st(P, 0, 50, false) << 1439 << int(Mascot::worried);
        // A single word is enough to leave the worried mood, even after the evening time.
        QTest::newRow("one word") << st(W, 1, 50, false) << 1300 << int(Mascot::writing);
        QTest::newRow("word goal met") << st(W, 50, 50, false) << 1300 << int(Mascot::celebrate);
        // When a post is due today, meeting the word goal doesn't count as done: 80 of 50 words
        // still gives the writing mood.
        QTest::newRow("word goal met but must publish") << st(W, 80, 50, false, 0, 3, true) << 600 << int(Mascot::writing);
        // Publishing finishes the day in write-daily mode too, with no words written.
        QTest::newRow("published, write-daily") << st(W, 0, 50, true) << 1300 << int(Mascot::celebrate);
        // In publish-daily mode words alone don't finish the day, although 120 is well past the
        // goal of 50.
        QTest::newRow("publish-daily, words only") << st(P, 120, 50, false) << 600 << int(Mascot::writing);
        QTest::newRow("publish-daily, published") << st(P, 0, 50, true) << 1300 << int(Mascot::celebrate);
    }
    void mood()
    {
        QFETCH(TodayStatus, status);
        QFETCH(int, minutes);
        QFETCH(int, mood);
        // The table holds the mood as an int, so the result is cast to match, and a failure prints
        // the two numbers.
        QCOMPARE(int(TodayLogic::mood(status, minutes, 1230)), mood);
    }

    // The rows fix which line wins when several could apply: published, then the word goal, then a
    // ready draft, then what is left to do. A post that is due today takes the word goal out of
    // that order.
    void headline_data()
    {
        QTest::addColumn<TodayStatus>("status");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<QString>("expected");
        const QString shipped = QStringLiteral("You shipped today. Enjoy the rest of your day.");
        const QString readyLine = QStringLiteral("Your post is ready. Publish it to keep your streak.");
        QTest::newRow("published beats everything") << st(P, 0, 50, true) << true << qint64(4) << shipped;
        QTest::newRow("write-daily, published") << st(W, 0, 50, true) << false << qint64(0) << shipped;
        // A ready draft is at hand here, but the finished word goal comes first.
        QTest::newRow("word goal done") << st(W, 60, 50, false) << true << qint64(2) << "Writing goal done. Nice work.";
        QTest::newRow("ready draft") << st(W, 10, 50, false) << true << qint64(0) << readyLine;
        // Same status as a finished goal apart from the due post, and now the ready draft is what
        // gets mentioned.
        QTest::newRow("goal met, must publish, ready draft") << st(W, 80, 50, false, 1, 3, true) << true << qint64(1)
                                                             << readyLine;
        QTest::newRow("goal met, must publish") << st(W, 80, 50, false, 1, 3, true) << false << qint64(1)
                                                << "Publish today to hit 3 posts this week.";
        // The number is what is missing from the goal: 50 - 20 = 30.
        QTest::newRow("words to go") << st(W, 20, 50, false) << false << qint64(3)
                                     << "Write 30 more words to keep your streak.";
        // Three wordings depend on the streak: 0 starts one, 1 keeps it alive without a number,
        // and a longer one is counted, as in "12-day".
        QTest::newRow("publish-daily, streak 0") << st(P, 0, 50, false) << false << qint64(0)
                                                 << "One post today starts your streak.";
        QTest::newRow("publish-daily, streak 1") << st(P, 0, 50, false) << false << qint64(1)
                                                 << "Keep your streak alive. One post today.";
        QTest::newRow("publish-daily, streak 12") << st(P, 0, 50, false) << false << qint64(12)
                                                  << "Keep your 12-day streak alive. One post today.";
    }
    void headline()
    {
        QFETCH(TodayStatus, status);
        QFETCH(bool, ready);
        QFETCH(qint64, streak);
        QFETCH(QString, expected);
        QCOMPARE(TodayLogic::headline(status, ready, streak), expected);
    }

    // Chips come in a fixed order: streak, the day's goal, the week, scheduled posts. The week
    // chip belongs to write-daily mode, and the scheduled chip is left out when the count is 0.
    void chips_data()
    {
        QTest::addColumn<TodayStatus>("status");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("scheduled");
        QTest::addColumn<QStringList>("expected");
        // A streak of 0 uses the secondary tint; from 1 on the chip is flame.
        QTest::newRow("write-daily, fresh start")
            << st(W, 0, 50, false) << qint64(0) << qint64(0)
            << QStringList{"flame.fill|0-day streak|secondary|-", "pencil.line|0 / 50 words|blue|-",
                           "calendar|0 of 3 posts this week|blue|-"};
        // The words shown stop at 9999, so 12345 can't stretch the chip, and the chip is still
        // marked done.
        QTest::newRow("streak 1, words capped, done")
            << st(W, 12345, 50, false, 1, 3) << qint64(1) << qint64(0)
            << QStringList{"flame.fill|1-day streak|flame|-", "pencil.line|9999 / 50 words|blue|done",
                           "calendar|1 of 3 posts this week|blue|-"};
        // After a post the day's chip says so and no longer counts words. The week chip is done
        // because 3 of 3 is reached.
        QTest::newRow("posted today, week met, two scheduled")
            << st(W, 12345, 50, true, 3, 3) << qint64(7) << qint64(2)
            << QStringList{"flame.fill|7-day streak|flame|-", "pencil.line|Posted today|blue|done",
                           "calendar|3 of 3 posts this week|blue|done", "clock.fill|2 scheduled|gold|-"};
        // A due post turns the week chip to flame, while the word chip stays done at 60 of 50. The
        // two are judged separately.
        QTest::newRow("must publish today")
            << st(W, 60, 50, false, 1, 3, true) << qint64(4) << qint64(1)
            << QStringList{"flame.fill|4-day streak|flame|-", "pencil.line|60 / 50 words|blue|done",
                           "calendar|1 of 3 posts this week|flame|-", "clock.fill|1 scheduled|gold|-"};
        QTest::newRow("one post a week") << st(W, 0, 50, false, 0, 1) << qint64(0) << qint64(0)
                                         << QStringList{"flame.fill|0-day streak|secondary|-",
                                                "pencil.line|0 / 50 words|blue|-",
                                                "calendar|0 of 1 post this week|blue|-"};
        // The 300 words don't appear at all in publish-daily mode; the day's chip is only about
        // the post.
        QTest::newRow("publish-daily, not yet")
            << st(P, 300, 50, false) << qint64(0) << qint64(0)
            << QStringList{"flame.fill|0-day streak|secondary|-", "paperplane.fill|Post today|blue|-"};
        QTest::newRow("publish-daily, posted")
            << st(P, 0, 50, true) << qint64(2) << qint64(1)
            << QStringList{"flame.fill|2-day streak|flame|-", "paperplane.fill|Posted today|blue|done",
                           "clock.fill|1 scheduled|gold|-"};
    }
    void chips()
    {
        QFETCH(TodayStatus, status);
        QFETCH(qint64, streak);
        QFETCH(qint64, scheduled);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(TodayLogic::chips(status, streak, scheduled)), expected);
    }

    // The week's count takes the form its goal needs, in every language.
    void weekCountIsPluralised()
    {
        const auto weekChip = [](qint64 thisWeek, qint64 perWeek) {
            // The week chip is the third one in write-daily mode. Publish-daily rows have no such
            // chip, so this index would not fit them.
            return TodayLogic::chips(st(W, 0, 50, false, thisWeek, perWeek), 0, 0).at(2).text;
        };
        Loc::setLang(Lang::de);
        QCOMPARE(weekChip(1, 1), QStringLiteral("1 von 1 Beitrag diese Woche"));
        // The noun follows the goal and not the count: 1 of 3 takes the plural form, 1 of 1 the
        // singular.
        QCOMPARE(weekChip(1, 3), QStringLiteral("1 von 3 Beiträgen diese Woche"));
        Loc::setLang(Lang::fr);
        // The goal of 1 keeps the noun singular even with a count of 0.
        QCOMPARE(weekChip(0, 1), QStringLiteral("0 sur 1 post cette semaine"));
        QCOMPARE(weekChip(2, 4), QStringLiteral("2 sur 4 posts cette semaine"));
    }

    void scheduledCountsOnlyFuturePosts()
    {
        StoreFixture f;
        // Each call makes a new draft and publishes it for the given moment. Scheduled posts are
        // therefore found among the published ones, and scheduledCount() has to tell them apart.
        auto publish = [&](const QDateTime& when, bool scheduled) {
            const Post p = f.store->newDraft(QStringLiteral("A post"));
            f.store->publish(p.id, std::nullopt, when, scheduled);
        };
        publish(f.now.addDays(1), true);   // tomorrow: counts
        // Still flagged as scheduled, but a minute in the past, so the flag alone isn't enough to
        // be counted.
        publish(f.now.addSecs(-60), true); // its moment has passed
        publish(f.now.addDays(-2), false);
        QCOMPARE(TodayLogic::scheduledCount(f.store->posts(PostStatus::published), f.now), 1);
        publish(f.now.addDays(3), true);
        QCOMPARE(TodayLogic::scheduledCount(f.store->posts(PostStatus::published), f.now), 2);
        // Seen from two days later, tomorrow's post has passed and only the one three days ahead
        // is left. The moment is an argument, so no clock has to be moved.
        QCOMPARE(TodayLogic::scheduledCount(f.store->posts(PostStatus::published), f.now.addDays(2)), 1);
    }

    void blankIdeas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("spaces") << QStringLiteral("   ") << true;
        QTest::newRow("tab") << QStringLiteral("\t") << true;
        // No-break spaces count as white space as well, so an idea made of them is blank although
        // it has two characters.
        QTest::newRow("no-break spaces") << QStringLiteral("\u00A0\u00A0") << true;
        QTest::newRow("words in spaces") << QStringLiteral("  an idea  ") << false;
    }
    void blankIdeas()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(TodayLogic::isBlankIdea(text), blank);
        // Whatever the test lets through, the store keeps as a non-empty idea.
        if (!blank) {
            StoreFixture f;
            // Ties two rules together: a text that isBlankIdea() accepts must not end up empty
            // once the store has taken it in.
            QVERIFY(!f.store->addIdea(text).text.isEmpty());
        }
    }

    void strategyIdeaOrder_data()
    {
        // The kind is kept as an int in the table and cast back to PostKind in the test.
        QTest::addColumn<int>("next");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("expected");
        // A opinion, B value (used), C value, D offer.
        QTest::newRow("value first") << int(PostKind::value) << qint64(0) << "C";
        // The used B is left out. Ideas of the wanted kind come first and the others follow in
        // stored order, so the sequence is C, A, D and offset 1 gives A.
        QTest::newRow("then the rest in order") << int(PostKind::value) << qint64(1) << "A";
        QTest::newRow("offer") << int(PostKind::value) << qint64(2) << "D";
        // The offset wraps around the three unused ideas: 3 % 3 = 0, which is C again.
        QTest::newRow("round again") << int(PostKind::value) << qint64(3) << "C";
        // With no proof idea in the strategy, the order is simply the stored one, and A comes
        // first.
        QTest::newRow("no idea of the kind") << int(PostKind::proof) << qint64(0) << "A";
        // For offer the sequence is D, A, C, so offset 1 gives A.
        QTest::newRow("offer first") << int(PostKind::offer) << qint64(1) << "A";
    }
    void strategyIdeaOrder()
    {
        QFETCH(int, next);
        QFETCH(qint64, offset);
        QFETCH(QString, expected);
        Strategy s;
        s.ideas = {idea("A", PostKind::opinion), idea("B", PostKind::value, true), idea("C", PostKind::value),
                   idea("D", PostKind::offer)};
        const auto got = TodayLogic::strategyIdea(s, PostKind(next), offset);
        // The result is optional; this stops the row before an empty one is dereferenced.
        QVERIFY(got);
        QCOMPARE(got->id, expected);
    }

    void strategyIdeaNoneLeft()
    {
        Strategy s;
        QVERIFY(!TodayLogic::strategyIdea(s, PostKind::value, 0));
        s.ideas = {idea("A", PostKind::value, true)};
        // The one idea is used, so there is nothing to wrap an offset around. The answer has to be
        // none for offset 3 too.
        QVERIFY(!TodayLogic::strategyIdea(s, PostKind::value, 3));
    }

    void snippet_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Blank lines are skipped and the first three lines with text are joined by spaces, so
        // "Three" and "Four" are dropped.
        QTest::newRow("five lines with blanks") << QStringLiteral("Title\n\nOne\n\n\nTwo\nThree\nFour") << "Title One Two";
        QTest::newRow("one line") << QStringLiteral("Just this") << "Just this";
        QTest::newRow("empty") << QString() << "";
        // With no line of text the result is empty, without leftover separators.
        QTest::newRow("only line breaks") << QStringLiteral("\n\n\n") << "";
    }
    void snippet()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TodayLogic::snippet(text), expected);
    }

    void cardTexts()
    {
        // Zero takes the plural form; only 1 is singular.
        QCOMPARE(TodayLogic::wordCount(0), QStringLiteral("0 words"));
        QCOMPARE(TodayLogic::wordCount(1), QStringLiteral("1 word"));
        QCOMPARE(TodayLogic::wordCount(2), QStringLiteral("2 words"));
        QCOMPARE(TodayLogic::suggestionTitle(false), QStringLiteral("Today's post"));
        QCOMPARE(TodayLogic::suggestionTitle(true), QStringLiteral("Get a head start on tomorrow"));
        QCOMPARE(TodayLogic::draftHeading(false, false), QStringLiteral("Keep going"));
        QCOMPARE(TodayLogic::draftHeading(false, true), QStringLiteral("Get a head start on tomorrow"));
        // The first flag wins: a ready draft keeps its heading even when the second flag would ask
        // for the head start wording.
        QCOMPARE(TodayLogic::draftHeading(true, true), QStringLiteral("Ready to publish"));
    }

    void mixAndPillarLines()
    {
        Strategy s;
        s.mix = {{QStringLiteral("value"), 40}, {QStringLiteral("opinion"), 20}};
        s.pillars = {Pillar{QStringLiteral("p1"), QStringLiteral("Hiring"), QString(), QStringLiteral("🧲")}};
        MixActual none;
        // With no posts counted there is no share to work out, so the line falls back to the
        // subtitle of the kind.
        QCOMPARE(TodayLogic::mixLine(PostKind::value, none, s), subtitle(PostKind::value));
        MixActual some;
        some.counts = {{PostKind::value, 1}, {PostKind::opinion, 2}};
        // One value post out of 1 + 2 = 3 is 33.3 percent, shown as 33. The 40 comes from the
        // strategy's mix.
        QCOMPARE(TodayLogic::mixLine(PostKind::value, some, s), QStringLiteral("You're at 33%, target 40%."));
        QCOMPARE(TodayLogic::pillarLine(s, idea("A", PostKind::value, false, "p1")), std::optional<QString>("🧲 Hiring"));
        // The idea names a pillar that the strategy doesn't have, so there is no line at all
        // rather than one with a missing name.
        QCOMPARE(TodayLogic::pillarLine(s, idea("A", PostKind::value, false, "gone")), std::nullopt);
    }

    void textsFollowTheInterfaceLanguage()
    {
        Loc::setLang(Lang::de);
        const QString streak = L(QStringLiteral("%d-day streak"));
        // If the translation were missing, L() could return its key and the checks below would
        // compare English with English.
        QVERIFY(streak != QStringLiteral("%d-day streak"));
        QCOMPARE(TodayLogic::chips(st(W, 0, 50, false), 5, 0).first().text, format(streak, 5));
        // The greeting is translated as a phrase on its own and the name is added after it, so
        // translations hold no place for a name.
        QCOMPARE(TodayLogic::greeting(9, QStringLiteral("Ana")), L(QStringLiteral("Good morning")) + QStringLiteral(", Ana"));
        QCOMPARE(TodayLogic::wordCount(3), QStringLiteral("3 Wörter"));
        QVERIFY(!TodayLogic::wordCount(3).contains(QStringLiteral("%d")));
    }

    // --- The card's choice, against a real store ---------------------------------------------

    void readyDraftBeatsNewerDraft()
    {
        StoreFixture f;
        const Post ready = f.draft(QStringLiteral("Ready one\nwith a body"), true);
        f.later();
        f.draft(QStringLiteral("Newer draft in progress"));
        // The ready draft wins although it is the older one, so being ready counts for more than
        // being new.
        const TodayCardChoice c = TodayLogic::chooseState(*f.store, 0, false);
        QCOMPARE(int(c.kind), int(K::readyDraft));
        QCOMPARE(c.post->id, ready.id);
    }

    void onlyTheNewestDraftCounts()
    {
        StoreFixture f;
        const Post older = f.draft(QStringLiteral("An older draft with text"));
        f.later();
        const Post blank = f.draft(QStringLiteral(" \n "));
        TodayCardChoice c = TodayLogic::chooseState(*f.store, 0, false);
        // The newest draft is blank, and the choice doesn't go on to the older one with text but
        // falls through to the prompt.
        QCOMPARE(int(c.kind), int(K::prompt));
        // Once the blank one is gone the older draft is the one in progress.
        f.store->deletePost(blank.id);
        c = TodayLogic::chooseState(*f.store, 0, false);
        QCOMPARE(int(c.kind), int(K::inProgress));
        QCOMPARE(c.post->id, older.id);
    }

    void promptFollowsTheOffsetAndTheHint()
    {
        StoreFixture f;
        const QString today = f.store->today();
        // 59 and 60 sit on either side of the point where the prompts start over.
        for (qint64 offset : {0, 1, 59, 60}) {
            const TodayCardChoice c = TodayLogic::chooseState(*f.store, offset, false);
            QCOMPARE(int(c.kind), int(K::prompt));
            // An offset picks the prompt of the day that many days after today, so stepping
            // through prompts keeps no state of its own.
            QCOMPARE(c.prompt, Prompts::forDay(Day::add(today, offset, f.now)));
            QVERIFY(c.showStrategyHint);
        }
        QVERIFY(TodayLogic::chooseState(*f.store, 0, false).prompt != TodayLogic::chooseState(*f.store, 1, false).prompt);
        // Prompts repeat after 60 days, so offset 60 brings back today's.
        QCOMPARE(TodayLogic::chooseState(*f.store, 0, false).prompt, TodayLogic::chooseState(*f.store, 60, false).prompt);
        // The last argument of chooseState() turns the hint off. It changes nothing about the
        // prompt itself.
        QVERIFY(!TodayLogic::chooseState(*f.store, 0, true).showStrategyHint);
    }

    void strategyIdeasThenPrompt()
    {
        StoreFixture f;
        Strategy s(BrandGoal::career, QStringLiteral("founders"), QString(), QString(), f.now);
        s.ideas = {idea("A", PostKind::opinion), idea("C", PostKind::value)};
        f.store->saveStrategy(s);
        // Asked from the store instead of assumed, so the check below holds whichever kind the mix
        // calls for.
        const PostKind next = f.store->nextKind();
        TodayCardChoice c = TodayLogic::chooseState(*f.store, 0, false);
        QCOMPARE(int(c.kind), int(K::strategyIdea));
        // The earliest idea of the kind the mix needs most, else the earliest stored.
        QCOMPARE(c.idea->id, next == PostKind::value ? QStringLiteral("C") : QStringLiteral("A"));
        // Writing about every idea uses them up; then the prompt shows, without the hint.
        f.store->newDraft(s.ideas.at(0));
        f.store->newDraft(s.ideas.at(1));
        // Drafts with text would be chosen before any idea or prompt, so both have to go. The list
        // is read again after each deletion, which is why index 0 is right both times. The ideas
        // stay used after their drafts are deleted.
        f.store->deletePost(f.store->posts(PostStatus::draft).at(0).id);
        f.store->deletePost(f.store->posts(PostStatus::draft).at(0).id);
        c = TodayLogic::chooseState(*f.store, 3, false);
        QCOMPARE(int(c.kind), int(K::prompt));
        // The hint is missing here although the last argument is false, because the store already
        // has a strategy.
        QVERIFY(!c.showStrategyHint);
        QCOMPARE(c.prompt, Prompts::forDay(Day::add(f.store->today(), 3, f.now)));
    }
};

// Runs with a QCoreApplication, without a display. A test that builds a widget can't be added here
// without changing this macro.
QTEST_GUILESS_MAIN(TestTodayLogic)
#include "tst_TodayLogic.moc"
