#include "companions/NoteViews.h"

#include "companions/FloatingPanel.h"
#include "companions/MotivationNote.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/ProminentButton.h"
#include "ui/SpringEasing.h"
#include "ui/Symbols.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace kest {

namespace {

constexpr int kLevel = 4;
constexpr double kPeriod = 2.6;
const QString kLetter = QStringLiteral("💌");

QColor grey(qreal white, qreal alpha = 1.0)
{
    QColor c = QColor::fromRgbF(white, white, white);
    c.setAlphaF(alpha);
    return c;
}

// ---- the envelope -----------------------------------------------------------------------

class EnvelopePanel : public FloatingPanel {
public:
    explicit EnvelopePanel(std::function<void()> onClick)
        : FloatingPanel(kLevel, Focus::never), m_onClick(std::move(onClick))
    {
        setObjectName(QStringLiteral("EnvelopePanel"));
        setWindowTitle(L(QStringLiteral("A note for you")));
        setToolTip(L(QStringLiteral("A note for you")));
        setFixedSize(kEnvelopeWidth, kEnvelopeHeight);
        setCursor(Qt::PointingHandCursor);
        setMouseTracking(true);
        prerender();
        m_timer = new QTimer(this);
        m_timer->setObjectName(QStringLiteral("EnvelopeTick"));
        m_timer->setInterval(33); // at most 30 frames a second
        connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        updateShape();
    }

    // The capsule at rest, centred in the panel.
    QRectF capsule() const
    {
        const QSizeF s = m_capsuleSize;
        return QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    }
    QPainterPath shape() const override
    {
        // Room for the bob (4 up and down) and the hover growth, so the mask need not move.
        const QRectF c = capsule();
        const QRectF room = c.adjusted(-c.width() * 0.03, -c.height() * 0.03 - 4, c.width() * 0.03,
                                       c.height() * 0.03 + 4);
        QPainterPath p;
        p.addRoundedRect(room, room.height() / 2, room.height() / 2);
        // The flame dot sits on the capsule's rounded corner, partly outside it.
        const QRectF dot(c.right() - 13 - 1, c.top() + 2 - 5, 13, 13 + 8);
        p.addRoundedRect(dot, 6.5, 6.5);
        p.setFillRule(Qt::WindingFill);
        return p.simplified();
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        FloatingPanel::showEvent(e);
        m_timer->start();
    }
    void hideEvent(QHideEvent* e) override
    {
        FloatingPanel::hideEvent(e);
        m_timer->stop();
        m_hover = false;
        m_scaleFrom = m_scaleTo = 1.0;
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
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onClick)
            m_onClick();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (!isTranslucent())
            p.fillPath(shape(), Qt::white);
        const double t = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        const double phase = std::sin(2 * M_PI * std::fmod(t, kPeriod) / kPeriod);
        const QRectF c = capsule();
        p.translate(c.center() + QPointF(0, -4 * phase));
        const double s = scale();
        p.scale(s, s);
        p.translate(-c.width() / 2, -c.height() / 2);
        const QRectF local(QPointF(0, 0), c.size());
        QPainterPath pill;
        pill.addRoundedRect(local, local.height() / 2, local.height() / 2);
        if (isTranslucent()) {
            // Black at 22 %, 3 px down, softened over 8 px.
            for (int i = 4; i >= 1; --i) {
                QPainterPath sh;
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
        p.translate(gc);
        p.rotate(phase * 4);
        p.drawPixmap(QPointF(-gs.width() / 2, -gs.height() / 2), m_glyph);
        p.restore();
        // The flame dot at the top-right corner.
        p.setPen(Qt::NoPen);
        p.setBrush(Brand::flame());
        p.drawEllipse(QRectF(local.right() - 11 - 2, local.top() + 2, 11, 11));
    }

private:
    void prerender()
    {
        const qreal dpr = devicePixelRatioF();
        QFont glyphFont = Fonts::ui(30);
        const QFontMetricsF gfm(glyphFont);
        const QSizeF gsize(std::ceil(gfm.horizontalAdvance(kLetter)) + 2, std::ceil(gfm.height()));
        m_glyph = QPixmap((gsize * dpr).toSize());
        m_glyph.setDevicePixelRatio(dpr);
        m_glyph.fill(Qt::transparent);
        {
            QPainter gp(&m_glyph);
            gp.setFont(glyphFont);
            gp.drawText(QRectF(QPointF(0, 0), gsize), Qt::AlignCenter, kLetter);
        }
        QFont title = Fonts::ui(12.5, QFont::Bold);
        QFont sub = Fonts::ui(10.5);
        const QString t1 = L(QStringLiteral("A note for you"));
        const QString t2 = L(QStringLiteral("Click to read"));
        const QFontMetricsF f1(title), f2(sub);
        m_textSize = QSizeF(std::ceil(std::max(f1.horizontalAdvance(t1), f2.horizontalAdvance(t2))) + 1,
                            std::ceil(f1.height() + 1 + f2.height()));
        m_text = QPixmap((m_textSize * dpr).toSize());
        m_text.setDevicePixelRatio(dpr);
        m_text.fill(Qt::transparent);
        {
            QPainter tp(&m_text);
            tp.setRenderHint(QPainter::TextAntialiasing);
            tp.setFont(title);
            tp.setPen(grey(0.12));
            tp.drawText(QPointF(0, f1.ascent()), t1);
            tp.setFont(sub);
            tp.setPen(grey(0.4));
            tp.drawText(QPointF(0, f1.height() + 1 + f2.ascent()), t2);
        }
        m_capsuleSize = QSizeF(12 + gsize.width() + 8 + m_textSize.width() + 12,
                               std::max(gsize.height(), m_textSize.height()) + 18);
    }
    void setHover(bool on)
    {
        if (on == m_hover)
            return;
        m_scaleFrom = scale();
        m_scaleTo = on ? 1.05 : 1.0;
        m_hover = on;
        m_spring.start();
    }
    double scale() const
    {
        if (!m_spring.isValid())
            return m_scaleTo;
        const double v = SpringEasing(0.3, 0.825).valueAt(m_spring.elapsed() / 1000.0);
        return m_scaleFrom + (m_scaleTo - m_scaleFrom) * v;
    }

    std::function<void()> m_onClick;
    QTimer* m_timer = nullptr;
    QPixmap m_glyph;
    QPixmap m_text;
    QSizeF m_textSize;
    QSizeF m_capsuleSize;
    bool m_hover = false;
    double m_scaleFrom = 1.0;
    double m_scaleTo = 1.0;
    QElapsedTimer m_spring;
};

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
        p.drawPixmap(c + QPointF(-210, 50) - QPointF(m_white.width(), m_white.height()) / 2, m_white);
        p.drawPixmap(c + QPointF(220, 70) - QPointF(m_flame.width(), m_flame.height()) / 2, m_flame);
    }

private:
    QPixmap m_white;
    QPixmap m_flame;
};

// A rounded block tinted with a colour, optionally with an accent bar at its left edge.
class Block : public QWidget {
public:
    Block(QColor tint, bool accent, QWidget* parent) : QWidget(parent), m_tint(tint), m_accent(accent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        QColor fill = m_tint;
        fill.setAlphaF(0.08);
        p.fillPath(path, fill);
        if (m_accent)
            p.fillRect(QRectF(0, 8, 3, height() - 16), m_tint);
    }

private:
    QColor m_tint;
    bool m_accent;
};

QLabel* wrapped(const QString& text, const QFont& font, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(font);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

class NoteReader : public QDialog {
public:
    NoteReader(const MotivationNote& note, std::function<void()> onDone)
        : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                               | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("NoteReader"));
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
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* body = new QWidget(scroll);
        body->setObjectName(QStringLiteral("NoteBody"));
        auto* text = new QVBoxLayout(body);
        text->setContentsMargins(30, 22, 30, 22);
        text->setSpacing(14);

        auto* title = wrapped(L(note.title), Fonts::ui(24, QFont::Black), body);
        title->setObjectName(QStringLiteral("NoteTitle"));
        text->addWidget(title);
        for (const QString& para : note.paragraphs) {
            auto* l = wrapped(L(para), Fonts::ui(14), body);
            l->setObjectName(QStringLiteral("NoteParagraph"));
            text->addWidget(l);
        }

        auto* quote = new Block(Brand::blue(), true, body);
        auto* qcol = new QVBoxLayout(quote);
        qcol->setContentsMargins(14, 14, 14, 14);
        qcol->setSpacing(6);
        QFont serif = Fonts::serif(15, QFont::Medium);
        serif.setItalic(true);
        auto* quoteText = wrapped(QStringLiteral("“") + L(note.quote) + QStringLiteral("”"), serif, quote);
        quoteText->setObjectName(QStringLiteral("NoteQuote"));
        qcol->addWidget(quoteText);
        if (!note.quoteAuthor.isEmpty()) {
            auto* author = wrapped(QStringLiteral("— ") + note.quoteAuthor, Fonts::ui(12, QFont::Bold), quote);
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
        auto* challengeText = wrapped(L(note.challenge), Fonts::ui(14), challenge);
        challengeText->setObjectName(QStringLiteral("NoteChallenge"));
        ccol->addWidget(challengeText);
        text->addWidget(challenge);

        if (!note.quoteAuthor.isEmpty()) {
            auto* credit = wrapped(format(L(QStringLiteral("Inspired by %@. Written in our own words.")), note.quoteAuthor),
                                   Fonts::ui(11), body);
            credit->setObjectName(QStringLiteral("NoteCredit"));
            QPalette cp = credit->palette();
            cp.setColor(QPalette::WindowText, Colors::tertiary(credit));
            credit->setPalette(cp);
            text->addWidget(credit);
        }
        text->addStretch();
        scroll->setWidget(body);
        col->addWidget(scroll, 1);

        auto* bottom = new QHBoxLayout;
        bottom->setContentsMargins(30, 16, 30, 16);
        bottom->addStretch();
        auto* done = new ProminentButton(L(QStringLiteral("Got it, let's post more")), QString(),
                                         ProminentButton::Kind::prominent, Brand::blue(), this);
        done->setObjectName(QStringLiteral("NoteDone"));
        done->setDefault(true);
        done->setAutoDefault(true);
        bottom->addWidget(done);
        col->addLayout(bottom);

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

FloatingPanel* makeEnvelopePanel(std::function<void()> onClick) { return new EnvelopePanel(std::move(onClick)); }

QWidget* makeNoteReader(const MotivationNote& note, std::function<void()> onDone)
{
    return new NoteReader(note, std::move(onDone));
}

} // namespace kest
