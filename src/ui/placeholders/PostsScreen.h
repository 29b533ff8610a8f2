#pragma once
// Stand-in until the post lists land (same constructor: the status listed and its route).
#include "store/Post.h"
#include "ui/AppContext.h"
#include "ui/Navigator.h"
#include "ui/placeholders/PlaceholderScreen.h"

namespace kest {

class PostsScreen : public PlaceholderScreen {
public:
    PostsScreen(const AppContext& ctx, PostStatus status, Navigator::Section route, QWidget* parent = nullptr)
        : PlaceholderScreen(titleFor(status), symbolFor(status), parent), m_status(status), m_route(route)
    {
        Q_UNUSED(ctx);
    }
    PostStatus status() const { return m_status; }
    Navigator::Section route() const { return m_route; }

private:
    static QString titleFor(PostStatus s)
    {
        switch (s) {
        case PostStatus::idea: return QStringLiteral("Ideas");
        case PostStatus::draft: return QStringLiteral("Compose");
        case PostStatus::published: return QStringLiteral("Published");
        }
        return {};
    }
    static QString symbolFor(PostStatus s)
    {
        switch (s) {
        case PostStatus::idea: return QStringLiteral("lightbulb");
        case PostStatus::draft: return QStringLiteral("square.and.pencil");
        case PostStatus::published: return QStringLiteral("paperplane");
        }
        return {};
    }
    PostStatus m_status;
    Navigator::Section m_route;
};

} // namespace kest
