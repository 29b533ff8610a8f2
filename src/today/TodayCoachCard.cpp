/*
 * Shows at most one card about the coach: a finished setup, an offer to set it up, or a running
 * download. Changes in the AI, the engine, the preferences or the store all lead to refresh, which
 * asks choice what fits and swaps the content if the answer differs. The buttons do not touch the
 * card themselves. They navigate or write a preference, and the card follows when the matching
 * signal arrives.
 */
#include "today/TodayCoachCard.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "coach/CoachActivateCard.h"
#include "coach/CoachScreen.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/ProminentButton.h"
#include "ui/SideTab.h"
#include "ui/Symbols.h"
#include "ui/ToneLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {
namespace {

// The sparkles on a pale blue disc.
class IconDisc : public QWidget {
public:
    explicit IconDisc(QWidget* parent) : QWidget(parent) { setFixedSize(30, 30); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor disc = Brand::blue();
        disc.setAlphaF(0.12f);
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(rect());
        // The 14 wide symbol sits in the middle of the 30 wide disc: (30 - 14) / 2 = 8.
        Symbols::paint(p, QRectF(8, 8, 14, 14), QStringLiteral("sparkles"), Brand::blue());
    }
};

} // namespace

TodayCoachCard::TodayCoachCard(const AppContext& ctx, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_ai(AI::shared()), m_engine(CoachEngine::shared()), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("todayCoachCard"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    // No alignment of the layout: an aligned layout keeps the height of its size hint, and a
    // banner whose detail wraps onto a second line at the column's width needs more.
    if (m_ai)
        connect(m_ai, &AI::changed, this, &TodayCoachCard::refresh);
    if (m_engine)
        connect(m_engine, &CoachEngine::changed, this, &TodayCoachCard::refresh);
    connect(&Prefs::shared(), &Prefs::changed, this, &TodayCoachCard::refresh);
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &TodayCoachCard::refresh);
    // The first card is built here, after the connections, without waiting for a signal.
    refresh();
}

// Picks the card from the current state, and the order of the tests decides. A ready AI comes
// first and never falls through to the setup cards. A running download comes before the dismissed
// setting, so it shows even after the setup offer was hidden. Without an engine the state counts
// as unsupported, which leads to the cloud offer.
TodayCoachCard::Shows TodayCoachCard::choice() const
{
    using K = EngineState::Kind;
    const EngineState state = m_engine ? m_engine->state() : EngineState::unsupported();
    const bool ready = m_ai && m_ai->isReady();
    if (ready) {
        if (Prefs::shared().get(PrefKeys::coachReadyCardDismissed) || !m_ctx.store)
            return Shows::nothing;
        const QList<Post> first = m_ctx.store->firstPosts(PostStatus::draft, 1);
        // The first draft must have text, as there is nothing to give feedback on otherwise. With
        // no draft, or an empty first one, a ready coach shows no card.
        return !first.isEmpty() && !first.first().text.isEmpty() ? Shows::ready : Shows::nothing;
    }
    if (state.is(K::downloading))
        return Shows::download;
    if (Prefs::shared().get(PrefKeys::coachCardDismissed))
        return Shows::nothing;
    return state.is(K::unsupported) ? Shows::setupCloud : Shows::setup;
}

void TodayCoachCard::refresh()
{
    const Shows c = choice();
    // The signals can come often, for instance with store changes, so an unchanged choice keeps
    // the widgets. m_built lets the first call through whatever m_shown holds.
    if (c == m_shown && m_built)
        return;
    m_built = true;
    m_shown = c;
    // Later: the old banner may be the one whose button is being clicked.
    if (m_content) {
        m_content->hide();
        // Takes the old content out of the card and its layout right away, while the object itself
        // lives until the event loop deletes it.
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = nullptr;
    switch (c) {
    case Shows::nothing: break;
    case Shows::ready:
        m_content = banner(L(QStringLiteral("Your coach is ready")),
                           L(QStringLiteral("Get feedback on today's draft before you post.")),
                           L(QStringLiteral("Review today's draft")), "readyBanner", &TodayCoachCard::reviewTodaysDraft,
                           &TodayCoachCard::dismissReady);
        break;
    case Shows::setup:
        m_content = banner(L(QStringLiteral("Get feedback before you post")),
                           L(QStringLiteral("A free AI coach that runs privately on your computer.")),
                           L(QStringLiteral("Set up")), "setupBanner", &TodayCoachCard::setUp,
                           &TodayCoachCard::dismissSetup);
        break;
    // Shares its object name and its dismissal with the other setup banner, so hiding one hides
    // both. The action differs: this one also asks for the provider choice.
    case Shows::setupCloud:
        m_content = banner(L(QStringLiteral("Get feedback before you post")),
                           L(QStringLiteral("Use ChatGPT or Claude with your own API key, or install the free local "
                                            "model server for the private coach.")),
                           L(QStringLiteral("Set up")), "setupBanner", &TodayCoachCard::setUpCloud,
                           &TodayCoachCard::dismissSetup);
        break;
    case Shows::download: {
        auto* card = new Card(18, this);
        card->setObjectName(QStringLiteral("downloadCard"));
        card->content()->addWidget(new CoachActivateCard(true, card));
        m_content = card;
        break;
    }
    }
    if (m_content)
        m_layout->addWidget(m_content);
    // Hides the whole widget when there is nothing to show, so the surrounding layout gives it no
    // room.
    setVisible(c != Shows::nothing);
}

// Builds a banner from its texts and two member functions, one for the action button and one for
// the hide button. The plate is a child of this card, but the caller has to add it to the layout.
QWidget* TodayCoachCard::banner(const QString& title, const QString& detail, const QString& action, const char* name,
                                void (TodayCoachCard::*perform)(), void (TodayCoachCard::*dismiss)())
{
    // The banner's rounded plate: a card with smaller corners.
    Card::Look plateLook;
    plateLook.radius = 14;
    auto* plate = new Card(plateLook, this);
    plate->setObjectName(QLatin1String(name));
    // As tall as its texts need at its width: a detail that wraps onto a second line must not
    // be cut to the height of one.
    plate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* h = new QHBoxLayout(plate);
    h->setContentsMargins(14, 10, 14, 10);
    h->setSpacing(12);
    h->addWidget(new IconDisc(plate), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new ToneLabel(title, Fonts::ui(13, QFont::DemiBold), ToneLabel::Tone::primary, plate));
    auto* d = new ToneLabel(detail, Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, plate);
    d->setWordWrap(true);
    texts->addWidget(d);
    h->addLayout(texts, 1);
    h->addSpacing(8);
    // The app's default button: the control background, a faint outline and room around its title.
    auto* button = new ProminentButton(action, {}, ProminentButton::Kind::bordered, {}, plate);
    button->setObjectName(QStringLiteral("bannerAction"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, perform);
    h->addWidget(button, 0, Qt::AlignVCenter);
    auto* hide = new QToolButton(plate);
    hide->setObjectName(QStringLiteral("bannerHide"));
    hide->setAutoRaise(true);
    hide->setCursor(Qt::PointingHandCursor);
    hide->setToolTip(L(QStringLiteral("Hide")));
    hide->setIcon(Symbols::icon(QStringLiteral("xmark"), Colors::secondary(this), 10));
    hide->setIconSize(QSize(10, 10));
    connect(hide, &QToolButton::clicked, this, dismiss);
    h->addWidget(hide, 0, Qt::AlignVCenter);
    return plate;
}

// Reads the first draft again at the click, since the one that made the banner appear may have
// changed or gone. The coach tab is written before the post opens, so the choice is in place by
// the time the editor comes up.
void TodayCoachCard::reviewTodaysDraft()
{
    if (!m_ctx.store)
        return;
    const QList<Post> first = m_ctx.store->firstPosts(PostStatus::draft, 1);
    if (first.isEmpty())
        return;
    SideTabs::write(SideTab::coach);
    if (m_ctx.nav)
        m_ctx.nav->open(first.first());
}

void TodayCoachCard::setUp()
{
    if (m_ctx.nav)
        m_ctx.nav->setSection(Navigator::Section::coach);
}

void TodayCoachCard::setUpCloud()
{
    // Tested first, so that no provider choice is requested when there is no way to open the coach
    // section. The request comes before the switch so that it is already made when the section
    // opens.
    if (!m_ctx.nav)
        return;
    CoachScreen::askForProviderChoice();
    m_ctx.nav->setSection(Navigator::Section::coach);
}

// The two dismissals use separate settings: someone who hides the setup offer can still see the
// ready banner later. Prefs::changed then runs refresh, and choice returns nothing.
void TodayCoachCard::dismissReady() { Prefs::shared().set(PrefKeys::coachReadyCardDismissed, true); }

void TodayCoachCard::dismissSetup() { Prefs::shared().set(PrefKeys::coachCardDismissed, true); }

} // namespace kest
