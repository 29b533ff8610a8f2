// The activation card and the coach screen, with the real engine over the fake server and the
// real facade over the loopback server.
#include "CoachFixture.h"
#include "FakeEngine.h"
#include "Shots.h"
#include "StoreFixture.h"
#include "coach/CoachActivateCard.h"
#include "coach/CoachScreen.h"
#include "coach/CoachStore.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/Navigator.h"
#include "ui/ProminentButton.h"
#include "ui/SideTab.h"
#include "ui/SymbolLabel.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

using namespace kest;
using namespace kest::test;

namespace {

// False covers two cases, a widget that doesn't exist and one that is hidden, so a negated check
// passes for either. Visibility is asked relative to root, so the answer also holds for a card
// that was never shown on screen.
bool shows(QWidget* root, const char* name)
{
    QWidget* w = root->findChild<QWidget*>(QLatin1String(name));
    return w && w->isVisibleTo(root);
}

// Collects QLabel texts only; captions on buttons don't appear here, and hidden or empty labels
// are left out.
QStringList texts(QWidget* root)
{
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty())
            out << l->text();
    return out;
}

// An engine of its own, shared for the test's life.
struct Engine {
    // Declared before the engine because members are destroyed in reverse order: the engine goes
    // first, while the fake it was configured from still exists.
    FakeEngine fake;
    std::unique_ptr<CoachEngine> engine;
    explicit Engine(quint64 memory = 16 * GiB)
    {
        engine = std::make_unique<CoachEngine>(fake.config(memory));
        // The cards take no engine argument and find it through this shared pointer, so an Engine
        // has to be built before the card under test.
        CoachEngine::setShared(engine.get());
    }
    // Runs before the members are destroyed, so the shared pointer never points at a deleted
    // engine.
    ~Engine() { CoachEngine::setShared(nullptr); }
};

} // namespace

class TestCoachScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    // QtTest calls this after every test function and data row, failed ones included. Language and
    // hook are process-wide, and the hook set in cloudLink() captures a local variable by
    // reference, so it must not outlive that test.
    void cleanup()
    {
        Loc::setLang(Lang::en);
        CoachActivateCard::setOpenCoachScreen({});
    }

    // The card checks the engine only while its state is unknown; a download runs on, and
    // Cancel brings the activate button back.
    void checkAndCancel()
    {
        Engine e;
        {
            CoachActivateCard card(false);
            // Building the card starts no check; the state is still unknown here and moves to
            // notInstalled only after show().
            QCOMPARE(e.engine->state(), EngineState::unknown());
            card.show();
            QTRY_COMPARE(e.engine->state(), EngineState::notInstalled());
            QVERIFY(shows(&card, "activateButton"));
        }
        // A stalled pull keeps the engine in the downloading state, so the download can't finish
        // before the cancel click below.
        e.fake.set("pull", "stall");
        e.engine->install();
        QTRY_VERIFY(e.engine->state().is(EngineState::Kind::downloading));
        CoachActivateCard card(true);
        card.show();
        // Gives anything that show() queued a chance to run, so the next two checks would catch a
        // late state change.
        QCoreApplication::processEvents();
        QVERIFY(e.engine->isDownloading()); // no check took the state over
        QVERIFY(e.engine->state().is(EngineState::Kind::downloading));
        QVERIFY(shows(&card, "progressText"));
        QVERIFY(!shows(&card, "activateButton"));
        QTRY_VERIFY(card.findChild<QProgressBar*>()->value() > 0);
        card.findChild<QToolButton*>("cancelButton")->click();
        // Compared without waiting: the click has to reset the state before it returns, and the
        // card has to follow at once.
        QCOMPARE(e.engine->state(), EngineState::notInstalled());
        QVERIFY(shows(&card, "activateButton"));
        QVERIFY(!shows(&card, "progressText"));
    }

    void sizes_data()
    {
        QTest::addColumn<quint64>("memory");
        QTest::addColumn<QString>("label");
        QTest::newRow("8 GiB") << 8 * GiB << "Activate AI coach (1.9 GB)";
        // One byte below 12 GiB still gets the smaller download, while exactly 12 GiB gets the
        // larger one, so the limit itself belongs to the upper size.
        QTest::newRow("just under 12 GiB") << 12 * GiB - 1 << "Activate AI coach (1.9 GB)";
        QTest::newRow("12 GiB") << 12 * GiB << "Activate AI coach (3.3 GB)";
        QTest::newRow("16 GiB") << 16 * GiB << "Activate AI coach (3.3 GB)";
    }
    void sizes()
    {
        QFETCH(quint64, memory);
        QFETCH(QString, label);
        // Set before the card is built, since the button text is read straight after construction.
        Loc::setLang(Lang::de);
        Engine e(memory);
        CoachActivateCard card(false);
        const QString shown = card.findChild<QPushButton*>("activateButton")->text();
        // The first 19 characters are "Activate AI coach (", so mid(19, 6) cuts "1.9 GB" or "3.3
        // GB" out of the English label. Only that size is put into the translated pattern.
        QCOMPARE(shown, format(L("Activate AI coach (%@)"), label.mid(19, 6)));
        QVERIFY(shown.contains(label.mid(19, 6))); // a full stop in every language
    }

    void states_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "Downloading your coach… 0%";
        // Percentages are cut, not rounded: 0.425 is 42.5 % and shows 42, and 0.999 shows 99, so
        // 100 % doesn't appear early.
        QTest::newRow("0.425") << 0.425 << "Downloading your coach… 42%";
        QTest::newRow("0.999") << 0.999 << "Downloading your coach… 99%";
    }
    void states()
    {
        QFETCH(double, progress);
        QFETCH(QString, text);
        Engine e;
        CoachActivateCard card(false);
        // The states are set by hand on a card that is never shown, so no engine check competes
        // with them.
        e.engine->setState(EngineState::downloading(progress));
        QCOMPARE(card.findChild<QLabel*>("progressText")->text(), text);
        QVERIFY(shows(&card, "cloudLink"));

        // A failure shows the engine's words as they are, with a second attempt.
        Loc::setLang(Lang::de);
        // The language is German by now, yet the English message has to appear unchanged.
        e.engine->setState(EngineState::failed("Not enough free disk space. The coach needs about 4.3 GB."));
        QVERIFY(texts(&card).contains("Not enough free disk space. The coach needs about 4.3 GB."));
        QVERIFY(shows(&card, "activateButton"));
        QVERIFY(shows(&card, "cloudLink"));

        e.engine->setState(EngineState::ready());
        QVERIFY(!shows(&card, "cloudLink"));
        QVERIFY(!shows(&card, "activateButton"));
        e.engine->setState(EngineState::unsupported());
        QVERIFY(texts(&card).contains(e.engine->unsupportedText()));
        QVERIFY(shows(&card, "cloudLink"));
        QVERIFY(!shows(&card, "activateButton"));
    }

    void compactAndFull()
    {
        Engine e;
        // With a known state, showing the cards starts no check that could change what they
        // display.
        e.engine->setState(EngineState::notInstalled());
        for (bool compact : {false, true}) {
            CoachActivateCard card(compact);
            card.resize(520, card.sizeHint().height());
            card.show();
            const bool strategyLine = texts(&card).contains(
                "It also builds your LinkedIn strategy: content pillars and post ideas for your goal.");
            QCOMPARE(strategyLine, !compact);
            QCOMPARE(card.findChild<MascotView*>()->sizeHint().width(), compact ? 70 : 90);
            auto* button = card.findChild<QPushButton*>("activateButton");
            QLabel* caption = nullptr;
            // The caption is found by its English wording, so this test depends on cleanup()
            // having restored the language.
            for (QLabel* l : card.findChildren<QLabel*>())
                if (l->text() == "One-time download · free")
                    caption = l;
            QVERIFY(caption);
            // Both corners are converted to card coordinates, which keeps them comparable even if
            // the two widgets have different parents.
            const QPoint b = button->mapTo(&card, QPoint(0, 0));
            const QPoint c = caption->mapTo(&card, QPoint(0, 0));
            if (compact)
                QVERIFY(c.y() >= b.y() + button->height()); // stacked
            else
                QVERIFY(c.x() >= b.x() + button->width()); // side by side
            shoot(&card, compact ? "coach-card-compact" : "coach-card-full");
        }
    }

    void cloudLink()
    {
        Engine e;
        CoachActivateCard card(true);
        card.findChild<QAbstractButton*>("cloudLink")->click(); // no hook: nothing happens
        int opened = 0;
        CoachActivateCard::setOpenCoachScreen([&] { ++opened; });
        card.findChild<QAbstractButton*>("cloudLink")->click();
        QCOMPARE(opened, 1);
    }

    // The review button opens the first draft (ready ones first) on the coach tab and starts
    // nothing; without drafts there is none.
    void reviewLatestDraft()
    {
        CoachFixture f;
        Navigator nav;
        // Starts on another tab, so that finding "coach" afterwards proves the click switched it.
        Prefs::shared().set(PrefKeys::sideTab, QStringLiteral("preview"));
        const AppContext ctx{f.store.get(), f.settings.get(), &nav, nullptr};
        {
            CoachScreen screen(ctx);
            screen.show();
            QVERIFY(!screen.findChild<QPushButton*>("reviewLatest"));
        }
        const Post ready = f.draft("An older draft, marked ready.");
        f.store->setReady(ready.id, true);
        // Makes the second draft clearly newer. Choosing simply the newest would then open the
        // wrong post, so the test tells the two orders apart.
        f.now = f.now.addSecs(60);
        f.draft("A newer draft, not ready.");
        CoachScreen screen(ctx);
        screen.show();
        auto* button = screen.findChild<QPushButton*>("reviewLatest");
        QVERIFY(button && button->isVisibleTo(&screen));
        button->click();
        QCOMPARE(SideTabs::read(), SideTab::coach);
        QCOMPARE(Prefs::shared().get(PrefKeys::sideTab), QStringLiteral("coach"));
        QCOMPARE(nav.section(), Navigator::Section::drafts);
        QCOMPARE(nav.selected(Navigator::Section::drafts), ready.id);
        QCOMPARE(CoachStore::shared().running(), std::nullopt);
        QCOMPARE(f.ai.server.requestCount(), 0);
        shoot(&screen, "coach-screen-cloud");
    }

    void localReady_data()
    {
        QTest::addColumn<bool>("external");
        QTest::newRow("own model") << false;
        QTest::newRow("external server") << true;
    }
    void localReady()
    {
        QFETCH(bool, external);
        FakeEngine fake;
        LoopbackServer tags;
        tags.route("GET", "/api/tags", Reply::json(200, R"({"models":[{"name":"qwen3.5:4b-q4_K_M"}]})"));
        EngineConfig config = fake.config();
        // Without a binary path the external server is the only source of the model; in the other
        // case an installed manifest makes the model present without a download.
        if (external) {
            config.binaryPath.clear();
            config.externalURL = tags.url();
        } else {
            fake.installManifest("4b-q4_K_M");
        }
        CoachFixture dummy; // the store and settings
        // The screen gets its store and settings from dummy, but the engine awaited below belongs
        // to this object and carries the config chosen above.
        ReadyAI ai(false, config);
        ai.ai->setProvider(AIProvider::local);
        Navigator nav;
        CoachScreen screen(AppContext{dummy.store.get(), dummy.settings.get(), &nav, nullptr});
        screen.resize(900, 1100);
        screen.show();
        QTRY_COMPARE(ai.engine.state(), EngineState::ready());
        QTRY_VERIFY(shows(&screen, "readyBlock"));
        const QString line = screen.findChild<QLabel*>("modelLine")->text();
        if (external)
            QCOMPARE(line, "Using the Qwen 3.5 model already installed on this computer (qwen3.5:4b-q4_K_M).");
        else
            QCOMPARE(line, "Model: qwen3.5:4b-q4_K_M · stored privately in Kestrin.");
        // Removal is offered only for the model Kestrin stores itself, not for one served by
        // another installation.
        QCOMPARE(bool(screen.findChild<QPushButton*>("removeModel")), !external);
        QVERIFY(!screen.findChild<QPushButton*>("reviewLatest")); // no drafts
        QVERIFY(shows(&screen, "howItWorks"));
        if (!external)
            shoot(&screen, "coach-screen-local-ready");
    }

    void licenses()
    {
        QTemporaryDir share;
        EngineConfig c = ReadyAI::engineConfig(share.path());
        c.licensesFolder = share.filePath("licenses");
        CoachEngine missing(c);
        // The same engine object is asked before and after the folder is created, so the target
        // has to be looked up on disk at each call.
        QCOMPARE(CoachScreen::licensesTarget(missing), QString()); // the path exists only on paper
        QDir().mkpath(c.licensesFolder);
        // The licences themselves, not the folder that holds them beside the app's other files.
        QCOMPARE(CoachScreen::licensesTarget(missing), QFileInfo(c.licensesFolder).absoluteFilePath());
    }

    void render()
    {
        for (bool dark : {false, true}) {
            CoachFixture f;
            f.ai.ai->setProvider(AIProvider::local);
            CoachScreen screen(AppContext{f.store.get(), f.settings.get(), nullptr, nullptr});
            if (dark)
                screen.setPalette(darkPalette());
            screen.resize(900, 1200);
            screen.show();
            // Waits for the check to end before forcing a state; a late result would otherwise
            // replace the download progress in the picture.
            QTRY_VERIFY(f.ai.engine.state().is(EngineState::Kind::unsupported)); // nothing to run here
            f.ai.engine.setState(EngineState::downloading(0.425));
            shoot(&screen, dark ? "coach-screen-dark" : "coach-screen-light");
        }
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCoachScreen)
#include "tst_CoachScreen.moc"
