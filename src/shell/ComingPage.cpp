/*
 * Paints a symbol with a title below it, centred as one block, until setContent() hands over a
 * widget; from then on the layout shows that widget and painting stops.
 */
#include "shell/ComingPage.h"

#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QPainter>
#include <QVBoxLayout>

namespace kest {

ComingPage::ComingPage(const QString& titleKey, const QString& symbol, QWidget* parent)
    : QWidget(parent), m_titleKey(titleKey), m_symbol(symbol)
{
    setAccessibleName(title());
}

QString ComingPage::title() const { return L(m_titleKey); }

// Call it once per page: a widget holds a single layout. The page becomes the parent of `content`
// and deletes it.
void ComingPage::setContent(QWidget* content)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 24);
    content->setParent(this);
    v->addWidget(content);
    v->addStretch(1);
    m_hasContent = true;
    update();
}

void ComingPage::paintEvent(QPaintEvent*)
{
    if (m_hasContent)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = Fonts::style(TextStyle::title);
    const int icon = 56;
    const int gap = 14;
    const int textH = QFontMetrics(f).height();
    // Centres icon, gap and text together: 600 high with 30 of text gives (600 - 56 - 14 - 30) / 2
    // = 250, so the text starts at 320.
    const int top = (height() - icon - gap - textH) / 2;
    QColor tint = Brand::blue();
    tint.setAlphaF(0.85f);
    Symbols::paint(p, QRectF((width() - icon) / 2.0, top, icon, icon), m_symbol, tint);
    p.setFont(f);
    p.setPen(Colors::secondary(this));
    p.drawText(QRect(0, top + icon + gap, width(), textH), Qt::AlignHCenter | Qt::AlignTop, title());
}

} // namespace kest
