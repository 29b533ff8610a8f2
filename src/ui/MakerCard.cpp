/*
 * Builds a card that names the maker and leads to the profile page, in one of two layouts chosen
 * at construction. The compact card is itself the control: it takes focus by Tab, and its mouse
 * and key handlers call open(). The full card leaves that to its button, whose click is connected
 * to the same open(). Hover is tracked in both layouts, but only the compact one paints it.
 */
#include "ui/MakerCard.h"

#include "ui/OpenLink.h"

#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"
#include "ui/MakerPhoto.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {

MakerCard::MakerCard(bool compact, qreal photoSize, QWidget* parent) : QFrame(parent), m_compact(compact)
{
    const QString name = Maker::displayName();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (compact) {
        row->setSpacing(8);
        // The compact photo is always 26 wide; photoSize counts only in the full layout.
        row->addWidget(new MakerPhoto(26, this));
        auto* stack = new QVBoxLayout;
        stack->setSpacing(0);
        auto* made = new QLabel(format(L(QStringLiteral("Made by %@")), name), this);
        made->setFont(Fonts::ui(11, QFont::DemiBold));
        auto* follow = new QLabel(L(QStringLiteral("Follow for new versions →")), this);
        follow->setFont(Fonts::ui(10.5));
        QPalette pal = follow->palette();
        pal.setColor(QPalette::WindowText, Brand::blue());
        follow->setPalette(pal);
        // A longer translation or name takes a second line rather than losing its end; the
        // texts keep to the left, with what they leave free as the flexible space.
        for (QLabel* l : {made, follow}) {
            l->setWordWrap(true);
            stack->addWidget(l);
        }
        row->addLayout(stack, 1);
        setToolTip(format(L(QStringLiteral("Follow %@ on LinkedIn")), name));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // A frame has no text of its own for a screen reader to announce, so it borrows the
        // label's.
        setAccessibleName(made->text());
    } else {
        row->setSpacing(14);
        row->addWidget(new MakerPhoto(photoSize, this), 0, Qt::AlignVCenter);
        auto* stack = new QVBoxLayout;
        stack->setSpacing(3);
        auto* made = new QLabel(format(L(QStringLiteral("Made by %@")), name), this);
        made->setFont(Fonts::ui(14, QFont::DemiBold));
        auto* blurb = new QLabel(
            L(QStringLiteral("Want to know when a new version is out? Follow me on LinkedIn. I announce every update there.")),
            this);
        blurb->setFont(Fonts::ui(12));
        blurb->setWordWrap(true);
        QPalette pal = blurb->palette();
        pal.setColor(QPalette::WindowText, Colors::secondary(this));
        blurb->setPalette(pal);
        stack->addWidget(made);
        stack->addWidget(blurb);
        row->addLayout(stack, 1);
        auto* button = new QPushButton(L(QStringLiteral("Follow on LinkedIn")), this);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                                             " padding: 5px 12px; font-weight: 600; }"
                                             "QPushButton:hover { background: %2; }")
                                  .arg(Brand::blue().name(), Brand::blue().darker(112).name()));
        connect(button, &QPushButton::clicked, this, &MakerCard::open);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    // The card invites the user to follow the maker; a build that names no profile page has
    // nowhere to lead, so it shows no card.
    if (Maker::linkedIn().isEmpty())
        setVisible(false);
}

void MakerCard::open()
{
    // Directly connected slots run before the link opens, so they must not delete the card: the
    // next line still uses it.
    Q_EMIT profileRequested();
    openLink(Maker::linkedIn(), this);
}

void MakerCard::mouseReleaseEvent(QMouseEvent* e)
{
    // The release still arrives when the pointer was dragged off the card after the press; the
    // rect() test turns that into a cancel.
    if (m_compact && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        open();
    QFrame::mouseReleaseEvent(e);
}

void MakerCard::keyPressEvent(QKeyEvent* e)
{
    if (m_compact && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Returning without the base call leaves the event accepted. The base would ignore it and
        // pass it to the parent, where Return could trigger something else as well.
        open();
        return;
    }
    QFrame::keyPressEvent(e);
}

void MakerCard::enterEvent(QEnterEvent* e)
{
    m_hover = true;
    update();
    QFrame::enterEvent(e);
}

void MakerCard::leaveEvent(QEvent* e)
{
    m_hover = false;
    update();
    QFrame::leaveEvent(e);
}

void MakerCard::paintEvent(QPaintEvent* e)
{
    // Focus needs no update() of its own, unlike hover: QWidget repaints a focusable widget when
    // focus comes or goes.
    if (m_compact && (m_hover || hasFocus())) {
        // The painter lives only in this block, so it has ended before QFrame::paintEvent() paints
        // on the same widget. Child widgets are painted after their parent, which puts the photo
        // and texts above this tint.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        p.fillPath(path, Colors::primaryAt(this, 0.05));
    }
    QFrame::paintEvent(e);
}

} // namespace kest
