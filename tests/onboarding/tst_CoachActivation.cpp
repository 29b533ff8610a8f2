// The coach page's panel against the real local engine on a configuration of the test's own:
// what each state shows, the download size by memory, and when the panel asks for a check.
#include "IsolatedSettings.h"
#include "OnboardingFixture.h"

#include "onboarding/OnboardingCoachActivation.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/SymbolLabel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace kest;
using kest::test::GiB;
using kest::test::quietEngine;

// Each test puts a CoachEngine on a quiet configuration, forces a state with setState() and reads
// what the panel shows, either as it is built or while it is already on screen. The engine tells
// of a new state through its changed signal, which one test also listens to in order to count
// checks. Nothing real is downloaded or started. The engine is declared before the panel that
// refers to it, so it outlives the panel.
class TestCoachActivation : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // False for a missing widget as well as a hidden one. A check that something shows therefore
    // also proves it exists, while a negated check does not. A widget is visible only once its
    // window is, so panel.show() has to come first.
    static bool showing(QWidget* w) { return w && w->isVisible(); }
    static QWidget* child(QWidget* p, const char* name) { return p->findChild<QWidget*>(QLatin1String(name)); }
    // Collects what a reader would see: labels that are hidden, themselves or through a parent,
    // and empty ones are left out.
    static QStringList visibleTexts(QWidget* p)
    {
        QStringList out;
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                out << l->text();
        return out;
    }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    // sizeByMemory ends in German, and the language holds for the whole process.
    void cleanup() { Loc::setLang(Lang::en); }

    void downloadingShowsTheFraction()
    {
        CoachEngine engine(quietEngine(m_dir.filePath(QStringLiteral("a"))));
        engine.setState(EngineState::downloading(0.456));
        OnboardingCoachActivation panel(engine);
        panel.resize(560, 120);
        panel.show();
        // Compares the ratio, so the bar may choose its own range, as long as it is finer than
        // whole percents: a range of 100 could only show 0.45 or 0.46.
        QCOMPARE(double(panel.progressBar()->value()) / panel.progressBar()->maximum(), 0.456);
        QVERIFY(panel.progressBar()->isVisible());
        QVERIFY(panel.progressBar()->maximumWidth() <= 360);
        // The percentage is cut, not rounded: 45.6 reads as 45%.
        QVERIFY(visibleTexts(&panel).contains(
            QStringLiteral("Downloading in the background (45%). You can keep going.")));
        QVERIFY(!panel.activateButton()->isVisible());
        test::render(&panel, QStringLiteral("onboarding-coach-downloading"));
        // Rounding would show 100% here while the download is still running; cutting gives 99%.
        // The state changes with the panel open, so this also shows that it follows the engine.
        engine.setState(EngineState::downloading(0.999));
        QVERIFY(visibleTexts(&panel).join(u' ').contains(QStringLiteral("(99%)")));
    }

    void sizeByMemory_data()
    {
        QTest::addColumn<quint64>("memory");
        QTest::addColumn<QString>("size");
        QTest::newRow("8 GiB") << 8 * GiB << QStringLiteral("1.9 GB");
        // One byte below the limit still gets the smaller download; exactly 12 GiB gets the larger
        // one.
        QTest::newRow("just below 12 GiB") << 12 * GiB - 1 << QStringLiteral("1.9 GB");
        QTest::newRow("12 GiB") << 12 * GiB << QStringLiteral("3.3 GB");
        QTest::newRow("16 GiB") << 16 * GiB << QStringLiteral("3.3 GB");
    }
    void sizeByMemory()
    {
        QFETCH(quint64, memory);
        QFETCH(QString, size);
        CoachEngine engine(quietEngine(m_dir.filePath(QStringLiteral("b")), memory));
        engine.setState(EngineState::notInstalled());
        for (Lang lang : {Lang::en, Lang::de}) {
            Loc::setLang(lang);
            // A new panel for each language, so its texts are made under the language just set.
            OnboardingCoachActivation panel(engine);
            panel.show();
            QVERIFY(panel.activateButton()->isVisible());
            // The size goes in as finished text. Formatted as a number, it could get a decimal
            // comma in German.
            QCOMPARE(panel.activateButton()->text(), format(L(QStringLiteral("Activate now (%@)")), size));
            QVERIFY(panel.activateButton()->text().contains(size)); // a point in every language
        }
    }

    void failureOffersTheButtonAgain()
    {
        CoachEngine engine(quietEngine(m_dir.filePath(QStringLiteral("c"))));
        // The markup in the message is deliberate: an engine's error text must appear letter for
        // letter, not be read as rich text.
        engine.setState(EngineState::failed(QStringLiteral("The download stopped <b>halfway</b>.")));
        OnboardingCoachActivation panel(engine);
        panel.resize(560, 120);
        panel.show();
        auto* failure = panel.findChild<QLabel*>(QStringLiteral("coachFailure"));
        QVERIFY(showing(failure));
        QCOMPARE(failure->text(), QStringLiteral("The download stopped <b>halfway</b>."));
        QCOMPARE(failure->textFormat(), Qt::PlainText);
        QVERIFY(showing(panel.activateButton()));
        test::render(&panel, QStringLiteral("onboarding-coach-failed"));
        QTest::mouseClick(panel.activateButton(), Qt::LeftButton);
        // With nothing listening at the configured address the download cannot succeed, so only
        // its start is checked.
        QVERIFY(engine.state().is(EngineState::Kind::downloading) || engine.isDownloading());
        QVERIFY(showing(panel.progressBar()));
        QVERIFY(!showing(failure));
        // Ends the attempt before the panel and the engine go out of scope.
        engine.cancelInstall();
    }

    void statesShowTheirContent()
    {
        CoachEngine engine(quietEngine(m_dir.filePath(QStringLiteral("d"))));
        engine.setState(EngineState::ready());
        OnboardingCoachActivation panel(engine);
        panel.show();
        // Both widgets are looked up once and used through the later states, so the panel has to
        // show and hide them, not build them anew.
        auto* busy = child(&panel, "coachChecking");
        auto* ready = panel.findChild<SymbolLabel*>(QStringLiteral("coachReady"));
        QVERIFY(showing(ready));
        QCOMPARE(ready->text(), QStringLiteral("Your coach is ready"));
        QVERIFY(!showing(busy));
        engine.setState(EngineState::checking());
        QVERIFY(showing(busy));
        QVERIFY(!showing(ready));
        engine.setState(EngineState::unsupported());
        QVERIFY(visibleTexts(&panel).contains(QStringLiteral("The free local coach needs the Ollama local model server, which isn't installed on this computer. Get it with its Linux installer from ollama.com. ChatGPT or Claude with your own API key work without it.")));
        QVERIFY(!showing(panel.activateButton()));
        engine.setState(EngineState::notInstalled());
        QVERIFY(visibleTexts(&panel).contains(QStringLiteral("Not interested? Just tap Next.")));
        QVERIFY(!showing(panel.findChild<QLabel*>(QStringLiteral("coachFailure"))));
    }

    void checksAnUnknownOrUncheckedUnsupportedState_data()
    {
        // The state travels as an int, a type QtTest already knows, and is cast back in the test.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("checks");
        QTest::newRow("ready") << int(EngineState::Kind::ready) << 0;
        QTest::newRow("not installed") << int(EngineState::Kind::notInstalled) << 0;
        QTest::newRow("failed") << int(EngineState::Kind::failed) << 0;
        QTest::newRow("unknown") << int(EngineState::Kind::unknown) << 1;
        // Set from outside, never looked up: the program may be there by now.
        QTest::newRow("unsupported") << int(EngineState::Kind::unsupported) << 1;
    }
    void checksAnUnknownOrUncheckedUnsupportedState()
    {
        QFETCH(int, start);
        QFETCH(int, checks);
        CoachEngine engine(quietEngine(m_dir.filePath(QStringLiteral("e"))));
        engine.setState(EngineState{EngineState::Kind(start), 0, QStringLiteral("failed before")});
        int checking = 0;
        // Connected after the starting state is set, so only changes caused by the panel are
        // counted.
        connect(&engine, &CoachEngine::changed, &engine, [&] {
            if (engine.state().is(EngineState::Kind::checking))
                ++checking;
        });
        {
            // The panel lives only in this block. A check it asked for belongs to the engine and
            // goes on after the panel is gone.
            OnboardingCoachActivation panel(engine);
            panel.show();
            panel.hide();
            panel.show(); // shown again while the check runs: no second one
        }
        // Waits for the check to end before counting, so that a second one started meanwhile would
        // be noticed.
        if (checks)
            QTRY_VERIFY(!engine.state().is(EngineState::Kind::checking));
        QCOMPARE(checking, checks);
        // Without a check the starting state must be untouched, which shows that opening the panel
        // alone does not reset it.
        if (!checks)
            QCOMPARE(int(engine.state().kind), start);
        else // the engine's own answer: with no engine program here, it cannot run
            QCOMPARE(engine.state().kind, EngineState::Kind::unsupported);
    }

    void unknownOnAnUnsupportedMachineShowsTheNotice()
    {
        // The last argument marks the processor as unsupported. No state is set, so the answer
        // comes from the check that showing the panel starts, and the notice names the processor
        // instead of the missing Ollama server.
        CoachEngine engine(quietEngine(m_dir.filePath(QStringLiteral("f")), 16 * GiB, false));
        OnboardingCoachActivation panel(engine);
        panel.resize(560, 60);
        panel.show();
        QTRY_VERIFY(engine.state().is(EngineState::Kind::unsupported));
        QVERIFY(visibleTexts(&panel).contains(QStringLiteral("The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with your own API key work on any computer.")));
        QVERIFY(!showing(child(&panel, "coachChecking")));
    }
};

// Written out instead of using QTEST_MAIN so that the settings are isolated before the
// QApplication exists. The test object is made after it and destroyed before it.
int main(int argc, char** argv)
{
    kest::test::isolateSettings();
    QApplication app(argc, argv);
    TestCoachActivation t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CoachActivation.moc"
