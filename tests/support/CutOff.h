#pragma once
// What a user would see cut off in a window: a child reaching past its parent's visible area
// (a scroll area's viewport counts as visible only downwards, where it scrolls), a one-line
// label or a button whose text does not fit, a wrapping label given less height than its
// lines need. Qt's own inner widgets (objects named "qt_…") are taken as they are.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace kest::test {

inline QString describe(const QWidget* w)
{
    QString path;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QString part = QString::fromLatin1(p->metaObject()->className());
        if (!p->objectName().isEmpty())
            part += u'#' + p->objectName();
        path = path.isEmpty() ? part : part + QStringLiteral(" > ") + path;
    }
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        path += QStringLiteral(" \"") + l->text().left(40) + u'"';
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        path += QStringLiteral(" \"") + b->text().left(40) + u'"';
    return path;
}

namespace detail {

inline bool isQtInternal(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// The area of `parent` in which a child is seen, and whether it may run on below it.
inline QRect visibleArea(const QWidget* parent, bool* scrollsDown)
{
    *scrollsDown = false;
    if (auto* sa = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()); sa && sa->viewport() == parent)
        *scrollsDown = sa->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    return parent->rect();
}

inline void walk(const QWidget* w, QStringList& out)
{
    const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    bool scrollsDown = false;
    const QRect area = visibleArea(w, &scrollsDown);
    for (const QWidget* c : children) {
        if (c->isWindow() || !c->isVisible() || qobject_cast<const QScrollBar*>(c))
            continue;
        if (isQtInternal(c)) {
            // A scroll area's viewport is Qt's, but what scrolls in it is ours.
            if (auto* sa = qobject_cast<const QAbstractScrollArea*>(w); sa && sa->viewport() == c
                && !qobject_cast<const QAbstractItemView*>(w))
                walk(c, out);
            continue;
        }
        const QRect g = c->geometry();
        // One pixel of rounding either way is not something anyone sees.
        const QRect allowed = area.adjusted(-1, -1, 1, scrollsDown ? 1 << 20 : 1);
        if (!allowed.contains(g))
            out << QStringLiteral("%1 at %2,%3 %4x%5 outside its parent (%6x%7)")
                       .arg(describe(c))
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(area.width())
                       .arg(area.height());
        if (auto* l = qobject_cast<const QLabel*>(c); l && !l->text().isEmpty() && l->pixmap().isNull()) {
            const QRect cr = l->contentsRect();
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height() + 1)
                    out << QStringLiteral("%1 needs %2 px of height, has %3")
                               .arg(describe(l))
                               .arg(l->heightForWidth(l->width()))
                               .arg(l->height());
            } else if (l->textFormat() == Qt::PlainText || !Qt::mightBeRichText(l->text())) {
                const int need = l->fontMetrics().horizontalAdvance(l->text().section(u'\n', 0, 0)) + 2 * l->margin()
                    + l->indent() * (l->indent() > 0 ? 1 : 0);
                if (need > cr.width() + 1)
                    out << QStringLiteral("%1 needs %2 px, has %3").arg(describe(l)).arg(need).arg(cr.width());
            }
        }
        // A widget that draws its own lines (no layout, no label) and needs more height at its
        // width than it got.
        if (!c->layout() && !qobject_cast<const QLabel*>(c) && c->sizePolicy().hasHeightForWidth()
            && c->heightForWidth(c->width()) > c->height() + 1)
            out << QStringLiteral("%1 needs %2 px of height, has %3")
                       .arg(describe(c))
                       .arg(c->heightForWidth(c->width()))
                       .arg(c->height());
        // A button that wraps its text is judged by the height above, like a wrapping label.
        if (auto* b = qobject_cast<const QAbstractButton*>(c); b && !b->text().isEmpty() && !b->hasHeightForWidth()) {
            const bool showsText = !qobject_cast<const QToolButton*>(b)
                || static_cast<const QToolButton*>(b)->toolButtonStyle() != Qt::ToolButtonIconOnly;
            if (showsText && b->sizeHint().width() > b->width() + 1)
                out << QStringLiteral("%1 needs %2 px, has %3").arg(describe(b)).arg(b->sizeHint().width()).arg(b->width());
        }
        // Item views draw their rows themselves; their inner widgets are Qt's.
        if (!qobject_cast<const QAbstractItemView*>(c))
            walk(c, out);
    }
}

} // namespace detail

// Every cut-off place under `root`; empty when nothing is cut.
inline QStringList cutOff(const QWidget* root)
{
    QStringList out;
    detail::walk(root, out);
    return out;
}

} // namespace kest::test
