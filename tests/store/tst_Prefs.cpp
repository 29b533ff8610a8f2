// One key, two readers: the typed settings and the view preferences read the same file and
// must agree on every key's name, value and default.
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/PrefKeys.h"
#include "store/Prefs.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kest;

// Checks that the typed AppSettings and the key-based Prefs agree when they work over the same ini
// file: on defaults, on each other's writes and on values typed in by hand. It also checks that a
// write is stored and announced by its key, and that KestStore passes on only the changes that
// concern it. How the two are joined matters: most tests build each over one QSettings, while the
// announcement test builds AppSettings on the Prefs object itself, so that its signal covers both.
class TestPrefs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Kestrin.conf")); }

private Q_SLOTS:
    // Runs before each test function and each data row, so a word goal of 120 left by one test
    // cannot pass for a default in another.
    void init() { QFile::remove(path()); }

    void defaultsAgree()
    {
        QSettings qs(path(), QSettings::IniFormat);
        AppSettings settings(&qs);
        Prefs prefs(qs);
        QCOMPARE(settings.wordGoal(), prefs.get(PrefKeys::wordGoal));
        QCOMPARE(settings.publishPerWeek(), prefs.get(PrefKeys::publishPerWeek));
        QCOMPARE(settings.morningMinutes(), prefs.get(PrefKeys::morningMinutes));
        QCOMPARE(settings.bubbleMinutes(), prefs.get(PrefKeys::bubbleMinutes));
        QCOMPARE(settings.eveningMinutes(), prefs.get(PrefKeys::eveningMinutes));
        QCOMPARE(settings.bubbleEnabled(), prefs.get(PrefKeys::bubbleEnabled));
        QCOMPARE(settings.hideFromScreenShare(), prefs.get(PrefKeys::hideFromScreenShare));
        // The typed side returns an enum and the key side its stored form, so the enum is
        // converted before comparing.
        QCOMPARE(rawValue(settings.voice()), prefs.get(PrefKeys::voice));
        QCOMPARE(rawValue(settings.goalMode()), prefs.get(PrefKeys::goalMode));
    }

    void writesOfOneAreReadsOfTheOther()
    {
        QSettings qs(path(), QSettings::IniFormat);
        {
            AppSettings settings(&qs);
            settings.setWordGoal(120);
            settings.setBubbleEnabled(false);
            // The markup has to come back exactly as given, neither escaped nor stripped.
            settings.setName(QStringLiteral("Ada <b>L</b>"));
        }
        Prefs prefs(qs);
        QCOMPARE(prefs.get(PrefKeys::wordGoal), 120);
        QCOMPARE(prefs.get(PrefKeys::bubbleEnabled), false);
        QCOMPARE(prefs.get(PrefKeys::profileName), QStringLiteral("Ada <b>L</b>"));

        prefs.set(PrefKeys::eveningMinutes, 1200);
        prefs.set(PrefKeys::hideFromScreenShare, false);
        // Written as plain text here and expected back below as the enum value of the same name.
        prefs.set(PrefKeys::goalMode, QStringLiteral("publishDaily"));
        AppSettings again(&qs);
        QCOMPARE(again.eveningMinutes(), 1200);
        QCOMPARE(again.hideFromScreenShare(), false);
        QCOMPARE(again.goalMode(), GoalMode::publishDaily);
    }

    // Every write, whoever makes it, goes the one way: stored, on disk at once, announced once
    // by its key; a typed view over the same preferences follows a write made past it.
    void everyWriteIsSavedAndAnnouncedByKey()
    {
        QSettings qs(path(), QSettings::IniFormat);
        Prefs prefs(qs);
        // Built on prefs, not on qs, so a write through the typed setter also raises the signal
        // the spy listens to.
        AppSettings settings(prefs);
        QSignalSpy changed(&prefs, &Prefs::changed);
        auto onDisk = [this](const char* key) { return QSettings(path(), QSettings::IniFormat).value(key); };

        settings.setWordGoal(120);
        QCOMPARE(onDisk("wordGoal").toInt(), 120);
        prefs.set(PrefKeys::wordGoal, 77);
        QCOMPARE(settings.wordGoal(), 77);
        QCOMPARE(onDisk("wordGoal").toInt(), 77);
        prefs.set(PrefKeys::musicVolume, 0.25);
        QCOMPARE(onDisk("musicVolume").toDouble(), 0.25);
        prefs.set(PrefKeys::musicVolume, 0.25); // stored already: nothing
        prefs.remove(PrefKeys::musicVolume);
        // An invalid value means the key itself is gone, not that it was reset to a default.
        QVERIFY(!onDisk("musicVolume").isValid());
        prefs.remove(PrefKeys::musicVolume); // gone already: nothing

        QStringList keys;
        for (const QList<QVariant>& args : changed)
            keys << args.at(0).toString();
        // Six calls give four signals: two for the word goal, one for storing the volume and one
        // for removing it. Repeating the same value and removing a missing key stay silent.
        QCOMPARE(keys, (QStringList{"wordGoal", "wordGoal", "musicVolume", "musicVolume"}));
    }

    // The store announces the changes of the settings its rules read, and no other key's.
    void storeHearsItsOwnSettings()
    {
        QTemporaryDir data;
        QSettings qs(path(), QSettings::IniFormat);
        AppSettings settings(&qs);
        KestStore::Options o;
        o.dataDir = data.path();
        // Declared after settings, which it is built on, and so destroyed before it.
        KestStore store(settings, o);
        QSignalSpy changed(&store, &KestStore::changed);
        settings.setGoalMode(GoalMode::publishDaily);
        QCOMPARE(changed.size(), 1);
        settings.prefs().set(PrefKeys::musicVolume, 0.5);
        settings.prefs().set(PrefKeys::signatureOn, false);
        // Still 1 after two more writes, since neither of those keys is one the store listens to.
        QCOMPARE(changed.size(), 1);
        // Written through prefs and not a typed setter, yet the store has to hear it just as it
        // heard the goal mode.
        settings.prefs().set(PrefKeys::wordGoal, 10);
        QCOMPARE(changed.size(), 2);
    }

    // A hand-edited file: both readers see the same value.
    void handEditedValuesReadAlike_data()
    {
        // The same raw text is stored under a boolean and an integer key; flag and number are what
        // each must read as.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("number");
        QTest::newRow("true") << "true" << true << 0;
        QTest::newRow("yes") << "yes" << true << 0;
        QTest::newRow("on") << "On" << true << 0;
        QTest::newRow("off") << "off" << false << 0;
        QTest::newRow("one") << "1" << true << 1;
        QTest::newRow("word") << "abc" << false << 0;
        // Too large for an int, whose maximum is 2147483647, so the number reads as 0, while as a
        // flag it still counts as true.
        QTest::newRow("huge") << "99999999999" << true << 0;
    }
    void handEditedValuesReadAlike()
    {
        QFETCH(QString, raw);
        QFETCH(bool, flag);
        QFETCH(int, number);
        {
            // The inner scope destroys this QSettings, which writes out its changes, before the
            // readers open the file. Storing raw strings skips the typed setters, as an edit by
            // hand would.
            QSettings qs(path(), QSettings::IniFormat);
            qs.setValue(PrefKeys::bubbleEnabled.key(), raw);
            qs.setValue(PrefKeys::wordGoal.key(), raw);
        }
        QSettings qs(path(), QSettings::IniFormat);
        AppSettings settings(&qs);
        Prefs prefs(qs);
        // Both readers are held to the expected value and not just to each other, so a mistake
        // they share would show too.
        QCOMPARE(settings.bubbleEnabled(), flag);
        QCOMPARE(prefs.get(PrefKeys::bubbleEnabled), flag);
        QCOMPARE(settings.wordGoal(), number);
        QCOMPARE(prefs.get(PrefKeys::wordGoal), number);
    }
};

// Needs no display: only a QCoreApplication is created, as nothing here uses widgets.
QTEST_GUILESS_MAIN(TestPrefs)
#include "tst_Prefs.moc"
