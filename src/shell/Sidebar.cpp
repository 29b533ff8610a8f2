/*
 * Builds the main window's left column and keeps the list's current row and the navigator's
 * section in step. Choosing a row writes the section; the navigator's signal then comes back to
 * followNavigator(), which stops because that row is already current. Badges take a separate path:
 * a store change calls refresh(), which hands new counts to the model, and the delegate paints
 * from the model's roles. Store and navigator may each be null, in which case their connections
 * are left out.
 */
#include "shell/Sidebar.h"

#include "shell/SidebarHeader.h"
#include "shell/SidebarModel.h"
#include "store/KestStore.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MakerCard.h"
#include "ui/Navigator.h"
#include "ui/Symbols.h"
#include "coach/CoachSidebarRow.h"
#include "companions/UpdateBanner.h"
#include "companions/UpdateCenter.h"

#include <QEvent>
#include <QFrame>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kest {
namespace {

constexpr int rowHeight = 28;
constexpr int headerHeight = 30;

// Sidebar rows: a rounded accent highlight for the selected route, the symbol in the accent
// colour, the label, and a capsule badge on the right.
class SidebarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Headings and routes differ in height, which is why the list must not assume uniform item
    // sizes.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(200, index.data(SidebarModel::IsHeaderRole).toBool() ? headerHeight : rowHeight);
    }

    // Paints in layers: background, symbol, badge, then the label in the width that remains. The
    // painter is shared with the other rows, so each early return must restore what save() put
    // aside.
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        const QWidget* w = opt.widget;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = opt.rect.adjusted(8, 0, -8, 0);
        if (index.data(SidebarModel::IsHeaderRole).toBool()) {
            p->setFont(Fonts::ui(11, QFont::DemiBold));
            p->setPen(Colors::secondary(w));
            // The text sits 5 px above the bottom edge, so a heading's spare height falls above it
            // and sets it closer to its own group.
            p->drawText(r.adjusted(8, 0, 0, -5), Qt::AlignLeft | Qt::AlignBottom, index.data().toString());
            p->restore();
            return;
        }
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        const bool hover = opt.state.testFlag(QStyle::State_MouseOver);
        QPainterPath bg;
        bg.addRoundedRect(QRectF(r).adjusted(0, 1, 0, -1), 6, 6);
        // Selection is tested first, so a selected row under the pointer keeps its full accent
        // colour.
        if (selected)
            p->fillPath(bg, Brand::blue());
        else if (hover)
            p->fillPath(bg, Colors::primaryAt(w, 0.06));
        // Leaving here, and not earlier, gives this row the same selection and hover background as
        // the others.
        if (index.data(SidebarModel::OwnRowRole).toBool()) {
            p->restore();
            return; // the row's own widget draws the rest
        }
        const QColor fg = selected ? QColor(Qt::white) : Colors::label(w);
        // QRect::center() rounds down: in a 28 px row starting at y 0 it is 13, so the 16 px
        // symbol box runs from 5.5 to 21.5.
        Symbols::paint(*p, QRectF(r.left() + 10, r.center().y() - 7.5, 16, 16),
                       index.data(SidebarModel::SymbolRole).toString(), selected ? QColor(Qt::white) : Brand::blue());

        const QString badge = index.data(SidebarModel::BadgeTextRole).toString();
        // This is the right limit for the label, moved left when a badge is drawn. In a 200 px
        // wide row starting at x 0 it is 183; a badge text 14 px wide puts the capsule's left edge
        // at 157 and the limit at 151. The label starts at 42, so it has 109 px with that badge
        // and 141 without.
        int right = r.right() - 8;
        if (!badge.isEmpty()) {
            const bool gold = index.data(SidebarModel::BadgeGoldRole).toBool();
            const QFont bf = Fonts::ui(11, QFont::DemiBold);
            const int tw = QFontMetrics(bf).horizontalAdvance(badge);
            const QRectF capsule(right - tw - 12, r.center().y() - 8.5, tw + 12, 18);
            QPainterPath cap;
            cap.addRoundedRect(capsule, 9, 9);
            QColor fill;
            QColor text;
            if (gold) {
                fill = Brand::gold();
                // On the blue highlight the gold is nearly solid to carry white text; elsewhere it
                // is a faint tint under darker gold text.
                fill.setAlphaF(selected ? 0.95f : 0.2f);
                text = selected ? QColor(Qt::white) : Brand::gold().darker(115);
            } else {
                fill = selected ? QColor(255, 255, 255, 60) : Colors::primaryAt(w, 0.08);
                text = selected ? QColor(Qt::white) : Colors::secondary(w);
            }
            p->fillPath(cap, fill);
            p->setFont(bf);
            p->setPen(text);
            p->drawText(capsule, Qt::AlignCenter, badge);
            right = int(capsule.left()) - 6;
        }
        p->setFont(Fonts::ui(13));
        p->setPen(fg);
        const QRect textRect(r.left() + 34, r.top(), right - r.left() - 34, r.height());
        // Eliding to the remaining width keeps a long label from running under the badge.
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(p->font()).elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
        p->restore();
    }
};

} // namespace

// Stacks the column from top to bottom, then connects the signals, and only then fills in counts
// and selection. The handlers use the model, the list and the coach row, so these must exist
// first.
Sidebar::Sidebar(const AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* headerBox = new QVBoxLayout;
    headerBox->setContentsMargins(10, 6, 10, 4);
    m_header = new SidebarHeader(ctx.store, this);
    headerBox->addWidget(m_header);
    col->addLayout(headerBox);

    m_model = new SidebarModel(this);
    m_list = new QListView(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new SidebarDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(false);
    // List and viewport stay unfilled so that the shade drawn in paintEvent() shows through behind
    // the rows.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The only stretch in the column: the list takes the spare height, and the parts below it stay
    // at the bottom.
    col->addWidget(m_list, 1);

    // The coach's row is its own widget over the list row.
    m_coachRow = new CoachSidebarRow(m_list);
    // The view owns an index widget and deletes it when the model is reset, which would leave
    // m_coachRow dangling. The model must therefore go on changing through dataChanged alone, with
    // its rows fixed from construction.
    m_list->setIndexWidget(m_model->index(m_model->rowOf(Navigator::Section::coach)), m_coachRow);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 60);"));
    col->addWidget(divider);

    // The banner's margins belong to it: while it shows nothing they take no room either.
    m_bannerHost = new QWidget(this);
    auto* bannerBox = new QVBoxLayout(m_bannerHost);
    bannerBox->setContentsMargins(10, 10, 10, 0);
    m_banner = new UpdateBanner(UpdateCenter::shared(), m_bannerHost);
    bannerBox->addWidget(m_banner);
    m_banner->installEventFilter(this);
    // isHidden() tells whether the banner itself was hidden. isVisible() would be false here in
    // any case, because the window is not on screen yet.
    m_bannerHost->setVisible(!m_banner->isHidden());
    col->addWidget(m_bannerHost);

    auto* makerBox = new QVBoxLayout;
    makerBox->setContentsMargins(14, 10, 14, 10);
    makerBox->addWidget(new MakerCard(true, 26, this));
    col->addLayout(makerBox);

    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Yields no section for a heading or for an invalid index, whose row is -1.
                const auto section = m_model->sectionAt(current.row());
                // A change to no selection leaves the route as it is.
                if (section && m_ctx.nav)
                    m_ctx.nav->setSection(*section);
                // An empty optional equals no section, so losing the current row also clears the
                // coach row's selected look.
                if (m_coachRow)
                    m_coachRow->setSelected(section == Navigator::Section::coach);
            });
    if (m_ctx.nav)
        connect(m_ctx.nav, &Navigator::sectionChanged, this, &Sidebar::followNavigator);
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &Sidebar::refresh);
    // Both run last, after the connections: selecting the opening row passes through the handler
    // above, so the coach row is marked if the navigator already stands on it.
    refresh();
    followNavigator();
}

void Sidebar::paintEvent(QPaintEvent*)
{
    // A shade off the window colour, with a hairline on the right, sets the column apart.
    QPainter p(this);
    // The colours are read at each paint, so a new palette shows with the next repaint.
    const QColor window = palette().color(QPalette::Window);
    p.fillRect(rect(), Colors::isDark(this) ? window.lighter(118) : window.darker(104));
    p.fillRect(QRect(width() - 1, 0, 1, height()), Colors::primaryAt(this, 0.1));
}

bool Sidebar::eventFilter(QObject* o, QEvent* e)
{
    // The ToParent events arrive even while the host is hidden. A plain Show event would not, as a
    // child of a hidden parent does not become visible, and the host could then never come back.
    // The event is only observed and still goes on to the banner.
    if (o == m_banner && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        m_bannerHost->setVisible(e->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(o, e);
}

// Runs on every store change; the model drops counts that are equal to the last ones. Without a
// store the badges keep their initial counts.
void Sidebar::refresh()
{
    if (m_ctx.store)
        m_model->setCounts(SidebarCounts::read(*m_ctx.store));
}

void Sidebar::followNavigator()
{
    if (!m_ctx.nav)
        return;
    // A section without a row leaves the selection alone. The comparison with the current row ends
    // the round trip that starts when the user picks a row.
    const int row = m_model->rowOf(m_ctx.nav->section());
    if (row < 0 || m_list->currentIndex().row() == row)
        return;
    m_list->setCurrentIndex(m_model->index(row));
}

} // namespace kest
