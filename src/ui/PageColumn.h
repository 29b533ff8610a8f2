#pragma once
// A screen's content: one column centred on the page, at most `maxWidth` wide, 28 px from the
// page's edges, its sections 18 px apart. Returns the column's layout.
#include <QVBoxLayout>

namespace kest {

QVBoxLayout* pageColumn(QWidget* page, int maxWidth = 820);

} // namespace kest
