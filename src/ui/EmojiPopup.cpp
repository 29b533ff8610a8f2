/*
 * Shows a popup grid of emoji buttons and reports the clicked one through picked, closing right
 * after. The constructor makes a button for each entry of emojis(), and popUpAt then sizes the
 * finished popup, keeps it on the screen holding the requested point and shows it. Because closing
 * also deletes the popup, each instance serves one showing.
 */
#include "ui/EmojiPopup.h"

#include "ui/Emoji.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace kest {

const QStringList& EmojiPopup::emojis()
{
    // The ones LinkedIn writers reach for most: pointers, reactions, work, celebration.
    static const QStringList list{
        QStringLiteral("👉"), QStringLiteral("👇"), QStringLiteral("✅"), QStringLiteral("❌"), QStringLiteral("💡"),
        QStringLiteral("🔥"), QStringLiteral("🚀"), QStringLiteral("🎯"), QStringLiteral("📈"), QStringLiteral("📌"),
        QStringLiteral("✨"), QStringLiteral("🙌"), QStringLiteral("👏"), QStringLiteral("🙏"), QStringLiteral("💪"),
        QStringLiteral("🤝"), QStringLiteral("❤️"), QStringLiteral("😊"), QStringLiteral("😅"), QStringLiteral("🤔"),
        QStringLiteral("😂"), QStringLiteral("😍"), QStringLiteral("🥳"), QStringLiteral("🎉"), QStringLiteral("💬"),
        QStringLiteral("📣"), QStringLiteral("🧠"), QStringLiteral("⚡"), QStringLiteral("⭐"), QStringLiteral("🏆"),
        QStringLiteral("📊"), QStringLiteral("📝"), QStringLiteral("💼"), QStringLiteral("⏰"), QStringLiteral("🗓️"),
        QStringLiteral("🔑"), QStringLiteral("👀"), QStringLiteral("➡️"), QStringLiteral("⬇️"), QStringLiteral("1️⃣"),
        QStringLiteral("2️⃣"), QStringLiteral("3️⃣"),
    };
    return list;
}

EmojiPopup::EmojiPopup(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    // Closing by a pick or by a click elsewhere destroys the object, so a pointer kept by the
    // caller is dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(2);
    QFont base;
    base.setPixelSize(20);
    const QFont f = Emoji::font(base);
    const int columns = 7;
    for (int i = 0; i < emojis().size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(emojis().at(i));
        b->setFont(f);
        b->setAutoRaise(true);
        b->setFixedSize(34, 34);
        // The lambda keeps its own copy of the emoji. The signal goes out before close(), while
        // the popup is still open.
        connect(b, &QToolButton::clicked, this, [this, e = emojis().at(i)] {
            Q_EMIT picked(e);
            close();
        });
        // Row by row, seven to a row: index 9 lands in row 1, column 2.
        grid->addWidget(b, i / columns, i % columns);
    }
}

void EmojiPopup::popUpAt(const QPoint& globalPos)
{
    // Before the first show the widget has no real size yet, and the clamping below reads width()
    // and height().
    adjustSize();
    QPoint pos = globalPos;
    if (const QScreen* s = QGuiApplication::screenAt(globalPos)) {
        const QRect avail = s->availableGeometry();
        // With avail.right() at 1919 and a popup 260 wide, a requested x of 1800 becomes 1659.
        pos.setX(qBound(avail.left(), pos.x(), avail.right() - width()));
        pos.setY(qBound(avail.top(), pos.y(), avail.bottom() - height()));
    }
    move(pos);
    show();
}

} // namespace kest
