/*
 * Nests two layouts: the page's horizontal one centres a width-limited column, whose vertical
 * layout is returned for the caller to fill.
 */
#include "ui/PageColumn.h"

#include <QHBoxLayout>
#include <QWidget>

namespace kest {

QVBoxLayout* pageColumn(QWidget* page, int maxWidth)
{
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(28, 28, 28, 28);
    auto* column = new QWidget(page);
    column->setMaximumWidth(maxWidth);
    // The column takes all the width up to its maximum, then the stretches share the rest: 1000 px
    // less 56 of margins and 820 of column leaves 62 each side.
    centre->addStretch(0);
    centre->addWidget(column, 1);
    centre->addStretch(0);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(18);
    return v;
}

} // namespace kest
