/*
 * A pill button that shows a post's kind and opens a menu to change the kind or the pillar. It
 * holds the post's id instead of the post, and reads the post anew for each refresh of the label
 * and each opening of the menu. A chosen entry writes to the store, and the store's changed signal
 * then brings the button up to date, so the menu actions never touch the label themselves.
 */
#include "strategy/PostKindMenu.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QEvent>
#include <QMenu>

namespace kest {
namespace {
// A stored name in a menu entry: "&" is a mnemonic marker there.
QString menuText(QString s) { return s.replace(u'&', QStringLiteral("&&")); }
} // namespace

// The entries are filled in just before the menu shows, so they reflect the post and the pillars
// at that moment. The first refresh comes last, once the padding and the menu are in place.
PostKindMenu::PostKindMenu(KestStore& store, const QUuid& postID, QWidget* parent)
    : PillButton({}, parent), m_store(&store), m_postID(postID), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("postKindMenu"));
    setPadding(10, 5);
    m_menu->setObjectName(QStringLiteral("postKindEntries"));
    connect(m_menu, &QMenu::aboutToShow, this, &PostKindMenu::populate);
    setMenu(m_menu);
    connect(&store, &KestStore::changed, this, &PostKindMenu::refresh);
    refresh();
}

// The label differs between the two forms, so it has to be built again after the base class has
// switched.
void PostKindMenu::setCompact(bool compact)
{
    PillButton::setCompact(compact);
    refresh();
}

// The neutral fill and border are colours worked out from this widget, so a change of palette
// means working them out again.
void PostKindMenu::changeEvent(QEvent* e)
{
    PillButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        refresh();
}

// If the store or the post is gone, the button keeps its last look. A kind the coach suggested
// shows as emoji, title and sparkle; the compact form shows the emoji alone, leaving the tooltip
// to tell that it was suggested.
void PostKindMenu::refresh()
{
    const std::optional<Post> p = m_store ? m_store->post(m_postID) : std::nullopt;
    if (!p)
        return;
    const bool suggested = p->isKindSuggested();
    QString label;
    if (p->kind) {
        label = emoji(*p->kind);
        if (!isCompact()) {
            label += u' ' + title(*p->kind);
            if (suggested)
                label += QStringLiteral(" ✨");
        }
    } else {
        label = isCompact() ? QStringLiteral("🏷") : QStringLiteral("🏷 ") + L(QStringLiteral("Post type"));
    }
    // A new layout is requested only when the label really differs, which spares the surrounding
    // layout on refreshes that change nothing.
    if (text() != label) {
        setText(label);
        updateGeometry();
    }
    if (p->kind) {
        const QColor c = kindColor(*p->kind);
        setFill(Colors::withAlpha(c, 0.14));
        setBorder(Colors::withAlpha(c, 0.5));
    } else {
        setFill(Colors::primaryAt(this, 0.06));
        setBorder(Colors::primaryAt(this, 0.12));
    }
    const QString tip = suggested ? L(QStringLiteral("Suggested by your coach. Click to change."))
                                  : L(QStringLiteral("Tag this post so Kestrin can track your content mix"));
    if (toolTip() != tip) // refreshed at every key typed into the post
        setToolTip(tip);
}

void PostKindMenu::populate()
{
    // Clearing also deletes the old actions with their connections, so opening the menu repeatedly
    // doesn't make a choice fire twice. With no post the menu stays empty.
    m_menu->clear();
    const std::optional<Post> p = m_store ? m_store->post(m_postID) : std::nullopt;
    if (!p)
        return;
    const QUuid id = m_postID;
    // The actions capture copies of the id and a guarded pointer instead of this button. The
    // pointer turns null when the store is destroyed, hence the check in each action.
    QPointer<KestStore> store = m_store;
    QAction* header = m_menu->addAction(L(QStringLiteral("What kind of post is this?")));
    header->setEnabled(false);
    for (PostKind k : allPostKinds()) {
        QAction* a = m_menu->addAction(emoji(k) + QStringLiteral("  ") + menuText(title(k)));
        a->setObjectName(rawValue(k));
        a->setCheckable(true);
        // A post without a kind compares unequal to each of them, so no entry is checked.
        a->setChecked(p->kind == k);
        connect(a, &QAction::triggered, this, [store, id, k] {
            if (store)
                store->setKind(id, k);
        });
    }
    const QList<Pillar> pillars = m_store->data().strategy ? m_store->data().strategy->pillars : QList<Pillar>{};
    if (!pillars.isEmpty()) {
        m_menu->addSeparator();
        QAction* ph = m_menu->addAction(L(QStringLiteral("Pillar")));
        ph->setEnabled(false);
        for (const Pillar& pillar : pillars) {
            QAction* a = m_menu->addAction(pillar.emoji + QStringLiteral("  ") + menuText(pillar.name));
            a->setObjectName(QStringLiteral("pillar:") + pillar.id);
            a->setCheckable(true);
            // Remembered from when the menu was filled: choosing the pillar that is already
            // checked takes it off the post, choosing another one replaces it. Kinds don't toggle
            // like this and need the Clear entry.
            const bool current = p->pillar == pillar.id;
            a->setChecked(current);
            const QString pid = pillar.id;
            connect(a, &QAction::triggered, this, [store, id, pid, current] {
                if (store)
                    store->setPillar(id, current ? std::nullopt : std::optional<QString>(pid));
            });
        }
    }
    // Offered only when a kind is set, yet it removes the pillar too. A post with just a pillar
    // loses it through the checked pillar entry.
    if (p->kind) {
        m_menu->addSeparator();
        QAction* clear = m_menu->addAction(L(QStringLiteral("Clear")));
        clear->setObjectName(QStringLiteral("clearKind"));
        connect(clear, &QAction::triggered, this, [store, id] {
            if (!store)
                return;
            store->setKind(id, std::nullopt);
            store->setPillar(id, std::nullopt);
        });
    }
}

} // namespace kest
