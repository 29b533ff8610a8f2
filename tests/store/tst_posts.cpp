// Post operations and queries: list order, typing, publishing, tags, strategy ideas, titles,
// word counts and voice samples.
#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/KestStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QTest>
#include <ctime>

using namespace kest;

namespace {

// A moment in March 2026 in UTC. The tests name days and hours only, so at(4, 9) is 4 March,
// 09:00, which is also where the fixture's clock starts.
QDateTime at(int d, int h, int m = 0) { return QDateTime(QDate(2026, 3, d), QTime(h, m), Qt::UTC); }

// Gives all dates of the post the same moment, so a test that needs them apart, or a published
// post without a date, changes the field afterwards.
Post make(PostStatus status, const QDateTime& updated, const QString& text = QStringLiteral("x"))
{
    Post p;
    p.id = QUuid::createUuid();
    p.text = text;
    p.status = status;
    p.created = p.updated = updated;
    if (status == PostStatus::published)
        p.published = updated;
    return p;
}

// A store on a temporary folder with its own settings file and a clock the test sets by hand. The
// order of the members matters: `ini` needs the folder, `settings` needs `ini`, and `store`,
// declared last, is destroyed first, while everything it refers to still exists.
struct Fixture {
    QTemporaryDir dir;
    QSettings ini{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&ini};
    QDateTime clock = at(4, 9);
    int clockReads = 0;
    std::unique_ptr<KestStore> store;

    // Writes the given data to data.json and opens a store on it, so each test also goes through
    // encoding and loading. The returned reference is valid as long as the fixture holds that
    // store.
    KestStore& open(const KestData& data = {}, int debounceMs = 60000)
    {
        const QString folder = dir.filePath(QStringLiteral("Kestrin"));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/data.json"));
        f.open(QIODevice::WriteOnly);
        KestData d = data;
        // Unless a test says otherwise, the day before the clock's counts as processed, so the
        // store starts from a known day instead of from data that names none.
        if (!d.lastProcessedDay)
            d.lastProcessedDay = QStringLiteral("2026-03-03");
        f.write(encodeData(d));
        // Closed before the store is made, because bytes still in QFile's buffer would be missing
        // from what the store reads.
        f.close();
        KestStore::Options o;
        o.dataDir = folder;
        // The lambda reads the member at every call, so setting f.clock moves the time for a store
        // that is already open. The count lets a test prove that an operation asked for no time.
        o.clock = [this] {
            ++clockReads;
            return clock;
        };
        o.weekStart = [] { return Qt::Monday; };
        // A minute by default, which is longer than these tests should take, so no delayed write
        // falls into them. The test that watches for writes passes 50 ms.
        o.debounceMs = debounceMs;
        store = std::make_unique<KestStore>(settings, o);
        return *store;
    }
};

QStringList texts(const QList<Post>& posts)
{
    QStringList out;
    for (const Post& p : posts)
        out << p.text;
    return out;
}

} // namespace

class TestPosts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The day keys follow the local time zone, so it is fixed to UTC before any test runs;
    // elsewhere a time near midnight could fall on another day. tzset() makes the C library take
    // up the changed variable.
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        Loc::setLang(Lang::en);
    }

    // Covers the three list orders at once, with the posts stored in an order that none of the
    // lists can simply copy.
    void listOrder()
    {
        Fixture f;
        KestData d;
        Post a = make(PostStatus::draft, at(4, 10), "A");
        a.ready = true;
        Post b = make(PostStatus::draft, at(4, 11), "B");
        Post c = make(PostStatus::draft, at(4, 9), "C");
        c.ready = true;
        Post tie1 = make(PostStatus::draft, at(1, 8), "tie1");
        Post tie2 = make(PostStatus::draft, at(1, 8), "tie2");
        Post readyIdea = make(PostStatus::idea, at(2, 8), "readyIdea");
        readyIdea.ready = true;
        Post idea = make(PostStatus::idea, at(3, 8), "idea");
        Post pub1 = make(PostStatus::published, at(1, 8), "pub1");
        Post noDate = make(PostStatus::published, at(2, 8), "noDate");
        // Without a publish date the post is placed by its `updated` time, 2 March, and so lands
        // between pub1 and pub3.
        noDate.published.reset();
        Post pub3 = make(PostStatus::published, at(3, 8), "pub3");
        d.posts = {a, b, c, tie1, tie2, readyIdea, idea, pub1, noDate, pub3};
        KestStore& s = f.open(d);
        // Ready drafts come first even when older: A (10:00) and C (09:00) stand before B (11:00).
        // Within each group the newest is first, and the two equal times keep their stored order.
        QCOMPARE(texts(s.posts(PostStatus::draft)), (QStringList{"A", "C", "B", "tie1", "tie2"}));
        QCOMPARE(texts(s.readyDrafts()), (QStringList{"A", "C"}));
        // The ready flag lifts drafts only. The idea of 3 March stays ahead of the ready one of 2
        // March.
        QCOMPARE(texts(s.posts(PostStatus::idea)), (QStringList{"idea", "readyIdea"}));
        QCOMPARE(texts(s.posts(PostStatus::published)), (QStringList{"pub3", "noDate", "pub1"}));
        QCOMPARE(s.data().posts.first().text, QStringLiteral("A")); // stored order untouched
    }

    // A text edit brings the cached lists, counts and voice samples along instead of gathering
    // them from every post again; what they say must stay what a full gathering says.
    void textEditsKeepTheDerivedDataInStep_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("translation");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        // Twenty words, comfortably above the 15 that a published text needs to count as a voice
        // sample. One row brings a post over that limit and another takes one below it.
        const QString many = QStringLiteral("word ").repeated(20).trimmed();
        QTest::newRow("the newest draft keeps its place") << "B" << false << at(4, 12) << "B2";
        QTest::newRow("an old draft moves to the top") << "tie2" << false << at(4, 12) << "tie2b";
        // At 12:00 C overtakes A (10:00), but both stay ahead of B, which is not ready.
        QTest::newRow("a ready draft moves within the ready ones") << "C" << false << at(4, 12) << "C2";
        QTest::newRow("an idea moves to the top") << "readyIdea" << false << at(4, 12) << "readyIdea2";
        QTest::newRow("a published post becomes a voice sample") << "pub1" << false << at(4, 12) << many;
        QTest::newRow("a voice sample becomes too short") << "pub3" << false << at(4, 12) << "short";
        // The edit happens at 11:00, the time B already has. With equal times the stored order
        // decides, so tie1 must land right behind B and not before it.
        QTest::newRow("a tie with a neighbour sorts again") << "tie1" << false << at(4, 11) << "tie1b";
        // Setting a translation leaves `updated` alone, so although the clock has moved on, the
        // post must keep its place.
        QTest::newRow("a translation keeps the order") << "tie1" << true << at(4, 12) << "Hola";
    }

    // Fills every cache, makes one edit, and compares what the store then says with lists gathered
    // afresh by the test itself. The counter of gatherings shows that the store got there without
    // walking through all posts again.
    void textEditsKeepTheDerivedDataInStep()
    {
        QFETCH(QString, target);
        QFETCH(bool, translation);
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        Fixture f;
        KestData d;
        const QString many = QStringLiteral("word ").repeated(20).trimmed();
        Post a = make(PostStatus::draft, at(4, 10), "A");
        a.ready = true;
        Post b = make(PostStatus::draft, at(4, 11), "B");
        Post c = make(PostStatus::draft, at(4, 9), "C");
        c.ready = true;
        Post tie1 = make(PostStatus::draft, at(1, 8), "tie1");
        Post tie2 = make(PostStatus::draft, at(1, 8), "tie2");
        Post readyIdea = make(PostStatus::idea, at(2, 8), "readyIdea");
        Post idea = make(PostStatus::idea, at(3, 8), "idea");
        Post pub1 = make(PostStatus::published, at(1, 8), "pub1");
        Post pub3 = make(PostStatus::published, at(3, 8), many);
        d.posts = {a, b, c, tie1, tie2, readyIdea, idea, pub1, pub3};
        // The ids are random, so the rows name their target by its first text and this table leads
        // back to the id.
        const QHash<QString, QUuid> names{{"A", a.id}, {"B", b.id}, {"C", c.id}, {"tie1", tie1.id}, {"tie2", tie2.id},
                                          {"readyIdea", readyIdea.id}, {"idea", idea.id}, {"pub1", pub1.id},
                                          {"pub3", pub3.id}};
        KestStore& s = f.open(d);
        const QUuid id = names.value(target);
        QVERIFY(s.post(id));
        // Every cache filled, as the screens fill them.
        for (PostStatus st : {PostStatus::idea, PostStatus::draft, PostStatus::published}) {
            s.posts(st);
            s.listIds(st);
        }
        s.readyDrafts();
        // Only pub3 has enough words at the start; the text of pub1 is a single word.
        QCOMPARE(s.voiceSampleCount(), 1);
        // Read after the caches are filled, so the first gathering is not counted against the
        // edit.
        const quint64 gathered = s.gatherings();

        std::optional<QUuid> announced;
        // textEdit() names the edited post only while `changed` is being sent, so it is caught
        // inside the slot. Once the edit has returned it must be empty again, or a later change
        // would look like typing.
        connect(&s, &KestStore::changed, this, [&] { announced = s.textEdit(); });
        f.clock = when;
        if (translation)
            s.setTranslation(id, text, QStringLiteral("es"));
        else
            s.updateText(id, text);
        QCOMPARE(announced, std::optional<QUuid>(id));
        QVERIFY(!s.textEdit());

        // What a gathering from scratch says: each list in the store's order, over the posts as
        // they now are.
        auto expected = [&](PostStatus st, bool readyOnly) {
            QList<Post> out;
            for (const Post& p : s.data().posts)
                if (p.status == st && (!readyOnly || p.isReady()))
                    out << p;
            // The sort must be stable: posts with equal times keep their stored order, which is
            // what the store promises for them too.
            std::stable_sort(out.begin(), out.end(),
                             [st](const Post& x, const Post& y) { return KestStore::listsBefore(st, x, y); });
            return out;
        };
        for (PostStatus st : {PostStatus::idea, PostStatus::draft, PostStatus::published}) {
            QList<QUuid> ids;
            for (const Post& p : expected(st, false))
                ids << p.id;
            QCOMPARE(s.listIds(st), ids);
            QCOMPARE(s.posts(st), expected(st, false));
            QCOMPARE(s.count(st), expected(st, false).size());
        }
        QCOMPARE(s.readyDrafts(), expected(PostStatus::draft, true));
        qint64 samples = 0;
        for (const Post& p : s.data().posts)
            samples += p.status == PostStatus::published && Post::hasWords(p.text, 15);
        QCOMPARE(s.voiceSampleCount(), samples);
        // Compared after all lists and counts have been asked for, since a dropped cache would
        // only be filled again, and counted, at such a request.
        QCOMPARE(s.gatherings(), gathered);

        // Any other change of a post gathers again.
        s.setPillar(id, QStringLiteral("p"));
        // The change only invalidates the data; the gathering happens when a list is next asked
        // for, and then once.
        s.posts(PostStatus::draft);
        QCOMPARE(s.gatherings(), gathered + 1);
        // The slot ran again for the change of pillar and found no edited post, which replaced the
        // id caught earlier.
        QVERIFY(!announced);
    }

    // Every listener of a keystroke looks its post up by id, several times a key: a lookup
    // reads no clock (the zone, which the day keys follow, does not move where a post is),
    // and still follows the posts.
    void lookupsByIdReadNoClock()
    {
        Fixture f;
        KestData d;
        const Post a = make(PostStatus::draft, at(3, 9), "A");
        d.posts = {a, make(PostStatus::published, at(2, 8), "B")};
        KestStore& s = f.open(d);
        // The first lookup may still have to prepare something, so it is made before the counter
        // is set to zero.
        QVERIFY(s.post(a.id));
        f.clockReads = 0;
        for (int i = 0; i < 20; ++i) {
            QVERIFY(s.post(a.id));
            QVERIFY(s.find(a.id));
            QCOMPARE(s.count(PostStatus::draft), 1);
        }
        QCOMPARE(f.clockReads, 0);
        // Having no clock to consult must not leave the lookup stale: an added post is found at
        // once and a deleted one is gone at once.
        const Post c = s.newDraft(QStringLiteral("C"));
        QCOMPARE(s.post(c.id)->text, QStringLiteral("C"));
        QCOMPARE(s.count(PostStatus::draft), 2);
        s.deletePost(a.id);
        QVERIFY(!s.post(a.id));
        QCOMPARE(s.count(PostStatus::draft), 1);
    }

    // Typing that reaches the day's word goal completes the day: the streak, computed from the
    // days, takes it in at once though the published days are not gathered again.
    void typingThatCompletesTheDayExtendsTheStreak()
    {
        Fixture f;
        f.settings.setWordGoal(10);
        KestData d;
        d.dailyWords.insert(QStringLiteral("2026-03-03"), 10); // yesterday done
        // The published post accounts for 2 March and the ten words for 3 March. That makes a
        // streak of 2 while today is still open.
        d.posts = {make(PostStatus::published, at(2, 8), "two days ago")};
        KestStore& s = f.open(d);
        QList<Reward> rewards;
        s.onReward = [&](const Reward& r) { rewards << r; };
        const Post draft = s.newDraft();
        QCOMPARE(s.currentStreak(), 2);
        QVERIFY(!s.status().goalMet());
        // Nine words are one short of the goal: the count rises, but neither the streak nor a
        // reward may follow yet.
        s.updateText(draft.id, QStringLiteral("one two three four five six seven eight nine"));
        QCOMPARE(s.words(s.today()), 9);
        QCOMPARE(s.currentStreak(), 2);
        QVERIFY(rewards.isEmpty());
        // The tenth word meets the goal, and the streak goes from 2 to 3 within this same call.
        // The single reward already carries the new streak, so the day is taken in before the
        // reward is made.
        s.updateText(draft.id, QStringLiteral("one two three four five six seven eight nine ten"));
        QCOMPARE(s.words(s.today()), 10);
        QVERIFY(s.status().goalMet());
        QCOMPARE(s.currentStreak(), 3);
        QCOMPARE(rewards.size(), 1);
        QCOMPARE(rewards.first().kind, Reward::Kind::dayComplete);
        QCOMPARE(rewards.first().streak, 3);
        // Deleting words again takes nothing back.
        s.updateText(draft.id, QStringLiteral("one"));
        QCOMPARE(s.words(s.today()), 10);
        QCOMPARE(s.currentStreak(), 3);
    }

    void sameDayQueries()
    {
        Fixture f;
        KestData d;
        Post late = make(PostStatus::published, at(3, 18), "late");
        Post early = make(PostStatus::published, at(3, 7), "early");
        // A hand-edited draft with a date: counted by publishedCount, not listed by postsOn.
        Post stray = make(PostStatus::draft, at(3, 9), "stray");
        stray.published = at(3, 9);
        d.posts = {late, early, stray};
        d.dailyWords.insert(QStringLiteral("2026-03-03"), 12);
        KestStore& s = f.open(d);
        // Listed by publish time, the earliest first, although the later post is stored first.
        QCOMPARE(texts(s.postsOn(QStringLiteral("2026-03-03"))), (QStringList{"early", "late"}));
        // The two published posts and the draft that carries a date make three.
        QCOMPARE(s.publishedCount(QStringLiteral("2026-03-03")), 3);
        QCOMPARE(s.words(QStringLiteral("2026-03-03")), 12);
        QCOMPARE(s.words(QStringLiteral("2026-03-02")), 0);
        QCOMPARE(s.post(early.id)->text, QStringLiteral("early"));
        QVERIFY(!s.post(QUuid::createUuid()));
        QVERIFY(!s.post(std::nullopt));
    }

    void typingCountsWords()
    {
        Fixture f;
        // The goal is set out of reach so that completing the day does not mix into a test about
        // counting.
        f.settings.setWordGoal(100000);
        KestStore& s = f.open();
        const Post draft = s.newDraft();
        const QString hundred = QStringLiteral("word ").repeated(100);
        s.updateText(draft.id, hundred);
        // Typing adds only what a text gains: 100 words at first, nothing for the cut to 50, and
        // 50 more when the text grows back to 100. That makes the 150 checked below.
        s.updateText(draft.id, QStringLiteral("word ").repeated(50));
        s.updateText(draft.id, hundred);
        QCOMPARE(s.words(s.today()), 150);
        QCOMPARE(s.post(draft.id)->updated, f.clock);

        // Published posts count nothing, and neither do replaced texts.
        const Post live = s.newDraft();
        // The post is published while empty, so the hundred words that follow arrive when it is
        // already live.
        s.publish(live.id, std::nullopt, f.clock, false);
        s.updateText(live.id, hundred);
        s.replaceText(draft.id, hundred + hundred);
        s.insertOutline(draft.id, QStringLiteral("• a\n• b"));
        QCOMPARE(s.words(s.today()), 150);

        // The same text again changes and writes nothing.
        QSignalSpy changed(&s, &KestStore::changed);
        // The clock moves on a minute first; otherwise an `updated` that was wrongly renewed would
        // show the same time as before.
        f.clock = f.clock.addSecs(60);
        s.updateText(live.id, hundred);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(s.post(live.id)->updated, at(4, 9));
    }

    void insertOutline_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // A text of nothing but white space counts as empty, so the outline stands alone without a
        // blank line above it.
        QTest::newRow("white space only") << " \n\t " << "OUT";
        QTest::newRow("one line and a break") << "line\n" << "line\n\nOUT";
        // White space at both ends goes, the line break inside stays, and exactly one blank line
        // separates the text from the outline.
        QTest::newRow("padded") << "  a\nb  " << "a\nb\n\nOUT";
    }

    void insertOutline()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        Fixture f;
        KestStore& s = f.open();
        const Post p = s.newDraft(text);
        // Moved so that the new `updated` can be told from the time of creation.
        f.clock = f.clock.addSecs(30);
        s.insertOutline(p.id, QStringLiteral("OUT"));
        QCOMPARE(s.post(p.id)->text, result);
        QCOMPARE(s.post(p.id)->updated, f.clock);
        // Neither the text a draft starts with nor an inserted outline counts as words written
        // today.
        QCOMPARE(s.words(s.today()), 0);
    }

    void publishDates_data()
    {
        QTest::addColumn<QDateTime>("given");
        QTest::addColumn<bool>("scheduled");
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<bool>("isScheduled");
        // A post that is already live cannot have a date ahead of the clock, so 11:00 is pulled
        // back to 09:00, while an earlier time is kept as given.
        QTest::newRow("live, two hours ahead") << at(4, 11) << false << at(4, 9) << false;
        QTest::newRow("live, an hour ago") << at(4, 8) << false << at(4, 8) << false;
        // A scheduled date cannot lie in the past, so 08:00 becomes the present 09:00. The flag is
        // stored all the same, but a post whose time has come no longer counts as scheduled.
        QTest::newRow("scheduled, an hour ago") << at(4, 8) << true << at(4, 9) << false;
        QTest::newRow("scheduled, tomorrow 09:00") << at(5, 9) << true << at(5, 9) << true;
    }

    void publishDates()
    {
        QFETCH(QDateTime, given);
        QFETCH(bool, scheduled);
        QFETCH(QDateTime, stored);
        QFETCH(bool, isScheduled);
        Fixture f;
        KestStore& s = f.open();
        const Post p = s.newDraft(QStringLiteral("x"));
        s.publish(p.id, QStringLiteral("https://l.example/1"), given, scheduled);
        const Post q = *s.post(p.id);
        QCOMPARE(q.status, PostStatus::published);
        QCOMPARE(*q.published, stored);
        // The flag is either true or absent; false is not stored.
        QCOMPARE(q.scheduled, scheduled ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(q.isScheduled(f.clock), isScheduled);
        QCOMPARE(q.url, std::optional<QString>(QStringLiteral("https://l.example/1")));
    }

    // Follows one link through publishing, moving back and editing. Publishing takes the link as
    // given and keeps the old one when handed an empty text; editing the details trims it and lets
    // a blank one remove it.
    void links()
    {
        Fixture f;
        KestStore& s = f.open();
        const Post p = s.newDraft(QStringLiteral("x"));
        s.publish(p.id, QStringLiteral(" https://a "), f.clock, false);
        QCOMPARE(*s.post(p.id)->url, QStringLiteral(" https://a ")); // stored unchanged
        s.moveBackToDraft(p.id);
        QVERIFY(!s.post(p.id)->published && !s.post(p.id)->scheduled);
        QCOMPARE(*s.post(p.id)->url, QStringLiteral(" https://a ")); // the link stays
        s.publish(p.id, QString(), f.clock, true);
        QCOMPARE(*s.post(p.id)->url, QStringLiteral(" https://a ")); // empty keeps it
        // Listed by the flag alone: the date is the clock's present time, so isScheduled() would
        // already say no, and whoever uses the list has to check the time.
        QCOMPARE(s.scheduledPosts().size(), 1); // the candidates Today counts from
        QCOMPARE(s.scheduledPosts().first().id, p.id);

        // Remembered before the clock moves ten minutes, to show that editing the publish details
        // does not count as editing the post.
        const QDateTime updated = s.post(p.id)->updated;
        f.clock = f.clock.addSecs(600);
        // The tab, the no-break space and the plain space around the link are all trimmed.
        s.updatePublishDetails(p.id, at(6, 10), true, QStringLiteral("\thttps://b\u00A0 "));
        QCOMPARE(*s.post(p.id)->url, QStringLiteral("https://b"));
        QCOMPARE(*s.post(p.id)->published, at(6, 10));
        QCOMPARE(s.post(p.id)->updated, updated);
        s.updatePublishDetails(p.id, at(1, 10), false, QStringLiteral("https://c\n"));
        QCOMPARE(*s.post(p.id)->url, QStringLiteral("https://c\n")); // line breaks are not trimmed
        QVERIFY(!s.post(p.id)->scheduled);
        QVERIFY(s.scheduledPosts().isEmpty());
        // Blanks alone clear the link here, unlike an empty link passed to publish(), which keeps
        // the old one.
        s.updatePublishDetails(p.id, at(1, 10), false, QStringLiteral("   "));
        QVERIFY(!s.post(p.id)->url);

        // Only published posts carry a publish date.
        const Post d = s.newDraft(QStringLiteral("draft"));
        s.updatePublishDetails(d.id, at(1, 10), false, QStringLiteral("https://d"));
        QVERIFY(!s.post(d.id)->published);
        QVERIFY(!s.post(d.id)->url);
    }

    void tagsAndFlags()
    {
        Fixture f;
        KestStore& s = f.open();
        const Post p = s.newDraft(QStringLiteral("x"));
        s.suggestKind(p.id, PostKind::proof);
        QCOMPARE(s.post(p.id)->kind, std::optional<PostKind>(PostKind::proof));
        QCOMPARE(s.post(p.id)->kindSuggested, std::optional<bool>(true));
        // A suggestion fills only an empty place; it replaces neither a chosen kind nor an earlier
        // suggestion.
        s.suggestKind(p.id, PostKind::offer); // already has a kind
        QCOMPARE(s.post(p.id)->kind, std::optional<PostKind>(PostKind::proof));
        s.setKind(p.id, PostKind::value);
        QVERIFY(!s.post(p.id)->kindSuggested);
        // Clearing the kind by hand opens the place again, so the next suggestion is taken and
        // marked as one.
        s.setKind(p.id, std::nullopt);
        s.suggestKind(p.id, PostKind::offer);
        QCOMPARE(s.post(p.id)->kind, std::optional<PostKind>(PostKind::offer));
        QVERIFY(s.post(p.id)->isKindSuggested());

        // Ticking a step twice leaves an empty set, which is not the same as no set at all.
        s.toggleTacticStep(p.id, 2);
        s.toggleTacticStep(p.id, 2);
        QCOMPARE(s.post(p.id)->tacticSteps, std::optional<QSet<qint64>>(QSet<qint64>()));
        // The steps belong to a tactic, so choosing one drops the ticks made before.
        s.setTactic(p.id, QStringLiteral("pas"));
        QVERIFY(!s.post(p.id)->tacticSteps);

        s.setReady(p.id, true);
        QCOMPARE(s.post(p.id)->ready, std::optional<bool>(true));
        // As with the schedule flag, false is stored as absent and not as a value.
        s.setReady(p.id, false);
        QVERIFY(!s.post(p.id)->ready);

        s.setTranslation(p.id, QStringLiteral("hola"), QStringLiteral("es"));
        QCOMPARE(*s.post(p.id)->translationLang, QStringLiteral("es"));
        s.clearTranslation(p.id);
        QVERIFY(!s.post(p.id)->translation && !s.post(p.id)->translationLang);

        s.setVoice(p.id, Voice::funny);
        s.setPillar(p.id, QStringLiteral("p1"));
        QCOMPARE(s.post(p.id)->voice, std::optional<Voice>(Voice::funny));
        // The clock has stood still since the fixture was made, so this compares with the time of
        // creation.
        QCOMPARE(s.post(p.id)->updated, at(4, 9)); // none of these touch `updated`

        SavedCoach c;
        c.system = QStringLiteral("s");
        c.date = f.clock;
        s.setCoach(p.id, c);
        QSignalSpy changed(&s, &KestStore::changed);
        s.setCoach(p.id, c); // equal in every field: nothing
        QCOMPARE(changed.size(), 0);
    }

    void unknownIdChangesAndWritesNothing()
    {
        Fixture f;
        // A delay of 50 ms lets a wrongly requested write show up within the 400 ms waited for
        // below.
        KestStore& s = f.open({}, 50);
        s.newDraft(QStringLiteral("x"));
        // Writes the new draft out now, so that a `saved` signal seen later cannot come from it.
        QVERIFY(s.saveNow());
        const KestData before = s.data();
        QSignalSpy changed(&s, &KestStore::changed);
        QSignalSpy saved(&s, &KestStore::saved);
        const QUuid nobody = QUuid::createUuid();
        s.updateText(nobody, QStringLiteral("t"));
        s.replaceText(nobody, QStringLiteral("t"));
        s.insertOutline(nobody, QStringLiteral("t"));
        s.promote(nobody);
        s.publish(nobody, QStringLiteral("u"), f.clock, false);
        s.updatePublishDetails(nobody, f.clock, false, QStringLiteral("u"));
        s.moveBackToDraft(nobody);
        s.setCoach(nobody, SavedCoach());
        s.suggestKind(nobody, PostKind::value);
        s.setKind(nobody, PostKind::value);
        s.setPillar(nobody, QStringLiteral("p"));
        s.setVoice(nobody, Voice::funny);
        s.setReady(nobody, true);
        s.setTranslation(nobody, QStringLiteral("t"), QStringLiteral("es"));
        s.clearTranslation(nobody);
        s.setTactic(nobody, QStringLiteral("t"));
        s.toggleTacticStep(nobody, 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(s.data(), before);
        // wait() runs the event loop, which gives a delayed write its chance to happen; without it
        // the absence of the signal would prove nothing.
        QVERIFY(!saved.wait(400));
        s.deletePost(nobody); // the one exception: it still writes
        QVERIFY(saved.wait(2000));
    }

    // An idea turned into a draft gives its text as the prompt, leaves the draft's own text empty
    // and passes on kind and pillar. In the strategy the idea is marked as used.
    void ideasFromTheStrategy()
    {
        Fixture f;
        KestData d;
        Strategy st(BrandGoal::career, QStringLiteral("a"), QStringLiteral("o"),
                    QStringLiteral("t"), at(1, 8));
        st.ideas = {{QStringLiteral("i1"), QStringLiteral("p1"), PostKind::proof, QStringLiteral("Idea one"), false},
                    {QStringLiteral("i2"), QStringLiteral("p1"), PostKind::value, QStringLiteral("Idea two"), false}};
        d.strategy = st;
        KestStore& s = f.open(d);
        const Post p = s.newDraft(st.ideas[0]);
        QCOMPARE(p.text, QString());
        QCOMPARE(*p.prompt, QStringLiteral("Idea one"));
        QCOMPARE(*p.kind, PostKind::proof);
        QCOMPARE(*p.pillar, QStringLiteral("p1"));
        QVERIFY(s.data().strategy->ideas[0].used);
        QVERIFY(!s.data().strategy->ideas[1].used);
        QCOMPARE(s.data().strategy->updated, f.clock);
        // StrategyContext holds the strategy outside the store as well, so it has to follow every
        // such change and not keep the ideas as they were.
        QCOMPARE(StrategyContext::current(), s.data().strategy);

        // An idea id the strategy does not hold: the draft is added, `updated` still moves.
        f.clock = f.clock.addSecs(60);
        Post ai = make(PostStatus::draft, f.clock, QStringLiteral("drafted"));
        ai.aiDrafted = true;
        s.addDraft(ai, QStringLiteral("gone"));
        QCOMPARE(s.data().posts.last(), ai);
        QCOMPARE(s.data().strategy->updated, f.clock);

        // Without a strategy only the draft is created.
        Fixture g;
        KestStore& t = g.open();
        t.newDraft(st.ideas[1]);
        QCOMPARE(t.data().posts.size(), 1);
        QVERIFY(!t.data().strategy);
    }

    void mixAndNextKind()
    {
        Fixture f;
        KestData d;
        Strategy st(BrandGoal::career, {}, {}, {}, at(1, 8));
        st.mix = {{QStringLiteral("value"), 40}, {QStringLiteral("proof"), 20}};
        d.strategy = st;
        auto pub = [](PostKind k, int day) {
            Post p = make(PostStatus::published, at(day, 8));
            p.kind = k;
            return p;
        };
        Post untagged = make(PostStatus::published, at(3, 8));
        Post draft = make(PostStatus::draft, at(3, 8));
        draft.kind = PostKind::offer;
        Post old = pub(PostKind::proof, 1);
        // 1 March less 40 days is 20 January, outside the 30 days asked for. `updated` stays at 1
        // March, so the case also shows that the publish date decides.
        old.published = at(1, 8).addDays(-40);
        d.posts = {pub(PostKind::value, 1), pub(PostKind::value, 2), pub(PostKind::value, 3),
                   pub(PostKind::proof, 3), untagged, draft, old};
        KestStore& s = f.open(d);
        const MixActual m = s.mixActual(30);
        // Counted are published posts within the window that have a kind. The draft marked as an
        // offer is left out, and the post without a kind goes into `untagged`.
        QCOMPARE(m.counts.value(PostKind::value), 3);
        QCOMPARE(m.counts.value(PostKind::proof), 1);
        QVERIFY(!m.counts.contains(PostKind::offer));
        QCOMPARE(m.untagged, 1);
        // The shares are taken over the four tagged posts, 3 of 4 and 1 of 4. Value is 35 points
        // above its target and proof only 5, so proof lags the least behind in the wrong direction
        // and is chosen.
        QCOMPARE(s.nextKind(), PostKind::proof); // gaps: value 40-75, proof 20-25

        Strategy even(BrandGoal::career, {}, {}, {}, at(1, 8));
        even.mix = {{QStringLiteral("personal"), 30}, {QStringLiteral("value"), 30}};
        Fixture g;
        KestData e;
        e.strategy = even;
        e.posts = {untagged};
        QCOMPARE(g.open(e).nextKind(), PostKind::personal); // nothing tagged: highest target, first on ties
        Fixture h;
        // With no strategy there are no targets to compare, and the answer is a fixed one.
        QCOMPARE(h.open().nextKind(), PostKind::value);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt"); // "-": none
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        // An emoji with a skin tone, a letter with a combining accent and 197 times x: 199
        // characters as a reader counts them, but more UTF-16 units. Cut to 90, both marked
        // characters stay whole and 88 of the x remain.
        const QString longLine = QStringLiteral("👍🏽é\u0301") + QStringLiteral("x").repeated(197);
        QTest::newRow("first line") << "  Hello world\t\nsecond" << "-" << int(PostStatus::draft) << "Hello world";
        // A Windows line break, the line separator and the paragraph separator all end a line, and
        // empty lines before the title are passed over.
        QTest::newRow("blank lines skipped") << "\r\n\u2028Title\u2029rest" << "-" << int(PostStatus::draft) << "Title";
        // A line of blanks is not an empty line: it is taken as the first line, trims to nothing,
        // and the title then comes from the prompt and not from the second line.
        QTest::newRow("spaces line falls back to prompt") << "   \nSecond line" << "The prompt" << int(PostStatus::draft) << "The prompt";
        QTest::newRow("empty prompt is kept") << "" << "" << int(PostStatus::draft) << "";
        QTest::newRow("idea without prompt") << " " << "-" << int(PostStatus::idea) << "Empty idea";
        QTest::newRow("draft without prompt") << "" << "-" << int(PostStatus::draft) << "Untitled draft";
        QTest::newRow("published without prompt") << "\n" << "-" << int(PostStatus::published) << "Untitled draft";
        // The styled letters are separate code points outside the basic plane, and the title
        // brings them back to plain letters and digits.
        QTest::newRow("styled letters") << "𝗕𝗼𝗹𝗱 and 𝘪𝘵𝘢𝘭𝘪𝘤 𝟰𝟮" << "-" << int(PostStatus::draft) << "Bold and italic 42";
        QTest::newRow("90 characters, not units")
            << longLine << "-" << int(PostStatus::draft)
            << QStringLiteral("👍🏽é\u0301") + QStringLiteral("x").repeated(88);
    }

    void titles()
    {
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QFETCH(int, status);
        QFETCH(QString, title);
        Post p;
        p.text = text;
        if (prompt != QLatin1String("-"))
            p.prompt = prompt;
        p.status = PostStatus(status);
        QCOMPARE(p.title(), title);
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("count");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blank") << " \n\t " << qint64(0);
        QTest::newRow("runs of spaces") << "  two   words  " << qint64(2);
        QTest::newRow("line feed") << "two\nwords" << qint64(2);
        QTest::newRow("line separator") << "two\u2028words" << qint64(2);
        QTest::newRow("no-break space") << "two\u00A0words" << qint64(2);
        // A zero-width space does not part words, whereas the no-break space in the row above
        // does.
        QTest::newRow("zero-width space") << "two\u200Bwords" << qint64(1);
        QTest::newRow("dash alone") << "two - words" << qint64(3);
        QTest::newRow("emoji and accents") << "café 👍🏽 ok" << qint64(3);
        // The accent attaches to the blank before it, so the two form one visible character. The
        // blank must still part the words, which rules out testing whole characters for white
        // space; the rows below do the same with other marks.
        QTest::newRow("space carrying a combining mark") << "a \u0301b" << qint64(2);
        QTest::newRow("space after a prepended mark") << "\u0600 x y" << qint64(2);
        QTest::newRow("space before a joiner") << "a \u200Db" << qint64(2);
        QTest::newRow("line break before a skin tone") << "a\n\U0001F3FDb" << qint64(2);
    }

    void words()
    {
        QFETCH(QString, text);
        QFETCH(qint64, count);
        QCOMPARE(Post::words(text), count);
        // Tries the limit just below, at and just above the count. For an empty text the first
        // limit is -1, which must be met as well.
        for (qint64 n : {count - 1, count, count + 1})
            QCOMPARE(Post::hasWords(text, n), count >= n);
    }

    void wordsFollowEdits()
    {
        // After a keystroke only the touched stretch is counted again; the count stays what
        // counting the whole text gives (hasWords counts afresh).
        const QStringList pieces{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\n"),
                                 QStringLiteral("\r"), QStringLiteral("\u0301"), QStringLiteral("\u0600"),
                                 QString::fromUtf8("👋🏽"), QStringLiteral("\u2028"), QStringLiteral("word ")};
        // A fixed seed gives the same 2000 edits on every run, so a failure can be repeated.
        QRandomGenerator rng(15);
        QString text = QStringLiteral("Start with a hook.\nThen the story. ").repeated(40);
        for (int i = 0; i < 2000; ++i) {
            // The upper bound is exclusive, so size + 1 allows an insertion at the very end. A
            // removal cannot start there, which is why its position is held to the last unit.
            const qsizetype at = rng.bounded(int(text.size() + 1));
            // About one edit in three removes one to three UTF-16 units. That can split an emoji
            // or take the blank between two words, and the count has to stay right for such
            // remains too.
            if (rng.bounded(3) == 0 && !text.isEmpty())
                text.remove(std::min(at, text.size() - 1), 1 + rng.bounded(3));
            else
                text.insert(at, pieces.at(rng.bounded(int(pieces.size()))));
            // Asked after every single edit, so each count can build on the one before, and an
            // error would carry on into later rounds.
            const qint64 n = Post::words(text);
            // Having n words but not n + 1 pins the count down exactly.
            QVERIFY(Post::hasWords(text, n) && !Post::hasWords(text, n + 1));
        }
    }

    void voiceSamples()
    {
        Fixture f;
        KestData d;
        // Fifteen words, each followed by a blank. The letter added below makes a sixteenth and
        // serves to tell the samples apart by their last character.
        const QString fifteen = QStringLiteral("w ").repeated(15);
        Post a = make(PostStatus::published, at(2, 8), fifteen + "a");
        Post b = make(PostStatus::published, at(2, 8), fifteen + "b"); // same date: file order
        // Fourteen words, one below the limit, so this post is left out despite its recent date.
        Post shortOne = make(PostStatus::published, at(3, 8), QStringLiteral("w ").repeated(14));
        Post ai = make(PostStatus::published, at(3, 9), fifteen);
        ai.aiDrafted = true;
        // An explicit false is treated like an absent flag, while the post marked true is left out
        // although it is long enough.
        Post notAi = make(PostStatus::published, at(1, 8), fifteen + "c");
        notAi.aiDrafted = false;
        Post undated = make(PostStatus::published, at(3, 10), fifteen + "d");
        // Placed by its `updated` time, 3 March at 10:00, which makes it the newest sample.
        undated.published.reset();
        Post draft = make(PostStatus::draft, at(3, 11), fifteen);
        d.posts = {a, b, shortOne, ai, notAi, undated, draft};
        KestStore& s = f.open(d);
        QStringList got;
        for (const Post& p : s.voiceSamples())
            got << p.text.right(1);
        QCOMPARE(got, (QStringList{"d", "a", "b", "c"}));
        QCOMPARE(s.voiceSampleCount(), 4);
    }

    // The counts the sidebar shows are kept with the derived data: after every kind of change
    // they must still match a walk over the posts.
    void countsFollowEveryChange()
    {
        Fixture f;
        KestData d;
        d.posts = {make(PostStatus::idea, at(1, 8)), make(PostStatus::draft, at(2, 8)),
                   make(PostStatus::published, at(3, 8)), make(PostStatus::draft, at(3, 9))};
        KestStore& s = f.open(d);
        // Counts the posts of each status directly and compares the number with both the kept
        // count and the length of the list. QFAIL leaves only this lambda, so the step's name in
        // the message tells which change went wrong even when later steps run on.
        auto check = [&s](const char* step) {
            for (PostStatus status : allPostStatuses()) {
                qint64 walked = 0;
                for (const Post& p : s.data().posts)
                    walked += p.status == status ? 1 : 0;
                if (s.count(status) != walked || s.posts(status).size() != walked)
                    QFAIL(qPrintable(QStringLiteral("%1: %2 counted %3, walked %4")
                                         .arg(QLatin1String(step), rawValue(status))
                                         .arg(s.count(status))
                                         .arg(walked)));
            }
        };
        check("loaded");
        const Post idea = s.addIdea(QStringLiteral("an idea"));
        check("idea added");
        s.promote(idea.id);
        check("idea promoted");
        const Post draft = s.newDraft(QStringLiteral("a draft"));
        check("draft added");
        s.updateText(draft.id, QStringLiteral("a longer draft"));
        check("text edited");
        s.publish(draft.id, std::nullopt, at(4, 8), false);
        check("published");
        s.moveBackToDraft(draft.id);
        check("moved back");
        // The ids survive being written and loaded, so those of the original data still find the
        // posts in the store.
        s.deletePost(d.posts.at(2).id);
        check("published one deleted");
        s.deletePost(d.posts.at(0).id);
        check("idea deleted");
        s.deletePost(QUuid::createUuid());
        check("unknown id deleted");
    }
};

// Runs without a GUI but with a QCoreApplication, which the waiting for signals above needs for
// its event loop.
QTEST_GUILESS_MAIN(TestPosts)
#include "tst_posts.moc"
