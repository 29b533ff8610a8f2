// Every view that shows the local coach's state, in every state, on the real engine and facade:
// what it says and which way to a cloud key it offers. Then the look again for a server program
// installed while Kestrin runs, the way into the provider choice, and the licence folder.
#include "CutOff.h"
#include "FakeEngine.h"
#include "IsolatedSettings.h"
#include "ReadyAI.h"
#include "Shots.h"
#include "StoreFixture.h"

#include "coach/CoachActivateCard.h"
#include "coach/CoachPanel.h"
#include "coach/CoachScreen.h"
#include "coach/CoachSidebarRow.h"
#include "today/TodayCoachCard.h"
#include "writing/TranslateButton.h"
#include "onboarding/OnboardingCoachActivation.h"
#include "store/Prefs.h"
#include "strategy/StrategyGuide.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "coach/AIProviderPicker.h"
#include "coach/ProviderCard.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace kest;
using namespace kest::test;
using K = EngineState::Kind;

namespace {

const QString noProgram = QStringLiteral(
    "The free local coach needs the Ollama local model server, which isn't installed on this computer. Get it with "
    "its Linux installer from ollama.com. ChatGPT or Claude with your own API key work without it.");
const QString noProcessor = QStringLiteral(
    "The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with your own API key work on any "
    "computer.");
const QString cloudBanner = QStringLiteral(
    "Use ChatGPT or Claude with your own API key, or install the free local model server for the private coach.");

// What a person sees under root: the labels' and buttons' texts.
QStringList seen(const QWidget* root)
{
    QStringList out;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
            out << l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
            out << b->text();
    }
    return out;
}

// Whether the window's focus is on a cloud provider's card of the screen's picker.
bool cloudCardFocused(QWidget* screen)
{
    auto* picker = screen->findChild<AIProviderPicker*>();
    auto* focused = qobject_cast<ProviderCard*>(screen->window()->focusWidget());
    return picker && focused && focused != picker->card(AIProvider::local) && picker->isAncestorOf(focused);
}

QAbstractButton* cloudLink(const QWidget* root)
{
    auto* link = root->findChild<QAbstractButton*>(QStringLiteral("cloudLink"));
    return link && link->isVisibleTo(root) ? link : nullptr;
}

// A local coach that is not set up, in the given state; the program-missing case looked up
// once for real, so a view coming on screen does not look again.
void putIn(ReadyAI& ai, const QString& state)
{
    CoachEngine& e = ai.engine;
    if (state == QLatin1String("noProgram") || state == QLatin1String("noProcessor")) {
        e.check();
        QTRY_VERIFY(e.state().is(K::unsupported));
    } else if (state == QLatin1String("notInstalled")) {
        e.setState(EngineState::notInstalled());
    } else if (state == QLatin1String("downloading")) {
        e.setState(EngineState::downloading(0.42));
    } else if (state == QLatin1String("failed")) {
        e.setState(EngineState::failed(QStringLiteral("No network")));
    } else if (state == QLatin1String("ready")) {
        e.setModel(QStringLiteral("qwen3.5:4b-q4_K_M"));
        e.setState(EngineState::ready());
    }
}

} // namespace

class TestCoachViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    void init()
    {
        Prefs::shared().remove(PrefKeys::coachCardDismissed);
        Prefs::shared().remove(PrefKeys::coachReadyCardDismissed);
        CoachActivateCard::setOpenCoachScreen({});
    }

    void stateInEveryView_data();
    void stateInEveryView();
    void programInstalledWhileRunningIsFound_data();
    void programInstalledWhileRunningIsFound();
    void cloudWayLeadsToTheProviderChoice();
    void panelNamesOnlyAReadyCoach();
    void licensesFolderInTheBuildTree();
    void rendersWithoutTheProgram_data();
    void rendersWithoutTheProgram();
};

// cloud: "link" a visible link to the provider choice; "banner" the Today banner whose button
// leads there; "text" the words name the cloud providers; "row" the sidebar row itself (it
// opens the coach screen); "none" nothing, as the local coach is there or on its way.
void TestCoachViews::stateInEveryView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cloud");
    const QString progress = QStringLiteral("Downloading your coach… 42%");
    const struct {
        const char* state;
        QString card, onboarding, today, badge;
        const char *cardCloud, *onboardingCloud, *todayCloud;
    } rows[] = {
        {"noProgram", noProgram, noProgram, cloudBanner, {}, "link", "text", "banner"},
        {"noProcessor", noProcessor, noProcessor, cloudBanner, {}, "link", "text", "banner"},
        {"notInstalled", QStringLiteral("One-time download · free"), QStringLiteral("Not interested? Just tap Next."),
         QStringLiteral("A free AI coach that runs privately on your computer."), QStringLiteral("New"), "link", "none",
         "coach"},
        {"downloading", progress, QStringLiteral("Downloading in the background (42%). You can keep going."), progress,
         QStringLiteral("42%"), "link", "none", "link"},
        {"failed", QStringLiteral("No network"), QStringLiteral("No network"),
         QStringLiteral("A free AI coach that runs privately on your computer."), {}, "link", "none", "coach"},
        {"ready", QStringLiteral("Your coach is ready"), QStringLiteral("Your coach is ready"),
         QStringLiteral("Your coach is ready"), QStringLiteral("●"), "none", "none", "none"},
    };
    for (const auto& r : rows) {
        const auto add = [&](const char* view, const QString& text, const char* cloud) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(view), QLatin1String(r.state))))
                << QString::fromLatin1(view) << QString::fromLatin1(r.state) << text << QString::fromLatin1(cloud);
        };
        add("card", r.card, r.cardCloud);
        add("strategy pitch", r.card, r.cardCloud);
        add("onboarding", r.onboarding, r.onboardingCloud);
        add("today", r.today, r.todayCloud);
        add("sidebar", r.badge, "row");
        if (QLatin1String(r.state) == QLatin1String("ready")) {
            // A ready coach: the panel is the coach itself, and translating needs no sheet.
            add("panel", QStringLiteral("Coach: qwen3.5:4b-q4_K_M · running on this computer"), "none");
        } else {
            add("panel", r.card, r.cardCloud);
            add("translate sheet", r.card, r.cardCloud);
        }
    }
}

void TestCoachViews::stateInEveryView()
{
    QFETCH(QString, view);
    QFETCH(QString, state);
    QFETCH(QString, text);
    QFETCH(QString, cloud);
    StoreFixture f;
    QTemporaryDir engineDir;
    EngineConfig c = ReadyAI::engineConfig(engineDir.path());
    c.archSupported = state != QLatin1String("noProcessor");
    ReadyAI ai(false, c);
    ai.ai->setProvider(AIProvider::local);
    putIn(ai, state);
    const Post draft = f.draft(QStringLiteral("A draft that is long enough for the coach to review."));
    int opened = 0;
    CoachActivateCard::setOpenCoachScreen([&opened] { ++opened; });

    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    host.resize(640, 900);
    QWidget* root = nullptr;
    if (view == QLatin1String("card")) {
        root = new CoachActivateCard(false, &host);
    } else if (view == QLatin1String("strategy pitch")) {
        root = new CoachStrategyPitch(true, &host);
    } else if (view == QLatin1String("onboarding")) {
        root = new OnboardingCoachActivation(ai.engine, &host);
    } else if (view == QLatin1String("today")) {
        root = new TodayCoachCard(f.ctx(), &host);
    } else if (view == QLatin1String("panel")) {
        root = new CoachPanel(f.ctx(), draft.id, nullptr, &host);
    } else if (view == QLatin1String("sidebar")) {
        root = new CoachSidebarRow(&host);
    } else {
        auto* button = new TranslateButton(f.ctx(), draft.id, {}, &host);
        layout->addWidget(button);
        host.show();
        button->choose(QStringLiteral("es"));
        QVERIFY(button->activationSheet());
        root = button->activationSheet();
    }
    if (!root->isWindow())
        layout->addWidget(root);
    const EngineState before = ai.engine.state();
    host.show();
    QCoreApplication::processEvents();
    QCOMPARE(ai.engine.state(), before); // a state just looked up is not looked up again

    if (view == QLatin1String("sidebar")) {
        QCOMPARE(static_cast<CoachSidebarRow*>(root)->badge().text, text);
        QCOMPARE(static_cast<CoachSidebarRow*>(root)->text(), QStringLiteral("AI Coach"));
        return;
    }
    const QStringList texts = seen(root);
    if (text.isEmpty())
        QVERIFY2(!root->isVisible(), qPrintable(texts.join(u'|')));
    else
        QVERIFY2(texts.contains(text), qPrintable(texts.join(u'|')));

    if (cloud == QLatin1String("link")) {
        QAbstractButton* link = cloudLink(root);
        QVERIFY(link);
        link->click();
        QCOMPARE(opened, 1);
    } else if (cloud == QLatin1String("text")) {
        QVERIFY(text.contains(QLatin1String("ChatGPT or Claude with your own API key")));
    } else if (cloud == QLatin1String("banner") || cloud == QLatin1String("coach")) {
        // As in the main window: the route's screen is made and shown as the section changes.
        std::unique_ptr<CoachScreen> screen;
        connect(&f.nav, &Navigator::sectionChanged, &host, [&] {
            screen = std::make_unique<CoachScreen>(f.ctx());
            screen->resize(900, 500);
            screen->show();
        });
        auto* action = root->findChild<QPushButton*>(QStringLiteral("bannerAction"));
        QVERIFY(action && action->isVisibleTo(root));
        action->click();
        QCOMPARE(f.nav.section(), Navigator::Section::coach);
        QVERIFY(screen);
        // Where the local coach cannot run, the way in is the choice of a cloud provider.
        if (cloud == QLatin1String("banner"))
            QTRY_VERIFY(cloudCardFocused(screen.get()));
        else
            QVERIFY(!cloudCardFocused(screen.get()));
    } else {
        QVERIFY(!cloudLink(root));
    }
    if (auto* sheet = qobject_cast<QDialog*>(root))
        sheet->close();
}

void TestCoachViews::programInstalledWhileRunningIsFound_data()
{
    QTest::addColumn<QString>("view");
    for (const char* v : {"card", "panel", "sidebar", "onboarding"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

// The server program appears on PATH after the start: a view coming on screen looks again, at
// most once a minute, and finds it.
void TestCoachViews::programInstalledWhileRunningIsFound()
{
    QFETCH(QString, view);
    FakeEngine fake;
    QTemporaryDir bin;
    QTemporaryDir share; // no program beside the application
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    const auto restore = qScopeGuard([&] { qputenv("PATH", oldPath); });
    QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
    EngineConfig c = fake.config();
    c.locateBinary = [p = share.path()] { return EngineConfig::locateServer(p, qEnvironmentVariable("PATH")); };
    c.binaryPath = c.locateBinary();
    c.clock = [&now] { return now; };
    QVERIFY(c.binaryPath.isEmpty());
    StoreFixture f;
    ReadyAI ai(false, c);
    ai.ai->setProvider(AIProvider::local);
    const Post draft = f.draft(QStringLiteral("A draft"));
    int checks = 0;
    connect(&ai.engine, &CoachEngine::changed, &ai.engine, [&] {
        if (ai.engine.state().is(K::checking))
            ++checks;
    });

    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    QWidget* w = nullptr;
    if (view == QLatin1String("card"))
        w = new CoachActivateCard(false, &host);
    else if (view == QLatin1String("panel"))
        w = new CoachPanel(f.ctx(), draft.id, nullptr, &host);
    else if (view == QLatin1String("sidebar"))
        w = new CoachSidebarRow(&host);
    else
        w = new OnboardingCoachActivation(ai.engine, &host);
    layout->addWidget(w);
    host.resize(560, 600);
    host.show();
    // The first look: nothing to run.
    QTRY_COMPARE(ai.engine.state().kind, K::unsupported);
    QCOMPARE(checks, 1);

    // Installed now; the view comes back within the minute: no look yet.
    QVERIFY(QFile::link(QStringLiteral(KEST_FAKE_ENGINE), bin.filePath(QStringLiteral("ollama"))));
    now = now.addSecs(59);
    w->hide();
    w->show();
    QCoreApplication::processEvents();
    QCOMPARE(checks, 1);
    QCOMPARE(ai.engine.state().kind, K::unsupported);

    // A minute on, it looks again and finds the program: the model can be downloaded.
    now = now.addSecs(1);
    w->hide();
    w->show();
    QTRY_COMPARE(ai.engine.state().kind, K::notInstalled);
    QCOMPARE(checks, 2);
    QCOMPARE(ai.engine.config().binaryPath, QDir::cleanPath(bin.filePath(QStringLiteral("ollama"))));
}

// The cloud link on the coach screen itself leads nowhere else: it brings the provider choice
// into view with a cloud provider's card focused. A request no screen takes lapses.
void TestCoachViews::cloudWayLeadsToTheProviderChoice()
{
    StoreFixture f;
    QTemporaryDir engineDir;
    ReadyAI ai(false, ReadyAI::engineConfig(engineDir.path()));
    ai.ai->setProvider(AIProvider::local);
    ai.engine.check();
    QTRY_VERIFY(ai.engine.state().is(K::unsupported));
    int opened = 0;
    CoachActivateCard::setOpenCoachScreen([&opened] { ++opened; });
    {
        CoachScreen screen(f.ctx());
        screen.resize(900, 420); // the picker scrolls out of view above the card
        screen.show();
        QTRY_VERIFY(cloudLink(&screen));
        QCoreApplication::processEvents();
        QVERIFY(!cloudCardFocused(&screen));
        screen.verticalScrollBar()->setValue(screen.verticalScrollBar()->maximum());
        auto* picker = screen.findChild<AIProviderPicker*>();
        QVERIFY(picker->visibleRegion().isEmpty());
        cloudLink(&screen)->click();
        QCOMPARE(opened, 0); // no way anywhere else: the choice is here
        QVERIFY(cloudCardFocused(&screen));
        QVERIFY(!picker->visibleRegion().isEmpty());
    }
    // Asked for where no coach screen follows: the next screen, much later, is left alone.
    CoachActivateCard card(false);
    card.show();
    QTRY_VERIFY(cloudLink(&card));
    cloudLink(&card)->click();
    QCOMPARE(opened, 1);
    QCoreApplication::processEvents();
    CoachScreen screen(f.ctx());
    screen.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!cloudCardFocused(&screen));
}

// With no coach ready the panel holds the activation card alone: no model line naming an
// empty local model or a provider without a key.
void TestCoachViews::panelNamesOnlyAReadyCoach()
{
    StoreFixture f;
    QTemporaryDir engineDir;
    ReadyAI ai(false, ReadyAI::engineConfig(engineDir.path()));
    const Post draft = f.draft(QStringLiteral("A draft"));
    for (AIProvider p : {AIProvider::local, AIProvider::anthropic}) {
        ai.ai->setProvider(p);
        CoachPanel panel(f.ctx(), draft.id);
        panel.resize(300, 800);
        panel.show();
        QCoreApplication::processEvents();
        auto* bottom = panel.findChild<QLabel*>(QStringLiteral("coachBottom"));
        QVERIFY(!bottom->isVisibleTo(&panel));
        for (const QString& t : seen(&panel))
            QVERIFY2(!t.startsWith(QLatin1String("Coach:")), qPrintable(t));
        QVERIFY(panel.findChild<CoachActivateCard*>()->isVisibleTo(&panel));
    }
    ai.ai->setProvider(AIProvider::openai);
    ai.setReady(true);
    CoachPanel panel(f.ctx(), draft.id);
    panel.show();
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("coachBottom"))->text(), QStringLiteral("Coach: ChatGPT · gpt-test"));
    QVERIFY(panel.findChild<QLabel*>(QStringLiteral("coachBottom"))->isVisibleTo(&panel));
}

// The program run from <build>/bin finds a licence folder with a text for every component.
void TestCoachViews::licensesFolderInTheBuildTree()
{
    const EngineConfig c = EngineConfig::production(QStringLiteral(KEST_BUILD_BIN_DIR));
    QVERIFY(!c.licensesFolder.isEmpty());
    QVERIFY(QFileInfo(c.licensesFolder).isDir());
    QCOMPARE(QFileInfo(c.licensesFolder).canonicalFilePath(), QFileInfo(QStringLiteral(KEST_LICENSES_DIR)).canonicalFilePath());
    const QStringList names = QStringLiteral(KEST_LICENSE_NAMES).split(u',');
    QVERIFY(names.size() >= 6);
    for (const QString& name : names) {
        QFile file(QDir(c.licensesFolder).filePath(name + QStringLiteral(".txt")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(file.size() > 100, qPrintable(file.fileName()));
    }
}

void TestCoachViews::rendersWithoutTheProgram_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("width");
    for (const char* lang : {"en", "de"})
        for (const char* view : {"onboarding", "translate", "pitch", "today"})
            // The onboarding page's column and the translate sheet are fixed; the others at the
            // main window's default and minimum room.
            for (int width : {640, 560})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3").arg(QLatin1String(lang), QLatin1String(view)).arg(width)))
                    << QString::fromLatin1(lang) << QString::fromLatin1(view) << width;
}

// The views a newcomer without the server program meets, as pictures to look at, with nothing
// cut off.
void TestCoachViews::rendersWithoutTheProgram()
{
    QFETCH(QString, lang);
    QFETCH(QString, view);
    QFETCH(int, width);
    StoreFixture f;
    f.settings->setLanguage(*langFromRaw(lang));
    QCOMPARE(Loc::lang(), *langFromRaw(lang));
    const auto english = qScopeGuard([] { Loc::setLang(Lang::en); });
    QTemporaryDir engineDir;
    ReadyAI ai(false, ReadyAI::engineConfig(engineDir.path()));
    ai.ai->setProvider(AIProvider::local);
    putIn(ai, QStringLiteral("noProgram"));
    const Post draft = f.draft(QStringLiteral("A draft"));
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(24, 24, 24, 24);
    QWidget* shot = &host;
    if (view == QLatin1String("onboarding")) {
        layout->addWidget(new OnboardingCoachActivation(ai.engine, &host));
    } else if (view == QLatin1String("pitch")) {
        layout->addWidget(new CoachStrategyPitch(true, &host));
    } else if (view == QLatin1String("today")) {
        layout->addWidget(new TodayCoachCard(f.ctx(), &host));
    } else {
        auto* button = new TranslateButton(f.ctx(), draft.id, {}, &host);
        layout->addWidget(button);
        host.show();
        button->choose(QStringLiteral("es"));
        shot = button->activationSheet();
        QVERIFY(shot);
    }
    layout->addStretch(1);
    host.resize(width, 900);
    host.show();
    if (shot != &host)
        QVERIFY(QTest::qWaitForWindowExposed(shot));
    QCoreApplication::processEvents();
    const QString file = shoot(shot, QStringLiteral("coach-noprogram-%1-%2-%3").arg(lang, view).arg(width));
    const QStringList cut = cutOff(shot);
    QVERIFY2(cut.isEmpty(), qPrintable(file + QStringLiteral("\n  ") + cut.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestCoachViews)
#include "tst_coachViews.moc"
