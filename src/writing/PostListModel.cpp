#include "writing/PostListModel.h"

#include "ui/RelativeDate.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"

namespace kest {

PostListModel::PostListModel(PostStatus status, Clock now, QObject* parent)
    : QAbstractListModel(parent), m_status(status), m_now(now ? std::move(now) : Clock(systemNow))
{
}

void PostListModel::setPosts(const QList<Post>& posts)
{
    bool sameOrder = posts.size() == m_posts.size();
    for (qsizetype i = 0; sameOrder && i < posts.size(); ++i)
        sameOrder = posts[i].id == m_posts[i].id;
    if (!sameOrder) {
        beginResetModel();
        m_posts = posts;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < posts.size(); ++i) {
        if (posts[i] == m_posts[i])
            continue;
        m_posts[i] = posts[i];
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

bool PostListModel::updatePost(const Post& post)
{
    const int row = rowOf(post.id);
    if (row < 0)
        return false;
    auto before = [this](const Post& a, const Post& b) { return KestStore::listsBefore(m_status, a, b); };
    // Strictly between its neighbours; a tie is decided by the store's order of the posts.
    if ((row > 0 && !before(m_posts.at(row - 1), post))
        || (row + 1 < m_posts.size() && !before(post, m_posts.at(row + 1))))
        return false;
    m_posts[row] = post;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
    return true;
}

int PostListModel::rowOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_posts.size(); ++i)
        if (m_posts[i].id == id)
            return int(i);
    return -1;
}

void PostListModel::refreshDates()
{
    if (!m_posts.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_posts.size()) - 1), {SubtitleRole});
}

int PostListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_posts.size());
}

QVariant PostListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_posts.size())
        return {};
    const Post& post = m_posts[index.row()];
    switch (role) {
    case Qt::DisplayRole: return post.title();
    case Qt::AccessibleTextRole: return QString(post.title() + QStringLiteral(", ") + subtitle(post, m_status, m_now()));
    case IdRole: return post.id;
    case SubtitleRole: return subtitle(post, m_status, m_now());
    case ReadyRole: return showsReady(post);
    default: return {};
    }
}

QString PostListModel::subtitle(const Post& post, PostStatus listStatus, const QDateTime& now)
{
    const QString rel = RelativeDate::format(post.published.value_or(post.updated), now, rawValue(Loc::lang()));
    if (post.isScheduled(now))
        return QStringView(u"\U0001F5D3\uFE0F ").toString() + L(QStringLiteral("Scheduled")) + QStringLiteral(" · ") + rel;
    if (listStatus == PostStatus::idea)
        return rel;
    const qint64 words = Post::words(post.text);
    return format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), words), words) + QStringLiteral(" · ") + rel;
}

bool PostListModel::showsReady(const Post& post) { return post.status == PostStatus::draft && post.isReady(); }

} // namespace kest
