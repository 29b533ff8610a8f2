/*
 * Builds the bobbing envelope panel and the reader window it leads to. For the envelope, measure()
 * sizes the capsule from the fonts, renderPieces() draws letter and text into pixmaps, and
 * framePixmap() composes them into one picture per bob position and hover state. The shared
 * timeline calls frameAt(), which copies a finished picture, asks for a repaint or hands over the
 * whole cycle; during the hover spring the panel is painted live instead. Whatever changes the
 * text, pixel ratio, size or mode must drop the finished pictures. The reader is a plain dialog
 * that reports back through its button alone.
 */
#include "companions/NoteViews.h"

#include "companions/FloatingPanel.h"
#include "companions/MotivationNote.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/AnimationTimeline.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/OnScreen.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/SpringEasing.h"
#include "ui/Symbols.h"

#include <QDateTime>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace kest {

namespace {

constexpr int kLevel = 4;
const QString kLetter = QStringLiteral("💌");

QColor grey(qreal white, qreal alpha = 1.0)
{
    QColor c = QColor::fromRgbF(white, white, white);
    c.setAlphaF(alpha);
    return c;
}

// ---- the envelope -----------------------------------------------------------------------

constexpr double kBob = 4;           // px up and down
constexpr int kPeriodMs = 2600;      // one bob
constexpr double kRock = 4;          // degrees each way
constexpr double kHoverScale = 1.05;

} // namespace

EnvelopePanel::EnvelopePanel(std::function<void()> onClick)
    : FloatingPanel(kLevel, Focus::never)
    , m_onClick(std::move(onClick))
{
    // Comes first because m_now is empty until here, and calling an empty std::function throws.
    setClock({});
    setObjectName(QStringLiteral("EnvelopePanel"));
    setWindowTitle(L(QStringLiteral("A note for you")));
    setToolTip(L(QStringLiteral("A note for you")));
    setFixedSize(kEnvelopeWidth, kEnvelopeHeight);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    measure();
    // While the base constructor ran, the virtual shape() was still FloatingPanel's plain
    // rectangle. This call cuts the mask to the capsule, and needs the sizes measure() has just
    // set.
    updateShape();
    m_watcher = new OnScreenWatcher(this);
    connect(m_watcher, &OnScreenWatcher::onScreenChanged, this, [this](bool on) { onScreenChanged(on); });
}

EnvelopePanel::~EnvelopePanel()
{
    delete m_watcher; // see OnScreenWatcher
}

QRectF EnvelopePanel::capsule() const
{
    const QSizeF s = m_capsuleSize;
    return QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
}

QPainterPath EnvelopePanel::shape() const
{
    // The outline is kept until the panel's size changes or measure() empties it, since the mask
    // and the opaque backdrop both ask for it.
    if (m_shapeSize == size() && !m_shape.isEmpty())
        return m_shape;
    // Room for the bob (4 up and down) and the hover growth, so the mask need not move.
    const QRectF c = capsule();
    // Growing to 1.05 about the centre adds 2.5 % at each side, which the 3 % covers. A
    // kHoverScale above 1.06 would be cut by the mask of an opaque panel.
    const QRectF room = c.adjusted(-c.width() * 0.03, -c.height() * 0.03 - kBob, c.width() * 0.03,
                                   c.height() * 0.03 + kBob);
    QPainterPath p;
    p.addRoundedRect(room, room.height() / 2, room.height() / 2);
    // The flame dot sits on the capsule's rounded corner, partly outside it.
    const QRectF dot(c.right() - 13 - 1, c.top() + 2 - 5, 13, 13 + 8);
    // The painted dot is 11 px wide. This room adds 1 px at each side and 5 px above and below,
    // enough for the 4 px bob.
    p.addRoundedRect(dot, 6.5, 6.5);
    // With the default odd-even rule the overlap of dot and capsule would become a hole.
    p.setFillRule(Qt::WindingFill);
    m_shape = p.simplified();
    m_shapeSize = size();
    return m_shape;
}

void EnvelopePanel::measure()
{
    const QFontMetricsF gfm(Fonts::ui(30));
    // Rounded up, with 2 px to spare, so that the pixmap made from this size does not cut the
    // letter.
    m_glyphSize = QSizeF(std::ceil(gfm.horizontalAdvance(kLetter)) + 2, std::ceil(gfm.height()));
    const QFontMetricsF f1(Fonts::ui(12.5, QFont::Bold)), f2(Fonts::ui(10.5));
    const QString t1 = L(QStringLiteral("A note for you"));
    const QString t2 = L(QStringLiteral("Click to read"));
    m_textSize = QSizeF(std::ceil(std::max(f1.horizontalAdvance(t1), f2.horizontalAdvance(t2))) + 1,
                        std::ceil(f1.height() + 1 + f2.height()));
    // Padding 12, letter, gap 8, text, padding 12: a 40 px letter and 90 px of text make 162 px.
    // paintEnvelope() places the parts with the same 12 and 8, so change them together.
    m_capsuleSize = QSizeF(12 + m_glyphSize.width() + 8 + m_textSize.width() + 12,
                           std::max(m_glyphSize.height(), m_textSize.height()) + 18);
    // The panel's size is fixed, so shape() would not notice a new capsule size by itself;
    // emptying the path makes it build the outline again.
    m_shape = QPainterPath();
    renderPieces(devicePixelRatioF());
}

void EnvelopePanel::renderPieces(qreal dpr)
{
    // Allocated in device pixels but drawn in logical ones: at a ratio of 2, a 40 × 36 letter gets
    // 80 × 72 pixels.
    m_glyph = QPixmap((m_glyphSize * dpr).toSize());
    m_glyph.setDevicePixelRatio(dpr);
    m_glyph.fill(Qt::transparent);
    {
        QPainter gp(&m_glyph);
        gp.setFont(Fonts::ui(30));
        gp.drawText(QRectF(QPointF(0, 0), m_glyphSize), Qt::AlignCenter, kLetter);
    }
    const QFont title = Fonts::ui(12.5, QFont::Bold);
    const QFont sub = Fonts::ui(10.5);
    const QFontMetricsF f1(title), f2(sub);
    m_text = QPixmap((m_textSize * dpr).toSize());
    m_text.setDevicePixelRatio(dpr);
    m_text.fill(Qt::transparent);
    {
        QPainter tp(&m_text);
        tp.setRenderHint(QPainter::TextAntialiasing);
        tp.setFont(title);
        tp.setPen(grey(0.12));
        tp.drawText(QPointF(0, f1.ascent()), L(QStringLiteral("A note for you")));
        tp.setFont(sub);
        tp.setPen(grey(0.4));
        tp.drawText(QPointF(0, f1.height() + 1 + f2.ascent()), L(QStringLiteral("Click to read")));
    }
    // Finished frames contain the old letter and text, so they go as soon as the pieces are
    // redrawn.
    forgetFrames();
    m_framesDpr = dpr;
    m_positions = positionsFor(dpr);
}

bool EnvelopePanel::isAnimating() const { return AnimationTimeline::shared().contains(this); }

// Picks how many steps the bob is cut into, so that neighbouring steps differ by about one device
// pixel. At ratio 1 the rise is 8 px, while a 40 × 36 letter swings about 4 px at its corners: the
// larger, 8, gives 9 positions. At ratio 2 it is 17. The lower bound of 2 keeps n - 1 from being
// zero where positions are turned back into phases.
int EnvelopePanel::positionsFor(qreal dpr) const
{
    const qreal rise = 2 * kBob * dpr;
    // The rocking moves the letter's corners most: half its diagonal times the whole swing,
    // at the hover size.
    const qreal swing = 0.5 * std::hypot(m_glyphSize.width(), m_glyphSize.height()) * kHoverScale * dpr
                        * (2 * kRock * M_PI / 180.0);
    return std::clamp(int(std::ceil(std::max(rise, swing))) + 1, 2, 64);
}

// Maps a phase from -1 to 1 onto the nearest position. With 9 positions, -1 gives 0, 0 gives 4,
// 0.15 gives 4.6 and so 5, and 1 gives 8. The painting code reverses it with 2 * position / (n -
// 1) - 1, so both formulas have to change together.
int EnvelopePanel::positionAt(qreal s) const
{
    const int n = positions();
    return std::clamp(int(std::lround((s + 1) / 2 * (n - 1))), 0, n - 1);
}

void EnvelopePanel::setClock(std::function<qint64()> now)
{
    // Noted before an empty function is replaced by the timeline's clock below; afterwards the two
    // cases look alike. With a clock of its own the panel ignores the tick's time and does not
    // hand its steps to the window system.
    m_ownClock = bool(now);
    if (!now)
        now = [] { return AnimationTimeline::shared().now(); };
    m_now = std::move(now);
    // A start time taken from the previous clock means nothing on the new one, so a running spring
    // is dropped. Here -1 stands for no spring, and for a position still to be worked out.
    m_springStart = -1;
    m_position = -1;
    update();
}

double EnvelopePanel::phaseNow() const
{
    // The second modulo keeps times before zero in range: -100 becomes 2500, not -100. At 650 ms,
    // a quarter of the period, the sine is 1 and the capsule is at its highest.
    const qint64 ms = (m_now() % kPeriodMs + kPeriodMs) % kPeriodMs;
    return std::sin(2 * M_PI * ms / kPeriodMs);
}

void EnvelopePanel::onScreenChanged(bool onScreen)
{
    // Steps that play by themselves are ended on either change, before the timeline is told.
    m_kept.stop();
    if (onScreen)
        m_position = -1;
    AnimationTimeline::shared().follow(this, onScreen, [this](qint64 now) { return frameAt(m_ownClock ? m_now() : now); });
}

int EnvelopePanel::frame() { return frameAt(m_now()); }

// Advances the bob and returns how long the timeline may leave the panel alone: 0 asks for the
// next tick, played for no wake at all, any other value is a wait in milliseconds. A moving spring
// takes precedence. Otherwise a frame is shown when the position changed, and the rest of the
// cycle is handed over once that needed no repaint.
int EnvelopePanel::frameAt(qint64 now)
{
    m_kept.stop(); // woken while the steps played: drawn from here again
    if (springMoving()) {
        // The pointer moved the spring: drawn live every tick until it settles.
        m_drewLive = true;
        // The spring branch of paintEvent() draws at m_position, so the bob has to go on while the
        // scale changes.
        m_position = positionAt(phaseNow());
        update();
        return 0;
    }
    const qint64 inCycle = (now % kPeriodMs + kPeriodMs) % kPeriodMs;
    const double theta = 2 * M_PI * inCycle / kPeriodMs;
    const int at = positionAt(std::sin(theta));
    bool painting = false;
    // After the spring the position may be the same, yet the picture on screen still has an
    // unsettled scale. m_drewLive forces one more drawing for that case.
    if (at != m_position || m_drewLive) {
        const bool live = m_drewLive;
        m_position = at;
        m_drewLive = false;
        // The spring's last live picture is the toolkit's; after it, kept frames are copied.
        painting = live || !copyFrame(at);
        // update() merely queues the paint. With painting set, play() is not tried in this call,
        // and a later one hands over the steps.
        if (painting)
            update();
    }
    // This step is on screen, and the window system copies frames here: the steps to come can
    // be left to play by themselves, and nothing here wakes for them.
    if (!painting && !m_ownClock && play())
        return AnimationTimeline::played;
    // Most of the cycle the capsule moves by less than a pixel a tick: sleep until the phase
    // leaves the band of this position.
    return AnimationTimeline::msUntilStepChange(at, positions(), theta, kPeriodMs);
}

void EnvelopePanel::hideEvent(QHideEvent* e)
{
    FloatingPanel::hideEvent(e);
    // A click hides the panel while the pointer is on it. Without this reset the next show would
    // start at the hover size.
    m_hover = false;
    m_scaleFrom = m_scaleTo = 1.0;
    m_springStart = -1;
}

void EnvelopePanel::enterEvent(QEnterEvent* e)
{
    FloatingPanel::enterEvent(e);
    setHover(true);
}

void EnvelopePanel::leaveEvent(QEvent* e)
{
    FloatingPanel::leaveEvent(e);
    setHover(false);
}

void EnvelopePanel::mouseReleaseEvent(QMouseEvent* e)
{
    // A press that is dragged off the panel before the release does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onClick)
        m_onClick();
}

void EnvelopePanel::changeEvent(QEvent* e)
{
    FloatingPanel::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // The texts are drawn into the kept pictures: measured and drawn again in the new
        // language, with the capsule's size (and the shape cut to it) following them.
        setWindowTitle(L(QStringLiteral("A note for you")));
        setToolTip(L(QStringLiteral("A note for you")));
        measure();
        updateShape();
        m_position = -1;
        update();
    } else if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) {
        forgetFrames();
        update();
    }
}

// Both stores go together: m_kept is filled with images of the pictures in m_frames, so clearing
// one alone would leave outdated frames in use.
void EnvelopePanel::forgetFrames()
{
    m_kept.forget();
    m_frames.clear();
}

bool EnvelopePanel::canCopy()
{
    // Frames are drawn for one pixel ratio: on a screen of another the next paint makes them again.
    if (devicePixelRatioF() != m_framesDpr)
        return false;
    // The frames of a see-through window have alpha, the others not.
    return m_kept.available(isTranslucent() ? 1 : 0);
}

// A repaint of the whole panel by the toolkit writes it into shared memory, waits for the
// server to have read the previous one and sends it; a copy of a frame the server keeps is one
// small request.
bool EnvelopePanel::copyFrame(int position)
{
    if (!canCopy())
        return false;
    const int hovered = m_scaleTo > 1 ? 1 : 0;
    // The key packs position and hover state into one number: position 3 is 6 at rest and 7 when
    // hovered. play() and framePixmap() build it the same way.
    return m_kept.copy(
        position * 2 + hovered, [this, position] { return framePixmap(position, m_framesDpr).toImage(); }, QPoint(0, 0),
        QRegion(rect()));
}

bool EnvelopePanel::play()
{
    if (!canCopy())
        return false;
    // One cycle from phase 0, which falls on whole periods since the epoch; the frames of the
    // settled scale.
    const int hovered = m_scaleTo > 1 ? 1 : 0;
    auto cycle = AnimationTimeline::bobCycle(positions(), kPeriodMs, [this](double s) { return positionAt(s); });
    // The cycle arrives with plain positions. Each becomes a frame key here, and key / 2 below
    // recovers the position; framePixmap() adds the hover bit itself from the same m_scaleTo.
    for (auto& step : cycle)
        step.second = step.second * 2 + hovered;
    return m_kept.play(
        cycle, [this](int key) { return framePixmap(key / 2, m_framesDpr).toImage(); }, 0, kPeriodMs, QPoint(0, 0),
        QRegion(rect()));
}

void EnvelopePanel::setHover(bool on)
{
    // Repeated enter or leave events must not restart a spring that is already under way.
    if (on == m_hover)
        return;
    // Read before the target and start time change, as scale() depends on both. A pointer that
    // leaves when the capsule is at 1.03 then shrinks it from 1.03, without a jump to 1.05.
    m_scaleFrom = scale();
    m_scaleTo = on ? kHoverScale : 1.0;
    m_hover = on;
    m_springStart = m_now();
    // Rejoining wakes a timeline that sleeps until the next bob step: the spring starts now.
    if (m_watcher->isOnScreen())
        AnimationTimeline::shared().add(this, [this](qint64 now) { return frameAt(m_ownClock ? m_now() : now); });
    update();
}

bool EnvelopePanel::springMoving() const
{
    if (m_springStart < 0)
        return false;
    const qint64 elapsed = m_now() - m_springStart;
    // A clock set back gives a negative time, which counts as settled instead of keeping the panel
    // painting live.
    return elapsed >= 0 && elapsed < SpringEasing(0.3, 0.825).settleSeconds() * 1000;
}

// Once settled this is exactly m_scaleTo, the scale the finished frames are drawn at, so going
// from live painting to frames does not jump. Midway, a spring value of 0.5 from 1.0 to 1.05 gives
// 1.025.
double EnvelopePanel::scale() const
{
    if (!springMoving())
        return m_scaleTo;
    const double v = SpringEasing(0.3, 0.825).valueAt((m_now() - m_springStart) / 1000.0);
    return m_scaleFrom + (m_scaleTo - m_scaleFrom) * v;
}

void EnvelopePanel::paintEnvelope(QPainter& p, double phase, double s) const
{
    // A window without alpha shows all of its masked outline, so the room left for the bob has to
    // be filled too.
    if (!isTranslucent())
        p.fillPath(shape(), Qt::white);
    const QRectF c = capsule();
    // Moves to the bobbing centre, scales about it, then shifts the origin to the capsule's
    // top-left corner. Everything below uses coordinates local to the capsule. A phase of 1 is 4
    // px up.
    p.translate(c.center() + QPointF(0, -kBob * phase));
    p.scale(s, s);
    p.translate(-c.width() / 2, -c.height() / 2);
    const QRectF local(QPointF(0, 0), c.size());
    QPainterPath pill;
    pill.addRoundedRect(local, local.height() / 2, local.height() / 2);
    if (isTranslucent()) {
        // Black at 22 %, 3 px down, softened over 8 px.
        for (int i = 4; i >= 1; --i) {
            QPainterPath sh;
            // The layers reach 4, 3, 2 and 1 px beyond the capsule. They overlap towards the
            // inside, so the faint fills add up there and thin out at the rim, without a blur
            // filter.
            const qreal g = i * 2.0;
            const QRectF r = local.translated(0, 3).adjusted(-g / 2, -g / 2, g / 2, g / 2);
            sh.addRoundedRect(r, r.height() / 2, r.height() / 2);
            p.fillPath(sh, QColor(0, 0, 0, 14));
        }
    }
    p.fillPath(pill, Qt::white);
    // The text, drawn once into a pixmap.
    p.drawPixmap(QPointF(12 + m_glyph.width() / m_glyph.devicePixelRatio() + 8, (local.height() - m_textSize.height()) / 2),
                 m_text);
    // The rocking letter.
    const QSizeF gs = m_glyph.deviceIndependentSize();
    const QPointF gc(12 + gs.width() / 2, local.height() / 2);
    p.save();
    // Turning about the letter's own centre keeps it in place. The angle follows the same phase as
    // the bob: 4 degrees clockwise at the top, 4 the other way at the bottom.
    p.translate(gc);
    p.rotate(phase * kRock);
    p.drawPixmap(QPointF(-gs.width() / 2, -gs.height() / 2), m_glyph);
    p.restore();
    // The flame dot at the top-right corner.
    p.setPen(Qt::NoPen);
    p.setBrush(Brand::flame());
    p.drawEllipse(QRectF(local.right() - 11 - 2, local.top() + 2, 11, 11));
}

// Returns the finished picture for a position at the settled scale, drawing it on first use. The
// reference points into m_frames, which a later call may clear or extend, so use it at once or
// copy the pixmap.
const QPixmap& EnvelopePanel::framePixmap(int position, qreal dpr)
{
    const QSize px = (QSizeF(size()) * dpr).toSize();
    // Stored frames share one size, so looking at the first of them is enough.
    if (m_framesTranslucent != isTranslucent() || (!m_frames.isEmpty() && m_frames.cbegin()->size() != px)) {
        forgetFrames(); // another mode (a new window) or size
        m_framesTranslucent = isTranslucent();
    }
    const int key = position * 2 + (m_scaleTo > 1 ? 1 : 0);
    auto found = m_frames.constFind(key);
    if (found != m_frames.constEnd())
        return *found;
    const int n = positions();
    QPixmap f(px);
    f.setDevicePixelRatio(dpr);
    f.fill(Qt::transparent);
    QPainter p(&f);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Drawn at the target scale, not the momentary one: a frame made during the spring would
    // otherwise be kept at a half-grown size.
    paintEnvelope(p, n > 1 ? 2.0 * position / (n - 1) - 1 : 0, m_scaleTo);
    p.end();
    ++m_framesRendered;
    return *m_frames.insert(key, f);
}

void EnvelopePanel::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    // Must precede positions(): another pixel ratio changes the number of steps, and an old index
    // would then mean another height.
    if (dpr != m_framesDpr) {
        renderPieces(dpr); // moved to a screen of another pixel ratio
        m_position = -1;
    }
    const int n = positions();
    if (m_position < 0 || m_position >= n)
        m_position = positionAt(phaseNow());
    QPainter p(this);
    if (springMoving()) {
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintEnvelope(p, n > 1 ? 2.0 * m_position / (n - 1) - 1 : 0, scale());
        return;
    }
    // While the steps play by themselves (a grab of the panel), the step on screen is the one of now.
    p.drawPixmap(0, 0, framePixmap(isPlaying() ? positionAt(phaseNow()) : m_position, dpr));
}

namespace {

// ---- the reader -------------------------------------------------------------------------

// A soft disc: a radial gradient from the colour to nothing, pre-rendered once.
QPixmap softDisc(qreal diameter, QColor color, qreal blur)
{
    const int pad = int(std::ceil(blur));
    const int size = int(std::ceil(diameter)) + 2 * pad;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = size / 2.0;
    QRadialGradient g(QPointF(r, r), r);
    QColor edge = color;
    edge.setAlpha(0);
    // Share of the radius that keeps the full colour. For diameter 200 and blur 6 the pixmap is
    // 212 px wide, so (100 - 6) / 106 = 0.89, and the last 12 px fade out. A blur larger than the
    // disc's radius gives 0: fading from the centre.
    const qreal inner = std::max(0.0, (diameter / 2 - blur) / r);
    g.setColorAt(0, color);
    g.setColorAt(inner, color);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, size, size));
    return pm;
}

class ReaderHeader : public QWidget {
public:
    explicit ReaderHeader(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(170);
        QColor white(Qt::white);
        white.setAlphaF(0.14);
        m_white = softDisc(200, white, 6);
        QColor flame = Brand::flame();
        flame.setAlphaF(0.35);
        m_flame = softDisc(220, flame, 40);
        auto* row = new QHBoxLayout(this);
        row->setSpacing(14);
        row->addStretch();
        auto* mascot = new MascotView(Mascot::nudge, 130, true, this);
        row->addWidget(mascot, 0, Qt::AlignVCenter);
        auto* letter = new QLabel(kLetter, this);
        letter->setFont(Fonts::ui(54));
        letter->setTextFormat(Qt::PlainText);
        row->addWidget(letter, 0, Qt::AlignVCenter);
        row->addStretch();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setClipRect(rect());
        p.fillRect(rect(), Brand::gradient());
        const QPointF c = QRectF(rect()).center();
        // The offset gives the disc's centre, so half the pixmap is taken off. In a 560 × 170
        // header that is (70, 135), and the left and bottom of the disc are cut by the edge.
        p.drawPixmap(c + QPointF(-210, 50) - QPointF(m_white.width(), m_white.height()) / 2, m_white);
        p.drawPixmap(c + QPointF(220, 70) - QPointF(m_flame.width(), m_flame.height()) / 2, m_flame);
    }

private:
    QPixmap m_white;
    QPixmap m_flame;
};

// A rounded block tinted with a colour, optionally with an accent bar at its left edge.
class Block : public Card {
public:
    Block(QColor tint, bool accent, QWidget* parent)
        : Card(Card::tint(12, Colors::withAlpha(tint, 0.08)), parent), m_tint(tint), m_accent(accent)
    {
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        Card::paintEvent(e);
        if (!m_accent)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The bar stops 8 px short of the top and bottom, clear of the rounded corners: in a block
        // 100 px high it runs from 8 to 92.
        p.fillRect(QRectF(0, 8, 3, height() - 16), m_tint);
    }

private:
    QColor m_tint;
    bool m_accent;
};

// Shows one note between a fixed header and a fixed button row, with the text scrolling in the
// middle. onDone runs from the button; closing the window by its title bar leaves the note unread.
class NoteReader : public QDialog {
public:
    NoteReader(const MotivationNote& note, std::function<void()> onDone)
        : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                               | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("NoteReader"));
        // Closing destroys the dialog, so whoever holds it needs a guarded pointer, as NoteCenter
        // does.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(L(QStringLiteral("A note for you")));
        setFixedSize(560, 640);
        setModal(false);

        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        col->addWidget(new ReaderHeader(this));

        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        // The body follows the width of the view, so long lines wrap; with the horizontal bar off
        // there would be no other way to reach them.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* body = new QWidget(scroll);
        body->setObjectName(QStringLiteral("NoteBody"));
        auto* text = new QVBoxLayout(body);
        text->setContentsMargins(30, 22, 30, 22);
        text->setSpacing(14);

        auto* title = PlainText::newLabel(
            L(note.title), Fonts::ui(24, QFont::Black), {.wrap = true, .interaction = Qt::TextSelectableByMouse}, body);
        title->setObjectName(QStringLiteral("NoteTitle"));
        text->addWidget(title);
        for (const QString& para : note.paragraphs) {
            auto* l = PlainText::newLabel(
                L(para), Fonts::ui(14), {.wrap = true, .interaction = Qt::TextSelectableByMouse}, body);
            l->setObjectName(QStringLiteral("NoteParagraph"));
            text->addWidget(l);
        }

        auto* quote = new Block(Brand::blue(), true, body);
        auto* qcol = new QVBoxLayout(quote);
        qcol->setContentsMargins(14, 14, 14, 14);
        qcol->setSpacing(6);
        QFont serif = Fonts::serif(15, QFont::Medium);
        serif.setItalic(true);
        // The quotation marks stay outside L(), since the bare text is the translation key.
        auto* quoteText = PlainText::newLabel(QStringLiteral("“") + L(note.quote) + QStringLiteral("”"), serif,
            {.wrap = true, .interaction = Qt::TextSelectableByMouse}, quote);
        quoteText->setObjectName(QStringLiteral("NoteQuote"));
        qcol->addWidget(quoteText);
        if (!note.quoteAuthor.isEmpty()) {
            auto* author = PlainText::newLabel(QStringLiteral("— ") + note.quoteAuthor, Fonts::ui(12, QFont::Bold),
                {.wrap = true, .interaction = Qt::TextSelectableByMouse}, quote);
            author->setObjectName(QStringLiteral("NoteAuthor"));
            author->setForegroundRole(QPalette::PlaceholderText);
            qcol->addWidget(author);
        }
        text->addWidget(quote);

        auto* challenge = new Block(Brand::flame(), false, body);
        auto* ccol = new QVBoxLayout(challenge);
        ccol->setContentsMargins(14, 14, 14, 14);
        ccol->setSpacing(6);
        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        auto* flag = new QLabel(challenge);
        flag->setPixmap(Symbols::pixmap(QStringLiteral("flag.checkered"), 16, Brand::flame()));
        auto* headText = new QLabel(L(QStringLiteral("Your challenge")), challenge);
        headText->setFont(Fonts::style(TextStyle::headline));
        QPalette hp = headText->palette();
        hp.setColor(QPalette::WindowText, Brand::flame());
        headText->setPalette(hp);
        head->addWidget(flag);
        head->addWidget(headText);
        head->addStretch();
        ccol->addLayout(head);
        auto* challengeText = PlainText::newLabel(
            L(note.challenge), Fonts::ui(14), {.wrap = true, .interaction = Qt::TextSelectableByMouse}, challenge);
        challengeText->setObjectName(QStringLiteral("NoteChallenge"));
        ccol->addWidget(challengeText);
        text->addWidget(challenge);

        if (!note.quoteAuthor.isEmpty()) {
            auto* credit = PlainText::newLabel(
                format(L(QStringLiteral("Inspired by %@. Written in our own words.")), note.quoteAuthor), Fonts::ui(11),
                {.wrap = true, .interaction = Qt::TextSelectableByMouse}, body);
            credit->setObjectName(QStringLiteral("NoteCredit"));
            QPalette cp = credit->palette();
            cp.setColor(QPalette::WindowText, Colors::tertiary(credit));
            credit->setPalette(cp);
            text->addWidget(credit);
        }
        text->addStretch();
        scroll->setWidget(body);
        // The stretch gives the text all the height left over, so header and button remain in view
        // however long the note is.
        col->addWidget(scroll, 1);

        auto* bottom = new QHBoxLayout;
        bottom->setContentsMargins(30, 16, 30, 16);
        bottom->addStretch();
        auto* done = new ProminentButton(L(QStringLiteral("Got it, let's post more")), QString(),
                                         ProminentButton::Kind::prominent, Brand::blue(), this);
        done->setObjectName(QStringLiteral("NoteDone"));
        // Enter presses this button, and so marks the note read.
        done->setDefault(true);
        done->setAutoDefault(true);
        bottom->addWidget(done);
        col->addLayout(bottom);

        // onDone is the caller's code and might destroy the reader; the guarded pointer then skips
        // the close.
        QPointer<NoteReader> self(this);
        connect(done, &QPushButton::clicked, this, [self, onDone = std::move(onDone)] {
            if (onDone)
                onDone();
            if (self)
                self->close();
        });
    }
};

} // namespace

// The panel has no parent, so it belongs to the caller.
FloatingPanel* makeEnvelopePanel(std::function<void()> onClick) { return new EnvelopePanel(std::move(onClick)); }

QWidget* makeNoteReader(const MotivationNote& note, std::function<void()> onDone)
{
    return new NoteReader(note, std::move(onDone));
}

} // namespace kest
