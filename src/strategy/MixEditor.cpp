/*
 * Lets the user change the target share of each post kind and shows which kind comes next. A click
 * on a stepper writes to the stored strategy through a static function and leaves the editor's
 * labels alone; they change when setStrategy receives the saved strategy. The next-up line
 * likewise shows what the store and the given figures say at the moment setActual is called, so it
 * has to be called again after a change.
 */
#include "strategy/MixEditor.h"

#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "strategy/StrategyLook.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {

namespace {

// Tab focus keeps the steppers reachable from the keyboard, while a mouse click doesn't take the
// focus away from where it was.
QToolButton* stepButton(const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRaise(false);
    b->setFixedSize(24, 22);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

// Starts from the stored strategy, so other changes saved in the meantime are kept and one entry
// of the mix is replaced. A step down from 3 asks for -2 and stores 0; a step up from 98 asks for
// 103 and stores 100. The other kinds aren't adjusted, so the total may leave 100. Without a
// strategy nothing happens.
void MixEditor::writeTarget(KestStore& store, PostKind kind, qint64 value)
{
    if (!store.data().strategy)
        return;
    Strategy s = *store.data().strategy;
    s.mix.insert(rawValue(kind), std::clamp<qint64>(value, 0, 100));
    s.updated = store.now();
    store.saveStrategy(s);
}

// The recommended mix depends on the goal in the stored strategy, not on the copy the editor
// holds.
void MixEditor::reset(KestStore& store)
{
    if (!store.data().strategy)
        return;
    Strategy s = *store.data().strategy;
    // Cleared first so that an entry the recommended mix doesn't contain can't survive the reset
    // and count towards the total.
    s.mix.clear();
    const auto mix = defaultMix(s.goal);
    for (auto it = mix.begin(); it != mix.end(); ++it)
        s.mix.insert(rawValue(it.key()), it.value());
    s.updated = store.now();
    store.saveStrategy(s);
}

// Builds the rows with empty values and leaves the numbers, the enabled steppers and the warning
// to setStrategy at the end, so the first display and later updates take the same path. The three
// lists grow together, one entry per kind.
MixEditor::MixEditor(KestStore& store, const Strategy& strategy, QWidget* parent)
    : QWidget(parent), m_store(store), m_strategy(strategy)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    QFont digits = Fonts::ui(13, QFont::DemiBold);
    for (PostKind k : allPostKinds()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(PlainText::newLabel(emoji(k), Fonts::ui(15), this), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(PlainText::newLabel(title(k), Fonts::ui(12.5, QFont::DemiBold), this));
        texts->addWidget(look::secondary(subtitle(k), Fonts::ui(11), this));
        row->addLayout(texts, 1);
        auto* minus = stepButton(QStringLiteral("−"), this);
        minus->setObjectName(QStringLiteral("minus_") + rawValue(k));
        auto* value = PlainText::newLabel({}, digits, this);
        value->setObjectName(QStringLiteral("target_") + rawValue(k));
        value->setFixedWidth(44);
        value->setAlignment(Qt::AlignCenter);
        auto* plus = stepButton(QStringLiteral("+"), this);
        plus->setObjectName(QStringLiteral("plus_") + rawValue(k));
        // Each step goes to the stored strategy at once; the host hands the saved one back.
        connect(minus, &QToolButton::clicked, this, [this, k] { writeTarget(m_store, k, m_strategy.target(k) - 5); });
        // The target is read from m_strategy at the time of the click, not when the button is
        // built. Until setStrategy brings the saved strategy back, a second click would therefore
        // compute the same value again.
        connect(plus, &QToolButton::clicked, this, [this, k] { writeTarget(m_store, k, m_strategy.target(k) + 5); });
        row->addWidget(minus);
        row->addWidget(value);
        row->addWidget(plus);
        v->addLayout(row);
        m_values << value;
        m_minus << minus;
        m_plus << plus;
    }
    auto* totalRow = new QHBoxLayout;
    totalRow->setSpacing(8);
    QFont caption = Fonts::style(TextStyle::caption);
    QFont bold = caption;
    bold.setWeight(QFont::Bold);
    m_total = PlainText::newLabel({}, bold, this);
    m_total->setObjectName(QStringLiteral("mixTotal"));
    m_warning = look::secondary(L(QStringLiteral("Make it add up to 100%")), caption, this);
    m_warning->setObjectName(QStringLiteral("mixWarning"));
    auto* reset = new QPushButton(L(QStringLiteral("Reset to the recommended mix")), this);
    reset->setObjectName(QStringLiteral("mixReset"));
    reset->setFont(caption);
    // The class name is needed because the local button called reset hides the method in this
    // scope.
    connect(reset, &QPushButton::clicked, this, [this] { MixEditor::reset(m_store); });
    totalRow->addWidget(m_total);
    totalRow->addWidget(m_warning);
    totalRow->addStretch(1);
    totalRow->addWidget(reset);
    v->addLayout(totalRow);
    setStrategy(strategy);
}

// Updates the copy that the steppers calculate from as well as the display. It doesn't write to
// the store, so the host can call it in response to a save without starting another one.
void MixEditor::setStrategy(const Strategy& strategy)
{
    m_strategy = strategy;
    for (PostKind k : allPostKinds()) {
        // The position in allPostKinds is also the position in the three lists, as the constructor
        // filled them in that order.
        const int i = int(allPostKinds().indexOf(k));
        const qint64 t = strategy.target(k);
        m_values[i]->setText(format(QStringLiteral("%d%%"), t));
        // A stepper is disabled at its end of the range. At 3 both still work, and minus then goes
        // to 0.
        m_minus[i]->setEnabled(t > 0);
        m_plus[i]->setEnabled(t < 100);
    }
    const qint64 total = strategy.mixTotal();
    m_total->setText(format(L(QStringLiteral("Total: %d%%")), total));
    look::setTextColor(m_total, total == 100 ? Brand::mint() : Brand::flame());
    // A total other than 100 is allowed and already stored; it turns the total to the warning
    // colour and shows the hint, but blocks nothing.
    m_warning->setVisible(total != 100);
}

// Lays out empty labels and fills them through setActual, which later updates use as well. The
// store is kept by reference and must outlive the line.
NextUpLine::NextUpLine(KestStore& store, const MixActual& actual, QWidget* parent) : QWidget(parent), m_store(store)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(16, 16);
    m_next = PlainText::newLabel({}, Fonts::ui(13, QFont::DemiBold), this);
    m_next->setObjectName(QStringLiteral("nextUp"));
    m_at = look::secondary({}, Fonts::ui(13), this);
    m_at->setObjectName(QStringLiteral("nextUpAt"));
    m_untagged = look::tertiary({}, Fonts::style(TextStyle::caption), this);
    m_untagged->setObjectName(QStringLiteral("untaggedNote"));
    h->addWidget(m_icon);
    h->addWidget(m_next);
    h->addWidget(m_at);
    h->addStretch(1);
    h->addWidget(m_untagged);
    setActual(actual);
}

// The kind and its target come from the store, the shares and counts from the argument. The caller
// should pass figures that match the store's current state, or the sentence mixes old and new.
void NextUpLine::setActual(const MixActual& actual)
{
    const PostKind k = m_store.nextKind();
    m_icon->setPixmap(Symbols::pixmap(QStringLiteral("arrow.right.circle.fill"), 16, kindColor(k)));
    m_next->setText(format(L(QStringLiteral("Next up: a %@ post.")), emoji(k) + u' ' + title(k)));
    // Without a strategy the target reads as 0, while the suggestion of a kind is still shown.
    const qint64 target = m_store.data().strategy ? m_store.data().strategy->target(k) : 0;
    m_at->setText(format(L(QStringLiteral("You're at %d%%, target %d%%.")), actual.share(k), target));
    m_at->setVisible(actual.total() >= 1);
    // The count is passed twice: once to choose between singular and plural, once to fill in the
    // number. The note is hidden at 0.
    m_untagged->setText(format(Lp(QStringLiteral("%d published post has no type yet"),
                                   QStringLiteral("%d published posts have no type yet"), actual.untagged),
                                actual.untagged));
    m_untagged->setVisible(actual.untagged >= 1);
}

} // namespace kest
