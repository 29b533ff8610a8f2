// Settings over a real INI file and the time-of-day helpers.
#include "store/AppSettings.h"
#include "store/Prefs.h"
#include "store/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

using namespace kest;

namespace {
// Changes the time zone of the whole process. Setting TZ alone is not enough: tzset() makes the C
// library read it again, and without that call the zone used before could stay in force. The
// change outlives the calling test, so init() puts UTC back.
void setZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}
} // namespace

// The tests share one INI path, and they also share state that belongs to the process: the
// language in Loc, the time zone and what SettingsFile::failing() reports. init() resets the file,
// the language and the zone before each test function and each data row, so a test may leave those
// three changed. Any other file a test makes in the folder it has to remove itself.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString iniPath() const { return m_dir.filePath(QStringLiteral("Kestrin.conf")); }

private Q_SLOTS:
    void init()
    {
        // The result is ignored on purpose: with no file there yet, remove() just returns false.
        QFile::remove(iniPath());
        Loc::setLang(Lang::en);
        setZone("UTC");
    }

    // Runs with no file at all, so each getter has to supply its own default. Times are minutes
    // after midnight: 540 is 9:00, 960 is 16:00 and 1230 is 20:30.
    void defaults()
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        AppSettings s(&ini);
        QCOMPARE(s.language(), systemLang());
        // Building AppSettings also sets the language of Loc. init() left it at English, so on a
        // system in another language this holds only if the constructor changed it.
        QCOMPARE(Loc::lang(), systemLang());
        QCOMPARE(s.voice(), Voice::conversational);
        QCOMPARE(s.goalMode(), GoalMode::writeDaily);
        QCOMPARE(s.publishPerWeek(), 3);
        QCOMPARE(s.wordGoal(), 50);
        QCOMPARE(s.morningMinutes(), 540);
        QCOMPARE(s.bubbleMinutes(), 960);
        QCOMPARE(s.eveningMinutes(), 1230);
        QVERIFY(s.bubbleEnabled());
        QVERIFY(s.hideFromScreenShare());
        QCOMPARE(s.name(), QString());
        QCOMPARE(s.headline(), QString());
        ini.sync();
        QVERIFY(ini.allKeys().isEmpty()); // reading writes nothing back
    }

    // Stored names are matched exactly, case included: "EN" and "Funny" are not taken for "en" and
    // "funny", and "publish" is not completed to "publishDaily".
    void fallbacks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("language it") << "language" << "it";
        QTest::newRow("language EN") << "language" << "EN";
        QTest::newRow("voice Funny") << "voice" << "Funny";
        QTest::newRow("goalMode publish") << "goalMode" << "publish";
    }

    // Each row spoils one key and leaves the other two absent, so all three getters must give
    // their defaults, whichever row runs.
    void fallbacks()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        {
            // The inner scope matters: QSettings writes its pending changes when it is destroyed,
            // so the value is stored before the second object opens the file.
            QSettings ini(iniPath(), QSettings::IniFormat);
            ini.setValue(key, stored);
        }
        QSettings ini(iniPath(), QSettings::IniFormat);
        AppSettings s(&ini);
        QCOMPARE(s.language(), systemLang());
        QCOMPARE(s.voice(), Voice::conversational);
        QCOMPARE(s.goalMode(), GoalMode::writeDaily);
        QCOMPARE(ini.value(key).toString(), stored); // left alone until set
    }

    // Writes the file by hand, not through QSettings, so the getters meet raw text as a user might
    // leave it. Keys under [General] are read without a group prefix.
    void handEditedValues()
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nbubbleEnabled=abc\nhideFromScreenShare=false\npublishPerWeek=lots\n"
                "wordGoal=0\nmorningMinutes=600\n");
        // Closing flushes the buffered text; QSettings could otherwise read an empty file.
        f.close();
        QSettings ini(iniPath(), QSettings::IniFormat);
        AppSettings s(&ini);
        // Unknown text gives false, not the default of true. QVariant::toBool() would not do here,
        // as it takes a string like "abc" for true.
        QVERIFY(!s.bubbleEnabled()); // "abc" is not true
        QVERIFY(!s.hideFromScreenShare());
        // "lots" reads as 0, not as the default 3 that a missing key gives. The plain getters
        // return what was read, and the effective ones raise it to at least 1, so 0 becomes 1 for
        // both goals.
        QCOMPARE(s.publishPerWeek(), 0);
        QCOMPARE(s.effectivePublishPerWeek(), 1);
        QCOMPARE(s.wordGoal(), 0);
        QCOMPARE(s.effectiveWordGoal(), 1);
        QCOMPARE(s.morningMinutes(), 600);
    }

    void settersWriteTheirKeys()
    {
        {
            QSettings ini(iniPath(), QSettings::IniFormat);
            AppSettings s(&ini);
            // The spy has to exist before the first setter runs, or the early announcements would
            // be missing from the list compared below.
            QSignalSpy changed(&s.prefs(), &Prefs::changed);
            s.setLanguage(Lang::es);
            QCOMPARE(Loc::lang(), Lang::es);
            QCOMPARE(L(QStringLiteral("Publish every day")), QStringLiteral("Publica todos los días"));
            s.setVoice(Voice::funny);
            s.setGoalMode(GoalMode::publishDaily);
            s.setWordGoal(120);
            s.setBubbleEnabled(false);
            s.setName(QStringLiteral("Ada"));
            QStringList keys;
            for (const QList<QVariant>& args : changed)
                keys << args.at(0).toString();
            // One announcement for each setter, in the order of the calls, with the stored key as
            // its first argument. The name is stored under "profileName", not "name".
            QCOMPARE(keys, (QStringList{"language", "voice", "goalMode", "wordGoal", "bubbleEnabled", "profileName"}));
            // On disk at once, before this settings object is gone.
            QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("profileName")).toString(),
                     QStringLiteral("Ada"));
            // The value already stored again: nothing written, nothing announced.
            s.setWordGoal(120);
            QCOMPARE(changed.size(), 6);
        }
        // The raw strings are checked before AppSettings reads them back. If a spelling changed in
        // both the writer and the reader, the getters would still agree, but files already saved
        // would no longer be understood.
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("language")).toString(), QStringLiteral("es"));
        QCOMPARE(ini.value(QStringLiteral("voice")).toString(), QStringLiteral("funny"));
        QCOMPARE(ini.value(QStringLiteral("goalMode")).toString(), QStringLiteral("publishDaily"));
        QCOMPARE(ini.value(QStringLiteral("profileName")).toString(), QStringLiteral("Ada"));
        AppSettings again(&ini);
        QCOMPARE(again.language(), Lang::es);
        QCOMPARE(again.voice(), Voice::funny);
        QCOMPARE(again.goalMode(), GoalMode::publishDaily);
        QCOMPARE(again.wordGoal(), 120);
        QVERIFY(!again.bubbleEnabled());
    }

    // The save checks the file it wrote against every key: whatever the keys and values, a
    // good save is taken for one, and what it wrote reads back.
    void savesOfEveryKindOfKeyAreWhole_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("plain") << "profileName" << QVariant(QStringLiteral("Ada"));
        QTest::newRow("group") << "KestrinMain/geometry" << QVariant(QByteArray("\x01\x00\xff\n=", 5));
        QTest::newRow("deep group") << "a/b/c" << QVariant(3);
        // The length of 5 is needed: without it the byte array would end at the zero byte, and the
        // 0xff, the line break and the equals sign would go untested.
        QTest::newRow("dot") << "signatures.unreadable" << QVariant(QByteArray("[1,"));
        QTest::newRow("space and percent") << "odd key %20" << QVariant(true);
        QTest::newRow("letters beyond ASCII") << QStringLiteral("größe/日本") << QVariant(0.6);
        QTest::newRow("equals sign") << "a=b" << QVariant(QStringLiteral("c=d"));
        QTest::newRow("map") << "signatureChoices" << QVariant(QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}});
        QTest::newRow("empty list") << "readNotes" << QVariant(QStringList{});
        QTest::newRow("list") << "readNotes" << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b,c")});
        QTest::newRow("lines") << "feedbackDraft" << QVariant(QStringLiteral("one\ntwo\n"));
    }
    // Saves twice on one object: first with a second key beside the tested one, then with that key
    // removed. The file must follow a removal as well as an addition, so only the tested key may
    // be left at the end.
    void savesOfEveryKindOfKeyAreWhole()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        {
            SafeSettings ini(iniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("wordGoal"), 70);
            ini.setValue(key, value);
            QVERIFY(SettingsFile::save(ini));
            QVERIFY(!SettingsFile::failing());
            ini.remove(QStringLiteral("wordGoal"));
            QVERIFY(SettingsFile::save(ini));
            QVERIFY(!SettingsFile::failing());
        }
        // Read from a copy: QSettings shares what it read of one file between its objects.
        const QString copy = iniPath() + QStringLiteral(".copy");
        // QFile::copy() does not overwrite, and a row that fails early returns before its own
        // clean-up, so a copy left by it has to go first.
        QFile::remove(copy);
        QVERIFY(QFile::copy(iniPath(), copy));
        QSettings back(copy, QSettings::IniFormat);
        QCOMPARE(back.allKeys(), QStringList{key});
        // The original value picks the comparison, since an INI file may hand back another type:
        // the number 3 returns as the text "3". Lists are compared as lists because toString()
        // gives an empty string for a list of two.
        if (value.typeId() == QMetaType::QStringList)
            QCOMPARE(back.value(key).toStringList(), value.toStringList());
        else
            QCOMPARE(back.value(key).toString(), value.toString());
        // Nothing else is left beside the file.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("Kestrin.conf*")}, QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Kestrin.conf"), QStringLiteral("Kestrin.conf.copy")}));
        QFile::remove(copy);
    }

    // A save that did not happen at all (here: a folder where the file should be) is a failure
    // too, and the values wait in memory for the next save.
    void aSaveThatDidNotHappenFails()
    {
        QDir().mkpath(iniPath());
        {
            SafeSettings ini(iniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("profileName"), QStringLiteral("Ada"));
            QVERIFY(!SettingsFile::save(ini));
            QVERIFY(SettingsFile::failing());
            QCOMPARE(SettingsFile::folder(), m_dir.path());
            // rmdir() removes only an empty folder, so this also shows that the failed save left
            // nothing inside. It frees the path for the tests that follow too: the QFile::remove()
            // in init() cannot delete a folder.
            QVERIFY(QDir().rmdir(iniPath()));
            // Nothing is set again before this second save, so the name can only come from memory.
            // Its success must also clear the failure reported above.
            QVERIFY(SettingsFile::save(ini));
            QVERIFY(!SettingsFile::failing());
        }
        QVERIFY(QFile::copy(iniPath(), iniPath() + QStringLiteral(".x")));
        QSettings reread(iniPath() + QStringLiteral(".x"), QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("profileName")).toString(), QStringLiteral("Ada"));
        QFile::remove(iniPath() + QStringLiteral(".x"));
    }

    // With nothing stored, the summary is built from the defaults, 50 words and 3 posts a week. In
    // publishDaily mode neither number appears, even after the word goal is set to 70.
    void goalSummary()
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        AppSettings s(&ini);
        s.setLanguage(Lang::en);
        QCOMPARE(s.goalSummary(), QStringLiteral("Write 50 words daily · publish 3× a week"));
        s.setGoalMode(GoalMode::publishDaily);
        s.setWordGoal(70);
        QCOMPARE(s.goalSummary(), QStringLiteral("Publish every day"));
    }

    // Initials take the first two words, split at spaces only with empty pieces dropped, and put
    // the first visible character of each in upper case. "ada  byron lovelace" gives A and B. A
    // visible character may be several code points, as in the emoji row, and may grow in upper
    // case: "ß" becomes "SS". The display name keeps its spaces as typed unless the name is blank.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("initials");
        QTest::newRow("empty") << "" << "You" << "ME";
        QTest::newRow("spaces only") << "   " << "You" << "ME";
        QTest::newRow("spaces and a tab") << " \t " << "You" << "\t"; // a tab is a word
        QTest::newRow("leading space, one word") << " ada" << " ada" << "A";
        QTest::newRow("three words") << "ada  byron lovelace" << "ada  byron lovelace" << "AB";
        QTest::newRow("tab-joined") << "ada\tlovelace" << "ada\tlovelace" << "A";
        QTest::newRow("sharp s") << "ßen x" << "ßen x" << "SSX";
        QTest::newRow("emoji first") << "👩🏽‍💻 dev" << "👩🏽‍💻 dev" << "👩🏽‍💻D";
        QTest::newRow("combining first") << "e\u0301mile zola" << "e\u0301mile zola" << "E\u0301Z";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, display);
        QFETCH(QString, initials);
        QSettings ini(iniPath(), QSettings::IniFormat);
        AppSettings s(&ini);
        // The expected "You" and "ME" are English, while a new AppSettings starts in the system
        // language.
        s.setLanguage(Lang::en);
        s.setName(name);
        QCOMPARE(s.displayName(), display);
        QCOMPARE(s.initials(), initials);
    }

    void namesInTheCurrentLanguage()
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        AppSettings s(&ini);
        s.setLanguage(Lang::es);
        QCOMPARE(s.displayName(), QStringLiteral("Tú"));
        QCOMPARE(s.initials(), QStringLiteral("YO"));
    }

    // Minutes after midnight become a time on the day of `now`: 1230 is 20 × 60 + 30, so 20:30.
    // Values outside the day, such as -1 and 1500, return `now` unchanged, seconds included. The
    // other way round, seconds are dropped: 9:05:59 gives 9 × 60 + 5 = 545.
    void timeOfDay()
    {
        // Must come before any QDateTime here, since they are built in local time. Berlin has the
        // clock change needed below; UTC has none.
        setZone("Europe/Berlin");
        const QDateTime now(QDate(2026, 3, 4), QTime(11, 7, 42));
        QCOMPARE(asTimeToday(1230, now), QDateTime(QDate(2026, 3, 4), QTime(20, 30)));
        QCOMPARE(asTimeToday(0, now), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        QCOMPARE(asTimeToday(1500, now), now);
        QCOMPARE(asTimeToday(-1, now), now);
        QCOMPARE(minutesFrom(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 59))), 545);
        // 02:30 does not exist on the spring-forward day: the first valid minute is 03:00.
        const QDateTime springDay(QDate(2026, 3, 29), QTime(12, 0));
        // 150 minutes is 02:30, inside the skipped hour. The result moves forward to 03:00 and
        // stays on the same date.
        const QDateTime gap = asTimeToday(150, springDay);
        QVERIFY(gap.isValid());
        QCOMPARE(gap.time(), QTime(3, 0));
        QCOMPARE(gap.date(), QDate(2026, 3, 29));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
