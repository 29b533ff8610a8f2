// The month calendar over a real data file and a clock the test moves: what colours a day,
// how the grid starts, paging and the day's detail, and renders to look at.
#include "IsolatedSettings.h"
#include "ProgressFixture.h"
#include "progress/CalendarCard.h"
#include "store/Loc.h"
#include "today/TodayScreen.h"
#include "ui/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace kest;
using namespace kest::test;

namespace {

using S = CalendarCard::DayState;

// Counts forward: key(1) is tomorrow and key(-1) yesterday. The helper of the same name in
// tst_StatsScreen.cpp counts back, so the signs must be turned when a case is moved between the
// two.
QString key(int daysFromNow) { return Day::key(kNow.date().addDays(daysFromNow)); }

// Takes the post that published() builds, then replaces its time with the full hour on that day
// and sets the flag. The time stays in the published field, which is therefore the moment a
// scheduled post goes live.
Post scheduled(const QDate& day, int hour)
{
    Post p = published(day, hour);
    p.published = QDateTime(day, QTime(hour, 0));
    p.scheduled = true;
    return p;
}

QString outputDir()
{
    QString d = qEnvironmentVariable("KESTRIN_TEST_OUTPUT");
    if (d.isEmpty())
        d = QDir::temp().filePath(QStringLiteral("kestrin-test-output"));
    // QPixmap::save() does not create folders, so the folder has to exist before a render is
    // written. mkpath() also succeeds when it is already there.
    QDir().mkpath(d);
    return d;
}

// The "Today" button is on screen (its place is kept while it is not).
bool todayShown(const QWidget& card)
{
    // isHidden() asks about the button itself, so it also works on a card that was never shown, as
    // in pagingAndSelection(); isVisible() would be false for all children there. A missing button
    // counts as not shown.
    const auto* b = card.findChild<QToolButton*>(QStringLiteral("today"));
    return b && !b->isHidden();
}

} // namespace

// Each test fills a KestData, hands it to a Fixture of its own and reads the card or its static
// rules from there, so tests share no posts. What they do share is the process: time zone, style,
// fonts and the current language.
class TestCalendarCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::isolateSettings();
        // The posts' times are local times, so a fixed zone keeps day borders and hours the same
        // on every machine.
        qputenv("TZ", "Europe/Berlin");
        // One fixed style keeps sizes and renders from following the desktop's theme.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    // The language is shared by the whole process. Without this, the German set in
    // headingsAndTitle() would reach the English texts that later tests compare.
    void cleanup() { Loc::setLang(Lang::en); }

    // Gives several days more than one claim to a colour, so that the order of the rules is tested
    // and not just each rule alone.
    void states()
    {
        KestData d;
        const QDate today = kNow.date();
        // Yesterday: one live, one scheduled later that day (already past now).
        d.posts << published(today.addDays(-1), 1) << scheduled(today.addDays(-1), 18);
        // Today: live in the morning, scheduled for tonight.
        d.posts << published(today, 2) << scheduled(today, 20);
        // Tomorrow: only scheduled.
        d.posts << scheduled(today.addDays(1), 9);
        // Against the goal of 100 words, 120 meets it and 10 does not. The 500 lie two days ahead,
        // where even a large count must not colour the day.
        d.dailyWords = {{key(-2), 120}, {key(-3), 10}, {key(2), 500}};
        // The three frozen days differ in what else they hold: a few words, nothing, and a post.
        d.frozenDays = {key(-3), key(-4), key(-1)};
        Fixture f(d); // write daily, goal 100 words
        // A reference to the fixture's own store, so the goal mode and the clock changed further
        // down take effect on the same data.
        const KestStore& s = *f.store;
        QCOMPARE(CalendarCard::state(s, key(-1)), S::published); // a freeze does not beat a post
        // The post that is already live wins over the one still to come tonight.
        QCOMPARE(CalendarCard::state(s, key(0)), S::published);
        QCOMPARE(CalendarCard::state(s, key(1)), S::scheduled);
        QCOMPARE(CalendarCard::state(s, key(-2)), S::wrote);
        QCOMPARE(CalendarCard::state(s, key(-3)), S::freeze); // a few words, below the goal
        QCOMPARE(CalendarCard::state(s, key(-4)), S::freeze);
        QCOMPARE(CalendarCard::state(s, key(2)), S::none); // ahead: never tested against the goal
        QCOMPARE(CalendarCard::state(s, key(-5)), S::none);

        // Publishing daily: words alone never make a day.
        f.settings.setGoalMode(GoalMode::publishDaily);
        // The same 120 words that gave S::wrote above now give nothing.
        QCOMPARE(CalendarCard::state(s, key(-2)), S::none);

        // A scheduled post turns live at its time.
        f.now = QDateTime(today.addDays(1), QTime(9, 1));
        // The post is set for 9:00 and the clock now stands at 9:01. Only the clock was moved, so
        // the state must come from comparing times and not from the scheduled flag alone.
        QCOMPARE(CalendarCard::state(s, key(1)), S::published);
    }

    void gridStartsOnTheWeeksFirstDay_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("blanks");
        // June 2026 begins on a Monday.
        QTest::newRow("Monday first, starts Monday") << QDate(2026, 6, 1) << int(Qt::Monday) << 0;
        // Blanks are the days from the week's first day to the 1st, counted modulo 7: (1 - 2 + 7)
        // % 7 = 6.
        QTest::newRow("Tuesday first, starts Monday") << QDate(2026, 6, 1) << int(Qt::Tuesday) << 6;
        // Sunday is 7 in Qt, so (1 - 7 + 7) % 7 = 1.
        QTest::newRow("Sunday first, starts Monday") << QDate(2026, 6, 1) << int(Qt::Sunday) << 1;
        // March 2026 begins on a Sunday.
        QTest::newRow("Monday first, starts Sunday") << QDate(2026, 3, 1) << int(Qt::Monday) << 6;
    }
    void gridStartsOnTheWeeksFirstDay()
    {
        QFETCH(QDate, month);
        QFETCH(int, first);
        QFETCH(int, blanks);
        // The weekday is stored in the table as an int and becomes a Qt::DayOfWeek again only
        // here.
        QCOMPARE(CalendarCard::leadingBlanks(month, Qt::DayOfWeek(first)), blanks);
    }

    void headingsAndTitle()
    {
        // The same seven letters must start at the given day, whatever first day the locale itself
        // would choose.
        QCOMPARE(CalendarCard::weekdayHeadings(QLocale(QStringLiteral("en")), Qt::Sunday).join(QString()),
                 QStringLiteral("SMTWTFS"));
        QCOMPARE(CalendarCard::weekdayHeadings(QLocale(QStringLiteral("en")), Qt::Monday).join(QString()),
                 QStringLiteral("MTWTFSS"));
        // Every word gets a capital, small ones such as "de" included.
        QCOMPARE(CalendarCard::capitalizeWords(QStringLiteral("marzo de 2025")), QStringLiteral("Marzo De 2025"));
        Fixture f;
        // Set before the card is made, so the title is built in German from the start.
        f.settings.setLanguage(Lang::de);
        CalendarCard card(f.ctx());
        QCOMPARE(card.monthTitle(), QStringLiteral("März 2026"));
    }

    void pagingAndSelection()
    {
        KestData d;
        d.posts << published(kNow.date().addDays(-1), 1);
        Fixture f(d);
        CalendarCard card(f.ctx());
        card.resize(300, 400);
        QVERIFY(!todayShown(card));

        // Each button outlives its own click; the card is made again right after it.
        QPointer<QAbstractButton> yesterday = card.findChild<QAbstractButton*>(QStringLiteral("day-") + key(-1));
        QVERIFY(yesterday);
        QTest::mouseClick(yesterday, Qt::LeftButton);
        // The click has been handled but the event loop has not run again. Deleting the button
        // inside its own click would leave Qt working on a dead object, so it must still be alive
        // here.
        QVERIFY(yesterday);
        QTRY_COMPARE(card.selected(), std::optional<QString>(key(-1)));
        // A QPointer turns null when its object is deleted, which proves that the old button went
        // away with the rebuild.
        QVERIFY(!yesterday);
        QVERIFY(card.findChild<QWidget*>(QStringLiteral("dayDetail")));
        // Clicking it again closes the detail.
        QTest::mouseClick(card.findChild<QAbstractButton*>(QStringLiteral("day-") + key(-1)), Qt::LeftButton);
        // The second click had to look the button up by name again, since the first one no longer
        // exists.
        QTRY_VERIFY(!card.selected());
        QVERIFY(!card.findChild<QWidget*>(QStringLiteral("dayDetail")));

        // Opens a day directly, so that there is a selection for the month change to clear.
        card.select(key(-1));
        QPointer<QToolButton> next = card.findChild<QToolButton*>(QStringLiteral("next"));
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(next);
        QTRY_COMPARE(card.monthOffset(), 1);
        QVERIFY(!card.selected()); // a month change clears it
        QCOMPARE(card.monthTitle(), QStringLiteral("April 2026"));
        QPointer<QToolButton> back = card.findChild<QToolButton*>(QStringLiteral("today"));
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(back);
        QTRY_COMPARE(card.monthOffset(), 0);
        QVERIFY(!todayShown(card));
    }

    // "Today" appears between the arrows away from this month; the arrows do not move for it,
    // so two clicks on ‹ go back two months.
    void arrowsStayPut()
    {
        Fixture f;
        CalendarCard card(f.ctx());
        card.resize(340, 420);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Looks the button up on each call, because a rebuild may have replaced it, and gives its
        // centre in the card's coordinates. A missing button gives (-1, -1).
        auto at = [&](const char* name) {
            auto* b = card.findChild<QToolButton*>(QLatin1String(name));
            return b ? b->mapTo(&card, b->rect().center()) : QPoint(-1, -1);
        };
        const QPoint prev = at("previous"), next = at("next");
        // Also proves that both buttons were found: a missing "previous" fails the first half, and
        // a missing "next" the second.
        QVERIFY(prev.x() >= 0 && next.x() > prev.x());
        QVERIFY(!todayShown(card));
        for (int month : {-1, -2}) {
            QTest::mouseClick(card.findChild<QToolButton*>(QStringLiteral("previous")), Qt::LeftButton);
            QTRY_COMPARE(card.monthOffset(), month);
            QTRY_VERIFY(todayShown(card));
            // Waits for the layout to settle; after that "next" can be compared at once.
            QTRY_COMPARE(at("previous"), prev);
            QCOMPARE(at("next"), next);
        }
        // Two steps forward from -2, so that the arrows are also checked when "Today" disappears
        // again.
        QTest::mouseClick(card.findChild<QToolButton*>(QStringLiteral("next")), Qt::LeftButton);
        QTRY_COMPARE(card.monthOffset(), -1);
        QTest::mouseClick(card.findChild<QToolButton*>(QStringLiteral("next")), Qt::LeftButton);
        QTRY_COMPARE(card.monthOffset(), 0);
        QTRY_VERIFY(!todayShown(card));
        QTRY_COMPARE(at("previous"), prev);
        QCOMPARE(at("next"), next);
    }

    void dayDetail()
    {
        KestData d;
        const Post live = published(kNow.date().addDays(-1), 1);
        d.posts << live << scheduled(kNow.date().addDays(-1), 18);
        Fixture f(d);
        CalendarCard card(f.ctx());
        // An empty day in the past gets a plain statement, an empty day ahead a hint to plan a
        // post.
        card.select(key(-2));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("detailEmpty"))->text(), QStringLiteral("No posts this day."));
        card.select(key(1));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("detailEmpty"))->text(),
                 QStringLiteral("Nothing planned yet. Schedule a post on LinkedIn and tell Kestrin when it goes live."));
        card.select(key(0));
        QVERIFY(card.findChild<QLabel*>(QStringLiteral("detailEmpty"))); // today counts as ahead

        card.select(key(-1));
        const QList<QPushButton*> rows = card.findChildren<QPushButton*>(QStringLiteral("detailRow"));
        QCOMPARE(rows.size(), 2);
        // The live post is listed before the one scheduled for 18:00.
        QCOMPARE(rows.first()->findChild<QLabel*>(QStringLiteral("detailTitle"))->text(), live.title());
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        QCOMPARE(f.nav.section(), Navigator::Section::published);
        // The click must both switch the section and pick this very post, matched by its id.
        QCOMPARE(f.nav.selected(Navigator::Section::published), std::optional<QUuid>(live.id));
    }

    // A title from the data file is shown as the text it is.
    void titlesArePlainText()
    {
        KestData d;
        Post p = published(kNow.date().addDays(-1), 1);
        // QLabel's default format guesses from the content and would read this as rich text, image
        // included.
        p.text = QStringLiteral("<b>bold</b> <img src=\"/dev/zero\">");
        d.posts << p;
        Fixture f(d);
        CalendarCard card(f.ctx());
        card.select(key(-1));
        auto* title = card.findChild<QLabel*>(QStringLiteral("detailTitle"));
        QCOMPARE(title->textFormat(), Qt::PlainText);
    }

    void renders()
    {
        KestData d;
        const QDate today = kNow.date();
        d.posts << published(today.addDays(-1), 1) << scheduled(today.addDays(-1), 18) << published(today.addDays(-6), 2)
                << scheduled(today.addDays(3), 9);
        d.dailyWords = {{key(-2), 120}, {key(-8), 300}};
        d.frozenDays = {key(-4)};
        d.freezes = 1;
        Fixture f(d);
        CalendarCard card(f.ctx());
        card.resize(300, card.sizeHint().height());
        // The open detail changes the height the card asks for, hence the second resize before it
        // is shown.
        card.select(key(-1));
        card.resize(300, card.sizeHint().height());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Only the saving is checked; how the picture looks is left to a person.
        QVERIFY(card.grab().save(outputDir() + QStringLiteral("/calendar-card.png")));

        TodayScreen screen(f.ctx());
        screen.resize(1000, 760);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(screen.findChild<CalendarCard*>());
        QVERIFY(screen.grab().save(outputDir() + QStringLiteral("/today-with-calendar.png")));
    }
};

// The macro's main() creates the QApplication that widgets need. The moc output follows because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCalendarCard)
#include "tst_CalendarCard.moc"
