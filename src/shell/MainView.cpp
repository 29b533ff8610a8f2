/*
 * Turns the navigator's state into widgets: a section change swaps the screen inside the split
 * page, and a focus post puts a composer over it in the stack. The navigator is the only record of
 * where the user is, so the split page can be thrown away and rebuilt, as a language change does.
 * Page pointers are QPointers because widgets are released later, from the event loop, and may
 * outlive their replacement for a moment.
 */
#include "shell/MainView.h"

#include "shell/Route.h"
#include "shell/Sidebar.h"
#include "settings/SettingsScreen.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/Symbols.h"
#include "writing/FocusComposer.h"

#include <QAction>
#include <QEvent>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace kest {

MainView::MainView(const AppContext& ctx, QWidget* parent) : QStackedWidget(parent), m_ctx(ctx)
{
    setMinimumSize(1080, 600);
    buildSplit();
    if (m_ctx.nav) {
        connect(m_ctx.nav, &Navigator::sectionChanged, this, [this] {
            showRoute();
            updateTitle();
        });
        connect(m_ctx.nav, &Navigator::focusPostChanged, this, &MainView::showMode);
    }
    if (m_ctx.settings) {
        m_language = int(m_ctx.settings->language());
        // The signal fires for every preference, so other keys are dropped first; comparing with
        // the last language then avoids a costly rebuild when the value is the same.
        connect(&m_ctx.settings->prefs(), &Prefs::changed, this, [this](const QString& key) {
            if (!PrefKeys::language.is(key))
                return;
            // Every text of the split view in the new language: build it again. The route
            // survives in the navigator.
            const int lang = int(m_ctx.settings->language());
            if (lang == m_language)
                return;
            m_language = lang;
            buildSplit();
            // Runs after the rebuild so that an open composer is also made again in the new
            // language and returns to the front.
            showMode();
        });
    }
    showMode();
}

void MainView::buildSplit()
{
    // Only a rebuild gets here with an old page. It leaves the stack at once but is deleted later,
    // with its sidebar, toolbar and screens.
    if (m_split) {
        removeWidget(m_split);
        m_split->hide();
        m_split->deleteLater();
    }
    m_split = new QWidget;
    auto* outer = new QVBoxLayout(m_split);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, m_split);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    outer->addWidget(m_splitter);

    m_sidebar = new Sidebar(m_ctx, m_splitter);
    m_sidebar->setMinimumWidth(220);
    m_sidebar->setMaximumWidth(300);
    m_splitter->addWidget(m_sidebar);

    auto* detail = new QWidget(m_splitter);
    auto* detailCol = new QVBoxLayout(detail);
    detailCol->setContentsMargins(0, 0, 0, 0);
    detailCol->setSpacing(0);
    auto* toolbar = new QToolBar(detail);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->setIconSize(QSize(16, 16));
    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    m_newDraft = new QAction(Symbols::icon(QStringLiteral("square.and.pencil"), palette().color(QPalette::ButtonText)),
                             L(QStringLiteral("New Draft")), m_split);
    m_newDraft->setToolTip(L(QStringLiteral("New draft (Ctrl+N)")));
    m_newDraft->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Anywhere in the window, even before anything has the focus; the action lives on the split
    // page, which focus mode hides, and newDraft() checks again.
    m_newDraft->setShortcutContext(Qt::WindowShortcut);
    m_split->addAction(m_newDraft);
    toolbar->addAction(m_newDraft);
    connect(m_newDraft, &QAction::triggered, this, &MainView::newDraft);
    detailCol->addWidget(toolbar);
    m_host = new QWidget(detail);
    m_hostLayout = new QVBoxLayout(m_host);
    m_hostLayout->setContentsMargins(0, 0, 0, 0);
    detailCol->addWidget(m_host, 1);
    m_splitter->addWidget(detail);
    // Extra width goes to the detail side; the sidebar starts at 240, within its limits of 220 and
    // 300.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({240, 880});

    addWidget(m_split);
    // The old widgets are still alive here, so their pointers are not yet null. Without clearing
    // them, showRoute() would move the old settings form, with its old texts, into the new page.
    m_screen.clear();
    m_settings.clear(); // goes with the old page
    showRoute();
    updateTitle();
}

// Replaces the screen in the host with the one for the navigator's section. A settings form
// leaving the layout stays a hidden child of the host, ready for the next visit.
void MainView::showRoute()
{
    if (!m_host || !m_ctx.nav)
        return;
    const Navigator::Section section = m_ctx.nav->section();
    if (m_screen) {
        m_hostLayout->removeWidget(m_screen);
        m_screen->hide();
        if (m_screen != m_settings)
            m_screen->deleteLater();
    }
    if (section == Navigator::Section::settings && m_settings) {
        m_screen = m_settings;
        // Values that change without telling it (launch at login) read again; from the top, as a new one shows.
        m_settings->revisit();
    } else {
        m_screen = Route::makeScreen(section, m_ctx, m_host);
        // If the route yields another type the cast gives null, and that screen is released like
        // the others.
        if (section == Navigator::Section::settings)
            m_settings = qobject_cast<SettingsScreen*>(m_screen.data());
    }
    m_hostLayout->addWidget(m_screen);
    m_screen->show();
}

void MainView::dropKeptSettings()
{
    // A form on screen stays, since deleting it would empty the page in front of the user.
    // Clearing the pointer matters because deletion is deferred: a visit before it happens must
    // build a new form.
    if (m_settings && m_settings != m_screen) {
        m_settings->deleteLater();
        m_settings.clear();
    }
}

// Chooses between composer and split page. An earlier composer is removed first even when another
// post follows, so each post gets its own and the stack holds one at most.
void MainView::showMode()
{
    const auto focus = m_ctx.nav ? m_ctx.nav->focusPost() : std::nullopt;
    if (m_focus) {
        removeWidget(m_focus);
        m_focus->hide();
        m_focus->deleteLater();
    }
    if (focus) {
        m_focus = new FocusComposer(m_ctx, *focus);
        addWidget(m_focus);
        setCurrentWidget(m_focus);
    } else if (m_split) {
        setCurrentWidget(m_split);
    }
    updateTitle();
}

void MainView::newDraft()
{
    // The shortcut does nothing in focus mode, so no stray draft is created behind the composer.
    if (!m_ctx.store || !m_ctx.nav || (m_ctx.nav && m_ctx.nav->focusPost()))
        return;
    const Post post = m_ctx.store->newDraft();
    // Opening goes through the navigator, whose signals then change what is shown.
    m_ctx.nav->open(post);
}

QString MainView::title() const
{
    if (!m_ctx.nav || m_ctx.nav->focusPost())
        return QStringLiteral("Kestrin");
    return Route::of(m_ctx.nav->section()).title() + QStringLiteral(" \u2013 Kestrin");
}

// Theme and font changes discard a hidden settings form, and the toolbar icon is drawn again
// because its colour was fixed when it was made.
void MainView::changeEvent(QEvent* e)
{
    QStackedWidget::changeEvent(e);
    // The form took its colours and fonts when it was built.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        dropKeptSettings();
    if (e->type() == QEvent::PaletteChange && m_newDraft)
        m_newDraft->setIcon(Symbols::icon(QStringLiteral("square.and.pencil"), palette().color(QPalette::ButtonText)));
}

void MainView::showEvent(QShowEvent* e)
{
    QStackedWidget::showEvent(e);
    updateTitle(); // the window may have been given this view after it was built
}

void MainView::updateTitle()
{
    const QString t = title();
    // Without a parent, window() is this view itself, so only the signal goes out; showEvent()
    // repeats the call once a real window holds it.
    if (window() != this)
        window()->setWindowTitle(t);
    Q_EMIT titleChanged(t);
}

} // namespace kest
