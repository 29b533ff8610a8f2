#pragma once
// One of the three writing routes: the posts of one status in a narrow list (with a quick
// entry field on Ideas), and the editor of the current post beside it.
#include "store/Post.h"
#include "ui/AppContext.h"
#include "ui/Navigator.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLineEdit;
class QListView;
class QTimer;

namespace kest {

class OnScreenWatcher;
class PostListModel;

class PostsScreen : public QWidget {
    Q_OBJECT
public:
    PostsScreen(const AppContext& ctx, PostStatus status, Navigator::Section route, QWidget* parent = nullptr);
    ~PostsScreen() override;

    PostStatus status() const { return m_status; }
    Navigator::Section route() const { return m_route; }

    // The remembered post of this route when the list still has it, else the first one.
    std::optional<Post> currentPost() const;
    // The widget on the right: an EditorScreen or an EmptyListView.
    QWidget* detail() const { return m_detail; }
    QListView* listView() const { return m_list; }
    PostListModel* model() const { return m_model; }
    QLineEdit* ideaField() const { return m_newIdea; }

    // Quick entry on the Ideas route; returns whether an idea was added.
    bool submitIdea();
    void deletePost(const QUuid& id);

private:
    void refresh();
    // An edit of one post's text: its row alone, when the list's order stands; true when done.
    bool refreshRow(const QUuid& id);
    void showDetail(const std::optional<QUuid>& id);

    AppContext m_ctx;
    PostStatus m_status;
    Navigator::Section m_route;
    PostListModel* m_model;
    QListView* m_list = nullptr;
    QLineEdit* m_newIdea = nullptr;
    QWidget* m_right = nullptr;
    QPointer<QWidget> m_detail;
    std::optional<QUuid> m_detailFor; // the post the editor shows; none: the empty state
    bool m_hasDetail = false;
    QTimer* m_clockTick = nullptr;
    OnScreenWatcher* m_onScreen = nullptr;
};

} // namespace kest
