#include "writing/PostsScreen.h"

#include "writing/EditorScreen.h"
#include "writing/EmptyListView.h"
#include "writing/PostListModel.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Emoji.h"
#include "ui/OnScreen.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace kest {
namespace {
constexpr int rowPadX = 12;
constexpr int rowPadY = 8; // 4 of the row plus 4 of the inset list
constexpr int rowGap = 4;

QFont titleFont() { return Fonts::ui(13, QFont::Medium); }
QFont subtitleFont() { return Fonts::ui(11); }
QFont readyFont() { return Fonts::ui(11, QFont::DemiBold); }

// What a row shows of its post: the title's lines as drawn, the subtitle and the Ready mark, for
// a row of one width.
struct RowLook {
    int width = -1;
    QString title; // the post's title, which the lines were made from
    QStringList lines;
    QString subtitle;
    bool ready = false;
};

class PostRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QFontMetrics title(titleFont());
        const QFontMetrics sub(subtitleFont());
        // The title always takes two lines, so rows keep one height.
        return QSize(option.rect.width(), 2 * rowPadY + 2 * title.lineSpacing() + rowGap + sub.height());
    }

    // Whether the row would show what it showed when it was last painted. Typing in the open
    // post changes its row's data at every key, but mostly not what the row shows: within a
    // word the count stays, and past what the title's two lines hold the title looks the same.
    bool showsAsPainted(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const auto it = m_painted.constFind(index.data(PostListModel::IdRole).toUuid());
        if (it == m_painted.cend())
            return false;
        RowLook now = look(option, index, false);
        if (now.width != it->width || now.ready != it->ready || now.subtitle != it->subtitle)
            return false;
        if (now.title == it->title)
            return true;
        return titleLines(now.title, now.width) == it->lines;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QWidget* w = option.widget;
        const QRectF card = QRectF(option.rect).adjusted(6, 2, -6, -2);
        QPainterPath path;
        path.addRoundedRect(card, 8, 8);
        if (option.state & QStyle::State_Selected)
            p->fillPath(path, QColor(Brand::blue().red(), Brand::blue().green(), Brand::blue().blue(), 46));
        else if (option.state & QStyle::State_MouseOver)
            p->fillPath(path, Colors::primaryAt(w, 0.05));

        const RowLook shown = look(option, index, true);
        remember(index.data(PostListModel::IdRole).toUuid(), shown);
        const QRect inner = option.rect.adjusted(rowPadX, rowPadY, -rowPadX, -rowPadY);
        const QFontMetrics tm(titleFont());
        p->setFont(titleFont());
        p->setPen(Colors::label(w));
        int y = inner.top();
        for (const QString& line : shown.lines) {
            Emoji::drawLine(*p, QRect(inner.left(), y, inner.width(), tm.lineSpacing()), line, titleFont());
            y += tm.lineSpacing();
        }

        // Subtitle line, never more than one line.
        const QFontMetrics sm(subtitleFont());
        int x = inner.left();
        const int sy = inner.top() + 2 * tm.lineSpacing() + rowGap;
        const QRect line(x, sy, inner.width(), sm.height());
        if (shown.ready) {
            const int icon = sm.ascent();
            Symbols::paint(*p, QRectF(x, sy + (sm.height() - icon) / 2.0, icon, icon),
                           QStringLiteral("checkmark.circle.fill"), Brand::mint());
            x += icon + 3;
            const QString ready = L(QStringLiteral("Ready"));
            p->setFont(readyFont());
            p->setPen(Brand::mint());
            p->drawText(QRect(x, sy, inner.right() - x, sm.height()), Qt::AlignLeft | Qt::AlignVCenter, ready);
            x += QFontMetrics(readyFont()).horizontalAdvance(ready) + 5;
            p->setFont(subtitleFont());
            p->setPen(Colors::secondary(w));
            p->drawText(QRect(x, sy, inner.right() - x, sm.height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("·"));
            x += sm.horizontalAdvance(QStringLiteral("·")) + 5;
        }
        p->setFont(subtitleFont());
        p->setPen(Colors::secondary(w));
        const QString sub = sm.elidedText(shown.subtitle, Qt::ElideRight, qMax(0, line.right() - x));
        Emoji::drawLine(*p, QRect(x, sy, qMax(0, line.right() - x), sm.height()), sub, subtitleFont());
        p->restore();
    }

private:
    RowLook look(const QStyleOptionViewItem& option, const QModelIndex& index, bool withLines) const
    {
        RowLook l;
        l.width = option.rect.adjusted(rowPadX, rowPadY, -rowPadX, -rowPadY).width();
        l.title = index.data(Qt::DisplayRole).toString();
        l.subtitle = index.data(PostListModel::SubtitleRole).toString();
        l.ready = index.data(PostListModel::ReadyRole).toBool();
        if (withLines)
            l.lines = titleLines(l.title, l.width);
        return l;
    }

    // The title in at most two lines of `width`, the second elided at its end. The last title
    // laid out is kept: the row asked whether it changed is then painted with the same lines.
    QStringList titleLines(const QString& title, int width) const
    {
        const QFont font = titleFont();
        if (m_lines.width == width && m_lines.title == title && m_linesFont == font)
            return m_lines.lines;
        const QFontMetrics tm(font);
        QStringList lines;
        QTextLayout layout(title, font);
        layout.beginLayout();
        for (int lineNo = 0; lineNo < 2; ++lineNo) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            const QString rest = title.mid(line.textStart());
            const bool last = lineNo == 1;
            lines << (last ? tm.elidedText(rest.simplified(), Qt::ElideRight, width)
                           : title.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        m_lines.width = width;
        m_lines.title = title;
        m_lines.lines = lines;
        m_linesFont = font;
        return lines;
    }

    // What each row showed when last painted, by post; a row not found is painted again. The
    // rows scrolled past are let go of now and then.
    void remember(const QUuid& id, const RowLook& shown) const
    {
        if (m_painted.size() > 256 && !m_painted.contains(id))
            m_painted.clear();
        m_painted.insert(id, shown);
    }

    mutable RowLook m_lines;
    mutable QFont m_linesFont;
    mutable QHash<QUuid, RowLook> m_painted;
};

// Every row has one height, whatever its post says, so a changed row moves no other: the row
// alone is painted again. QListView lays its rows out anew on any change of data and so paints
// every row on screen; with a draft's row changing at each keystroke, that was most of a
// keystroke's cost once the list was full. A change of one row that leaves what it shows as it
// was painted is not painted at all (a screen reader still hears of it).
// A change of many rows (the dates moving on with the clock, every minute) paints the rows on
// screen whose look changed, not the whole list: most dates read the same a minute later.
class PostListView : public QListView {
public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override
    {
        if (topLeft.isValid() && bottomRight.isValid() && !QAccessible::isActive()) {
            if (const auto* rows = dynamic_cast<const PostRowDelegate*>(itemDelegateForIndex(topLeft))) {
                if (topLeft == bottomRight) {
                    if (rows->showsAsPainted(optionFor(topLeft), topLeft))
                        return;
                } else if (uniformItemSizes()) {
                    paintChangedRows(*rows, topLeft.row(), bottomRight.row());
                    return;
                }
            }
        }
        if (uniformItemSizes())
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        else
            QListView::dataChanged(topLeft, bottomRight, roles);
    }

private:
    QStyleOptionViewItem optionFor(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        return option;
    }

    void paintChangedRows(const PostRowDelegate& rows, int first, int last)
    {
        if (!isVisible())
            return; // painted whole when shown
        const QRect area = viewport()->rect();
        // Start at the top of what is shown: a long list is not walked from its first row.
        if (const QModelIndex top = indexAt(QPoint(area.center().x(), area.top())); top.isValid())
            first = std::max(first, top.row());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            option.rect = visualRect(index);
            if (option.rect.top() > area.bottom())
                break;
            if (option.rect.intersects(area) && !rows.showsAsPainted(option, index))
                viewport()->update(option.rect);
        }
    }
};
} // namespace

PostsScreen::PostsScreen(const AppContext& ctx, PostStatus status, Navigator::Section route, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_status(status), m_route(route),
      m_model(new PostListModel(status, [store = QPointer<KestStore>(ctx.store)] {
          return store ? store->now() : QDateTime::currentDateTime();
      }, this))
{
    setObjectName(QStringLiteral("postsScreen"));
    switch (status) {
    case PostStatus::idea: setWindowTitle(L(QStringLiteral("Ideas"))); break;
    case PostStatus::draft: setWindowTitle(L(QStringLiteral("Compose"))); break;
    case PostStatus::published: setWindowTitle(L(QStringLiteral("Published"))); break;
    }

    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("postListColumn"));
    left->setFixedWidth(250);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, status == PostStatus::idea ? 0 : 6, 0, 0);
    lv->setSpacing(0);
    if (status == PostStatus::idea) {
        auto* box = new QWidget(left);
        auto* bl = new QVBoxLayout(box);
        bl->setContentsMargins(10, 10, 10, 10);
        m_newIdea = new QLineEdit(box);
        m_newIdea->setObjectName(QStringLiteral("newIdeaField"));
        m_newIdea->setPlaceholderText(L(QStringLiteral("New idea…")));
        m_newIdea->setClearButtonEnabled(false);
        connect(m_newIdea, &QLineEdit::returnPressed, this, &PostsScreen::submitIdea);
        bl->addWidget(m_newIdea);
        lv->addWidget(box);
    }
    m_list = new PostListView(left);
    m_list->setObjectName(QStringLiteral("postList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PostRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView{background:transparent;}"));
    lv->addWidget(m_list, 1);
    h->addWidget(left);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(QStringLiteral("color: rgba(127,127,127,0.25);"));
    h->addWidget(divider);

    m_right = new QWidget(this);
    auto* rv = new QVBoxLayout(m_right);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    h->addWidget(m_right, 1);

    // Only the user's choices are remembered; the code's own selection runs with signals off.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        if (rows.isEmpty() || !m_ctx.nav)
            return;
        m_ctx.nav->setSelected(m_route, rows.first().data(PostListModel::IdRole).toUuid());
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = m_list->indexAt(pos);
        if (!index.isValid())
            return;
        const QUuid id = index.data(PostListModel::IdRole).toUuid();
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* del = menu->addAction(L(QStringLiteral("Delete")));
        del->setObjectName(QStringLiteral("deleteRow"));
        connect(del, &QAction::triggered, this, [this, id] { deletePost(id); });
        menu->popup(m_list->viewport()->mapToGlobal(pos));
    });

    connect(m_ctx.store, &KestStore::changed, this, [this] {
        if (const auto edited = m_ctx.store->textEdit(); edited && refreshRow(*edited))
            return;
        refresh();
    });
    if (m_ctx.nav)
        connect(m_ctx.nav, &Navigator::selectionChanged, this, [this](Navigator::Section route) {
            if (route == m_route)
                refresh();
        });
    // Relative dates move on with the clock.
    m_clockTick = new QTimer(this);
    m_clockTick->setInterval(60 * 1000);
    connect(m_clockTick, &QTimer::timeout, m_model, &PostListModel::refreshDates);
    // Only while the list can be seen; it catches up when it is seen again.
    m_onScreen = new OnScreenWatcher(this);
    connect(m_onScreen, &OnScreenWatcher::onScreenChanged, this, [this](bool seen) {
        if (!seen) {
            m_clockTick->stop();
            return;
        }
        m_model->refreshDates();
        m_clockTick->start();
    });
    refresh();
}

PostsScreen::~PostsScreen()
{
    delete m_onScreen; // see OnScreenWatcher
}

std::optional<Post> PostsScreen::currentPost() const
{
    // The chosen post while it is on this list, else the list's first: looked up by id, so a
    // long list is not copied to find one post.
    if (m_ctx.nav) {
        if (const auto chosen = m_ctx.nav->selected(m_route)) {
            if (const Post* p = m_ctx.store->find(*chosen); p && p->status == m_status)
                return *p;
        }
    }
    const QList<QUuid> ids = m_ctx.store->listIds(m_status); // shared with the store's cache
    if (!ids.isEmpty())
        return m_ctx.store->post(ids.first());
    return std::nullopt;
}

bool PostsScreen::submitIdea()
{
    if (!m_newIdea)
        return false;
    const QString text = m_newIdea->text();
    // The store's own blank test: spaces, tabs and no-break spaces alone are nothing.
    if (text.trimmed().isEmpty())
        return false;
    const Post idea = m_ctx.store->addIdea(text);
    m_newIdea->clear();
    if (m_ctx.nav)
        m_ctx.nav->setSelected(m_route, idea.id);
    return true;
}

void PostsScreen::deletePost(const QUuid& id) { m_ctx.store->deletePost(id); }

void PostsScreen::refresh()
{
    m_model->read(*m_ctx.store);
    const auto current = currentPost();
    const std::optional<QUuid> id = current ? std::optional<QUuid>(current->id) : std::nullopt;

    // Show the current row selected without writing it as the user's choice.
    QItemSelectionModel* sel = m_list->selectionModel();
    const int row = id ? m_model->rowOf(*id) : -1;
    const QModelIndex want = row >= 0 ? m_model->index(row) : QModelIndex();
    const QModelIndexList rows = sel->selectedRows();
    if (rows.size() != 1 || rows.first() != want) {
        const QSignalBlocker block(sel);
        if (want.isValid()) {
            sel->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
            m_list->scrollTo(want);
        } else {
            sel->clear();
        }
        m_list->viewport()->update();
    }
    showDetail(id);
}

bool PostsScreen::refreshRow(const QUuid& id)
{
    // A text edit keeps the selection, the editor and every other row; the list is read
    // again only when the edit moves the post (the first keystroke in an older draft).
    const std::optional<Post> p = m_ctx.store->post(id);
    if (!p)
        return false;
    if (p->status != m_status)
        return m_model->rowOf(id) < 0; // not on this list, and it stays off it
    return m_model->updatePost(*p);
}

void PostsScreen::showDetail(const std::optional<QUuid>& id)
{
    if (m_hasDetail && m_detailFor == id && m_detail)
        return;
    // The old screen may be the sender of the change that got us here (Delete in its menu),
    // so it goes once control is back in the event loop.
    if (m_detail) {
        m_detail->hide();
        m_right->layout()->removeWidget(m_detail);
        m_detail->deleteLater();
    }
    m_detailFor = id;
    m_hasDetail = true;
    if (id)
        m_detail = new EditorScreen(m_ctx, *id, m_right);
    else
        m_detail = new EmptyListView(m_ctx, m_status, m_right);
    m_right->layout()->addWidget(m_detail);
    m_detail->show();
}

} // namespace kest
