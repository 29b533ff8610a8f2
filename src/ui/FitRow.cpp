#include "ui/FitRow.h"

#include "ui/CompactAware.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace kest {
namespace {
// A fixed gap that the compact form halves, as it halves the spacing between controls.
class FitGap final : public QSpacerItem {
public:
    explicit FitGap(int px) : QSpacerItem(px, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), full(px) {}
    void setCompact(bool compact) { changeSize(compact ? full / 2 : full, 0, QSizePolicy::Fixed, QSizePolicy::Minimum); }
    const int full;
};
} // namespace

FitRow::FitRow(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    m_row = new QHBoxLayout(m_content);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    setWidget(m_content);
    m_content->installEventFilter(this);
}

void FitRow::addWidget(QWidget* w, int stretch)
{
    m_row->addWidget(w, stretch);
    if (auto* ca = dynamic_cast<CompactAware*>(w))
        ca->setCompact(m_compact);
}

void FitRow::addStretch(int stretch) { m_row->addStretch(stretch); }
void FitRow::addSpacing(int px)
{
    auto* gap = new FitGap(px);
    gap->setCompact(m_compact);
    m_row->addItem(gap);
}

void FitRow::setForm(bool compact)
{
    applyCompact(m_content, compact);
    m_row->setSpacing(compact ? compactSpacing() : m_fullSpacing);
    for (int i = 0; i < m_row->count(); ++i)
        if (auto* gap = dynamic_cast<FitGap*>(m_row->itemAt(i)))
            gap->setCompact(compact);
}

int FitRow::contentWidth(bool compact)
{
    const bool was = m_compact;
    if (m_fullSpacing < 0)
        m_fullSpacing = m_row->spacing();
    setForm(compact);
    m_row->invalidate();
    const int w = m_row->sizeHint().width();
    setForm(was);
    m_row->invalidate();
    return w;
}

// The compact form also draws its controls closer together.
int FitRow::compactSpacing() const { return qMax(2, m_fullSpacing / 2); }

QSize FitRow::sizeHint() const
{
    return QSize(m_row->sizeHint().width(), m_row->sizeHint().height());
}

QSize FitRow::minimumSizeHint() const { return QSize(0, m_row->sizeHint().height()); }

void FitRow::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    refit();
}

void FitRow::wheelEvent(QWheelEvent* e)
{
    // No scroll bars, but a row too wide even in compact form still scrolls with the wheel
    // (a vertical wheel moves it sideways).
    QScrollBar* bar = horizontalScrollBar();
    const QPoint delta = e->angleDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    if (bar->maximum() <= 0 || step == 0) {
        e->ignore();
        return;
    }
    bar->setValue(bar->value() - step / 2);
    e->accept();
}

bool FitRow::eventFilter(QObject* o, QEvent* e)
{
    // A child changed its size hint (text, visibility): fit again once things settle. The
    // requests that measuring itself causes (each control flips form and back) are ignored,
    // or a compact row would measure itself forever.
    if (o == m_content && e->type() == QEvent::LayoutRequest && !m_fitting && !m_settling)
        QTimer::singleShot(0, this, [this] { refit(); });
    return QScrollArea::eventFilter(o, e);
}

void FitRow::refit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    ++m_fitCount;
    const int available = viewport()->width();
    const bool compact = contentWidth(false) > available;
    if (compact != m_compact) {
        m_compact = compact;
        setForm(compact);
        Q_EMIT compactChanged(compact);
    }
    setFixedHeight(m_row->sizeHint().height());
    m_fitting = false;
    // Posted events run before a zero timer, so this ends after those requests are delivered.
    m_settling = true;
    QTimer::singleShot(0, this, [this] { m_settling = false; });
}

} // namespace kest
