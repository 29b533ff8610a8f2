/*
 * Shows at most one of two rows, the offer button or the greeting, according to what UpdateCenter
 * knows at the moment. refresh() is the one place that reads the centre and derives the state; it
 * runs at the end of the constructor, on the centre's changed signal and on a palette change.
 * Clicks on the offer and on the cross go to the centre, and the banner only alters once the
 * changed signal brings it back to refresh(). The notes sheet is parented to the window and
 * tracked by a guarded pointer, so its lifetime is separate from the banner's.
 */
#include "companions/UpdateBanner.h"

#include "companions/UpdateCenter.h"
#include "companions/WhatsNewSheet.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 9;

// The offer: white text on the brand gradient, the whole rounded rectangle clickable.
class OfferButton : public QAbstractButton {
public:
    explicit OfferButton(QWidget* parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::TabFocus);
    }
    // Both texts are kept for paintEvent() and the button's own text stays empty, which is why the
    // accessible name has to be set by hand.
    void setVersion(const QString& v)
    {
        m_title = format(L(QStringLiteral("Kestrin %@ is out")), v);
        m_caption = L(QStringLiteral("Click to update"));
        setAccessibleName(m_title);
        updateGeometry();
        update();
    }
    QString title() const { return m_title; }
    // The height is two text lines with a 1 px gap plus 9 px above and below, but at least 38 px
    // so that the 20 px icon keeps the same padding. The vertical policy is Fixed, so the layout
    // uses exactly this height; the width of 180 is only a preference.
    QSize sizeHint() const override
    {
        const int h = QFontMetrics(Fonts::ui(12, QFont::Bold)).height() + 1
            + QFontMetrics(Fonts::ui(10.5)).height() + 2 * kPadY;
        return {180, qMax(h, 20 + 2 * kPadY)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath bg;
        bg.addRoundedRect(QRectF(rect()), 12, 12);
        p.fillPath(bg, Brand::gradient());
        // A white veil over the gradient marks the pressed state (alpha 40) and the weaker hover
        // state (alpha 22).
        if (isDown() || underMouse())
            p.fillPath(bg, QColor(255, 255, 255, isDown() ? 40 : 22));
        const QRectF icon(kPadX, (height() - 20) / 2.0, 20, 20);
        Symbols::paint(p, icon, QStringLiteral("arrow.down.circle.fill"), Qt::white);
        // The icon ends at 12 + 20 = 32, so text starts at 42. A button 180 px wide leaves 180 -
        // 42 - 12 = 126 px, and longer text is elided to that.
        const qreal x = icon.right() + 10;
        const QFont tf = Fonts::ui(12, QFont::Bold);
        const QFont cf = Fonts::ui(10.5);
        const QFontMetricsF tm(tf), cm(cf);
        const qreal textH = tm.height() + 1 + cm.height();
        qreal y = (height() - textH) / 2.0;
        const qreal w = width() - x - kPadX;
        p.setPen(Qt::white);
        p.setFont(tf);
        p.drawText(QRectF(x, y, w, tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   tm.elidedText(m_title, Qt::ElideRight, w));
        y += tm.height() + 1;
        p.setFont(cf);
        // The opacity applies to all later drawing, so the title must be painted before this and
        // the caption after it.
        p.setOpacity(0.85);
        p.drawText(QRectF(x, y, w, cm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   cm.elidedText(m_caption, Qt::ElideRight, w));
    }
    // paintEvent() reads underMouse(), so entering and leaving must each ask for a repaint or the
    // hover veil would lag behind the pointer.
    void enterEvent(QEnterEvent* e) override
    {
        QAbstractButton::enterEvent(e);
        update();
    }
    void leaveEvent(QEvent* e) override
    {
        QAbstractButton::leaveEvent(e);
        update();
    }

private:
    QString m_title;
    QString m_caption;
};

} // namespace

UpdateBanner::UpdateBanner(UpdateCenter& updates, QWidget* parent) : QWidget(parent), m_updates(updates)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* offer = new OfferButton(this);
    // Held as the base type because OfferButton is local to this source. refresh() casts it back
    // without a check, so nothing but an OfferButton may be stored here.
    m_offer = offer;
    // While the offer is visible an update is known, so the centre normally opens its page instead
    // of starting a check.
    connect(m_offer, &QAbstractButton::clicked, this, [this] { m_updates.checkForUpdates(this); });
    col->addWidget(m_offer);

    m_updatedRow = new Card(Card::tint(12, Colors::withAlpha(Brand::mint(), 0.12)), this); // the greeting's mint
    m_updatedRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(m_updatedRow);
    row->setContentsMargins(kPadX, kPadY, kPadX - 4, kPadY);
    row->setSpacing(8);
    auto* seal = new QLabel(m_updatedRow);
    seal->setPixmap(Symbols::pixmap(QStringLiteral("checkmark.seal.fill"), 18, Brand::mint(), devicePixelRatioF()));
    row->addWidget(seal, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_updatedTitle = new QLabel(m_updatedRow);
    // Plain text, so a version string is shown literally and not read as markup.
    m_updatedTitle->setTextFormat(Qt::PlainText);
    m_updatedTitle->setFont(Fonts::ui(12, QFont::Bold));
    texts->addWidget(m_updatedTitle);
    m_notesButton = new QPushButton(m_updatedRow);
    m_notesButton->setFlat(true);
    m_notesButton->setCursor(Qt::PointingHandCursor);
    m_notesButton->setFont(Fonts::ui(10.5));
    m_notesButton->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; text-align: left; color: %1; }"
                                                "QPushButton:hover { text-decoration: underline; }")
                                     .arg(Brand::blue().name()));
    connect(m_notesButton, &QPushButton::clicked, this, &UpdateBanner::showNotes);
    texts->addWidget(m_notesButton, 0, Qt::AlignLeft);
    row->addLayout(texts, 1);
    m_close = new QToolButton(m_updatedRow);
    m_close->setAutoRaise(true);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setIconSize(QSize(10, 10));
    m_close->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 3px; }"));
    // The row isn't hidden here: clearing the greeting emits changed, and refresh() then hides it.
    connect(m_close, &QToolButton::clicked, this, [this] { m_updates.clearJustUpdated(); });
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    col->addWidget(m_updatedRow);

    connect(&m_updates, &UpdateCenter::changed, this, &UpdateBanner::refresh);
    // The centre may have started before this banner was built, so the first state is fetched and
    // not awaited from a signal.
    refresh();
}

WhatsNewSheet* UpdateBanner::sheet() const { return m_sheet; }

void UpdateBanner::showNotes()
{
    // A second click does nothing while a sheet is open, and without a greeting there is no
    // version to read from the optional below.
    if (m_sheet || !m_updates.justUpdated())
        return;
    const QString version = *m_updates.justUpdated();
    // Only Done retires the greeting; closing the sheet another way leaves it in place. The
    // sheet belongs to the window and may outlive this banner (a language change rebuilds it).
    UpdateCenter* updates = &m_updates;
    // Done captures the centre and not this banner, so it still works after the banner is gone;
    // the centre must outlive the sheet.
    auto* sheet = new WhatsNewSheet(version, [updates] { updates->clearJustUpdated(); }, window());
    // Deletion on close also clears m_sheet, which lets showNotes() open a new sheet next time.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    sheet->open();
}

void UpdateBanner::refresh()
{
    const auto available = m_updates.available();
    const auto updated = m_updates.justUpdated();
    // An offer outranks the greeting. With both present the greeting stays pending in the centre
    // and appears if the offer is withdrawn.
    m_state = available ? State::offer : updated ? State::updated : State::none;
    if (available)
        static_cast<OfferButton*>(m_offer)->setVersion(*available);
    // The download page opens in the browser; nothing here installs anything.
    m_offer->setToolTip(L(QStringLiteral("Opens the download page of the new version in your browser.")));
    if (updated)
        m_updatedTitle->setText(format(L(QStringLiteral("Updated to %@")), *updated));
    m_notesButton->setText(L(QStringLiteral("What's new →")));
    m_close->setIcon(Symbols::icon(QStringLiteral("xmark"), Colors::secondary(this), 10));
    m_offer->setVisible(m_state == State::offer);
    m_updatedRow->setVisible(m_state == State::updated);
    if (m_state == State::none)
        hide();
    else if (parentWidget())
        show(); // never as a window of its own
}

void UpdateBanner::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The cross is drawn in a colour taken from the palette, so its icon has to be made again when
    // the palette changes.
    if (e->type() == QEvent::PaletteChange)
        refresh();
}

} // namespace kest
