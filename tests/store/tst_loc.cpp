/*
 * Checks how texts are translated, how a language is chosen from the system's preferences and
 * which writing prompt belongs to a day. The current language is state shared by the whole
 * process: Loc::setLang changes it, L() and Prompts::forDay read it, and cleanup() puts English
 * back after each test. A day key becomes an ordinal, the ordinal modulo 60 an index, and the
 * index an entry of the current language's list. The threaded test has to run first, because a
 * table that is already in use can no longer show a race at its first use.
 */
#include "store/Loc.h"
#include "store/Prompts.h"

#include <QDate>
#include <QSet>
#include <QTest>
#include <latch>
#include <thread>
#include <vector>

using namespace kest;

// Lets Lang be stored in a QVariant, which is how Qt Test carries a data column to QFETCH.
Q_DECLARE_METATYPE(kest::Lang)

// No QCoreApplication on purpose: L() and the prompts must work without one.
class TestLoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Loc::setLang(Lang::en); }
    // Must stay first: it is the process's first use of the German table.
    void concurrentFirstUse();
    void langValues();
    void fromPreferred_data();
    void fromPreferred();
    void englishAndEmptyUnchanged();
    void promptOrdinals();
    void promptsFollowTheDay_data();
    void promptsFollowTheDay();
    void promptListsOfWrongLength();
};

// Eight threads translate the same texts and ask for the same prompt at once, and each must get
// what a single thread gets afterwards.
void TestLoc::concurrentFirstUse()
{
    Loc::setLang(Lang::de);
    const QStringList texts{QStringLiteral("Proof"), QStringLiteral("Publish every day"),
                            QStringLiteral("%d-day streak"), QStringLiteral("Hooks")};
    constexpr int threads = 8;
    // Each thread counts itself in and waits for the other seven, so the first lookups fall as
    // close together as possible.
    std::latch start(threads);
    // Both vectors get their full size before any thread starts. Each thread writes only to its
    // own element, so no lock is needed and nothing moves in memory.
    std::vector<QStringList> results(threads);
    std::vector<QString> prompts(threads);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&, i] {
            start.arrive_and_wait();
            for (const QString& t : texts)
                results[i].append(L(t));
            prompts[i] = Prompts::forDay(QStringLiteral("2026-03-04"));
        });
    for (auto& t : pool)
        t.join();
    // Built only after all threads have joined: a call to L() on this thread any earlier could
    // load the table before the threads race for it.
    QStringList expected;
    for (const QString& t : texts)
        expected.append(L(t));
    for (int i = 0; i < threads; ++i) {
        QCOMPARE(results[i], expected);
        QCOMPARE(prompts[i], Prompts::forDay(QStringLiteral("2026-03-04")));
    }
}

void TestLoc::langValues()
{
    QCOMPARE(allLangs(), (QList<Lang>{Lang::en, Lang::es, Lang::pt, Lang::fr, Lang::de}));
    QStringList raws, names;
    for (Lang l : allLangs()) {
        raws.append(rawValue(l));
        names.append(nativeName(l));
        QCOMPARE(langFromRaw(rawValue(l)), std::optional<Lang>(l));
    }
    QCOMPARE(raws, (QStringList{"en", "es", "pt", "fr", "de"}));
    QCOMPARE(names, (QStringList{"English", "Español", "Português", "Français", "Deutsch"}));
    // Only the exact lower-case code is accepted here; a region or other capitals give no
    // language. Finding a language in a full locale name is the job of langFromPreferred.
    QCOMPARE(langFromRaw(QStringLiteral("DE")), std::nullopt);
    QCOMPARE(langFromRaw(QStringLiteral("de-DE")), std::nullopt);
    QCOMPARE(langFromRaw(QString()), std::nullopt);
    QCOMPARE(localeFor(Lang::pt).language(), QLocale::Portuguese);
}

void TestLoc::fromPreferred_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<Lang>("expected");
    // Italian is not offered and is passed over, Portuguese is the first that is, and the English
    // entry after it no longer counts.
    QTest::newRow("first of ours decides") << QStringList{"it-IT", "pt-BR", "en-US"} << Lang::pt;
    QTest::newRow("script before region") << QStringList{"zh-Hans", "de-AT"} << Lang::de;
    QTest::newRow("none of ours") << QStringList{"ja-JP"} << Lang::en;
    QTest::newRow("upper case does not match") << QStringList{"EN-us", "FR-fr"} << Lang::en;
    QTest::newRow("bare code") << QStringList{"es"} << Lang::es;
    QTest::newRow("underscore form") << QStringList{"fr_CA"} << Lang::fr;
    QTest::newRow("shorter than two") << QStringList{"d", "e"} << Lang::en;
    QTest::newRow("POSIX C locale") << QStringList{"C"} << Lang::en;
    QTest::newRow("empty list") << QStringList{} << Lang::en;
}

void TestLoc::fromPreferred()
{
    QFETCH(QStringList, preferred);
    QFETCH(Lang, expected);
    QCOMPARE(langFromPreferred(preferred), expected);
}

void TestLoc::englishAndEmptyUnchanged()
{
    // English never consults a table, even for texts that have translations.
    for (const char* t : {"Proof", "Value", "Publish every day", "%d-day streak", "Meet Kestrin", ""})
        QCOMPARE(L(QString::fromUtf8(t)), QString::fromUtf8(t));
    // A null and an empty text must both come back empty in each language, not as some entry of a
    // table.
    for (Lang l : allLangs()) {
        Loc::setLang(l);
        QCOMPARE(Loc::lang(), l);
        QCOMPARE(L(QString()), QString());
        QCOMPARE(L(QStringLiteral("")), QStringLiteral(""));
        // A text composed at run time has no entry and stays English.
        QCOMPARE(L(QStringLiteral("No such text 12345")), QStringLiteral("No such text 12345"));
    }
}

void TestLoc::promptOrdinals()
{
    QCOMPARE(Prompts::en().size(), 60);
    QCOMPARE(QSet<QString>(Prompts::en().cbegin(), Prompts::en().cend()).size(), 60);
    QCOMPARE(Prompts::en().first(), QStringLiteral("A mistake you made early in your career and what it taught you."));
    QCOMPARE(Prompts::en().last(), QStringLiteral("A milestone: what got you here?"));
    // The era's ordinal as desktop calendars count it.
    QCOMPARE(Prompts::dayOrdinal(QStringLiteral("2026-03-04")), 739681);
    QCOMPARE(Prompts::forDay(QStringLiteral("2026-03-04")), Prompts::en().at(1));
    // A key that does not parse means today.
    const qint64 today = QDate::currentDate().toJulianDay() - 1721423;
    for (const char* bad : {"", "garbage", "2026-02-30", "2026-13-01"})
        QCOMPARE(Prompts::dayOrdinal(QString::fromLatin1(bad)), today);
    // In C++ -1 % 60 is -1, which is no valid index, so the remainder has to be brought back into
    // 0 to 59.
    QCOMPARE(Prompts::pick(Prompts::en(), -1), Prompts::en().at(59));
}

void TestLoc::promptsFollowTheDay_data()
{
    QTest::addColumn<Lang>("lang");
    for (Lang l : allLangs())
        QTest::newRow(rawValue(l).toLatin1()) << l;
}

void TestLoc::promptsFollowTheDay()
{
    QFETCH(Lang, lang);
    Loc::setLang(lang);
    const QStringList& list = Prompts::forLang(lang);
    QCOMPARE(list.size(), 60);
    const QDate start(2026, 12, 30); // across a year end
    const qint64 first = Prompts::dayOrdinal(start.toString(Qt::ISODate));
    // 62 days cover a full round of 60 and two more. The first day has ordinal 739982 and index 2,
    // so the step from entry 59 back to entry 0 falls inside the loop, at d = 58.
    for (int d = 0; d < 62; ++d) {
        const QString key = start.addDays(d).toString(Qt::ISODate);
        const int index = int((first + d) % 60);
        // Entry i says the same in every language: the same index as the English list.
        QCOMPARE(Prompts::forDay(key), list.at(index));
        if (lang != Lang::en && list != Prompts::en())
            QCOMPARE(list.at(index), lookup(lang, Table::prompts, Prompts::en().at(index)));
        QCOMPARE(Prompts::forDay(start.addDays(d + 60).toString(Qt::ISODate)), Prompts::forDay(key));
        if (d > 0)
            QCOMPARE(list.indexOf(Prompts::forDay(key)),
                     (list.indexOf(Prompts::forDay(start.addDays(d - 1).toString(Qt::ISODate))) + 1) % 60);
    }
}

void TestLoc::promptListsOfWrongLength()
{
    // A list one entry short is passed over as a whole, not just where it has no entry: index 58
    // exists in it, and still the English text is expected. The # in front of each entry makes a
    // text from the wrong list stand out.
    QStringList short59 = Prompts::en();
    short59.removeLast();
    for (QString& p : short59)
        p.prepend(u'#');
    for (qint64 n : {0, 1, 58, 59, 739681})
        QCOMPARE(Prompts::pick(short59, n), Prompts::en().at(int(n % 60)));
    QCOMPARE(Prompts::pick({}, 5), Prompts::en().at(5));
}

QTEST_APPLESS_MAIN(TestLoc)
#include "tst_loc.moc"
