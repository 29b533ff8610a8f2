#pragma once
// The "Post type" pill of the editor: tags the post with a post kind and, when the strategy
// has pillars, with one of them. A kind the coach suggested shows with a ✨ until the user
// picks one. The pill follows the stored post; every choice writes through the store.
#include "ui/PillButton.h"

#include <QPointer>
#include <QUuid>

class QMenu;

namespace kest {

class KestStore;

class PostKindMenu : public PillButton {
    Q_OBJECT
public:
    PostKindMenu(KestStore& store, const QUuid& postID, QWidget* parent = nullptr);

    QMenu* kindMenu() const { return m_menu; }
    // Fills the menu for the stored post; runs each time it opens.
    void populate();
    void setCompact(bool compact) override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void refresh();
    QPointer<KestStore> m_store;
    QUuid m_postID;
    QMenu* m_menu;
};

} // namespace kest
