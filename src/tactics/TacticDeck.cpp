/*
 * Shows the tactic catalogue as a filterable grid of painted cards and opens one tactic at a time
 * in a dialog. The deck owns the filter: a chip click sets the category, the grid rebuilds its
 * cards from the filtered list, and the chips are then re-marked to agree. Cards ignore the mouse;
 * the grid hit-tests them, drives their hover state and reports a click, which opens the detail
 * dialog just as Shuffle does with a random pick. The dialog calls the pick callback and closes
 * itself. Hover lift and the opening swing share one scheme: a plain 0-to-1 animation acts as a
 * clock, and a spring turns that time into motion.
 */
#include "tactics/TacticDeck.h"

#include "store/Loc.h"
#include "tactics/TacticPaint.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/FitRow.h"
#include "ui/Fonts.h"
#include "ui/PillButton.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/SpringEasing.h"
#include "ui/Symbols.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace kest {

using Colors::withAlpha;

namespace {

// A cell may stretch between these two widths. The minimum decides how many columns fit; the
// maximum stops a few columns from growing too wide, and the grid is centred in what is left.
constexpr int minCell = 190;
constexpr int maxCell = 240;
constexpr int gap = 14;
constexpr int padTop = 4;
// The last row's shadow needs room below it when hovered.
constexpr int padBottom = 4 + 18;

// Runs a spring from the current value to a target; the value may overshoot a little.
void springTo(QVariantAnimation* anim, const SpringEasing& spring)
{
    // The animation itself runs linearly from 0 to 1 and knows nothing of the spring. The
    // valueChanged handlers multiply that fraction by settleSeconds() to get elapsed time and ask
    // the spring for its position. Stopping first lets a running animation restart from 0 with the
    // new duration.
    anim->stop();
    anim->setDuration(int(spring.settleSeconds() * 1000));
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->start();
}

// A category chip: emoji, a space and the title in a capsule.
class Chip : public QAbstractButton {
public:
    // The chip paints itself from its checked state, and the deck alone decides which chip is
    // checked. The title must arrive already translated, since it is stored as plain button text.
    Chip(const QString& emoji, const QString& title, const QColor& color, QWidget* parent)
        : QAbstractButton(parent), m_color(color)
    {
        setText(emoji + u' ' + title);
        setFont(Fonts::ui(12, QFont::DemiBold));
        setCheckable(true);
        // Several chips may be checked for a moment after a click, because Qt toggles the clicked
        // one without clearing the others. TacticDeck::refreshChips() then restores a single
        // checked chip.
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // The size follows the text, so a longer translation widens the chip; the fixed size
        // policy keeps the row from squeezing or stretching it.
        const QFontMetrics fm(font());
        return QSize(fm.horizontalAdvance(text()) + 20 + 2, fm.height() + 10);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath path = pillPath(rect());
        // A checked chip keeps its category tint under the pointer; only an unchecked one changes
        // on hover, from 0.05 to 0.09.
        p.fillPath(path, isChecked() ? withAlpha(m_color, 0.2) : Colors::primaryAt(this, underMouse() ? 0.09 : 0.05));
        if (isChecked()) {
            p.setPen(QPen(withAlpha(m_color, 0.6), 1));
            p.drawPath(path);
        }
        p.setPen(Colors::label(this));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    void enterEvent(QEnterEvent* e) override
    {
        // The hover tint is read from underMouse() while painting, so entering and leaving must
        // each request a repaint.
        update();
        QAbstractButton::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override
    {
        update();
        QAbstractButton::leaveEvent(e);
    }

private:
    QColor m_color;
};

// The face, its clip and its shadow share this shape. TacticGrid::cardAt() builds the same
// 18-radius outline for hit-testing, so a new radius has to be changed there too.
QPainterPath cardPath(const QRectF& r)
{
    QPainterPath path;
    path.addRoundedRect(r, 18, 18);
    return path;
}

} // namespace

// --- TacticCardFront ----------------------------------------------------------------------

TacticCardFront::TacticCardFront(const Tactic& tactic, QWidget* parent)
    : QWidget(parent), m_tactic(tactic), m_anim(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("card-") + tactic.id);
    setAttribute(Qt::WA_TransparentForMouseEvents); // the grid hit-tests the rounded cards
    setToolTip({});
    // Turns the clock into a lift between m_liftFrom and the current target. With m_liftFrom 0.4
    // and the pointer gone, a spring value of 0.5 gives 0.4 + (0 - 0.4) * 0.5 = 0.2. The spring
    // parameters must equal those in setHover(): the duration comes from that spring, and a
    // different one here would be cut off early or sit still at the end.
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const SpringEasing spring(0.3, 0.7);
        const qreal to = m_hover ? 1 : 0;
        m_lift = m_liftFrom + (to - m_liftFrom) * spring.valueAt(v.toReal() * spring.settleSeconds());
        update();
    });
}

// Starts from the lift reached so far, so a pointer that leaves halfway through the rise makes the
// card sink from there without a jump. Repeating the same state is ignored and does not restart
// the spring.
void TacticCardFront::setHover(bool hover)
{
    if (hover == m_hover)
        return;
    m_hover = hover;
    m_liftFrom = m_lift;
    // A hidden card has nobody to animate for, so it takes its end state at once and shows it when
    // it next appears.
    if (!isVisible()) {
        m_anim->stop();
        m_lift = hover ? 1 : 0;
        return;
    }
    springTo(m_anim, SpringEasing(0.3, 0.7));
}

// The face holds translated text baked into pixels, so a new language or palette drops it. An
// empty pixmap makes the next paintEvent() render it again.
void TacticCardFront::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange || e->type() == QEvent::PaletteChange) {
        m_face = QPixmap();
        update();
    }
}

// Draws the whole resting card into m_face once. Hover frames then only transform this pixmap,
// with no text layout or symbol drawing per frame.
void TacticCardFront::renderFace()
{
    const QRect cr = cardRect();
    const qreal dpr = devicePixelRatioF();
    // The pixmap is allocated in device pixels and then told its ratio, so the code below works in
    // logical units: a 200-wide card at ratio 2 gets 400 pixels but is still drawn as 200 wide.
    m_face = QPixmap(cr.size() * dpr);
    m_face.setDevicePixelRatio(dpr);
    m_face.fill(Qt::transparent);
    const QColor color = TacticCategories::color(m_tactic.category);
    const QRectF r(0, 0, cr.width(), cr.height());

    QPainter p(&m_face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPainterPath path = cardPath(r);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, color);
    g.setColorAt(1, withAlpha(color, 0.75));
    p.fillPath(path, g);
    // The clip must be set before the watermark, whose square reaches 14 past the right and bottom
    // edges; without it the symbol would spill beyond the rounded corner.
    p.setClipPath(path);

    // The watermark: the symbol large and faint, pushed past the bottom-right corner.
    const qreal wm = 90;
    Symbols::paint(p, QRectF(r.right() - wm + 14, r.bottom() - wm + 14, wm, wm), m_tactic.symbol,
                   QColor(255, 255, 255, int(255 * 0.08)));

    const qreal pad = 16;
    const qreal w = r.width() - 2 * pad;
    // Top row: the category, translated and upper-cased, and its emoji.
    QFont cat = Fonts::ui(9.5, QFont::Black);
    cat.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    p.setFont(cat);
    p.setPen(QColor(255, 255, 255, int(255 * 0.85)));
    const QFontMetricsF cfm(cat);
    const QFont emojiFont = Fonts::ui(13);
    const QFontMetricsF efm(emojiFont);
    // Both fonts are centred in the height of the taller one, so the small category text and the
    // larger emoji line up. The text box is 24 narrower to keep a long category name off the
    // emoji.
    const qreal topH = qMax(cfm.height(), efm.height());
    p.drawText(QRectF(pad, pad, w - 24, topH), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               Loc::locale().toUpper(L(TacticCategories::title(m_tactic.category))));
    p.setFont(emojiFont);
    p.setPen(Qt::white);
    p.drawText(QRectF(pad, pad, w, topH), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               TacticCategories::emoji(m_tactic.category));

    // The rest sits at the bottom: symbol, name, tagline, 10 apart.
    const QFont nameFont = Fonts::ui(17, QFont::Black);
    const QFont tagFont = Fonts::ui(11.5, QFont::Medium);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString name = L(m_tactic.name);
    const QString tagline = L(m_tactic.tagline);
    // Measures the wrapped text: the width is the real limit, while 1000 is just more height than
    // the text should need. The same flags are used for drawing, so lines break where they were
    // measured.
    const QRectF nameR = QFontMetricsF(nameFont).boundingRect(QRectF(0, 0, w, 1000), flags, name);
    const QRectF tagR = QFontMetricsF(tagFont).boundingRect(QRectF(0, 0, w, 1000), flags, tagline);
    // Stacks upward from the bottom edge, so longer texts push the symbol higher and the tagline
    // stays anchored. On a card of height H with a 28-high tagline and a 20-high name, the tagline
    // starts at H - 44, the name at H - 74 and the symbol at H - 118.
    qreal y = r.bottom() - pad - tagR.height();
    p.setFont(tagFont);
    p.setPen(QColor(255, 255, 255, int(255 * 0.9)));
    p.drawText(QRectF(pad, y, w, tagR.height()), flags, tagline);
    y -= 10 + nameR.height();
    p.setFont(nameFont);
    p.setPen(Qt::white);
    p.drawText(QRectF(pad, y, w, nameR.height()), flags, name);
    y -= 10 + 34;
    Symbols::paint(p, QRectF(pad, y, 34, 34), m_tactic.symbol, Qt::white);
}

void TacticCardFront::paintEvent(QPaintEvent*)
{
    // Drawn the first time the card comes into view, again only when its size changes.
    const QRect cr = cardRect();
    if (m_face.isNull() || m_face.deviceIndependentSize().toSize() != cr.size())
        renderFace();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal lift = m_lift;
    const QPointF c = QRectF(cr).center();
    // Moves the card's centre to the origin, turns and scales there, then moves it back, so the
    // card lifts in place. A full lift is one degree anticlockwise and 3 percent larger; the
    // shadow is painted under the same transform and tilts with it.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(-1.0 * lift);
    t.scale(1 + 0.03 * lift, 1 + 0.03 * lift);
    t.translate(-c.x(), -c.y());
    p.setTransform(t);

    // A soft shadow in the card's colour, stacked from a few widening rounded rectangles.
    const QColor color = TacticCategories::color(m_tactic.category);
    // From rest to full lift the opacity goes from 0.2 to 0.45, the radius from 6 to 14 and the
    // drop from 3 to 8.
    const qreal opacity = 0.2 + 0.25 * lift;
    const qreal radius = 6 + 8 * lift;
    const qreal dy = 3 + 5 * lift;
    constexpr int layers = 6;
    // Each layer carries a sixth of the opacity. All six overlap near the card and only the widest
    // reaches the rim, which makes the soft fade. At rest the widest layer extends 6 * 0.6 = 3.6
    // beyond the card, at full lift 14 * 0.6 = 8.4.
    for (int i = layers; i >= 1; --i) {
        const qreal grow = radius * i / layers;
        p.fillPath(cardPath(QRectF(cr).translated(0, dy).adjusted(-grow * 0.6, -grow * 0.6, grow * 0.6, grow * 0.6)),
                   withAlpha(color, opacity / layers));
    }
    p.drawPixmap(cr.topLeft(), m_face);
}

// --- TacticGrid ---------------------------------------------------------------------------

TacticGrid::TacticGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tacticGrid"));
    // Hover needs move events without a button held, and the cards let the mouse through to this
    // widget.
    setMouseTracking(true);
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The height depends on how many columns fit, so the layout has to ask heightForWidth()
    // instead of relying on a fixed hint.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

TacticGrid::Columns TacticGrid::columnsFor(int width)
{
    // Adding one gap to the width makes n cells and n - 1 gaps divide evenly. A width of 700 gives
    // 714 / 204 = 3 columns of (700 - 28) / 3 = 224. A width of 393 still gives one column, capped
    // at 240. Below 190 there is one column of 190, wider than the grid.
    const int n = qMax(1, (width + gap) / (minCell + gap));
    const qreal w = qMin<qreal>(maxCell, qMax<qreal>(minCell, qreal(width - gap * (n - 1)) / n));
    return {n, w};
}

void TacticGrid::setTactics(const QList<Tactic>& tactics)
{
    // Both pointers refer to cards that are deleted next, so they are cleared first; otherwise the
    // next mouse move would call setHover() on a destroyed card. Pointers taken earlier from
    // cards() become invalid here as well.
    m_hovered = nullptr;
    m_pressed = nullptr;
    qDeleteAll(m_cards);
    m_cards.clear();
    for (const Tactic& t : tactics) {
        auto* card = new TacticCardFront(t, this);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        card->show();
        m_cards.append(card);
    }
    // The grid's own size may stay the same, in which case no resize event would position the new
    // cards. updateGeometry() then tells the layout that the needed height may have changed.
    place();
    updateGeometry();
}

int TacticGrid::heightForWidth(int w) const
{
    const int n = columnsFor(w).count;
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows. With no cards only the padding is
    // left, since the gap formula would otherwise subtract a gap for row -1. The columns come from
    // columnsFor(), as in place(), so the height matches the layout.
    const int rows = (int(m_cards.size()) + n - 1) / n;
    if (rows == 0)
        return padTop + padBottom;
    return padTop + padBottom + rows * TacticCardFront::height + (rows - 1) * gap;
}

QSize TacticGrid::sizeHint() const
{
    const int w = 3 * maxCell + 2 * gap;
    return QSize(w, heightForWidth(w));
}

QSize TacticGrid::minimumSizeHint() const { return QSize(minCell, heightForWidth(minCell)); }

void TacticGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    place();
}

void TacticGrid::place()
{
    const Columns cols = columnsFor(width());
    const qreal total = cols.count * cols.width + (cols.count - 1) * gap;
    const qreal x0 = (width() - total) / 2;
    const int m = TacticCardFront::margin;
    for (int i = 0; i < m_cards.size(); ++i) {
        const int row = i / cols.count;
        const int col = i % cols.count;
        const qreal x = x0 + col * (cols.width + gap);
        const int y = padTop + row * (TacticCardFront::height + gap);
        // Both edges are rounded, not the width, so fractional cells keep gaps of exactly 14. At a
        // grid width of 606 the cells are 192.67 wide and cover 0 to 193, 207 to 399 and 413 to
        // 606.
        const QRect cell(qRound(x), y, qRound(x + cols.width) - qRound(x), TacticCardFront::height);
        // The widget is larger than its cell by the margin on each side, giving the shadow and the
        // tilt room to paint. Neighbouring widgets can therefore overlap.
        m_cards[i]->setGeometry(cell.adjusted(-m, -m, m, m));
    }
}

TacticCardFront* TacticGrid::cardAt(const QPoint& pos) const
{
    for (TacticCardFront* c : m_cards) {
        // Tests the visible card, not its widget, so the margins, the gaps and the cut-off corners
        // count as empty space.
        const QRect r = c->cardRect().translated(c->pos());
        QPainterPath path;
        path.addRoundedRect(QRectF(r), 18, 18);
        if (path.contains(QPointF(pos)))
            return c;
    }
    return nullptr;
}

void TacticGrid::hover(TacticCardFront* card)
{
    if (card == m_hovered)
        return;
    // The old card is released before the new one is raised, so at most one card is marked as
    // hovered.
    if (m_hovered)
        m_hovered->setHover(false);
    m_hovered = card;
    if (card) {
        card->raise(); // its shadow spreads over its neighbours
        card->setHover(true);
    }
    setCursor(card ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TacticGrid::mouseMoveEvent(QMouseEvent* e) { hover(cardAt(e->position().toPoint())); }

void TacticGrid::mousePressEvent(QMouseEvent* e)
{
    // Another button clears the remembered card, so a mixed press cannot complete a click.
    m_pressed = e->button() == Qt::LeftButton ? cardAt(e->position().toPoint()) : nullptr;
}

void TacticGrid::mouseReleaseEvent(QMouseEvent* e)
{
    TacticCardFront* card = e->button() == Qt::LeftButton ? cardAt(e->position().toPoint()) : nullptr;
    // A click counts only if press and release hit the same card; dragging to another card or into
    // a gap cancels it. The pointer is reset before the signal, so a slot that rebuilds the grid
    // leaves nothing stale behind.
    if (card && card == m_pressed) {
        m_pressed = nullptr;
        Q_EMIT cardClicked(card->tactic());
    }
}

void TacticGrid::leaveEvent(QEvent* e)
{
    hover(nullptr);
    QWidget::leaveEvent(e);
}

// --- TacticDetail -------------------------------------------------------------------------

// The card drawn turned about its vertical axis while it swings in.
class TacticDetail::Flip : public QWidget {
public:
    explicit Flip(QWidget* parent) : QWidget(parent), m_anim(new QVariantAnimation(this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The filled background covers the real content beneath, so only the turning picture is
        // seen until the overlay hides itself at the end.
        setAutoFillBackground(true);
        connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            const SpringEasing spring(0.45, 0.8);
            m_progress = spring.valueAt(v.toReal() * spring.settleSeconds());
            update();
        });
        connect(m_anim, &QVariantAnimation::finished, this, [this] { hide(); });
    }
    void start(const QPixmap& card)
    {
        m_card = card;
        // Resetting before show() keeps a previous run's final, flat picture from flashing up in
        // the first frame.
        m_progress = 0;
        show();
        raise();
        springTo(m_anim, SpringEasing(0.45, 0.8));
    }
    // Holds the swing at a given point. Stopping midway does not emit finished, so the overlay
    // stays visible instead of hiding.
    void freeze(const QPixmap& card, qreal progress)
    {
        m_anim->stop();
        m_card = card;
        m_progress = progress;
        show();
        raise();
        update();
    }
    bool running() const { return m_anim->state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        // The spring may pass 1, which is no valid opacity, so it is bounded here. The angle below
        // is left unbounded and lets the card swing slightly past flat.
        p.setOpacity(qBound<qreal>(0, m_progress, 1));
        const QSizeF s = m_card.deviceIndependentSize();
        const QPointF c(s.width() / 2, s.height() / 2);
        QTransform t;
        t.translate(c.x(), c.y());
        // Progress 0 is edge-on at 90 degrees and fully transparent, 0.5 is 45 degrees at half
        // opacity, and 1 lies flat. The translations around it put the axis through the middle of
        // the picture.
        t.rotate(90.0 * (1 - m_progress), Qt::YAxis);
        t.translate(-c.x(), -c.y());
        p.setTransform(t);
        p.drawPixmap(QPointF(0, 0), m_card);
    }

private:
    QVariantAnimation* m_anim;
    QPixmap m_card;
    qreal m_progress = 0;
};

TacticDetail::TacticDetail(const Tactic& tactic, const std::optional<QUuid>& postID,
                           std::function<void(const Tactic&)> onPick, QWidget* parent)
    : QDialog(parent), m_tactic(tactic), m_onPick(std::move(onPick))
{
    setObjectName(QStringLiteral("tacticDetail"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(L(tactic.name));
    setFixedWidth(520);
    const QColor color = TacticCategories::color(tactic.category);
    const QColor secondary = Colors::secondary(this);
    const qreal dpr = devicePixelRatioF();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("detailCard"));
    outer->addWidget(m_card);
    auto* v = new QVBoxLayout(m_card);
    v->setContentsMargins(26, 26, 26, 26);
    v->setSpacing(16);

    // Header
    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    auto* tile = new QLabel(m_card);
    tile->setPixmap(TacticPaint::symbolTile(tactic.symbol, color, 56, 14, 26, dpr));
    header->addWidget(tile, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    QFont captionBold = Fonts::style(TextStyle::caption);
    captionBold.setBold(true);
    titles->addWidget(PlainText::newLabel(
        TacticCategories::emoji(tactic.category) + u' ' + L(TacticCategories::title(tactic.category)), captionBold,
        {.color = color, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_card));
    auto* name = PlainText::newLabel(L(tactic.name), Fonts::ui(24, QFont::Black),
        {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_card);
    name->setObjectName(QStringLiteral("detailName"));
    titles->addWidget(name);
    titles->addWidget(PlainText::newLabel(L(tactic.tagline), Fonts::style(TextStyle::body),
        {.color = secondary, .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_card));
    header->addLayout(titles, 1);
    v->addLayout(header);

    // When to use it
    auto* when = new QHBoxLayout;
    when->setSpacing(6);
    auto* bulb = new QLabel(m_card);
    bulb->setPixmap(Symbols::pixmap(QStringLiteral("lightbulb.fill"), 14, secondary));
    when->addWidget(bulb, 0, Qt::AlignTop);
    when->addWidget(PlainText::newLabel(L(tactic.when), Fonts::style(TextStyle::callout),
                        {.color = secondary, .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_card),
        1);
    v->addLayout(when);

    // Steps
    auto* box = new Card(Card::tint(14, withAlpha(color, 0.08)), m_card);
    auto* steps = new QVBoxLayout(box);
    steps->setContentsMargins(14, 14, 14, 14);
    steps->setSpacing(10);
    for (int i = 0; i < tactic.steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* circle = new QLabel(box);
        circle->setPixmap(TacticPaint::numberCircle(i + 1, color, 26, true, dpr));
        row->addWidget(circle, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(PlainText::newLabel(L(tactic.steps[i].title), Fonts::ui(14, QFont::Bold),
            {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, box));
        texts->addWidget(PlainText::newLabel(L(tactic.steps[i].guide), Fonts::ui(13),
            {.color = secondary, .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, box));
        row->addLayout(texts, 1);
        steps->addLayout(row);
    }
    v->addWidget(box);

    // Example
    auto* example = new QVBoxLayout;
    example->setSpacing(4);
    example->addWidget(PlainText::newLabel(L(QStringLiteral("Example")), captionBold,
        {.color = secondary, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_card));
    QFont serif = Fonts::serif(14);
    serif.setItalic(true);
    example->addWidget(PlainText::newLabel(L(tactic.example), serif,
        {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_card));
    v->addLayout(example);

    // Buttons
    auto* buttons = new QHBoxLayout;
    m_close = new QPushButton(L(QStringLiteral("Close")), m_card);
    m_close->setObjectName(QStringLiteral("closeDetail"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_close);
    buttons->addStretch(1);
    // Writing needs both a post and a callback; without either, the dialog is for reading only and
    // m_pick is not assigned here.
    if (postID && m_onPick) {
        auto* pick = new ProminentButton(L(QStringLiteral("Write with this")), QStringLiteral("pencil.and.list.clipboard"),
                                         ProminentButton::Kind::prominent, color, m_card);
        pick->setObjectName(QStringLiteral("writeWithThis"));
        pick->setDefault(true);
        connect(pick, &QPushButton::clicked, this, [this] {
            // The callback is foreign code and may destroy this dialog, so the guarded pointer is
            // checked before accept() touches it.
            QPointer<TacticDetail> self(this);
            m_onPick(m_tactic);
            if (self)
                accept();
        });
        m_pick = pick;
        buttons->addWidget(pick);
    }
    v->addLayout(buttons);

    // As tall as the wrapped texts need at this width, with no slack between the parts.
    setFixedHeight(outer->totalHeightForWidth(520));

    // Created last and kept out of the layout, so it can lie over m_card. It is a sibling of
    // m_card, not a child, so grabbing the card does not capture the overlay.
    m_flip = new Flip(this);
    m_flip->hide();
}

bool TacticDetail::isFlipping() const { return m_flip->running(); }

void TacticDetail::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Every opening swings the card in, also for the same tactic twice.
    layout()->activate();
    // The layout has to be activated before this, or the card could still have its old geometry
    // and the grabbed picture would have the wrong size.
    m_flip->setGeometry(m_card->geometry());
    m_flip->start(m_card->grab());
}

void TacticDetail::showFlipAt(qreal progress)
{
    layout()->activate();
    m_flip->setGeometry(m_card->geometry());
    m_flip->freeze(m_card->grab(), progress);
}

// --- TacticDeck ---------------------------------------------------------------------------

TacticDeck::TacticDeck(const std::optional<QUuid>& postID, bool scrolls, std::function<void(const Tactic&)> onPick,
                       QWidget* parent)
    : QWidget(parent), m_postID(postID), m_onPick(std::move(onPick))
{
    setObjectName(QStringLiteral("tacticDeck"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(14);

    // In a narrow window the chips scroll sideways; Shuffle stays in reach.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* chips = new FitRow(this);
    chips->setObjectName(QStringLiteral("chipRow"));
    chips->row()->setSpacing(8);
    // The chips are appended in a fixed order, "all" first and then TacticCategories::all().
    // refreshChips() and chip() find them by that position, so nothing may be inserted between.
    // The click handler keeps its own copy of the category, because the parameter is gone when a
    // click arrives.
    auto addChip = [&](const std::optional<TacticCategory>& c) {
        auto* chip = c ? new Chip(TacticCategories::emoji(*c), L(TacticCategories::title(*c)),
                                  TacticCategories::color(*c), this)
                       : new Chip(QStringLiteral("\U0001F0CF"), L(QStringLiteral("All")), Brand::blue(), this);
        chip->setObjectName(QStringLiteral("chip-") + (c ? TacticCategories::rawValue(*c) : QStringLiteral("all")));
        connect(chip, &QAbstractButton::clicked, this, [this, c] { setCategory(c); });
        m_chips.append(chip);
        chips->addWidget(chip);
    };
    addChip(std::nullopt);
    for (TacticCategory c : TacticCategories::all())
        addChip(c);
    chips->addStretch(1);
    // Taken after all chips are added, since the row's height comes from them.
    chips->setFixedHeight(chips->row()->sizeHint().height());
    top->addWidget(chips, 1);
    auto* shuffle = new ProminentButton(L(QStringLiteral("Shuffle")), QStringLiteral("shuffle"),
                                        ProminentButton::Kind::prominent, Brand::blue(), this);
    shuffle->setObjectName(QStringLiteral("shuffleButton"));
    shuffle->setAutoDefault(false);
    connect(shuffle, &QPushButton::clicked, this, &TacticDeck::shuffle);
    m_shuffle = shuffle;
    top->addWidget(shuffle);
    v->addLayout(top);

    m_grid = new TacticGrid;
    connect(m_grid, &TacticGrid::cardClicked, this, &TacticDeck::openTactic);
    if (scrolls) {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("deckScroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The bar always takes its space, so the grid's width, and with it the column count, does
        // not depend on whether the rows overflow.
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_grid->setAutoFillBackground(false);
        m_scroll->setWidget(m_grid);
        v->addWidget(m_scroll, 1);
    } else {
        m_grid->setParent(this);
        v->addWidget(m_grid);
    }
    refreshChips();
    m_grid->setTactics(cards());
}

// Keeps the catalogue's order; no category means every tactic.
QList<Tactic> TacticDeck::cards() const
{
    QList<Tactic> list;
    for (const Tactic& t : Tactic::all())
        if (!m_category || t.category == *m_category)
            list.append(t);
    return list;
}

void TacticDeck::setCategory(const std::optional<TacticCategory>& category)
{
    // Choosing the current category again keeps the cards and the scroll position. A real change
    // starts the new list at the top.
    if (category != m_category) {
        m_category = category;
        m_grid->setTactics(cards());
        if (m_scroll)
            m_scroll->verticalScrollBar()->setValue(0);
    }
    // Needed even when nothing changed: clicking the active chip has just unchecked it, and this
    // checks it again.
    refreshChips();
}

void TacticDeck::refreshChips()
{
    for (int i = 0; i < m_chips.size(); ++i) {
        // The first chip is "all"; compared without a temporary optional, which GCC at -O1
        // takes for uninitialised.
        m_chips[i]->setChecked(i == 0 ? !m_category
                                      : m_category && *m_category == TacticCategories::all().at(i - 1));
    }
}

QAbstractButton* TacticDeck::chip(const std::optional<TacticCategory>& category) const
{
    // Shifted by one because chip 0 is "all": the category at index 2 has chip 3.
    return m_chips.at(category ? int(TacticCategories::all().indexOf(*category)) + 1 : 0);
}

QList<TacticCardFront*> TacticDeck::cardWidgets() const { return m_grid->cards(); }

void TacticDeck::shuffle()
{
    // Picks from the filtered cards, so Shuffle respects the chosen category, and falls back to
    // the whole catalogue if the filter leaves nothing. bounded(n) yields 0 to n - 1, so each
    // index is valid for a non-empty pool.
    QList<Tactic> pool = cards();
    if (pool.isEmpty())
        pool = Tactic::all();
    // A generator set in m_random replaces the global one, which makes the draw repeatable with a
    // fixed seed.
    QRandomGenerator* random = m_random ? m_random : QRandomGenerator::global();
    openTactic(pool.at(random->bounded(int(pool.size()))));
}

void TacticDeck::openTactic(const Tactic& tactic)
{
    // The old dialog must close before m_open is set: reject() emits finished at once, and its
    // handler would otherwise clear the new tactic.
    if (m_detail)
        m_detail->reject();
    m_open = tactic;
    auto* detail = new TacticDetail(tactic, m_postID, m_onPick, this);
    detail->setAttribute(Qt::WA_DeleteOnClose);
    m_detail = detail;
    // Clears m_open only if the dialog that finished is still the current one, so an older dialog
    // cannot wipe a newer tactic. The captured pointer is just compared, not followed.
    connect(detail, &QDialog::finished, this, [this, detail] {
        if (m_detail == detail)
            m_open.reset();
    });
    // open() shows the window-modal dialog and returns without waiting, so detailOpened is sent
    // while the dialog is on screen.
    detail->open();
    Q_EMIT detailOpened(detail);
}

} // namespace kest
