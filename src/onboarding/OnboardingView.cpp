/*
 * Drives the wizard from page to page. Next, Back and outside changes of language or permission
 * end in showPage, which stores the page, retranslates the footer, builds a new page widget and
 * hands it to the scroll area in place of the old one. Pages are not kept: a redraw is a rebuild
 * from the current settings. Whatever may arrive during a click inside the page is queued, so that
 * the page is not deleted under its own button. Calls to the system go through OnboardingServices,
 * whose answers may come late, and so are guarded by a QPointer.
 */
#include "onboarding/OnboardingView.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "onboarding/OnboardingChrome.h"
#include "platform/LaunchAtLogin.h"
#include "store/AppSettings.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Brand.h"
#include "ui/Maker.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"
#include "ui/ToggleSwitch.h"
#include "ui/ToneLabel.h"
#include "ui/SymbolLabel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// The wizard's frame and its page changes. The pages themselves are built in
// OnboardingIntroPages.cpp (language, welcome, loop), OnboardingSetupPages.cpp (goal, voice,
// reminders, profile), OnboardingCoachPage.cpp and OnboardingMakerPage.cpp, from the parts in
// OnboardingPageParts.cpp.

namespace kest {

namespace {

// The switch has no default, so a compiler can warn when a new page is left out; the return after
// it covers values outside the enum.
Mascot moodOf(OnboardingView::Page page)
{
    using P = OnboardingView::Page;
    switch (page) {
    case P::language: return Mascot::nudge;
    case P::welcome: return Mascot::happy;
    case P::loop: return Mascot::writing;
    case P::goal: return Mascot::nudge;
    case P::voice: return Mascot::happy;
    case P::reminders: return Mascot::worried;
    case P::coach: return Mascot::writing;
    case P::profile: return Mascot::happy;
    case P::maker: return Mascot::celebrate;
    }
    return Mascot::happy;
}

} // namespace

// The lambdas look up the shared objects when they are called, so building this struct does not
// yet touch the AI, the coach or the login item.
OnboardingServices OnboardingServices::application()
{
    OnboardingServices s;
    s.ai = [] { return AI::shared(); };
    s.engine = [] { return CoachEngine::shared(); };
    s.loginEnabled = [] { return LaunchAtLogin::isEnabled(); };
    s.setLogin = [](bool on) { return LaunchAtLogin::set(on); };
    s.notificationStatus = [](std::function<void(Reminders::Authorization)> done) {
        Reminders::authorizationStatus(std::move(done));
    };
    s.requestNotifications = [](std::function<void()> done) { Reminders::requestAuthorization(std::move(done)); };
    s.requestNotificationsIfUndetermined = [](std::function<void()> done) {
        Reminders::requestIfUndetermined(std::move(done));
    };
    s.now = [] { return QDateTime::currentDateTime(); };
    return s;
}

OnboardingView::Page OnboardingView::startPage()
{
    // The upper bound follows the shown pages. With a maker page the count is 9 and 8 opens it;
    // without one the count is 8, so 8 falls back to the language page, as do 0 and negative
    // values.
    const int raw = Prefs::shared().get(PrefKeys::onboardingStartPage);
    return raw >= 1 && raw < shownPageCount() ? Page(raw) : Page::language;
}

OnboardingView::Page OnboardingView::lastPage()
{
    // shownPageCount() is derived from this value, so the maker page has to stay last in the enum:
    // leaving it out then cuts the count from 9 to 8 without a gap.
    return Maker::linkedIn().isEmpty() ? Page::profile : Page::maker;
}

OnboardingView::OnboardingView(AppSettings& settings, OnboardingServices services, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_services(std::move(services)), m_page(startPage())
{
    setObjectName(QStringLiteral("OnboardingView"));
    // Read once, here; a missing service counts as off.
    m_launchAtLogin = m_services.loginEnabled && m_services.loginEnabled();

    m_header = new OnboardingHeader(this);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("onboardingPages"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);

    auto* footer = new QWidget(this);
    m_capsules = new OnboardingCapsules(footer);
    m_back = new QPushButton(footer);
    m_back->setObjectName(QStringLiteral("onboardingBack"));
    // Inside a dialog an auto-default button takes over Return while it has the focus. Turning
    // that off keeps Return on Next, even after tabbing to Back.
    m_back->setAutoDefault(false);
    m_back->setMinimumHeight(32);
    m_next = new ProminentButton(QString(), QString(), ProminentButton::Kind::prominent, Brand::blue(), footer);
    m_next->setObjectName(QStringLiteral("onboardingNext"));
    m_next->setAutoDefault(false);
    m_next->setDefault(true);
    m_next->setMinimumHeight(32);
    connect(m_back, &QPushButton::clicked, this, [this] { go(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] {
        // Next never steps past the last shown page; there the same button ends the wizard.
        if (m_page == lastPage())
            finish();
        else
            go(+1);
    });
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(36, 16, 36, 16);
    footerRow->setSpacing(10);
    footerRow->addWidget(m_capsules, 0, Qt::AlignVCenter);
    footerRow->addStretch(1);
    footerRow->addWidget(m_back);
    footerRow->addWidget(m_next);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_header);
    col->addWidget(m_scroll, 1);
    col->addWidget(footer);

    // A new language redraws every text; the pickers follow other changes themselves. Drawn on
    // the next turn of the event loop: the change comes from a language row on the page that
    // is replaced, and that row is still inside its own click.
    connect(&m_settings.prefs(), &Prefs::changed, this, [this](const QString& key) {
        // m_language holds what the pages were last built in, so writing the same language again
        // causes no rebuild.
        if (!PrefKeys::language.is(key) || int(m_settings.language()) == m_language)
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the language may have changed more than once before this
                // runs. After two quick changes the first call redraws and updates m_language, and
                // the second finds nothing left to do.
                if (int(m_settings.language()) != m_language)
                    showPage(m_page, false);
            },
            Qt::QueuedConnection);
    });
    // Comes last because showPage uses the header, capsules, scroll area and both buttons created
    // above.
    showPage(m_page, false);
}

OnboardingView::~OnboardingView() = default;

// The permission may have changed while the wizard was hidden, so it is read again on showing; the
// same answer as before rebuilds nothing.
void OnboardingView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refreshNotif();
}

void OnboardingView::go(int step)
{
    // Going back from page 0 gives -1, clamped to 0. That equals the current page, so nothing is
    // rebuilt.
    const int next = std::clamp(int(m_page) + step, 0, shownPageCount() - 1);
    if (next != int(m_page))
        showPage(Page(next), true);
}

void OnboardingView::finish()
{
    // The permission answer can take a while. Further presses until then are ignored, so onFinish
    // runs once per request.
    if (m_finishing)
        return;
    m_finishing = true;
    // The window can be closed, and this view deleted with it, before the answer arrives; the
    // callback then does nothing.
    QPointer<OnboardingView> self(this);
    auto done = [self] {
        if (!self)
            return;
        self->m_finishing = false;
        if (self->onFinish)
            self->onFinish();
    };
    if (m_services.requestNotificationsIfUndetermined)
        m_services.requestNotificationsIfUndetermined(done);
    else
        done();
}

void OnboardingView::refreshNotif(bool redraw)
{
    if (!m_services.notificationStatus)
        return;
    QPointer<OnboardingView> self(this);
    m_services.notificationStatus([self, redraw](Reminders::Authorization status) {
        if (!self)
            return;
        // The answer is stored whichever page is showing, but the rebuild is requested just for a
        // new answer or when the caller insists.
        const bool changed = self->m_notif != status;
        self->m_notif = status;
        if (changed || redraw)
            self->redrawRemindersPage();
    });
}

void OnboardingView::redrawRemindersPage()
{
    // The answer may come inside the click on the page's own button: the page is rebuilt on
    // the next turn, once that click is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, not when it was posted: the user may have moved
            // on, and must not be pulled back to the reminders page.
            if (m_page == Page::reminders)
                showPage(Page::reminders, false);
        },
        Qt::QueuedConnection);
}

void OnboardingView::retranslate()
{
    // Recording the language here is what stops a queued language redraw from repeating. The
    // button texts below depend on m_page, so showPage sets that first.
    m_language = int(m_settings.language());
    setLocale(localeFor(m_settings.language()));
    m_back->setText(L(QStringLiteral("Back")));
    m_next->setText(m_page == lastPage() ? L(QStringLiteral("Start shipping 🚀")) : L(QStringLiteral("Next")));
    m_back->setVisible(m_page != Page::language);
}

void OnboardingView::showPage(Page page, bool animate)
{
    // The first page, shown from the constructor, has neither a visible window nor a predecessor,
    // so it appears without a fade.
    animate = animate && isVisible() && m_content;
    // Must be worked out before m_page is overwritten. A rebuild of the same page keeps its scroll
    // position, while another page starts at the top.
    const bool samePage = page == m_page && m_content;
    m_page = page;
    retranslate();
    m_header->setMood(moodOf(page), animate);
    m_capsules->setCurrent(int(page), animate);

    const int scrollY = samePage ? m_scroll->verticalScrollBar()->value() : 0;
    // Has to run before setWidget, which deletes the old page.
    if (animate)
        fadeOutStill(m_content, m_scroll->viewport());
    QWidget* content = buildPage(page);
    m_scroll->setWidget(content); // drops the page shown before
    m_content = content;
    m_scroll->verticalScrollBar()->setValue(scrollY);
    if (animate)
        fadeIn(content);
}

QWidget* OnboardingView::buildPage(Page page)
{
    // Created without a parent; the scroll area takes ownership when showPage passes it to
    // setWidget.
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("page-%1").arg(int(page)));
    host->setAutoFillBackground(false);
    auto* col = new QVBoxLayout(host);
    // The footer below keeps its own room: a smaller bottom margin lets the longer languages'
    // pages fit the window without a scroll bar.
    col->setContentsMargins(36, 22, 36, 14);
    col->setSpacing(12);

    switch (page) {
    case Page::language: addLanguagePage(host, col); break;
    case Page::welcome: addWelcomePage(host, col); break;
    case Page::loop: addLoopPage(host, col); break;
    case Page::goal: addGoalPage(host, col); break;
    case Page::voice: addVoicePage(host, col); break;
    case Page::reminders: addRemindersPage(host, col); break;
    case Page::coach: addCoachPage(host, col); break;
    case Page::profile: addProfilePage(host, col); break;
    case Page::maker: addMakerPage(host, col); break;
    }
    // The stretch takes the spare height, keeping short pages at the top. The loop below searches
    // all descendants, so it has to follow the page's own additions.
    col->addStretch(1);

    // Return belongs to the primary button on every page: no button inside a page takes it.
    for (QPushButton* b : host->findChildren<QPushButton*>())
        b->setAutoDefault(false);
    return host;
}

} // namespace kest
