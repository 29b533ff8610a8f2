#include "shell/Application.h"

#include "ui/OpenLink.h"
#include "shell/QtTranslations.h"
#include "coach/CoachActivateCard.h"
#include "coach/CoachStore.h"
#include "companions/NoteCenter.h"
#include "companions/QuickCapture.h"
#include "companions/UpdateCenter.h"
#include "platform/HotKey.h"
#include "platform/SigtermNotifier.h"
#include "onboarding/OnboardingWindow.h"
#include "shell/ApplicationServices.h"
#include "shell/ApplicationWindow.h"
#include "shell/Sidebar.h" // MainView.h keeps a QPointer to it
#include "shell/MainView.h"
#include "shell/StatusItem.h"
#include "store/Levels.h"
#include "store/Strategy.h"
#include "strategy/StrategyGuide.h"
#include "strategy/StrategyResult.h"
#include "store/Voice.h"
#include "writing/FocusMusic.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/AppContext.h"
#include "ui/Maker.h"
#include "ui/PasteGuard.h"
#include "ui/PlainText.h"
#include "ui/Fonts.h"
#include "ui/Emoji.h"
#include "shell/SaveWarningBar.h"

#include <QEvent>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QSettings>
#include <QWindow>

#include <unistd.h>

namespace kest {

namespace {

constexpr int kRefreshMs = 400;
constexpr int kFocusMs = 150;
constexpr int kTickMs = 30'000;
constexpr int kOnboardingDelayMs = 200;
// Once the first screen is up and the start's own work done.
constexpr int kWarmUpDelayMs = 1500;

constexpr std::uint32_t kKeysymI = 0x69; // XK_i
constexpr std::uint32_t kKeysymS = 0x73; // XK_s

KestStore::Options storeOptions(const Application::Options& o)
{
    KestStore::Options s;
    s.dataDir = o.dataDir;
    if (o.clock)
        s.clock = o.clock;
    return s;
}

void singleShotTimer(QTimer& t, int ms)
{
    t.setSingleShot(true);
    t.setInterval(ms);
    // A coarse timer may end up to 5% early: a burst must be quiet the full interval.
    t.setTimerType(Qt::PreciseTimer);
}

} // namespace

Application::Application() : Application(Options{}) {}

Application::Application(Options options, QObject* parent)
    : QObject(parent)
    , settings(options.settings)
    , store(settings, storeOptions(options))
    , bubble(store, settings)
    , m_options(std::move(options))
{
    if (m_options.services) {
        m_services = m_options.services;
    } else {
        m_ownedServices = std::make_unique<ApplicationServices>();
        m_services = m_ownedServices.get();
    }
    if (!m_options.quit)
        m_options.quit = [] { QCoreApplication::quit(); };
    if (!m_options.exitProcess)
        m_options.exitProcess = [](int code) { ::_exit(code); };
    // Before any text box exists: a paste from an empty clipboard must never reach one.
    PasteGuard::install();

    singleShotTimer(m_refresh, kRefreshMs);
    for (QTimer* t : {&m_becameKey, &m_resignedKey, &m_becameActive, &m_resignedActive})
        singleShotTimer(*t, kFocusMs);
    m_tick.setInterval(kTickMs);
    m_tick.setTimerType(Qt::CoarseTimer);

    // Before anything else hears of a change, so every reader after it sees fresh values.
    connect(&store, &KestStore::changed, this, [this] { m_storeLook.reset(); });
    settings.whenChanged(this, [this] { m_storeLook.reset(); });
    // Qt's own texts follow the interface language, and switch before the views rebuild.
    QtTranslations::apply(settings.language());
    connect(&settings.prefs(), &Prefs::changed, this, [this](const QString& key) {
        if (PrefKeys::language.is(key))
            QtTranslations::apply(settings.language());
    });
}

Application::~Application()
{
    m_hotKeys.clear();
    // The shared windows must not keep pointers into this object.
    OnboardingWindow& onboarding = OnboardingWindow::shared();
    if (onboarding.settings == &settings) {
        onboarding.settings = nullptr;
        onboarding.onFinish = [] {};
    }
    // The window's own destruction sends it events (children removed, hidden); this filter
    // must not see them once the window is only a QWidget on its way out.
    if (m_window)
        m_window->removeEventFilter(this);
    delete m_window.data();
}

void Application::launch()
{
    if (m_launched)
        return;
    m_launched = true;
    QPointer<Application> self(this);

    // A click on a reminder opens today's work.
    m_services->onReminderOpened(this, [self] {
        if (self)
            self->openToday();
    });
    // Stop paths. Real handlers, never "ignore": an ignored SIGTERM would be inherited by
    //    the local model server, which then could not be stopped.
    if (m_options.stopSignals) {
        m_signals = new SigtermNotifier(this);
        connect(m_signals, &SigtermNotifier::received, this, &Application::onSigterm);
    }
    if (QCoreApplication::instance()) {
        connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::onAboutToQuit);
        if (qGuiApp)
            connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                    [this](QSessionManager&) { onCommitData(); });
    }
    // The main window, built now and shown at the end.
    makeWindow();
    // An unreadable data file goes aside now (this copy holds the single-instance lock), and
    // the user hears where it is kept.
    if (const QString aside = store.setAsideUnreadableFile(); !aside.isEmpty())
        QTimer::singleShot(0, this, [this, aside] { showSetAsideNotice(aside); });
    else if (store.loadFailed())
        store.save(); // it could not be moved: nothing can be saved, and the warning says so now
    // The tray item (drawn once by setup).
    m_status = std::make_unique<StatusItem>([this] { return trayState(); });
    connect(m_status.get(), &StatusItem::command, this, &Application::runCommand);
    connect(m_status.get(), &StatusItem::activated, this, &Application::showMain);
    m_status->setup(m_options.trayIcon);
    // Whatever else the menu shows, kept as fresh as the rest.
    connect(&UpdateCenter::shared(), &UpdateCenter::changed, m_status.get(), &StatusItem::update);
    connect(&NoteCenter::shared(), &NoteCenter::unreadChanged, m_status.get(), &StatusItem::update);
    connect(&bubble, &BubbleController::snoozesLeftChanged, m_status.get(), &StatusItem::update);
    // The running version is recorded and the update check starts.
    m_services->startUpdates();
    // Rewards go to the pop-up; the callback does not hold the application.
    ApplicationServices* services = m_services;
    store.onReward = [services](const Reward& r) { services->celebrate(r); };
    // The bubble opens Today and asks whether the main window has the focus.
    bubble.onOpen = [self] {
        if (self)
            self->openToday();
    };
    bubble.isMainFocused = [self] { return self && self->isMainFocused(); };
    // The companions that add posts write through the store.
    QuickCapture::shared().store = &store;
    CoachStore::shared().kestStore = &store;
    // The activation card's cloud link, wherever the card is shown, leads to the coach screen.
    CoachActivateCard::setOpenCoachScreen([self] {
        if (!self)
            return;
        self->nav.setSection(Navigator::Section::coach);
        self->showMain();
    });
    // Leaving focus mode stops its music.
    connect(&nav, &Navigator::focusEnding, &FocusMusic::shared(), &FocusMusic::focusEnding);
    // The global hot keys, in this order: capture toggle (id 1), main window (id 2).
    if (m_options.globalHotKeys) {
        // Each brings forward what it shows as the user's own act, so a window manager that
        // prevents focus stealing still lets it through.
        m_hotKeys.push_back(std::make_unique<HotKey>(kKeysymI, HotKeyMod::control | HotKeyMod::alt, [self] {
            if (!self)
                return;
            self->toggleCapture();
            self->activateForHotKey(QuickCapture::shared().panel()); // none once closed
        }));
        m_hotKeys.push_back(std::make_unique<HotKey>(kKeysymS, HotKeyMod::control | HotKeyMod::alt, [self] {
            if (!self)
                return;
            self->showMain();
            self->activateForHotKey(self->m_window);
        }));
    }
    // Store and settings changes, debounced.
    connect(&store, &KestStore::changed, &m_refresh, qOverload<>(&QTimer::start));
    settings.whenChanged(&m_refresh, [this] { m_refresh.start(); });
    connect(&m_refresh, &QTimer::timeout, this, &Application::fullRefresh);
    // Focus changes, four streams debounced each on its own.
    for (QTimer* t : {&m_becameKey, &m_resignedKey, &m_becameActive, &m_resignedActive})
        connect(t, &QTimer::timeout, this, &Application::focusRefresh);
    if (qGuiApp) {
        m_focusWindow = QGuiApplication::focusWindow();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Application::focusWindowChanged);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            (s == Qt::ApplicationActive ? m_becameActive : m_resignedActive).start();
        });
    }
    // The one periodic driver: the day rollover, the reminders, the tray and the bubble.
    connect(&m_tick, &QTimer::timeout, this, &Application::onTick);
    m_tick.start();
    // The onboarding window needs the settings before it can open.
    OnboardingWindow::shared().settings = &settings;
    // First run: onboarding, shortly after start; otherwise the main window.
    if (onboardingDone()) {
        showMain();
        FontWarmUp::start([this] { return textsToWarm(); }, kWarmUpDelayMs, this, [this] { warmScreenFlush(); });
    } else {
        OnboardingWindow::shared().onFinish = [self] {
            if (self)
                self->onboardingFinished();
        };
        QTimer::singleShot(kOnboardingDelayMs, this, [] { OnboardingWindow::shared().show(); });
    }
    // Everything that shows state, once, now that it is all wired.
    fullRefresh();
}

QList<FontWarmUp::Text> Application::textsToWarm() const
{
    QList<FontWarmUp::Text> texts;
    // The sizes and weights the screens use most.
    const std::pair<qreal, QFont::Weight> fonts[] = {{13, QFont::Normal}, {13, QFont::DemiBold},
        {13, QFont::Medium}, {12, QFont::Normal}, {12.5, QFont::Normal}, {12, QFont::DemiBold}, {11, QFont::Normal},
        {10.5, QFont::Normal}, {14, QFont::Normal}, {11, QFont::DemiBold}, {11.5, QFont::Normal},
        {26, QFont::Bold}, {13.5, QFont::DemiBold}, {12.5, QFont::DemiBold}, {22, QFont::Normal},
        {14, QFont::DemiBold}, {14, QFont::Bold}, {12, QFont::Bold}, {15, QFont::Normal}, {15, QFont::Bold},
        {10, QFont::Normal}, {10, QFont::Bold}, {17, QFont::Normal}};
    for (const auto& [px, weight] : fonts)
        texts << FontWarmUp::Text{Fonts::ui(px, weight), FontWarmUp::sample()};
    texts << FontWarmUp::Text{Fonts::ui(14, QFont::Black), FontWarmUp::sample()};
    texts << FontWarmUp::Text{Fonts::serif(14), FontWarmUp::sample()};
    // The symbols are drawn from the icon font at the size of their box.
    if (const QString icons = Fonts::iconFamily(); !icons.isEmpty())
        for (int px = 10; px <= 24; ++px) {
            QFont f(icons);
            f.setPixelSize(px);
            texts << FontWarmUp::Text{f, QStringLiteral("\ue88a")};
        }
    // Emoji in edited and listed texts are drawn with the colour font alone.
    for (qreal px : {11.0, 13.0, 15.0})
        texts << FontWarmUp::Text{Emoji::font(Fonts::ui(px)), QStringLiteral("\u2728")};
    // The emoji the strategy, its guide and the post types show.
    QString goals;
    for (BrandGoal g : allBrandGoals())
        goals += emoji(g);
    texts << FontWarmUp::Text{Fonts::ui(26), goals};
    QString guide;
    for (int step = 1; step <= 4; ++step)
        guide += StrategyGuide::stepEmoji(step);
    texts << FontWarmUp::Text{Fonts::ui(22), guide + StrategyResult::defaultPillarEmoji()};
    QString kinds;
    for (PostKind k : allPostKinds())
        kinds += emoji(k);
    for (Voice v : allVoices())
        kinds += emoji(v);
    texts << FontWarmUp::Text{Fonts::ui(13), kinds};
    // What the lists show first, and the text of the post each list opens in the editor.
    for (PostStatus status : allPostStatuses()) {
        const QList<Post> first = store.firstPosts(status, 12);
        for (const Post& post : first)
            texts << FontWarmUp::Text{Fonts::ui(13, QFont::Medium), post.title()};
        if (!first.isEmpty())
            texts << FontWarmUp::Text{Fonts::ui(15), first.first().text.left(3000)};
    }
    return texts;
}

void Application::makeWindow()
{
    auto* w = new ApplicationWindow;
    AppContext ctx;
    ctx.store = &store;
    ctx.settings = &settings;
    ctx.nav = &nav;
    ctx.bubble = &bubble;
    // The save warning sits above everything the window shows, focus mode included.
    auto* central = new QWidget(w);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_saveWarning = new SaveWarningBar(store, central);
    column->addWidget(m_saveWarning);
    auto* view = new MainView(ctx, central);
    column->addWidget(view, 1);
    w->setCentralWidget(central);
    w->setWindowTitle(view->title());
    connect(view, &MainView::titleChanged, w, &QWidget::setWindowTitle);
    connect(w, &ApplicationWindow::quitRequested, this, &Application::quitFromMenu);
    connect(w, &ApplicationWindow::settingsRequested, this, [this] {
        nav.setSection(Navigator::Section::settings);
    });
    w->installEventFilter(this);
    m_window = w;
    nav.window = w;
}

// Without shared memory the toolkit sends an area narrower than the window through a buffer of
// its own, grown to the largest such area it sent. The first screen switch after a start grew
// it to a screen's size: megabytes copied and faulted in page by page, some 20 ms on top of the
// switch. A repaint of all but the window's last column, the same pixels, grows it to its
// largest once, while the user looks at the first screen (until the window changes size).
void Application::warmScreenFlush()
{
    if (m_window && m_window->isVisible() && !m_window->isMinimized() && m_window->width() > 1)
        m_window->repaint(QRect(0, 0, m_window->width() - 1, m_window->height()));
}

QMainWindow* Application::window() const { return m_window; }

bool Application::onboardingDone() const
{
    return Prefs::shared().get(PrefKeys::onboardingDone);
}

void Application::showMain()
{
    if (!onboardingDone()) {
        OnboardingWindow::shared().show();
        return;
    }
    if (!m_window)
        makeWindow();
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Application::openToday()
{
    const QList<Post> drafts = store.firstPosts(PostStatus::draft, 1);
    if (!drafts.isEmpty())
        nav.open(drafts.first());
    else
        nav.setSection(Navigator::Section::today);
    showMain();
}

void Application::toggleCapture()
{
    if (!onboardingDone()) {
        showMain();
        return;
    }
    QuickCapture& capture = QuickCapture::shared();
    if (capture.panel() && capture.panel()->isVisible())
        capture.close();
    else
        capture.show();
}

void Application::activateForHotKey(QWidget* shown)
{
    // Onboarding stands in for everything until it is done.
    if (!onboardingDone())
        shown = OnboardingWindow::shared().window();
    if (shown && shown->isVisible() && shown->windowHandle())
        HotKey::activate(shown->windowHandle());
}

void Application::onboardingFinished()
{
    showMain();
    fullRefresh();
    // Once only: a later run of the tour from the menu finishes without this.
    OnboardingWindow::shared().onFinish = [] {};
}

void Application::fullRefresh()
{
    if (m_status)
        m_status->update();
    m_services->evaluateBubble(bubble);
    m_services->evaluateNotes();
    m_services->rescheduleReminders(store, settings);
}

void Application::focusRefresh() { m_services->evaluateBubble(bubble); }

void Application::onTick()
{
    if (store.tick())
        m_services->rescheduleReminders(store, settings);
    // The reminder timer cannot see a suspend or a changed clock; this looks again.
    m_services->recheckReminders();
    if (m_status)
        m_status->update();
    m_services->evaluateBubble(bubble);
}

void Application::focusWindowChanged(QWindow* now)
{
    if (m_focusWindow)
        m_resignedKey.start();
    if (now)
        m_becameKey.start();
    m_focusWindow = now;
}

bool Application::isMainFocused() const
{
    // A closed or minimised window may still be the toolkit's active one: the window system
    // need not say that the focus went with it.
    return m_window && m_window->isVisible() && !m_window->isMinimized()
        && QGuiApplication::applicationState() == Qt::ApplicationActive && m_window->isActiveWindow();
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // Closing or minimising the main window takes the focus from it, though the window system
    // may not report that (an unmapped window's focus is dropped without a word): the bubble
    // looks again as after any other change of focus.
    if ((event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange) && watched == m_window)
        m_resignedKey.start();
    return QObject::eventFilter(watched, event);
}

TrayState Application::trayState() const
{
    if (!m_storeLook || m_storeLookDay != store.today()) {
        StoreLook look;
        look.streak = store.currentStreak();
        look.level = store.levelInfo().level;
        look.rankName = Levels::rank(look.level).name;
        look.goalMet = store.status().goalMet();
        look.goalSummary = settings.goalSummary();
        m_storeLook = look;
        m_storeLookDay = store.today();
    }
    TrayState s;
    s.streak = m_storeLook->streak;
    s.level = m_storeLook->level;
    s.rankName = m_storeLook->rankName;
    s.goalMet = m_storeLook->goalMet;
    s.goalSummary = m_storeLook->goalSummary;
    const QWidget* panel = bubble.panel();
    s.bubbleVisible = panel && panel->isVisible();
    s.snoozesLeft = bubble.snoozesLeft();
    s.updateAvailable = UpdateCenter::shared().available();
    s.updaterExists = UpdateCenter::shared().hasUpdater();
    s.noteUnread = NoteCenter::shared().unread().has_value();
    s.makerName = Maker::displayName();
    s.makerProfile = !Maker::linkedIn().isEmpty();
    return s;
}

void Application::runCommand(TrayCommand command)
{
    switch (command) {
    case TrayCommand::none:
        break;
    case TrayCommand::openMain:
        showMain();
        break;
    case TrayCommand::newDraft:
        nav.open(store.newDraft());
        showMain();
        break;
    case TrayCommand::captureIdea:
        // Unlike the hot key, the menu neither toggles nor waits for onboarding.
        QuickCapture::shared().show();
        break;
    case TrayCommand::snooze:
        bubble.snooze();
        break;
    case TrayCommand::checkUpdates:
        UpdateCenter::shared().checkForUpdates();
        break;
    case TrayCommand::followMaker:
        // Only a usable http(s) address; when no browser opens, the user is told and gets it.
        openLink(Maker::linkedIn(), nullptr);
        break;
    case TrayCommand::readNote:
        NoteCenter::shared().open();
        break;
    case TrayCommand::openFeedback:
        nav.setSection(Navigator::Section::feedback);
        showMain();
        break;
    case TrayCommand::showTour:
        OnboardingWindow::shared().show();
        break;
    case TrayCommand::quit:
        quitFromMenu();
        break;
    }
}

bool Application::persist()
{
    // The coach's threads first, so they are inside the final write.
    m_services->persistCoach();
    // On the writer thread, with the event loop running: a large file takes seconds, and the
    // windows keep drawing meanwhile. The single-instance lock is held until it returns.
    const bool saved = store.filePath().isEmpty() || store.saveAndWait();
    if (m_window)
        m_window->saveFrame();
    // The settings too: a save that fails is shown and reported like the data's.
    bool settingsSaved = settings.prefs().save();
    if (&Prefs::shared().settings() != &settings.prefs().settings())
        settingsSaved = Prefs::shared().save() && settingsSaved;
    return saved && settingsSaved;
}

void Application::quitFromMenu()
{
    if (m_stopping)
        return;
    m_stopping = true;
    while (!persist()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kestrin"),
                        L(QStringLiteral("Your latest changes aren't saved.")), QMessageBox::NoButton, m_window);
        box.setObjectName(QStringLiteral("unsavedChanges"));
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(format(L(QStringLiteral("Kestrin couldn't write to %@ (%@). If you quit now, "
                                                       "the changes since the last save are lost.")),
                                      QDir::toNativeSeparators(store.saveFolder()), store.saveError()));
        // The informative text carries a path and the system's words: shown as written.
        if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            PlainText::label(info);
        QPushButton* retry = box.addButton(L(QStringLiteral("Try Again")), QMessageBox::AcceptRole);
        QPushButton* quit = box.addButton(L(QStringLiteral("Quit Anyway")), QMessageBox::DestructiveRole);
        box.addButton(L(QStringLiteral("Cancel")), QMessageBox::RejectRole);
        box.setDefaultButton(retry);
        box.exec();
        if (box.clickedButton() == retry)
            continue;
        if (box.clickedButton() == quit)
            break;
        m_stopping = false; // stay
        return;
    }
    m_stopping = false;
    m_options.quit();
}

void Application::onAboutToQuit()
{
    persist();
    m_services->stopEngine();
}

void Application::onCommitData() { persist(); }

void Application::onSigterm()
{
    // A second signal while the final write runs changes nothing.
    if (m_stopping)
        return;
    m_stopping = true;
    const bool saved = persist();
    m_services->stopEngine();
    if (!saved)
        qWarning("Kestrin: stopped with changes that could not be saved");
    // At once, without the normal termination: static destructors must not run while
    // widgets are alive.
    m_options.exitProcess(saved ? 0 : 1);
    m_stopping = false; // (tests: the process goes on)
}

void Application::showSetAsideNotice(const QString& path)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kestrin"),
                                L(QStringLiteral("Kestrin couldn't read your data file.")), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("setAsideNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(format(L(QStringLiteral("It may be damaged, so Kestrin started with an empty one. "
                                                    "Nothing in it was deleted: the old file is kept as %@.")),
                                   QDir::toNativeSeparators(path)));
    if (auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        PlainText::label(info);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setWindowModality(Qt::NonModal);
    m_setAsideNotice = box;
    box->show();
}

} // namespace kest
