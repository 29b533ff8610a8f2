/*
 * Builds the strategy form in one scrolling column, collects a goal and three answers, and turns
 * them into a Strategy. The constructor lays out the fixed parts once, while the row of actions at
 * the bottom is thrown away and rebuilt by refreshActions() whenever building starts or stops or
 * the AI's readiness changes. A press on a build button goes to build(), which either hands the
 * strategy to StrategyJobs and waits for a callback, or saves it in the store at once. Both routes
 * end in m_onDone, as does Cancel, so the owner decides what is shown next. The chosen goal, the
 * building flag and the last seen readiness are the state these methods share.
 */
#include "strategy/StrategyWizard.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "strategy/StrategyGuide.h"
#include "strategy/StrategyJobs.h"
#include "strategy/StrategyLook.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/GrowingTextEdit.h"
#include "ui/MascotView.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/Spinner.h"
#include "ui/Symbols.h"
#include "ui/SymbolLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {

namespace {

// A selectable card for one goal: emoji, title, subtitle and a check mark.
class GoalCard : public QAbstractButton {
public:
    GoalCard(BrandGoal goal, QWidget* parent) : QAbstractButton(parent)
    {
        // The name is built from the goal's raw value, not from the title, so it stays the same in
        // every interface language.
        setObjectName(QStringLiteral("goal_") + rawValue(goal));
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(92);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(14, 14, 14, 14);
        h->setSpacing(12);
        QLabel* e = PlainText::newLabel(emoji(goal), Fonts::ui(26), this);
        h->addWidget(e, 0, Qt::AlignTop);
        auto* v = new QVBoxLayout;
        v->setSpacing(3);
        QLabel* t = PlainText::newLabel(title(goal), Fonts::ui(14, QFont::DemiBold), {.wrap = true}, this);
        v->addWidget(t);
        QLabel* s = look::secondary(subtitle(goal), Fonts::ui(12), this);
        s->setWordWrap(true);
        v->addWidget(s);
        v->addStretch(1);
        h->addLayout(v, 1);
        h->addSpacing(20); // the mark is painted here
        // The labels cover most of the card and would otherwise take the clicks meant for the
        // button. The loop reaches just the children that exist by now, so a label added later
        // must be created above it.
        for (QWidget* w : findChildren<QWidget*>())
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The button has no text of its own, so a screen reader gets the goal's title from here.
        setAccessibleName(title(goal));
    }
    // The floor of 92 repeats the minimum height set in the constructor and has to change together
    // with it.
    QSize sizeHint() const override { return layout()->sizeHint().expandedTo(QSize(200, 92)); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    // The wrapped labels need more lines as the card narrows, so the height is asked of the layout
    // for the given width. A layout that needs 70 still gives 92, one that needs 130 gives 130.
    int heightForWidth(int w) const override { return std::max(92, layout()->totalHeightForWidth(w)); }

protected:
    // QAbstractButton draws nothing by itself, so the background, border, mark and focus ring are
    // all painted here from the checked and focus states. The labels are child widgets and appear
    // on top.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool on = isChecked();
        QPainterPath path;
        // The half pixel inset puts the middle of the 1 pixel pen on pixel centres, which keeps
        // the border sharp and inside the widget.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        p.fillPath(path, on ? look::withAlpha(Brand::blue(), 0.10) : Colors::primaryAt(this, 0.035));
        p.setPen(QPen(on ? look::withAlpha(Brand::blue(), 0.60) : Colors::primaryAt(this, 0.08), 1));
        p.drawPath(path);
        // On a card 300 wide the mark spans x 268 to 286. The right margin of 14 and the spacing
        // of 20 keep the last 34 pixels free of text, so a larger mark needs more spacing in the
        // constructor too.
        const QRectF mark(width() - 14 - 18, 14, 18, 18);
        if (on) {
            Symbols::paint(p, mark, QStringLiteral("checkmark.circle.fill"), Brand::blue());
        } else {
            p.setPen(QPen(Colors::secondary(this), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mark.adjusted(2, 2, -2, -2));
        }
        // Focus is drawn over the normal border on the same path, so a card can show that it is
        // chosen and focused at once.
        if (hasFocus()) {
            p.setPen(QPen(look::withAlpha(Brand::blue(), 0.9), 2));
            p.drawPath(path);
        }
    }
};

// The rounded border around a growing field, which paints no background of its own.
class FocusOutlineFrame : public QWidget {
public:
    explicit FocusOutlineFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.fillPath(path, palette().color(QPalette::Base));
        // focusWidget() remembers the last child that was given focus even after the focus has
        // moved elsewhere, so hasFocus() is needed as well. Without it the outline would stay lit
        // on a field the user has left.
        const bool focused = focusWidget() && isAncestorOf(focusWidget()) && focusWidget()->hasFocus();
        p.setPen(QPen(focused ? look::withAlpha(Brand::blue(), 0.8) : Colors::primaryAt(this, 0.18), 1));
        p.drawPath(path);
    }
};

} // namespace

// The order matters here: the make functions fill in the member pointers that later lines use, the
// saved answers are put in once the fields exist, and refreshActions() comes near the end because
// it needs m_actionsHost and looks at m_goal to enable its button.
StrategyWizard::StrategyWizard(const AppContext& ctx, const std::optional<Strategy>& existing,
                               std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_existing(existing), m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("strategyWizard"));
    // First-time users see how it works; someone editing knows already.
    m_showGuide = !m_existing;

    QVBoxLayout* v = look::scrollColumn(this, 820, 22);
    v->addWidget(makeHeader());
    v->addWidget(makeGuideCard());

    v->addWidget(look::stepHeading(1, L(QStringLiteral("What's your goal on LinkedIn?")), this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    int i = 0;
    // The cards are appended in the order of allBrandGoals(), and later code matches card k to
    // goal k by position alone. Sorting or skipping cards here would make the wrong one look
    // chosen.
    for (BrandGoal g : allBrandGoals()) {
        auto* card = new GoalCard(g, this);
        // A click on the card that is already chosen first unchecks it, as checkable buttons do.
        // setGoal() then sets the check marks afresh, so the choice cannot be clicked away.
        connect(card, &QAbstractButton::clicked, this, [this, g] { setGoal(g); });
        // Two columns, filled row by row: the third card has i = 2 and lands in row 1, column 0.
        grid->addWidget(card, i / 2, i % 2);
        m_goalCards << card;
        ++i;
    }
    // Equal stretch keeps both columns the same share of the width, whatever the length of their
    // texts.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);

    v->addWidget(look::stepHeading(2, L(QStringLiteral("Tell your coach a bit more")), this));
    auto* questions = new Card(18, this);
    questions->content()->setSpacing(14);
    questions->content()->addWidget(makeQuestion(L(QStringLiteral("Who do you want to reach?")),
                                                 L(QStringLiteral("e.g. Founders of small clinics")), &m_audience));
    questions->content()->addWidget(makeQuestion(L(QStringLiteral("What do you offer, or want?")),
                                                 L(QStringLiteral("e.g. A booking app for clinics")), &m_offer));
    questions->content()->addWidget(
        makeQuestion(L(QStringLiteral("What do you know a lot about?")),
                     L(QStringLiteral("e.g. Healthcare, running a small team, product design")), &m_topics));
    // The three fields are created inside makeQuestion() through the pointers passed above, so
    // they can be named only after those calls.
    m_audience->setObjectName(QStringLiteral("audience"));
    m_offer->setObjectName(QStringLiteral("offer"));
    m_topics->setObjectName(QStringLiteral("topics"));
    v->addWidget(questions);

    m_errorLine = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), {}, Fonts::style(TextStyle::body), this);
    m_errorLine->setObjectName(QStringLiteral("errorLine"));
    m_errorLine->setColor(Brand::flame());
    m_errorLine->hide();
    v->addWidget(m_errorLine);

    m_actionsHost = new QVBoxLayout;
    m_actionsHost->setContentsMargins(0, 0, 0, 0);
    v->addLayout(m_actionsHost);
    v->addStretch(1);

    // When editing, the form starts from the saved goal and answers. The copy in m_existing is
    // kept, because build() takes the tuned mix and the earlier results from it.
    if (m_existing) {
        m_goal = m_existing->goal;
        m_audience->setPlainText(m_existing->audience);
        m_offer->setPlainText(m_existing->offer);
        m_topics->setPlainText(m_existing->topics);
    }
    // With no goal yet, every card is left unchecked and the build button starts disabled.
    for (int k = 0; k < m_goalCards.size(); ++k)
        m_goalCards[k]->setChecked(m_goal && allBrandGoals()[k] == *m_goal);
    // The guide's body and arrow are created without a state of their own; this call brings them
    // in line with the flag set at the top.
    setGuideOpen(m_showGuide);
    refreshActions();
    // The AI says changed at every step of a model download; only readiness changes the form.
    connect(AI::shared(), &AI::changed, this, [this] {
        if (AI::shared()->isReady() != m_aiReady)
            refreshActions();
    });
}

StrategyWizard::~StrategyWizard() = default;

// A spontaneous show comes from the window system, for example when a minimised window is
// restored. Those are passed over, so the engine is checked just when the application itself
// brings the page up.
void StrategyWizard::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The coach views look for the local engine each time they come on screen; a running
    // download is left alone by the engine itself.
    if (!e->spontaneous())
        CoachEngine::shared()->check();
}

// Also creates m_mascot, whose mood setBuilding() changes, so it has to run before a build can
// start.
QWidget* StrategyWizard::makeHeader()
{
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(18);
    m_mascot = new MascotView(Mascot::nudge, 120, true, w);
    m_mascot->setObjectName(QStringLiteral("mascot"));
    h->addWidget(m_mascot, 0, Qt::AlignVCenter);
    auto* v = new QVBoxLayout;
    v->setSpacing(6);
    // This stretch and its twin below the intro share the spare height, which centres the text
    // beside the mascot.
    v->addStretch(1);
    QFont titleFont = Fonts::ui(26, QFont::Bold);
    v->addWidget(PlainText::newLabel(L(QStringLiteral("Your LinkedIn strategy")), titleFont, {.wrap = true}, w));
    QLabel* intro = look::secondary(
        L(QStringLiteral("Selling software isn't the same as growing a coaching practice. Tell Kestrin where you want your "
                         "personal brand to take you, and your coach builds a plan: what to talk about, and how often to "
                         "share each kind of post.")),
        Fonts::style(TextStyle::body), w);
    intro->setWordWrap(true);
    v->addWidget(intro);
    v->addStretch(1);
    h->addLayout(v, 1);
    return w;
}

// The title and the arrow are two buttons with the same action, so a click on either one opens or
// closes the guide.
QWidget* StrategyWizard::makeGuideCard()
{
    auto* card = new Card(18, this);
    card->setObjectName(QStringLiteral("guideCard"));
    m_guideToggle = new QToolButton(card);
    m_guideToggle->setObjectName(QStringLiteral("guideToggle"));
    m_guideToggle->setText(L(QStringLiteral("How your strategy works")));
    m_guideToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_guideToggle->setAutoRaise(true);
    m_guideToggle->setFont(Fonts::style(TextStyle::headline));
    m_guideToggle->setIcon(Symbols::icon(QStringLiteral("questionmark.circle"), Brand::blue(), 16));
    m_guideToggle->setCursor(Qt::PointingHandCursor);
    m_guideToggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_guideToggle->setStyleSheet(QStringLiteral("QToolButton{border:none;text-align:left;padding:0;}"));
    look::setTextColor(m_guideToggle, Brand::blue());
    connect(m_guideToggle, &QToolButton::clicked, this, [this] { setGuideOpen(!m_showGuide); });
    m_guideArrow = new QToolButton(card);
    m_guideArrow->setObjectName(QStringLiteral("guideArrow"));
    m_guideArrow->setAutoRaise(true);
    // The arrow is left out of the tab order, as the title beside it already offers the same
    // toggle to the keyboard.
    m_guideArrow->setFocusPolicy(Qt::NoFocus);
    connect(m_guideArrow, &QToolButton::clicked, this, [this] { setGuideOpen(!m_showGuide); });
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_guideToggle, 1);
    row->addWidget(m_guideArrow);
    card->content()->addLayout(row);
    m_guideBody = new QWidget(card);
    auto* gv = new QVBoxLayout(m_guideBody);
    gv->setContentsMargins(0, 12, 0, 0);
    gv->addWidget(new StrategyGuide(m_guideBody));
    card->content()->addWidget(m_guideBody);
    return card;
}

// Keeps the flag, the body and the arrow in step, so the guide should be opened and closed through
// here alone. It needs the widgets from makeGuideCard().
void StrategyWizard::setGuideOpen(bool open)
{
    m_showGuide = open;
    m_guideBody->setVisible(open);
    m_guideArrow->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
}

// Builds a label above a framed text field. The caller gets the whole block to place in a layout,
// and the field itself through out, which must not be null. The block's widgets belong to the
// wizard through their parents.
QWidget* StrategyWizard::makeQuestion(const QString& label, const QString& placeholder, GrowingTextEdit** out)
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(5);
    v->addWidget(PlainText::newLabel(label, Fonts::ui(13, QFont::DemiBold), w));
    auto* frame = new FocusOutlineFrame(w);
    auto* fv = new QVBoxLayout(frame);
    fv->setContentsMargins(6, 3, 6, 3);
    auto* edit = new GrowingTextEdit(1, 3, frame);
    edit->setSubmitOnReturn(false);
    edit->setPlaceholderText(placeholder);
    // Tab moves on to the next field instead of putting a tab character into the answer.
    edit->setTabChangesFocus(true);
    fv->addWidget(edit);
    // Repaint the frame when the focus comes or goes, for its focus outline.
    connect(qApp, &QApplication::focusChanged, frame, [frame] { frame->update(); });
    v->addWidget(frame);
    *out = edit;
    return w;
}

// Sets the goal and makes exactly the matching card checked, for clicks and for callers from
// outside alike. Setting the checks in code emits no clicked signal, so this does not call itself
// again.
void StrategyWizard::setGoal(BrandGoal goal)
{
    m_goal = goal;
    for (int k = 0; k < m_goalCards.size(); ++k)
        m_goalCards[k]->setChecked(allBrandGoals()[k] == goal);
    // There is no build button while a build is running. The goal is still recorded then, and
    // refreshActions() enables the next button from it.
    if (m_buildButton)
        m_buildButton->setEnabled(true);
}

void StrategyWizard::setBuilding(bool building)
{
    // The flag is set before refreshActions(), which reads it to choose between the progress row
    // and the build buttons.
    m_building = building;
    m_mascot->setMood(building ? Mascot::writing : Mascot::nudge);
    refreshActions();
}

// An empty text clears the message and hides its line, which is how build() removes the error of
// an earlier try.
void StrategyWizard::setError(const QString& error)
{
    m_error = error;
    m_errorLine->setText(error);
    m_errorLine->setVisible(!error.isEmpty());
}

// Makes the strategy from the form and either lets the AI complete it or saves it as it stands. A
// call without a goal or during a running build does nothing, so two builds cannot run from one
// form.
void StrategyWizard::build(bool ai)
{
    if (!m_goal || m_building)
        return;
    // The answers are read once, here. What the user types while the coach is working does not
    // change this strategy.
    Strategy s(*m_goal, m_audience->toPlainText().trimmed(), m_offer->toPlainText().trimmed(),
               m_topics->toPlainText().trimmed(), m_ctx.store->now());
    // Keeping the goal keeps the mix the user tuned; a new goal starts from its own.
    if (m_existing && m_existing->goal == *m_goal)
        s.mix = m_existing->mix;
    if (ai) {
        setError({});
        // Building is switched on before the job is started, so that the callbacks, which switch
        // it off, have the last word however early they come.
        setBuilding(true);
        const quint64 job = StrategyJobs::shared().buildAndSave(
            m_ctx.store, s, m_ctx.settings->language(), this,
            [this] {
                // m_onDone comes last because it may lead to this page being replaced; nothing of
                // the form is touched after it.
                setBuilding(false);
                if (m_onDone)
                    m_onDone();
            },
            [this](const QString& message) {
                // After a failure the form stays open with its answers, and the rebuilt actions
                // let the user try again.
                setError(message);
                setBuilding(false);
            });
        // The id is what stop() needs to cancel the job.
        m_job = job;
        return;
    }
    // Without the AI there is nothing new to put in these three, so an edited strategy keeps its
    // earlier ones, even when the goal has changed. The mix follows the rule above.
    if (m_existing) {
        s.pillars = m_existing->pillars;
        s.ideas = m_existing->ideas;
        s.positioning = m_existing->positioning;
    }
    // This route saves straight away and never enters the building state.
    m_ctx.store->saveStrategy(s);
    if (m_onDone)
        m_onDone();
}

// Cancels the job, if one was ever started, and brings the build buttons back. It leaves the
// answers alone and does not call m_onDone, so the user stays on the form.
void StrategyWizard::stop()
{
    if (m_job)
        StrategyJobs::shared().cancel(m_job);
    setBuilding(false);
}

// Replaces the whole action area with one of three forms: progress with Stop while building, the
// AI build button when the AI is ready, or the pitch with a plain build when it is not.
void StrategyWizard::refreshActions()
{
    if (m_actions) {
        // Gone once the current event is over: the change may come from one of its buttons.
        m_actions->hide();
        // Leaving the parent also takes the old widget out of m_actionsHost, so the old and new
        // actions do not share the layout while the deletion is pending.
        m_actions->setParent(nullptr);
        m_actions->deleteLater();
    }
    // Remembered for the handler of AI::changed, which rebuilds only when the readiness differs
    // from what is shown now.
    m_aiReady = AI::shared()->isReady();
    // The old button lives on until the deferred deletion, so the QPointer would not yet be null
    // by itself. Clearing it here keeps setGoal() from enabling a button that is on its way out.
    m_buildButton = nullptr;
    m_actions = new QWidget(this);
    m_actions->setObjectName(QStringLiteral("actions"));
    auto* v = new QVBoxLayout(m_actions);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    // Cancel leaves without saving. It is offered just when there is an existing strategy, since a
    // first-time user has none to go back to.
    auto cancelButton = [this](QWidget* parent) {
        auto* b = new ProminentButton(L(QStringLiteral("Cancel")), {}, ProminentButton::Kind::bordered, {}, parent);
        b->setObjectName(QStringLiteral("cancel"));
        connect(b, &QPushButton::clicked, this, [this] {
            if (m_onDone)
                m_onDone();
        });
        return b;
    };
    // Building is tested before readiness, so the Stop button stays even if the AI stops being
    // ready halfway through.
    if (m_building) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new Spinner(16, m_actions));
        QLabel* t = look::secondary(L(QStringLiteral("Your coach is building your strategy. This takes about 30 seconds…")),
                                    Fonts::style(TextStyle::body), m_actions);
        t->setWordWrap(true);
        t->setObjectName(QStringLiteral("buildingText"));
        row->addWidget(t, 1);
        auto* stopButton = new ProminentButton(L(QStringLiteral("Stop")), {}, ProminentButton::Kind::bordered, {}, m_actions);
        stopButton->setObjectName(QStringLiteral("stop"));
        connect(stopButton, &QPushButton::clicked, this, &StrategyWizard::stop);
        row->addWidget(stopButton);
        v->addLayout(row);
    } else if (m_aiReady) {
        auto* row = new QHBoxLayout;
        if (m_existing)
            row->addWidget(cancelButton(m_actions));
        row->addStretch(1);
        auto* b = new ProminentButton(L(QStringLiteral("Build my strategy")), QStringLiteral("sparkles"),
                                      ProminentButton::Kind::prominent, Brand::blue(), m_actions);
        b->setObjectName(QStringLiteral("buildAI"));
        // The actions may be rebuilt long after a goal was picked, so the enabled state is taken
        // from m_goal each time and not left to setGoal().
        b->setEnabled(m_goal.has_value());
        m_buildButton = b;
        connect(b, &QPushButton::clicked, this, [this] { build(true); });
        row->addWidget(b);
        v->addLayout(row);
    } else {
        v->addWidget(look::stepHeading(3, L(QStringLiteral("Let your AI coach build it")), m_actions));
        auto* pitch = new CoachStrategyPitch(true, m_actions);
        pitch->setObjectName(QStringLiteral("pitch"));
        v->addWidget(pitch);
        auto* row = new QHBoxLayout;
        if (m_existing)
            row->addWidget(cancelButton(m_actions), 0, Qt::AlignTop);
        row->addStretch(1);
        auto* right = new QVBoxLayout;
        right->setSpacing(4);
        auto* b = new ProminentButton(L(QStringLiteral("Use the mix without AI")), {}, ProminentButton::Kind::bordered, {},
                                      m_actions);
        b->setObjectName(QStringLiteral("buildPlain"));
        b->setEnabled(m_goal.has_value());
        // Both kinds of build button share m_buildButton, so setGoal() need not know which one is
        // on screen.
        m_buildButton = b;
        connect(b, &QPushButton::clicked, this, [this] { build(false); });
        right->addWidget(b, 0, Qt::AlignRight);
        right->addWidget(look::secondary(L(QStringLiteral("You can generate your pillars and ideas later.")),
                                         Fonts::style(TextStyle::caption), m_actions),
                         0, Qt::AlignRight);
        row->addLayout(right);
        v->addLayout(row);
    }
    m_actionsHost->addWidget(m_actions);
    m_actions->show(); // now, not on the layout's next turn
}

} // namespace kest
