/*
 * Shows the stored strategy as a column of cards and keeps them in step with the store. The page
 * draws from its own copy, m_strategy; adding or deleting a pillar saves to the store instead, and
 * the store's changed signal brings the new strategy back through onStoreChanged() and refresh().
 * The header, the AI card and the pillar cards are thrown away and rebuilt, while the mix card,
 * the error line and the card for a new pillar are built once and updated. AI requests run in
 * StrategyJobs; their callbacks only clear the busy flags, show an error and rebuild the cards
 * that display them.
 */
#include "strategy/StrategyResult.h"

#include "ai/AI.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "store/Prefs.h"
#include "strategy/MixChart.h"
#include "strategy/MixEditor.h"
#include "strategy/StrategyGuide.h"
#include "strategy/StrategyJobs.h"
#include "strategy/StrategyLook.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/GradientPanel.h"
#include "ui/Navigator.h"
#include "ui/LongText.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/Spinner.h"
#include "ui/Symbols.h"
#include "ui/SymbolLabel.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace kest {

namespace {

// Widgets of a rebuilt part go once the current event is over: the change that rebuilds them
// may come from inside one of their own handlers.
void retire(QWidget* w)
{
    // The first build of a part has no earlier widget to remove.
    if (!w)
        return;
    // Hiding and detaching take effect at once: the old widget leaves its layout and the page's
    // object tree, so it takes no room beside its replacement. Only the destruction waits for the
    // event loop.
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

QToolButton* linkButton(const QString& text, const QString& symbol, const QFont& font, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setFont(font);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    if (!symbol.isEmpty()) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIcon(Symbols::icon(symbol, Brand::blue(), 12));
    }
    look::setTextColor(b, Brand::blue());
    return b;
}

} // namespace

StrategyResult::StrategyResult(const AppContext& ctx, std::function<void()> onEdit, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_onEdit(std::move(onEdit))
{
    setObjectName(QStringLiteral("strategyResult"));
    // Without a stored strategy the page shows a default one. StrategyScreen creates this page
    // only when there is one.
    if (m_ctx.store->data().strategy)
        m_strategy = *m_ctx.store->data().strategy;

    QVBoxLayout* v = look::scrollColumn(this, 980, 18);
    // The header and the AI card each get a layout of their own as a fixed slot in the column, so
    // a rebuilt card lands in the same place and an absent one leaves the order of the rest alone.
    m_headerHost = new QVBoxLayout;
    m_headerHost->setContentsMargins(0, 0, 0, 0);
    v->addLayout(m_headerHost);
    v->addWidget(makeMixCard());
    m_aiHost = new QVBoxLayout;
    m_aiHost->setContentsMargins(0, 0, 0, 0);
    v->addLayout(m_aiHost);
    m_errorLine = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), {}, Fonts::style(TextStyle::body), this);
    m_errorLine->setObjectName(QStringLiteral("errorLine"));
    m_errorLine->setColor(Brand::flame());
    m_errorLine->hide();
    v->addWidget(m_errorLine);

    QLabel* pillarsTitle = PlainText::newLabel(L(QStringLiteral("Content pillars")), Fonts::ui(18, QFont::Bold), this);
    pillarsTitle->setContentsMargins(0, 4, 0, 0);
    v->addWidget(pillarsTitle);
    QLabel* pillarsText =
        look::secondary(L(QStringLiteral("The topics you keep coming back to. Pick an idea and write it in your own words.")),
                        Fonts::style(TextStyle::callout), this);
    pillarsText->setWordWrap(true);
    v->addWidget(pillarsText);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(14);
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    v->addLayout(m_grid);
    // Not placed yet: rebuildPillars() puts it into the grid behind the last pillar.
    m_addPillarCard = makeAddPillarCard();
    v->addStretch(1);

    // The first fill has to come after all the parts above exist, because it writes to the mix
    // subtitle, chart and editor, to both slots and to the grid without checking for null.
    refresh();
    connect(m_ctx.store, &KestStore::changed, this, &StrategyResult::onStoreChanged);
    // The AI says changed at every step of a model download; only readiness matters here.
    m_aiReady = AI::shared()->isReady();
    // The flag remembers the readiness last drawn. If a download reports nine times while not
    // ready and a tenth time when ready, the first nine return early and the tenth flips the flag
    // and rebuilds. Pillar cards are included because their "More ideas" button exists only while
    // the AI is ready.
    connect(AI::shared(), &AI::changed, this, [this] {
        if (AI::shared()->isReady() == m_aiReady)
            return;
        m_aiReady = !m_aiReady;
        rebuildAICard();
        rebuildPillars();
    });
    connect(&Prefs::shared(), &Prefs::changed, this, [this](const QString& key) {
        if (PrefKeys::strategyAIHintDismissed.is(key))
            rebuildAICard();
    });
}

StrategyResult::~StrategyResult() = default;

void StrategyResult::onStoreChanged()
{
    const auto& stored = m_ctx.store->data().strategy;
    // The comparison keeps unrelated store changes from rebuilding the cards, which would cost
    // time and disturb someone working in them. When the strategy is gone from the store, the last
    // copy stays on show.
    if (stored && !(*stored == m_strategy)) {
        // The copy must be replaced first, since refresh() and everything it calls read
        // m_strategy.
        m_strategy = *stored;
        refresh();
    } else {
        updateMix(); // the posts may have changed the mix actually published
    }
}

void StrategyResult::refresh()
{
    rebuildHeader();
    updateMix();
    rebuildAICard();
    rebuildPillars();
}

void StrategyResult::rebuildHeader()
{
    retire(m_header);
    // Sky at 30 % top left to blue at 10 % bottom right, 18 px corners.
    auto* panel = new GradientPanel(look::withAlpha(Brand::sky(), 0.3), look::withAlpha(Brand::blue(), 0.1), this, 18);
    panel->setObjectName(QStringLiteral("header"));
    m_header = panel;
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(20, 20, 20, 20);
    h->setSpacing(16);
    h->addWidget(PlainText::newLabel(emoji(m_strategy.goal), Fonts::ui(40), panel), 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    v->setSpacing(6);
    v->addWidget(PlainText::newLabel(title(m_strategy.goal), Fonts::ui(22, QFont::Bold), {.wrap = true}, panel));
    // The positioning is left out while it is empty. The same emptiness is what lets
    // rebuildAICard() offer to build it.
    if (!m_strategy.positioning.isEmpty()) {
        QLabel* pos = PlainText::newLabel(
            LongText::shown(m_strategy.positioning), Fonts::serif(16, QFont::Medium), {.wrap = true}, panel);
        pos->setObjectName(QStringLiteral("positioning"));
        v->addWidget(pos);
    }
    if (!m_strategy.audience.isEmpty()) {
        auto* aud = new SymbolLabel(QStringLiteral("person.2"), LongText::shown(m_strategy.audience),
                                    Fonts::style(TextStyle::caption), panel);
        aud->setObjectName(QStringLiteral("audience"));
        v->addWidget(aud);
    }
    h->addLayout(v, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* edit = new ProminentButton(L(QStringLiteral("Edit answers")), {}, ProminentButton::Kind::bordered, {}, panel);
    edit->setObjectName(QStringLiteral("editAnswers"));
    // The callback is optional, and calling an empty std::function would throw. It may also
    // replace this page, as StrategyScreen's does, so nothing is done after it.
    connect(edit, &QPushButton::clicked, this, [this] {
        if (m_onEdit)
            m_onEdit();
    });
    right->addWidget(edit, 0, Qt::AlignRight);
    QToolButton* how = linkButton(L(QStringLiteral("How it works")), QStringLiteral("questionmark.circle"),
                                  Fonts::style(TextStyle::caption), panel);
    how->setObjectName(QStringLiteral("howItWorks"));
    connect(how, &QToolButton::clicked, this, &StrategyResult::showGuide);
    right->addWidget(how, 0, Qt::AlignRight);
    right->addStretch(1);
    h->addLayout(right);
    m_headerHost->addWidget(panel);
    panel->show(); // now, not on the layout's next turn
}

QWidget* StrategyResult::makeMixCard()
{
    auto* card = new Card(18, this);
    card->setObjectName(QStringLiteral("mixCard"));
    card->content()->setSpacing(14);
    auto* top = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(PlainText::newLabel(L(QStringLiteral("Your content mix")), Fonts::style(TextStyle::headline), card));
    m_mixSubtitle = look::secondary({}, Fonts::style(TextStyle::caption), card);
    m_mixSubtitle->setObjectName(QStringLiteral("mixSubtitle"));
    m_mixSubtitle->setWordWrap(true);
    titles->addWidget(m_mixSubtitle);
    top->addLayout(titles, 1);
    // Created without text; setAdjusting() at the end of this function supplies it.
    m_adjust = new ProminentButton({}, {}, ProminentButton::Kind::bordered, {}, card);
    m_adjust->setObjectName(QStringLiteral("adjust"));
    connect(m_adjust, &QPushButton::clicked, this, [this] { setAdjusting(!m_adjusting); });
    top->addWidget(m_adjust, 0, Qt::AlignVCenter);
    card->content()->addLayout(top);
    // One reading serves both the chart and the next-up line, so the two start from the same
    // numbers.
    const MixActual actual = m_ctx.store->mixActual(30);
    m_chart = new MixChart(m_strategy, actual, card);
    m_chart->setObjectName(QStringLiteral("mixChart"));
    m_editor = new MixEditor(*m_ctx.store, m_strategy, card);
    m_editor->setObjectName(QStringLiteral("mixEditor"));
    m_nextUp = new NextUpLine(*m_ctx.store, actual, card);
    card->content()->addWidget(m_chart);
    card->content()->addWidget(m_editor);
    card->content()->addWidget(m_nextUp);
    // Sets the button text and hides the editor, so the button, chart and editor must all exist by
    // now.
    setAdjusting(false);
    return card;
}

// Swaps chart and editor in place. Both stay alive and both are fed by updateMix(), so whichever
// is hidden is up to date when it comes back. The flag is kept because the button's click asks for
// its opposite.
void StrategyResult::setAdjusting(bool adjusting)
{
    m_adjusting = adjusting;
    m_adjust->setText(adjusting ? L(QStringLiteral("Done")) : L(QStringLiteral("Adjust")));
    m_chart->setVisible(!adjusting);
    m_editor->setVisible(adjusting);
}

void StrategyResult::updateMix()
{
    // Read again on each call: publishing or tagging a post can change the mix while the strategy
    // stays equal, which is why onStoreChanged() comes here even without a refresh.
    const MixActual actual = m_ctx.store->mixActual(30);
    // The total is passed twice, once to choose between singular and plural and once to fill in
    // the number: 1 gives "(1 post)", 5 gives "(5 posts)". A total of 0 has nothing to compare
    // with the target, so the text asks for tags instead.
    m_mixSubtitle->setText(actual.total() > 0
                               ? format(Lp(QStringLiteral("Target vs. what you published in the last 30 days (%d post)"),
                                           QStringLiteral("Target vs. what you published in the last 30 days (%d posts)"),
                                           actual.total()),
                                        actual.total())
                               : L(QStringLiteral("Your target. Tag your posts to see how you're doing.")));
    m_chart->setData(m_strategy, actual);
    m_editor->setStrategy(m_strategy);
    m_nextUp->setActual(actual);
}

// Decides from scratch what the slot shows: nothing, the pitch when the AI is not ready, a spinner
// while a build runs, or the build button. Whoever changes one of the inputs (positioning, hint
// preference, readiness, m_generating) has to call this afterwards.
void StrategyResult::rebuildAICard()
{
    retire(m_aiCard);
    // The early return below leaves the slot empty, so the pointer is cleared here; otherwise the
    // next call would hand retire() a widget that has already been deleted.
    m_aiCard = nullptr;
    if (!m_strategy.positioning.isEmpty() || Prefs::shared().get(PrefKeys::strategyAIHintDismissed))
        return;
    auto* card = new Card(18, this);
    card->setObjectName(QStringLiteral("aiCard"));
    card->content()->setSpacing(12);
    auto* top = new QHBoxLayout;
    auto* heading = new SymbolLabel(QStringLiteral("sparkles"), L(QStringLiteral("Let your AI coach build the rest")),
                                    Fonts::style(TextStyle::headline), card);
    heading->setColor(Brand::blue());
    top->addWidget(heading, 1, Qt::AlignTop);
    auto* hide = new QToolButton(card);
    hide->setObjectName(QStringLiteral("hideAICard"));
    hide->setAutoRaise(true);
    hide->setIcon(Symbols::icon(QStringLiteral("xmark"), Colors::secondary(this), 10));
    hide->setToolTip(L(QStringLiteral("Hide")));
    // The click only stores the preference. The card goes away through the Prefs::changed handler
    // set up in the constructor, so the same path serves when the preference is set elsewhere.
    connect(hide, &QToolButton::clicked, this, [] { Prefs::shared().set(PrefKeys::strategyAIHintDismissed, true); });
    top->addWidget(hide, 0, Qt::AlignTop);
    card->content()->addLayout(top);
    if (AI::shared()->isReady()) {
        QLabel* t = look::secondary(L(QStringLiteral("Your coach is ready. It writes your positioning, 3–4 content pillars "
                                                     "and post ideas for your goal. Pillars you added yourself stay.")),
                                    Fonts::style(TextStyle::callout), card);
        t->setWordWrap(true);
        card->content()->addWidget(t);
        // Progress is read from the flag and not kept in the card, so a rebuild in the middle of a
        // request shows the spinner again.
        if (m_generating) {
            auto* row = new QHBoxLayout;
            row->setSpacing(10);
            row->addWidget(new Spinner(16, card));
            QLabel* b = look::secondary(L(QStringLiteral("Your coach is building your strategy. This takes about 30 seconds…")),
                                        Fonts::style(TextStyle::body), card);
            b->setObjectName(QStringLiteral("generatingText"));
            row->addWidget(b, 1);
            card->content()->addLayout(row);
        } else {
            auto* b = new ProminentButton(L(QStringLiteral("Build my pillars and ideas")), QStringLiteral("sparkles"),
                                          ProminentButton::Kind::prominent, Brand::blue(), card);
            b->setObjectName(QStringLiteral("generate"));
            connect(b, &QPushButton::clicked, this, &StrategyResult::generate);
            card->content()->addWidget(b, 0, Qt::AlignLeft);
        }
    } else {
        auto* pitch = new CoachStrategyPitch(false, card);
        pitch->setObjectName(QStringLiteral("pitch"));
        card->content()->addWidget(pitch);
    }
    m_aiCard = card;
    m_aiHost->addWidget(card);
    card->show();
}

void StrategyResult::rebuildPillars()
{
    // Someone typing an idea keeps typing when an answer rebuilds the cards.
    QString typingIn;
    // The field with the focus is about to be retired, so its pillar's ID and the cursor position
    // are noted to find its successor. This has to happen before the loop that retires the cards,
    // as hiding a widget takes its focus away.
    int cursor = 0;
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        field && field->objectName() == QLatin1String("addIdeaField")) {
        // Focus is application-wide and the object name alone does not tell whose field it is, so
        // it counts only when it sits inside one of this page's cards.
        for (QWidget* card : std::as_const(m_pillarCards))
            if (card->isAncestorOf(field)) {
                typingIn = card->property("pillarID").toString();
                cursor = field->cursorPosition();
            }
    }
    for (QWidget* w : std::as_const(m_pillarCards))
        retire(w);
    m_pillarCards.clear();
    // Taken out of the grid but not destroyed: this card lasts as long as the page, and so does a
    // name half typed into it. Its cell is needed for the pillars, and it is added again behind
    // them.
    m_grid->removeWidget(m_addPillarCard);
    int i = 0;
    for (const Pillar& p : m_strategy.pillars) {
        QWidget* card = pillarCard(p);
        // Two columns, filled row by row. Three pillars take (0,0), (0,1) and (1,0), which leaves
        // i at 3 and puts the add card at (1,1); with no pillars it sits at (0,0).
        m_grid->addWidget(card, i / 2, i % 2, Qt::AlignTop);
        card->show();
        m_pillarCards << card;
        ++i;
    }
    m_grid->addWidget(m_addPillarCard, i / 2, i % 2, Qt::AlignTop);
    for (QWidget* card : std::as_const(m_pillarCards))
        if (!typingIn.isEmpty() && card->property("pillarID").toString() == typingIn)
            if (auto* field = card->findChild<QLineEdit*>(QStringLiteral("addIdeaField")); field && field->isVisibleTo(card)) {
                // This focus reason leaves the text unselected. Tab focus would select all of it,
                // and the next key typed would replace it.
                field->setFocus(Qt::OtherFocusReason);
                field->setCursorPosition(cursor);
            }
    // Fields of pillars that are gone need no state.
    for (auto it = m_addStates.begin(); it != m_addStates.end();)
        it = m_strategy.pillar(it.key()) ? std::next(it) : m_addStates.erase(it);
}

QWidget* StrategyResult::pillarCard(const Pillar& pillar)
{
    auto* card = new Card(18, this);
    card->setObjectName(QStringLiteral("pillarCard"));
    // Lets rebuildPillars() match an old card with its new one after the widgets have changed.
    card->setProperty("pillarID", pillar.id);
    card->content()->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(PlainText::newLabel(pillar.emoji.isEmpty() ? defaultPillarEmoji() : pillar.emoji, Fonts::ui(22), card),
                   0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    QLabel* name = PlainText::newLabel(LongText::shown(pillar.name), Fonts::ui(15, QFont::Bold), {.wrap = true}, card);
    name->setObjectName(QStringLiteral("pillarName"));
    names->addWidget(name);
    if (!pillar.why.isEmpty()) {
        QLabel* why = look::secondary(LongText::shown(pillar.why), Fonts::style(TextStyle::caption), card);
        why->setWordWrap(true);
        names->addWidget(why);
    }
    top->addLayout(names, 1);
    auto* menuButton = new QToolButton(card);
    menuButton->setObjectName(QStringLiteral("pillarMenu"));
    menuButton->setAutoRaise(true);
    menuButton->setIcon(Symbols::icon(QStringLiteral("ellipsis"), Colors::secondary(this), 14));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0;}"));
    auto* menu = new QMenu(menuButton);
    // The delete handler takes the ID and the store by value and needs nothing from this card,
    // which may be rebuilt before it runs.
    const QString id = pillar.id;
    KestStore* store = m_ctx.store;
    QAction* del = menu->addAction(L(QStringLiteral("Delete pillar")));
    del->setObjectName(QStringLiteral("deletePillar"));
    // Queued, so the menu is done with its own event before the store changes; the deletion leads
    // to a rebuild that retires the card this menu belongs to.
    connect(del, &QAction::triggered, this, [store, id] { deletePillar(*store, id); }, Qt::QueuedConnection);
    menuButton->setMenu(menu);
    top->addWidget(menuButton, 0, Qt::AlignTop);
    card->content()->addLayout(top);

    // Ideas still to write come first; each group keeps the stored order.
    QList<StrategyIdea> ideas = m_strategy.ideasFor(pillar);
    // The test is true only for an unused idea against a used one, so equal pairs keep their
    // order: used A, unused B, used C, unused D become B, D, A, C.
    std::stable_sort(ideas.begin(), ideas.end(),
                     [](const StrategyIdea& a, const StrategyIdea& b) { return !a.used && b.used; });
    // A row is a handful of widgets; a list far past any real use (a runaway answer kept by an
    // older version) would take seconds and hundreds of megabytes to build, so the screen
    // shows the first ones of it. The others stay in the strategy.
    if (ideas.size() > shownIdeasPerPillar) {
        // The cut follows the sort, so used ideas fall off first: of 130 ideas with 40 unused, the
        // card shows those 40 and the first 60 used ones. The list is a local copy, so m_strategy
        // keeps all 130.
        qInfo("Strategy: showing %lld of the %lld ideas of a pillar", qlonglong(shownIdeasPerPillar),
              qlonglong(ideas.size()));
        ideas.resize(shownIdeasPerPillar);
    }
    for (const StrategyIdea& idea : ideas)
        card->content()->addWidget(new IdeaRow(*m_ctx.store, *m_ctx.nav, idea, card));

    auto* bottom = new QHBoxLayout;
    if (AI::shared()->isReady()) {
        QWidget* control = nullptr;
        // One request for ideas runs at a time on this page. Its pillar shows a spinner, and the
        // other cards keep their button, disabled until m_loadingPillar is empty again.
        if (m_loadingPillar == pillar.id) {
            control = new Spinner(12, card);
            control->setObjectName(QStringLiteral("moreSpinner"));
        } else {
            QToolButton* b = linkButton(L(QStringLiteral("More ideas")), QStringLiteral("sparkles"),
                                        Fonts::style(TextStyle::caption), card);
            b->setObjectName(QStringLiteral("moreIdeas"));
            b->setEnabled(m_loadingPillar.isEmpty());
            // The pillar is captured by value, because the reference points into m_strategy, which
            // is replaced when the store changes.
            connect(b, &QToolButton::clicked, this, [this, pillar] { more(pillar); });
            control = b;
        }
        bottom->addWidget(control, 0, Qt::AlignVCenter);
    }
    bottom->addStretch(1);
    bottom->addWidget(new AddIdeaField(*m_ctx.store, pillar, &m_addStates[pillar.id], card));
    card->content()->addLayout(bottom);
    return card;
}

QWidget* StrategyResult::makeAddPillarCard()
{
    auto* card = new Card(18, this);
    card->setObjectName(QStringLiteral("addPillarCard"));
    card->content()->setSpacing(8);
    auto* heading = new SymbolLabel(QStringLiteral("plus"), L(QStringLiteral("Add a pillar")), Fonts::ui(14, QFont::DemiBold), card);
    heading->setColor(Colors::label(this));
    card->content()->addWidget(heading);
    m_newPillar = new QLineEdit(card);
    m_newPillar->setObjectName(QStringLiteral("newPillar"));
    m_newPillar->setPlaceholderText(L(QStringLiteral("e.g. Lessons from my clients")));
    card->content()->addWidget(m_newPillar);
    m_addPillarButton = new ProminentButton(L(QStringLiteral("Add")), {}, ProminentButton::Kind::bordered, {}, card);
    m_addPillarButton->setObjectName(QStringLiteral("addPillar"));
    m_addPillarButton->setEnabled(false);
    card->content()->addWidget(m_addPillarButton, 0, Qt::AlignLeft);
    // A name made of spaces alone leaves the button disabled. addPillar() trims the same way, so
    // the two agree on what counts as empty.
    connect(m_newPillar, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_addPillarButton->setEnabled(!trimHorizontal(t).isEmpty()); });
    // Enter reaches addPillar() even while the button is disabled, so addPillar() checks the name
    // itself.
    connect(m_newPillar, &QLineEdit::returnPressed, this, &StrategyResult::addPillar);
    connect(m_addPillarButton, &QPushButton::clicked, this, &StrategyResult::addPillar);
    return card;
}

void StrategyResult::addPillar()
{
    const QString name = trimHorizontal(m_newPillar->text());
    if (name.isEmpty())
        return;
    KestStore& store = *m_ctx.store;
    // Clearing also fires textChanged, which disables the button again. The name was copied above.
    m_newPillar->clear();
    if (!store.data().strategy)
        return;
    // The edit starts from the strategy as stored, not from m_strategy, so it builds on the latest
    // saved state. The page's own copy is left alone and follows through the store.
    Strategy s = *store.data().strategy;
    // The ID is a new UUID in upper case without braces, 36 characters long. Pillars are told
    // apart by it, so two with the same name remain separate. The reason starts empty, and
    // pillarCard() leaves that line out.
    s.pillars << Pillar{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), name, QString(), defaultPillarEmoji()};
    s.updated = store.now();
    store.saveStrategy(s);
}

// Static, working from the store and an ID alone, so it depends on neither a page nor a card. It
// returns without saving when no strategy is stored.
void StrategyResult::deletePillar(KestStore& store, const QString& pillarID)
{
    if (!store.data().strategy)
        return;
    Strategy s = *store.data().strategy;
    s.pillars.removeIf([&](const Pillar& p) { return p.id == pillarID; });
    // Ideas refer to their pillar by ID, so they are removed in the same save; otherwise they
    // would stay in the strategy with no pillar to be listed under.
    s.ideas.removeIf([&](const StrategyIdea& i) { return i.pillarID == pillarID; });
    s.updated = store.now();
    store.saveStrategy(s);
}

// An empty message clears the error and hides the line, which is how a new request wipes the
// failure of the last one.
void StrategyResult::setError(const QString& error)
{
    m_error = error;
    m_errorLine->setText(error);
    m_errorLine->setVisible(!error.isEmpty());
}

void StrategyResult::generate()
{
    // A second call during a build does nothing, so this page has at most one build under way.
    if (m_generating)
        return;
    // The flag has to be set before the rebuild, which reads it to show the spinner in place of
    // the button.
    m_generating = true;
    setError({});
    rebuildAICard();
    // Passing this page as the view ties the callbacks to its lifetime: once it is gone they are
    // not called, so capturing this holds. The job itself runs on and saves its result.
    const quint64 job = StrategyJobs::shared().generate(
        m_ctx.store, m_strategy, m_ctx.settings->language(), this,
        [this] {
            // The answer itself is not handed over here; it reaches the page through the store.
            // With a positioning now filled in, the rebuild leaves the slot empty.
            m_generating = false;
            rebuildAICard();
        },
        [this](const QString& message) {
            // The offer returns with its button, so the user can try again while the message stays
            // on show.
            m_generating = false;
            setError(message);
            rebuildAICard();
        });
    m_generateJob = job;
}

void StrategyResult::more(const Pillar& pillar)
{
    // The check covers all pillars, not just this one: a request for one blocks requests for the
    // others until it ends.
    if (!m_loadingPillar.isEmpty())
        return;
    m_loadingPillar = pillar.id;
    setError({});
    // Retires the card whose button was clicked, and that button's handler holds the pillar used
    // below. It stays valid because retire() puts off the deletion until control is back in the
    // event loop.
    rebuildPillars();
    // Shared ending for success and failure. With m_moreJob at 7, a callback for job 7 clears the
    // flag and brings the buttons back, while one for job 5 changes nothing.
    const auto finish = [this](quint64 job) {
        // Only the request that set the flag clears it.
        if (job != m_moreJob)
            return;
        m_moreJob = 0;
        m_loadingPillar.clear();
        rebuildPillars();
    };
    // The callbacks need the job number, but moreIdeas() returns it only after they have been
    // passed in. They share this box, which is filled on return and lives as long as a callback
    // holds it.
    auto job = std::make_shared<quint64>(0);
    *job = StrategyJobs::shared().moreIdeas(
        m_ctx.store, m_strategy, pillar, m_ctx.settings->language(), this, [finish, job] { finish(*job); },
        [this, finish, job](const QString& message) {
            setError(message);
            finish(*job);
        });
    m_moreJob = *job;
}

void StrategyResult::showGuide()
{
    // Built at the first request and reused from then on. The dialog is a child of the page and is
    // destroyed with it.
    if (!m_guide) {
        m_guide = new QDialog(this);
        m_guide->setObjectName(QStringLiteral("guideDialog"));
        m_guide->setWindowTitle(L(QStringLiteral("How your strategy works")));
        m_guide->setWindowModality(Qt::WindowModal);
        m_guide->resize(580, 620);
        auto* v = new QVBoxLayout(m_guide);
        v->setContentsMargins(24, 24, 24, 24);
        v->setSpacing(16);
        v->addWidget(PlainText::newLabel(L(QStringLiteral("How your strategy works")), Fonts::ui(20, QFont::Bold), m_guide));
        auto* scroll = new QScrollArea(m_guide);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Room for the scroll bar, so it never covers the text.
        auto* inner = new QWidget;
        auto* iv = new QVBoxLayout(inner);
        iv->setContentsMargins(0, 0, 14, 0);
        iv->addWidget(new StrategyGuide(inner));
        // The scroll area takes ownership of inner, which was created without a parent.
        scroll->setWidget(inner);
        v->addWidget(scroll, 1);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        auto* done = new ProminentButton(L(QStringLiteral("Done")), {}, ProminentButton::Kind::prominent, Brand::blue(), m_guide);
        done->setDefault(true);
        connect(done, &QPushButton::clicked, m_guide, &QDialog::accept);
        row->addWidget(done);
        v->addLayout(row);
    }
    // Returns at once, unlike exec(), so no nested event loop runs while the guide is up and store
    // changes go on reaching the page.
    m_guide->open();
}

} // namespace kest
