/*
 * Builds the scrolling coach page: a header, a provider picker, and below them one section that
 * depends on the chosen provider and on whether a draft exists. Change signals from the AI
 * settings, the engine and the post store all lead to refresh(), which reduces the state to a
 * short string and rebuilds the section only when that string differs. Showing the page queues an
 * engine check. A request to see the provider choice goes straight to a visible screen, or waits
 * in a file-level flag for the next screen shown.
 */
#include "coach/CoachScreen.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "coach/CoachActivateCard.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "ui/PageColumn.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/OpenLink.h"
#include "ui/Fonts.h"
#include "ui/GradientPanel.h"
#include "ui/MascotView.h"
#include "ui/Navigator.h"
#include "ui/ProminentButton.h"
#include "ui/SideTab.h"
#include "ui/Symbols.h"
#include "ui/ToneLabel.h"
#include "coach/AIProviderPicker.h"
#include "ui/SymbolLabel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace kest {
namespace {

// Set by a way into the coach screen that asks for the provider choice, for the screen it is
// about to show; a request no screen took by the next turn of the event loop lapses.
bool s_providerChoiceAsked = false;

// Only the button text colour of the copied palette is replaced, so the other colours still follow
// the application's theme.
QToolButton* linkButton(const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Fonts::style(TextStyle::caption));
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, Brand::blue());
    b->setPalette(p);
    return b;
}

} // namespace

// The fixed parts are built once here. The section slot must exist before refresh() runs, which is
// why that call comes last.
CoachScreen::CoachScreen(const AppContext& ctx, QWidget* parent)
    : QScrollArea(parent), m_ctx(ctx), m_ai(AI::shared()), m_engine(CoachEngine::shared())
{
    setObjectName(QStringLiteral("coachScreen"));
    setAccessibleName(L(QStringLiteral("AI Coach")));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QWidget;
    auto* v = pageColumn(page);
    QWidget* column = v->parentWidget();

    // The header on its gradient.
    auto* header = new GradientPanel(column);
    header->makeHeader(new MascotView(Mascot::writing, 140, true, header), L(QStringLiteral("Your AI writing coach")),
                       QStringLiteral("coachTitle"),
                       L(QStringLiteral("Before you publish, the coach reviews your hook, structure, length "
                                        "and call to action, and gives you 3 concrete fixes. It never "
                                        "rewrites your post.")))
        ->addStretch(1);
    v->addWidget(header);

    // The provider picker.
    auto* pickerCard = new Card(18, column);
    m_pickerCard = pickerCard;
    // Without the AI object the card stays empty and m_picker is not created here; refresh() then
    // returns early too, so the section slot also stays empty.
    if (m_ai) {
        m_picker = new AIProviderPicker(*m_ai, pickerCard);
        pickerCard->content()->addWidget(m_picker);
    }
    v->addWidget(pickerCard);

    // What fits the provider.
    m_sectionSlot = new QVBoxLayout;
    m_sectionSlot->setContentsMargins(0, 0, 0, 0);
    m_sectionSlot->setSpacing(18);
    v->addLayout(m_sectionSlot);
    // The stretch sits below the slot, so each rebuilt section lands above it and a short page
    // keeps its content at the top.
    v->addStretch(1);
    // Set only after the page has its layout and content, as QScrollArea requires; the scroll area
    // owns the page from here on.
    setWidget(page);

    if (m_ai)
        connect(m_ai, &AI::changed, this, &CoachScreen::refresh);
    if (m_engine)
        connect(m_engine, &CoachEngine::changed, this, &CoachScreen::refresh);
    // Drafts may come and go while the page is open, and the review button depends on there being
    // one.
    if (ctx.store)
        connect(ctx.store, &KestStore::changed, this, &CoachScreen::refresh);
    refresh();
}

void CoachScreen::showEvent(QShowEvent* e)
{
    QScrollArea::showEvent(e);
    // The flag is taken and cleared at once, inside the show event, and travels on as a captured
    // copy. The lapse timer may therefore fire before the queued call without losing the request.
    const bool choice = std::exchange(s_providerChoiceAsked, false);
    // Each time the screen comes on screen, the engine looks again (a download is left alone).
    // Queued: what the check finds may rebuild part of the screen, which must not happen
    // while Qt is still showing its children (and the choice is scrolled to once laid out).
    QMetaObject::invokeMethod(this, [this, choice] {
        // The screen may have been hidden again before the queued call runs, so visibility is
        // tested then, not when the call is queued. If the screen is destroyed first, Qt drops the
        // call because the screen is its context object.
        if (m_engine && isVisible())
            m_engine->check();
        if (choice && isVisible())
            showProviderChoice();
    }, Qt::QueuedConnection);
}

void CoachScreen::showProviderChoice()
{
    if (!m_pickerCard)
        return;
    ensureWidgetVisible(m_pickerCard, 0, 0);
    if (m_picker)
        m_picker->focusChoice();
}

void CoachScreen::askForProviderChoice()
{
    // A coach screen already on screen gets no show event: it takes the request at once.
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all) {
        if (auto* screen = qobject_cast<CoachScreen*>(w); screen && screen->isVisible()) {
            screen->showProviderChoice();
            return;
        }
    }
    s_providerChoiceAsked = true;
    // Runs when control returns to the event loop, so a screen shown later for another reason does
    // not jump to the picker.
    QTimer::singleShot(0, qApp, [] { s_providerChoiceAsked = false; });
}

// Gives an absolute path, so the file URL built from it does not depend on the working directory.
// The result is empty when the engine names no folder or the folder is not on disk, and callers
// must test for that.
QString CoachScreen::licensesTarget(const CoachEngine& engine)
{
    const QString folder = engine.licensesFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return QFileInfo(folder).absoluteFilePath();
}

// Stores the coach as the side tab before opening the post, so the choice is already written when
// the navigator acts on it. The draft is looked up afresh on each click, since the one that made
// the button appear may be gone.
void CoachScreen::reviewLatestDraft()
{
    if (!m_ctx.store || !m_ctx.nav)
        return;
    const QList<Post> drafts = m_ctx.store->firstPosts(PostStatus::draft, 1);
    if (drafts.isEmpty())
        return;
    SideTabs::write(SideTab::coach);
    m_ctx.nav->open(drafts.first());
}

void CoachScreen::refresh()
{
    if (!m_ai)
        return;
    using K = EngineState::Kind;
    const bool local = m_ai->provider() == AIProvider::local;
    const bool hasDraft = m_ctx.store && !m_ctx.store->firstPosts(PostStatus::draft, 1).isEmpty();
    // False without an engine, so a local provider then gets the activation card.
    const bool engineReady = m_engine && m_engine->state().is(K::ready);
    // Rebuilt only when what it shows changes, not on every download tick.
    const QString shape = local ? QStringLiteral("local:%1:%2:%3:%4")
                                      .arg(engineReady)
                                      .arg(hasDraft)
                                      .arg(m_engine && m_engine->usingExternal())
                                      .arg(m_engine ? m_engine->model() : QString())
                                : QStringLiteral("cloud:%1:%2").arg(m_ai->isReady()).arg(hasDraft);
    if (shape == m_shape && m_section)
        return;
    m_shape = shape;
    // Deleting the widget also removes it from the slot's layout, so the slot never holds two
    // sections. Pointers to anything inside the old section are invalid after this.
    delete m_section;
    m_section = new QWidget;
    auto* v = new QVBoxLayout(m_section);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(18);
    // A cloud provider that is not ready, or has no draft to review, gets an empty section.
    if (!local) {
        if (m_ai->isReady() && hasDraft) {
            auto* review = new ProminentButton(L(QStringLiteral("Review my latest draft")), QStringLiteral("sparkles"),
                                               ProminentButton::Kind::prominent, Brand::blue(), m_section);
            review->setObjectName(QStringLiteral("reviewLatest"));
            connect(review, &QPushButton::clicked, this, &CoachScreen::reviewLatestDraft);
            v->addWidget(review, 0, Qt::AlignLeft);
        }
    } else {
        auto* card = new Card(18, m_section);
        if (engineReady)
            card->content()->addWidget(readyBlock(hasDraft));
        else
            card->content()->addWidget(new CoachActivateCard(false, card));
        v->addWidget(card);
        auto* how = new Card(18, m_section);
        how->content()->addWidget(howItWorks());
        v->addWidget(how);
    }
    m_sectionSlot->addWidget(m_section);
}

// Returned without a parent; the card's layout adopts it in refresh(), which calls this only when
// the engine is ready.
QWidget* CoachScreen::readyBlock(bool hasDraft)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("readyBlock"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    auto* ready = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), L(QStringLiteral("Your coach is ready")),
                                  Fonts::style(TextStyle::headline), w);
    ready->setColor(Brand::mint());
    v->addWidget(ready);
    const bool external = m_engine && m_engine->usingExternal();
    const QString model = m_engine ? m_engine->model() : QString();
    auto* line = new ToneLabel(external ? format(L(QStringLiteral("Using the Qwen 3.5 model already installed on this "
                                                                   "computer (%@).")),
                                                 model)
                                        : format(L(QStringLiteral("Model: %@ · stored privately in Kestrin.")), model),
                               Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, w);
    line->setObjectName(QStringLiteral("modelLine"));
    v->addWidget(line);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    if (hasDraft) {
        auto* review = new ProminentButton(L(QStringLiteral("Review my latest draft")), QStringLiteral("sparkles"),
                                           ProminentButton::Kind::prominent, Brand::blue(), w);
        review->setObjectName(QStringLiteral("reviewLatest"));
        connect(review, &QPushButton::clicked, this, &CoachScreen::reviewLatestDraft);
        row->addWidget(review);
    }
    // Removal is offered only for the model Kestrin stores itself, not for one that was already
    // installed on the computer. This block is replaced once a changed signal brings refresh() a
    // different shape.
    if (!external) {
        auto* remove = new ProminentButton(L(QStringLiteral("Remove model")), {}, ProminentButton::Kind::bordered, {}, w);
        remove->setObjectName(QStringLiteral("removeModel"));
        connect(remove, &QPushButton::clicked, this, [this] {
            if (m_engine)
                m_engine->removeModel();
        });
        row->addWidget(remove);
    }
    row->addStretch(1);
    v->addLayout(row);
    return w;
}

QWidget* CoachScreen::howItWorks()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("howItWorks"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    v->addWidget(new ToneLabel(L(QStringLiteral("How it works")), Fonts::style(TextStyle::headline),
                               ToneLabel::Tone::primary, w));
    // The texts are kept untranslated here and pass through L() in the loop, so each one must
    // match its translation key exactly.
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("lock.fill"), QStringLiteral("Private: the model runs on your computer. Your drafts are never uploaded.")},
        {QStringLiteral("globe"), QStringLiteral("Translate: write in your own language and the coach translates your draft.")},
        {QStringLiteral("gift.fill"), QStringLiteral("Free: no account, no API key, no subscription.")},
        {QStringLiteral("wifi.slash"), QStringLiteral("Works offline once it's downloaded.")},
        {QStringLiteral("cpu"), QStringLiteral("Powered by Qwen 3.5, an open model (Apache 2.0).")},
    };
    for (const auto& [symbol, text] : rows) {
        auto* r = new QHBoxLayout;
        r->setSpacing(10);
        auto* icon = new QLabel(w);
        // The fixed width lines up the texts in one column whatever the width of each symbol.
        icon->setFixedWidth(20);
        icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Uses the screen's pixel ratio rather than that of w, which has no parent or window yet.
        icon->setPixmap(Symbols::pixmap(symbol, 14, Brand::blue(), devicePixelRatioF()));
        r->addWidget(icon, 0, Qt::AlignTop);
        r->addWidget(new ToneLabel(L(text), Fonts::ui(13), ToneLabel::Tone::primary, w), 1);
        v->addLayout(r);
    }
    auto* licenses = linkButton(L(QStringLiteral("Open-source licenses")), w);
    licenses->setObjectName(QStringLiteral("licensesButton"));
    connect(licenses, &QToolButton::clicked, this, [this] {
        if (!m_engine)
            return;
        // Looked up at click time, so a folder that appears after the page was built is found;
        // with no folder the click does nothing.
        const QString target = licensesTarget(*m_engine);
        if (!target.isEmpty())
            openLink(QUrl::fromLocalFile(target), this);
    });
    v->addWidget(licenses, 0, Qt::AlignLeft);
    return w;
}

} // namespace kest
