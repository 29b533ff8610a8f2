/*
 * Draws the bubble's panel and turns pointer input into calls on the controller. The panel keeps
 * no content of its own: a controller signal leads to refresh(), which pulls the message, mood and
 * snooze count and lays the parts out again. Presses on the text and the mascot are caught in an
 * event filter and become open() or drag calls, while hovering fades the snooze pill. shape() is
 * computed from the parts' current geometry, so updateShape() has to follow a layout or a change
 * in the pill's visibility.
 */
#include "companions/BubbleView.h"

#include "companions/BubbleController.h"
#include "companions/FloatingPanel.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/Symbols.h"

#include <QCursor>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

namespace kest {

namespace {

constexpr int kLevel = 4;
constexpr int kMargin = 8;
// At most 190 wide, and never wider than the panel leaves beside the tail's 50 px.
constexpr int kTextWidth = std::min(190, 270 - 2 * 8 - 50 - 24);
constexpr int kTail = 8;
constexpr qreal kRadius = 14;
constexpr int kDragDistance = 3;

// The speech bubble: plain text on a white rounded shape with a tail pointing down-right.
class SpeechBubble : public QWidget {
public:
    explicit SpeechBubble(bool shadow, QWidget* parent) : QWidget(parent), m_shadow(shadow)
    {
        setObjectName(QStringLiteral("BubbleSpeech"));
        m_font = Fonts::ui(13, QFont::DemiBold);
        setCursor(Qt::PointingHandCursor);
    }
    // Resizes the bubble to the new text but doesn't move it. On the panel the right edge is the
    // fixed one, so the bubble must be placed again afterwards, as refresh() does through
    // relayout().
    void setText(const QString& text)
    {
        m_text = text;
        resize(sizeHint());
        update();
    }
    QString text() const { return m_text; }
    void setShadow(bool on) { m_shadow = on; }

    // The wrap width comes to 180: the 270 px panel less 16 of margins, 50 beside the tail and 24
    // of padding is below the cap of 190. The 10000 px height keeps the measurement from being
    // limited by height, and short text gives a narrower bubble.
    QRect textRect() const
    {
        const QFontMetrics fm(m_font);
        const QRect r = fm.boundingRect(QRect(0, 0, kTextWidth, 10000), Qt::TextWordWrap | Qt::AlignLeft, m_text);
        return QRect(12, 9, std::min(kTextWidth, r.width()), r.height());
    }
    QSize sizeHint() const override
    {
        const QRect t = textRect();
        // The padding is 12 px left and right and 9 px above and below, matching the (12, 9)
        // corner in textRect(); the tail adds 8 more. Text of 100 × 32 gives 124 × 58.
        return QSize(t.width() + 24, t.height() + 18 + kTail);
    }
    // The outline in this widget's coordinates: a rounded rectangle and the tail.
    QPainterPath outline() const
    {
        const QRectF r(0, 0, width(), height() - kTail);
        QPainterPath p;
        p.addRoundedRect(r, kRadius, kRadius);
        // The tail's base lies 1 px inside the body, so the two overlap and the union is one
        // outline without a seam.
        QPainterPath tail;
        tail.moveTo(r.right() - 34, r.bottom() - 1);
        tail.lineTo(r.right() - 14, r.bottom() + 9);
        tail.lineTo(r.right() - 20, r.bottom() - 1);
        tail.closeSubpath();
        return p.united(tail);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath path = outline();
        if (m_shadow) {
            // Black at 18 %, 2 px down, softened by a few widening outlines.
            for (int i = 3; i >= 1; --i) {
                // The widths run 6, 4, 2: the outermost rim gets one pass of alpha 14 and the
                // middle gets three, which makes the shadow fall off outwards.
                QPainterPathStroker st;
                st.setWidth(i * 2.0);
                st.setJoinStyle(Qt::RoundJoin);
                const QPainterPath s = path.translated(0, 2).united(st.createStroke(path.translated(0, 2)));
                p.fillPath(s, QColor(0, 0, 0, 14));
            }
        }
        p.fillPath(path, Qt::white);
        p.setFont(m_font);
        p.setPen(QColor::fromRgbF(0.12, 0.12, 0.12));
        p.drawText(textRect(), Qt::TextWordWrap | Qt::AlignLeft, m_text);
    }

private:
    QString m_text;
    QFont m_font;
    bool m_shadow;
};

// The snooze pill: white text and the moon on a black capsule at 70 %.
class SnoozePill : public QAbstractButton {
public:
    explicit SnoozePill(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("BubbleSnoozePill"));
        setFont(Fonts::ui(10.5, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setIcon(Symbols::icon(QStringLiteral("moon.zzz.fill"), Qt::white, 12));
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        // From left to right: 8 px padding, the 12 px moon, a 4 px gap, the text, 8 px padding.
        // paintEvent() repeats these figures, with the text starting at 24, so both must change
        // together.
        return QSize(8 + 12 + 4 + fm.horizontalAdvance(text()) + 8, std::max(12, fm.height()) + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(isEnabled() ? 1.0 : 0.6);
        QPainterPath capsule;
        const QRectF r(rect());
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p.fillPath(capsule, QColor(0, 0, 0, 178));
        const QRectF iconRect(8, (height() - 12) / 2.0, 12, 12);
        Symbols::paint(p, iconRect, QStringLiteral("moon.zzz.fill"), Qt::white);
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(QRectF(8 + 12 + 4, 0, width() - 24 - 8, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

// The widgets and the animation are children of the panel and are destroyed with it; the
// controller is merely referenced.
class BubblePanel : public FloatingPanel {
public:
    explicit BubblePanel(BubbleController& c) : FloatingPanel(kLevel, Focus::never), m_c(c)
    {
        setObjectName(QStringLiteral("BubblePanel"));
        setWindowTitle(QStringLiteral("Kestrin"));
        setFixedSize(BubbleController::kWidth, BubbleController::kHeight);

        m_speech = new SpeechBubble(isTranslucent(), this);
        // Qt delivers mouse events to the child under the pointer, not to the panel, so the text
        // and the mascot both route theirs through eventFilter().
        m_speech->installEventFilter(this);

        m_mascot = new MascotView(c.mood(), 130, true, this);
        m_mascot->setObjectName(QStringLiteral("BubbleMascot"));
        m_mascot->setToolTip(L(QStringLiteral("Open Kestrin")));
        m_mascot->setCursor(Qt::PointingHandCursor);
        m_mascot->installEventFilter(this);
        m_mascot->setBareBehind(isTranslucent());

        m_pill = new SnoozePill(this);
        m_pill->hide();
        // The pill fades in and out with the pointer; the effect exists only while it fades.
        m_pillFade = new QVariantAnimation(this);
        m_pillFade->setDuration(150);
        m_pillFade->setEasingCurve(QEasingCurve::OutCubic);
        QObject::connect(m_pillFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            // The effect is looked up on each tick instead of being captured, because
            // setGraphicsEffect(nullptr) deletes it.
            if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(m_pill->graphicsEffect()))
                e->setOpacity(v.toReal());
        });
        QObject::connect(m_pillFade, &QVariantAnimation::finished, this, [this] {
            // Runs when a fade reaches its end; a stop() midway doesn't emit finished. m_hover
            // tells which way the fade went: after a fade-out the pill is really hidden, not just
            // transparent, so shape() leaves it out.
            m_pill->setGraphicsEffect(nullptr);
            if (!m_hover)
                m_pill->hide();
            updateShape();
        });
        QObject::connect(m_pill, &QAbstractButton::clicked, this, [this] { m_c.snooze(); });

        QObject::connect(&c, &BubbleController::contentChanged, this, [this] { refresh(); });
        QObject::connect(&c, &BubbleController::snoozesLeftChanged, this, [this] { refresh(); });
        // The signals connected above report later changes, so the first content has to be fetched
        // here.
        refresh();
    }

    QPainterPath shape() const override
    {
        QPainterPath p;
        // A request that comes before the children exist gets an empty path.
        if (!m_speech)
            return p;
        p.addPath(m_speech->outline().translated(m_speech->pos()));
        if (isTranslucent()) {
            p.addRect(QRectF(m_mascot->geometry()));
        } else {
            // Without a compositor the mascot sits on a rounded tile of the window colour.
            p.addRoundedRect(QRectF(m_mascot->geometry()).adjusted(-4, -4, 4, 4), 18, 18);
        }
        if (m_pill->isVisible())
            p.addRoundedRect(QRectF(m_pill->geometry()), 10, 10);
        p.setFillRule(Qt::WindingFill); // where the parts overlap is inside, not a hole
        return p.simplified();
    }

protected:
    void translucencyChanged() override
    {
        m_speech->setShadow(isTranslucent());
        m_speech->update();
        m_mascot->setBareBehind(isTranslucent());
    }
    void paintEvent(QPaintEvent*) override
    {
        if (isTranslucent())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    void enterEvent(QEnterEvent* e) override
    {
        FloatingPanel::enterEvent(e);
        setHover(true);
    }
    void leaveEvent(QEvent* e) override
    {
        FloatingPanel::leaveEvent(e);
        setHover(false);
    }
    void hideEvent(QHideEvent* e) override
    {
        FloatingPanel::hideEvent(e);
        // A panel that hides under the pointer may get no leave event. Clearing the hover here
        // keeps the pill from still being there at the next show.
        setHover(false);
    }
    // Returning true swallows the event, false passes it on to the child. The mascot alone can be
    // dragged, so a release on the text opens however far the pointer moved. A double-click opens
    // once: its second press arrives as MouseButtonDblClick and leaves m_pressed false, so the
    // second release is ignored.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_mascot && o != m_speech)
            return FloatingPanel::eventFilter(o, e);
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton)
                return false;
            m_pressGlobal = me->globalPosition().toPoint();
            m_pressed = true;
            m_dragging = false;
            return true;
        }
        case QEvent::MouseMove: {
            if (!m_pressed || o != m_mascot)
                return false;
            const QPoint now = QCursor::pos();
            // Small jitter stays a click. After a press at (100, 100), a move to (102, 100) counts
            // 2 and is ignored; (102, 101) counts 3 and starts the drag.
            if (!m_dragging && (now - m_pressGlobal).manhattanLength() >= kDragDistance) {
                m_dragging = true;
                // The press point goes first and the current position right after it, so the
                // controller learns where the drag began and not just where the threshold was
                // crossed.
                m_c.dragMoved(m_pressGlobal);
            }
            if (m_dragging)
                m_c.dragMoved(now);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!m_pressed)
                return false;
            m_pressed = false;
            if (m_dragging) {
                m_dragging = false;
                m_c.dragEnded();
            } else {
                m_c.open();
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Fades from whatever opacity the pill has now, so turning round midway doesn't jump: if the
    // pointer returns when the pill has dropped to 0.4, it goes from 0.4 back to 1.0. A call that
    // doesn't change the state leaves a running fade alone.
    void setHover(bool on)
    {
        if (m_hover == on)
            return;
        m_hover = on;
        m_pillFade->stop();
        if (!isVisible() || !isTranslucent()) {
            // Nothing to fade (hidden), or no compositor to fade with.
            m_pill->setGraphicsEffect(nullptr);
            m_pill->setVisible(on);
            updateShape();
            return;
        }
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_pill->graphicsEffect());
        // An interrupted fade has left its effect behind to read from; without an effect the pill
        // is either fully shown or hidden.
        const qreal from = effect ? effect->opacity() : (m_pill->isVisible() ? 1.0 : 0.0);
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_pill);
            m_pill->setGraphicsEffect(effect);
        }
        effect->setOpacity(from);
        // The pill must be visible for a fade-in to be seen, and it counts in shape() from the
        // first frame. On a fade-out it is already visible and this changes nothing.
        m_pill->show();
        updateShape();
        m_pillFade->setStartValue(from);
        m_pillFade->setEndValue(on ? 1.0 : 0.0);
        m_pillFade->start();
    }
    void refresh()
    {
        m_speech->setShadow(isTranslucent());
        m_speech->setText(m_c.message());
        m_mascot->setMood(m_c.mood());
        const int left = m_c.snoozesLeft();
        m_pill->setText(left < 1 ? L(QStringLiteral("No snoozes left"))
                                 : format(L(QStringLiteral("30 min (%d left)")), left));
        m_pill->setEnabled(left > 0);
        // Has to come after setText(), because the size hint measures the text.
        m_pill->resize(m_pill->sizeHint());
        relayout();
    }
    void relayout()
    {
        const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
        const QSize ms = m_mascot->size();
        // QRect::right() and bottom() name the last pixel inside, hence the + 1. In the 270 × 220
        // panel the mascot ends at x 262 and y 212, 8 px from both edges.
        m_mascot->move(inner.right() + 1 - ms.width(), inner.bottom() + 1 - ms.height());
        const QSize ss = m_speech->sizeHint();
        m_speech->resize(ss);
        // The right edge stays at 262 - 50 = 212 and the bubble grows to the left and upwards. The
        // widest one, 180 + 24 = 204, starts at x 8, exactly on the margin.
        m_speech->move(inner.right() + 1 - 50 - ss.width(), m_mascot->y() - ss.height());
        m_pill->move(m_mascot->pos() + QPoint(-40, -2));
        m_pill->raise();
        updateShape();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        FloatingPanel::resizeEvent(e);
        if (m_speech)
            relayout();
    }

    // The controller must outlive the panel: refresh(), the gestures and the pill all call through
    // this reference.
    BubbleController& m_c;
    SpeechBubble* m_speech = nullptr;
    MascotView* m_mascot = nullptr;
    SnoozePill* m_pill = nullptr;
    QVariantAnimation* m_pillFade = nullptr;
    bool m_hover = false;
    bool m_pressed = false;
    bool m_dragging = false;
    // Kept in global coordinates, so it stays valid while the panel itself moves during a drag.
    QPoint m_pressGlobal;
};

} // namespace

FloatingPanel* makeBubblePanel(BubbleController& controller) { return new BubblePanel(controller); }

} // namespace kest
