// The pure rules behind the editor, the publish flow and the lists: the composer address,
// the sheet's dates, the character counter and relative dates.
#include "writing/CharCount.h"
#include "ui/RelativeDate.h"
#include "ui/LinkedIn.h"
#include "writing/PublishDates.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTextBoundaryFinder>
#include <QUrlQuery>
#include <QtTest>

using namespace kest;
using When = PublishDates::When;

// Checks pure functions by feeding them tables of inputs and comparing exact results. Qt Test runs
// initTestCase() first, then the other slots in order, calling each X_data() before X() and
// running X() once for each row, where QFETCH reads the columns by name. Times are passed in as
// arguments, so results do not hang on the real clock. Two things outlive a single slot and have
// to be put back by whoever changes them: the process's TZ setting and the URL opener installed in
// LinkedIn.
class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void encoding_data();
    void encoding();
    void composerAddress_data();
    void composerAddress();
    void composerBrokenBase();
    void openComposerReportsTheOpener();
    void webLink_data();
    void webLink();
    void adjustDate_data();
    void adjustDate();
    void tomorrowMorningAcrossClockChange();
    void saveCall_data();
    void saveCall();
    void counter_data();
    void counter();
    void counterFollowsEdits();
    void relative_data();
    void relative();
    void relativeHoldsUntilItSays();
};

void TestRules::initTestCase()
{
    // A zone with clock changes, so the morning rule meets one.
    qputenv("TZ", "Europe/Berlin");
    // Changing the environment is not enough: the C library takes up a new TZ at tzset(), and
    // localtime_r() need not look at it again by itself.
    tzset();
}

// Each expected value is the text's UTF-8 bytes, with a %XX for every byte that is escaped: é is
// two bytes, so %C3%A9, and the rocket is four. The hex digits must be upper case, as the
// comparison is byte for byte.
void TestRules::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("ampersand") << "a&b" << QByteArray("a%26b");
    QTest::newRow("plus") << "1+1" << QByteArray("1%2B1");
    QTest::newRow("equals") << "x=y" << QByteArray("x%3Dy");
    QTest::newRow("question") << "why?" << QByteArray("why%3F");
    QTest::newRow("hash") << "#growth" << QByteArray("%23growth");
    QTest::newRow("space") << "a b" << QByteArray("a%20b");
    QTest::newRow("line break") << "a\nb" << QByteArray("a%0Ab");
    QTest::newRow("e acute") << QString::fromUtf8("é") << QByteArray("%C3%A9");
    // These must come through untouched; escaping one of them more eagerly fails this row.
    QTest::newRow("kept") << "()!:/@-._~$'*,;" << QByteArray("()!:/@-._~$'*,;");
    // The percent sign itself has to be escaped, or a text holding a literal "%20" would come back
    // as a space.
    QTest::newRow("percent") << "100%" << QByteArray("100%25");
    QTest::newRow("emoji") << QString::fromUtf8("🚀") << QByteArray("%F0%9F%9A%80");
    QTest::newRow("bold letter") << QString::fromUtf8("𝗔") << QByteArray("%F0%9D%97%94");
}

void TestRules::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(LinkedIn::encodeText(text), encoded);
}

void TestRules::composerAddress_data()
{
    QTest::addColumn<QString>("text");
    // The text parameter is still expected here, with an empty value. Qt treats a null and an
    // empty QString as equal, so the round trip holds.
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << "Hello LinkedIn";
    QTest::newRow("emoji and flags") << QString::fromUtf8("Ship it 🚀🇵🇹 👋🏽");
    QTest::newRow("new lines") << "Line one\n\nLine two\r\nthree";
    // Left raw, the & signs would add parameters, among them a second shareActive, and the # would
    // cut the rest off into a fragment.
    QTest::newRow("parameter injection") << "x&shareActive=false&url=https://evil.example/#frag";
    // "%20" must come back as three characters, not a space, and "%zz" is no valid escape at all.
    QTest::newRow("plus and percent") << "1+1=2 %20 %zz";
    QTest::newRow("path escape") << "../../logout?x=1";
    QTest::newRow("3000 characters") << QString(2990, QLatin1Char('a')) + "&#+ \n🚀é";
}

// Looks at the address twice: as exact bytes, then parsed back the way a receiver would read it.
// The first catches a change of encoding, the second a text that leaks out of its parameter.
void TestRules::composerAddress()
{
    QFETCH(QString, text);
    const QUrl url = LinkedIn::composerUrl(text, QStringLiteral("https://www.linkedin.com"));
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("www.linkedin.com"));
    QCOMPARE(url.path(), QStringLiteral("/feed/"));
    // Null is stricter than empty: an address ending in a bare # has an empty fragment that is not
    // null.
    QVERIFY(url.fragment().isNull());
    const QByteArray expected =
        "https://www.linkedin.com/feed/?shareActive=true&text=" + LinkedIn::encodeText(text);
    // QUrl may normalise what it is given, so the bytes it puts out are compared, not only the
    // string it was built from.
    QCOMPARE(url.toEncoded(), expected);
    // Exactly two parameters, the text coming back unchanged.
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).first, QStringLiteral("shareActive"));
    QCOMPARE(items.at(0).second, QStringLiteral("true"));
    QCOMPARE(items.at(1).first, QStringLiteral("text"));
    QCOMPARE(items.at(1).second, text);
}

// A base without a usable scheme and host gives an empty URL instead of a half-built one. With a
// good base the port is kept, and its trailing slash does not double up with the one before
// "feed".
void TestRules::composerBrokenBase()
{
    QVERIFY(LinkedIn::composerUrl("hi", QStringLiteral("not a url")).isEmpty());
    QVERIFY(LinkedIn::composerUrl("hi", QStringLiteral("file://")).isEmpty());
    QCOMPARE(LinkedIn::composerUrl("hi", QStringLiteral("http://127.0.0.1:8080/")).toEncoded(),
             QByteArray("http://127.0.0.1:8080/feed/?shareActive=true&text=hi"));
    QCOMPARE(LinkedIn::composerBase(), QStringLiteral("https://www.linkedin.com"));
}

void TestRules::openComposerReportsTheOpener()
{
    QList<QUrl> opened;
    bool answer = true;
    // The lambda refers to locals, so changing answer later changes what the installed opener
    // returns without installing it again.
    LinkedIn::setUrlOpener([&](const QUrl& u) {
        opened << u;
        return answer;
    });
    // An optional tells "the callback never ran" from "it reported false". It is read straight
    // after each call, so the callback has to run before the call returns.
    std::optional<bool> result;
    const auto got = [&](bool ok) { result = ok; };
    LinkedIn::openComposer("a & b", nullptr, got);
    QCOMPARE(result, std::optional<bool>(true));
    answer = false;
    LinkedIn::openComposer("again", nullptr, got);
    QCOMPARE(result, std::optional<bool>(false));
    QCOMPARE(opened.size(), 2);
    QCOMPARE(QUrlQuery(opened.first()).queryItemValue("text", QUrl::FullyDecoded), "a & b");
    // Clears the false left by the previous call, which would otherwise satisfy the next check
    // even if no callback came.
    result.reset();
    LinkedIn::openPostLink("file:///etc/passwd", nullptr, got);
    QCOMPARE(result, std::optional<bool>(false));
    // Still two: the file address was turned down before it reached the opener.
    QCOMPARE(opened.size(), 2);
    answer = true;
    LinkedIn::openPostLink(" https://www.linkedin.com/posts/x ", nullptr, got);
    QCOMPARE(result, std::optional<bool>(true));
    QCOMPARE(opened.last(), QUrl("https://www.linkedin.com/posts/x"));
    // The opener holds references to this method's locals and must not be called once they are
    // gone.
    LinkedIn::setUrlOpener({});
}

void TestRules::webLink_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://www.linkedin.com/feed/update/urn:li:activity:1/" << true;
    QTest::newRow("http") << "http://lnkd.in/abc" << true;
    QTest::newRow("upper scheme") << "HTTPS://example.com/x" << true;
    QTest::newRow("spaces around") << "  https://example.com  " << true;
    QTest::newRow("file") << "file:///home/me/.ssh/id_rsa" << false;
    QTest::newRow("smb") << "smb://server/share" << false;
    QTest::newRow("custom scheme") << "steam://run/1" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("plain text") << "my post on monday" << false;
    QTest::newRow("empty") << "" << false;
}

// Only whether an address comes back is compared here, not which one.
void TestRules::webLink()
{
    QFETCH(QString, stored);
    QFETCH(bool, opens);
    QCOMPARE(!LinkedIn::webLink(stored).isEmpty(), opens);
}

// A date that suits the choice is kept and one that does not is replaced: scheduled falls back to
// nine tomorrow, earlier to an hour before now. The choice travels as an int and is cast back in
// adjustDate().
void TestRules::adjustDate_data()
{
    QTest::addColumn<int>("when");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30, 15));
    // The sheet was opened 40 seconds ago, at 14:29:35, so its untouched date is already in the
    // past: fine for earlier, too late for scheduled.
    const QDateTime opened = now.addSecs(-40);
    const QDateTime tomorrow9(QDate(2026, 3, 11), QTime(9, 0));
    QTest::newRow("fresh sheet, scheduled") << int(When::scheduled) << opened << tomorrow9;
    QTest::newRow("then earlier: a future date becomes an hour ago")
        << int(When::earlier) << tomorrow9 << now.addSecs(-3600);
    QTest::newRow("fresh sheet, earlier keeps the opening moment")
        << int(When::earlier) << opened << opened;
    QTest::newRow("now is the current moment") << int(When::now) << opened << now;
    QTest::newRow("scheduled keeps a future date")
        << int(When::scheduled) << now.addDays(3) << now.addDays(3);
    // The boundary belongs to earlier: scheduled needs a date strictly after now, while the last
    // row shows that earlier accepts now itself.
    QTest::newRow("scheduled on exactly now moves to tomorrow")
        << int(When::scheduled) << now << tomorrow9;
    QTest::newRow("earlier keeps exactly now") << int(When::earlier) << now << now;
}

void TestRules::adjustDate()
{
    QFETCH(int, when);
    QFETCH(QDateTime, date);
    QFETCH(QDateTime, expected);
    // Must stay equal to now in adjustDate_data(), since the expected dates there are worked out
    // from it.
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30, 15));
    QCOMPARE(PublishDates::adjustDate(When(when), date, now), expected);
}

void TestRules::tomorrowMorningAcrossClockChange()
{
    // Late in the evening before the clocks go forward, and past midnight on the day.
    const QDateTime evening(QDate(2026, 3, 28), QTime(23, 50));
    // The 29th has only 23 hours in this zone. Adding 24 hours to 23:50 would land at 00:50 on the
    // 30th and miss a day, so the step has to be by calendar date.
    const QDateTime m = PublishDates::tomorrowMorning(evening);
    QCOMPARE(m.date(), QDate(2026, 3, 29));
    QCOMPARE(m.time(), QTime(9, 0));
    // At 08:00 nine o'clock is still ahead on the same day, yet the answer is the next day, here
    // also the next year.
    const QDateTime lastDay(QDate(2026, 12, 31), QTime(8, 0));
    QCOMPARE(PublishDates::tomorrowMorning(lastDay), QDateTime(QDate(2027, 1, 1), QTime(9, 0)));
}

// An empty link means different things: when editing it is stored as an empty string, which clears
// the old link, and when publishing it gives no value. Scheduling a new post drops even a good
// link, while editing a scheduled one keeps it.
void TestRules::saveCall_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("when");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("usesNow");
    QTest::addColumn<bool>("scheduled");
    QTest::addColumn<QString>("storedUrl"); // "<none>" for no link
    QTest::newRow("publish now uses the moment of saving")
        << false << int(When::now) << "" << true << false << "<none>";
    QTest::newRow("publish earlier with a trimmed link")
        << false << int(When::earlier) << "  https://x.test/p \t" << false << false << "https://x.test/p";
    QTest::newRow("publish scheduled drops the link")
        << false << int(When::scheduled) << "https://x.test/p" << false << true << "<none>";
    QTest::newRow("edit scheduled keeps the link")
        << true << int(When::scheduled) << " https://x.test/p" << false << true << "https://x.test/p";
    QTest::newRow("edit with an empty field clears the link")
        << true << int(When::earlier) << "   " << false << false << "";
    QTest::newRow("publish with only spaces stores no link")
        << false << int(When::earlier) << "   " << false << false << "<none>";
    // Only spaces and tabs are stripped from the ends, so " a\n" loses its space and keeps the
    // line break.
    QTest::newRow("line breaks are not trimmed")
        << true << int(When::earlier) << " a\n" << false << false << "a\n";
}

void TestRules::saveCall()
{
    QFETCH(bool, editing);
    QFETCH(int, when);
    QFETCH(QString, url);
    QFETCH(bool, usesNow);
    QFETCH(bool, scheduled);
    QFETCH(QString, storedUrl);
    // The sheet's date and the moment of saving differ, so the comparison shows which of the two
    // was used.
    const QDateTime sheetDate(QDate(2026, 3, 9), QTime(8, 0));
    const QDateTime savedAt(QDate(2026, 3, 10), QTime(14, 31, 2));
    const auto call = PublishDates::saveCall(editing, When(when), sheetDate, url, savedAt);
    QCOMPARE(call.date, usesNow ? savedAt : sheetDate);
    QCOMPARE(call.scheduled, scheduled);
    if (storedUrl == "<none>")
        QVERIFY(!call.url.has_value());
    else
        QCOMPARE(call.url.value_or("<none>"), storedUrl);
}

// The unit is the grapheme cluster, what a reader sees as one character. The family is three emoji
// and two joiners, eight UTF-16 units, yet counts as 1. In the shown text the limit has a
// thousands separator and the count has none.
void TestRules::counter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << qsizetype(0) << "0 / 3,000";
    QTest::newRow("limit") << QString(3000, QLatin1Char('x')) << qsizetype(3000) << "3000 / 3,000";
    QTest::newRow("over") << QString(3001, QLatin1Char('x')) << qsizetype(3001) << "3001 / 3,000";
    QTest::newRow("flag and skin tone") << QString::fromUtf8("🇵🇹👋🏽") << qsizetype(2) << "2 / 3,000";
    QTest::newRow("family") << QString::fromUtf8("👨‍👩‍👧") << qsizetype(1) << "1 / 3,000";
    QTest::newRow("combining accent") << QString::fromUtf8("e\u0301") << qsizetype(1) << "1 / 3,000";
    QTest::newRow("styled letters") << QString::fromUtf8("𝗕𝗼𝗹𝗱") << qsizetype(4) << "4 / 3,000";
    QTest::newRow("crlf") << QString("a\r\nb") << qsizetype(3) << "3 / 3,000";
}

void TestRules::counter()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QFETCH(QString, shown);
    QCOMPARE(charCount(text), count);
    QCOMPARE(counterText(charCount(text)), shown);
}

// The counter recounts only the stretch an edit touched: after any run of edits it must
// still give what counting the whole text gives.
void TestRules::counterFollowsEdits()
{
    // The slow reference: one step for each cluster boundary after the start, until -1 at the end.
    // "ab" stops at 1 and 2, giving 2. The empty text is kept out of the loop and gives 0.
    auto whole = [](const QString& t) {
        QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, t);
        qsizetype n = 0;
        while (!t.isEmpty() && f.toNextBoundary() != -1)
            ++n;
        return n;
    };
    // Most of these can join their neighbours, so an edit may change clusters outside the inserted
    // text: "\n" put after "\r" adds nothing to the count, and one flag half ahead of a row of
    // others pairs them all anew.
    const QStringList pieces{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("\r"),
                             QString::fromUtf8("🇵"), QString::fromUtf8("🇹"), QString::fromUtf8("👋"),
                             QString::fromUtf8("🏽"), QStringLiteral("\u0301"), QStringLiteral("\u200D"),
                             QString::fromUtf8("é"), QString::fromUtf8("𝗕"), QStringLiteral("\u0600"),
                             QStringLiteral("word "), QStringLiteral(".\n")};
    // The fixed seed gives the same edits on every run, so a failure can be repeated.
    QRandomGenerator rng(16);
    QString text = QStringLiteral("Start with a hook.\nThen the story. ").repeated(40);
    for (int i = 0; i < 3000; ++i) {
        // bounded() leaves out its upper limit, so the +1 lets an insertion fall at the very end.
        const qsizetype at = rng.bounded(int(text.size() + 1));
        if (rng.bounded(3) == 0 && !text.isEmpty()) {
            // A position at the end is moved back to the last unit, so something is removed each
            // time. remove() stops at the end of the text when fewer units are left than asked
            // for.
            text.remove(std::min(at, text.size() - 1), 1 + rng.bounded(3)); // may split a pair
        } else {
            text.insert(at, pieces.at(rng.bounded(int(pieces.size()))));
        }
        QCOMPARE(charCount(text), whole(text));
    }
    // Typing at the end of a long draft, as the editor sees it.
    QString draft = QString(2990, QLatin1Char('x'));
    // Six flag halves, then a space: the halves pair up, so only every second one raises the
    // count. Each seven steps add 4, and the draft ends at 3013, past the limit.
    for (int i = 0; i < 40; ++i) {
        draft += i % 7 == 6 ? QStringLiteral(" ") : QString::fromUtf8("🇵");
        QCOMPARE(charCount(draft), whole(draft));
    }
}

// Dates are set off from a fixed now, which relative() must repeat. Rows sit inside a unit as well
// as on its edge: 22 days is just over three weeks, and a month and three days before 10 March is
// 7 February, 31 days back.
void TestRules::relative_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30));
    QTest::newRow("2 hours ago") << now.addSecs(-2 * 3600) << "en" << "2 hours ago";
    QTest::newRow("yesterday") << now.addDays(-1) << "en" << "yesterday";
    QTest::newRow("in 2 days") << now.addDays(2).addSecs(3600) << "en" << "in 2 days";
    QTest::newRow("3 weeks ago") << now.addDays(-22) << "en" << "3 weeks ago";
    QTest::newRow("last month") << now.addMonths(-1).addDays(-3) << "en" << "last month";
    QTest::newRow("now") << now << "en" << "now";
    QTest::newRow("5 minutes ago") << now.addSecs(-300) << "en" << "5 minutes ago";
    QTest::newRow("es") << now.addSecs(-2 * 3600) << "es" << QString::fromUtf8("hace 2 horas");
    QTest::newRow("de") << now.addDays(-1) << "de" << "gestern";
    QTest::newRow("fr") << now.addDays(3) << "fr" << "dans 3 jours";
    QTest::newRow("pt") << now.addDays(1) << "pt" << QString::fromUtf8("amanhã");
}

void TestRules::relative()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30));
    QCOMPARE(RelativeDate::format(date, now, lang), expected);
}

// A list keeps a row's date until the moment format() gives with it: the text must not change
// before that moment, and the moment must not come needlessly early, or the list gains nothing.
void TestRules::relativeHoldsUntilItSays()
{
    // Clock changes both ways, from a rule rather than the zone database.
    const QByteArray zone = qgetenv("TZ");
    // A POSIX rule: one hour ahead of UTC, two in summer, changing on the last Sundays of March
    // and October.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    // A failing check returns from the method at once, so the zone is put back by a guard and not
    // by a last line.
    const auto restore = qScopeGuard([&] {
        qputenv("TZ", zone);
        tzset();
    });
    // Makes sure the rule took effect: 26 October 2025 must have different offsets before and
    // after the change, or the dates below would test nothing.
    QVERIFY(QDateTime(QDate(2025, 10, 26), QTime(1, 0)).offsetFromUtc()
        != QDateTime(QDate(2025, 10, 26), QTime(4, 0)).offsetFromUtc());

    const QDateTime dates[] = {
        {QDate(2025, 10, 26), QTime(2, 30)}, // in the hour that comes twice
        {QDate(2026, 3, 28), QTime(2, 30)}, // the day before the hour that never comes
        {QDate(2024, 2, 29), QTime(12, 0)},
        {QDate(2026, 1, 31), QTime(23, 59, 59, 500)},
    };
    for (const QDateTime& date : dates) {
        // Plays the list's part: kept is the text on show and until the moment it holds to, while
        // last is the fresh text one step back, used to count real changes.
        QString kept, last;
        qint64 until = 0;
        int asked = 0, changes = 0;
        // From a day before the date to over a year after it, in steps of an odd number of
        // seconds (and a quarter), so they fall at every offset of the units' boundaries.
        for (QDateTime now = date.addDays(-1).addMSecs(-250); now < date.addDays(400);) {
            qint64 next = 0;
            const QString fresh = RelativeDate::format(date, now, QStringLiteral("en"), &next);
            const qint64 at = now.toMSecsSinceEpoch();
            // The moment may equal now, which simply means asking again at the next step, but it
            // may not lie in the past.
            QVERIFY(next >= at);
            // Before until the kept text must still be right. At until itself it may change, and
            // with until starting at 0 the first pass asks.
            if (at < until) {
                QVERIFY2(fresh == kept,
                    qPrintable(
                        QStringLiteral("%1 at %2: \"%3\", kept \"%4\"")
                            .arg(date.toString(Qt::ISODateWithMs), now.toString(Qt::ISODateWithMs), fresh, kept)));
            } else {
                kept = fresh;
                until = next;
                // Adds one only once the date is reached, the same span in which changes are
                // counted, so the two can be compared.
                asked += now >= date;
            }
            if (fresh != last && now >= date)
                ++changes;
            last = fresh;
            const qint64 away = std::abs(date.secsTo(now));
            // Steps are short where the wording changes quickly: 7 seconds within two hours of the
            // date, 173 within three days, then just over an hour, which keeps 400 days
            // affordable.
            now = now.addSecs(away < 2 * 3600 ? 7 : away < 3 * 86400 ? 173 : 3607);
        }
        // Two spare questions are allowed. A format() that always gave back now would pass the
        // checks above but ask at every step, and fails here.
        QVERIFY2(asked <= changes + 2,
            qPrintable(QStringLiteral("%1: asked %2 times, read otherwise %3 times")
                           .arg(date.toString(Qt::ISODate))
                           .arg(asked)
                           .arg(changes)));
    }
}

// Runs on QCoreApplication, so no display is needed. The moc include below has to stay, as the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
