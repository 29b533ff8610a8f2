#pragma once
// What a post list shows with nothing in it: the mascot, an encouraging line and, for drafts
// and published posts, a button that starts a draft.
#include "store/Post.h"
#include "ui/AppContext.h"

#include <QWidget>

namespace kest {

class EmptyListView : public QWidget {
    Q_OBJECT
public:
    EmptyListView(const AppContext& ctx, PostStatus status, QWidget* parent = nullptr);
    PostStatus status() const { return m_status; }

private:
    AppContext m_ctx;
    PostStatus m_status;
};

} // namespace kest
