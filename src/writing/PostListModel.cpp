/*
 * Serves a view the rows of one status by pairing a kept list of ids with posts looked up in the
 * store at the time of asking. read() must come first, since it supplies both; until then the
 * model has no rows. From there data() finds the post through postAt() and builds its strings
 * through titleOf() and subtitleOf(), which share one cached entry per post. updatePost() and
 * refreshDates() change no ids and only announce that rows should be asked for again.
 */
#include "writing/PostListModel.h"

#include "ui/RelativeDate.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"

namespace kest {

// An empty clock falls back to systemNow, so m_now can be called without a check.
PostListModel::PostListModel(PostStatus status, Clock now, QObject* parent)
    : QAbstractListModel(parent), m_status(status), m_now(now ? std::move(now) : Clock(systemNow))
{
}

void PostListModel::read(const KestStore& store)
{
    m_store = &store;
    QList<QUuid> ids = store.listIds(m_status);
    if (ids != m_ids) {
        // The reset costs the view its selection, which PostsScreen::refresh() sets again after
        // read() returns.
        beginResetModel();
        m_ids = std::move(ids);
        endResetModel();
        return;
    }
    // Same rows in the same order: the view reads again what it shows.
    if (!m_ids.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_ids.size()) - 1));
}

const Post* PostListModel::postAt(qsizetype row) const
{
    if (!m_store || row < 0 || row >= m_ids.size())
        return nullptr;
    const Post* p = m_store->find(m_ids.at(row));
    // The ids can be older than the store: a post that has since moved to another status counts as
    // absent here, just like a deleted one.
    return p && p->status == m_status ? p : nullptr;
}

bool PostListModel::updatePost(const Post& post)
{
    const int row = rowOf(post.id);
    if (row < 0)
        return false;
    // A neighbour that postAt() no longer finds makes either test false, so the caller reads the
    // list again. With rows A, B, C and B edited, A must list before B and B before C; a lone row
    // has no neighbours and passes.
    auto before = [this](const Post* a, const Post& b) { return a && KestStore::listsBefore(m_status, *a, b); };
    auto after = [this](const Post& a, const Post* b) { return b && KestStore::listsBefore(m_status, a, *b); };
    // Strictly between its neighbours; a tie is decided by the store's order of the posts.
    if ((row > 0 && !before(postAt(row - 1), post)) || (row + 1 < m_ids.size() && !after(post, postAt(row + 1))))
        return false;
    // The row's content comes from the store when the view asks, not from the argument, so the
    // store must already hold the edit.
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
    return true;
}

int PostListModel::rowOf(const QUuid& id) const { return int(m_ids.indexOf(id)); }

void PostListModel::refreshDates()
{
    if (!m_ids.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_ids.size()) - 1), {SubtitleRole});
}

int PostListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant PostListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered from the ids alone, so a row can still be identified after its post has left the
    // store.
    if (role == IdRole)
        return index.row() < m_ids.size() ? QVariant(m_ids.at(index.row())) : QVariant();
    const Post* p = postAt(index.row());
    if (!p)
        return {};
    const Post& post = *p;
    switch (role) {
    case Qt::DisplayRole: return titleOf(post);
    case Qt::AccessibleTextRole: return QString(titleOf(post) + QStringLiteral(", ") + subtitleOf(post));
    case SubtitleRole: return subtitleOf(post);
    case ReadyRole: return showsReady(post);
    default: return {};
    }
}

PostListModel::RowReading& PostListModel::readingOf(const Post& post) const
{
    auto it = m_readings.find(post.id);
    if (it == m_readings.end()) {
        // The rows scrolled past are let go of now and then.
        if (m_readings.size() >= 512)
            m_readings.clear();
        RowReading fresh;
        fresh.text = post.text;
        return *m_readings.insert(post.id, fresh);
    }
    // Comparing address and length avoids walking the text. An equal text in another buffer merely
    // costs a recount. The date is left alone because relativeDateOf() checks its own conditions.
    if (it->text.constData() != post.text.constData() || it->text.size() != post.text.size()) {
        it->text = post.text;
        it->title.reset();
        it->words.reset();
    }
    return *it;
}

QString PostListModel::titleOf(const Post& post) const
{
    RowReading& r = readingOf(post);
    if (!r.title)
        r.title = Post::titleOf(post.text);
    // An empty result is cached too, and the post's own title() then stands in, asked anew each
    // time.
    return r.title->isEmpty() ? post.title() : *r.title;
}

QString PostListModel::relativeDateOf(RowReading& r, const Post& post, const QDateTime& now)
{
    const QDateTime date = post.published.value_or(post.updated);
    const QString lang = rawValue(Loc::lang());
    const qint64 at = now.toMSecsSinceEpoch();
    // A new entry has from and until both 0, a range no time falls in, so its first use formats.
    // With from 1000 and until 5000, 4999 reuses the text, while 5000 or a clock set back to 900
    // writes it again.
    if (!(r.from <= at && at < r.until && r.date == date && r.lang == lang)) {
        // Set before the call so that, if format() leaves it untouched, the range is empty and the
        // next call formats again.
        r.until = at;
        r.dateText = RelativeDate::format(date, now, lang, &r.until);
        r.date = date;
        r.lang = lang;
        r.from = at;
    }
    return r.dateText;
}

QString PostListModel::subtitleOf(const Post& post) const
{
    // Read once, so the scheduled test and the relative date judge the same moment.
    const QDateTime now = m_now();
    RowReading& r = readingOf(post);
    return subtitle(post, m_status, now, relativeDateOf(r, post, now), [&] {
        if (!r.words)
            r.words = Post::words(post.text);
        return *r.words;
    });
}

QString PostListModel::subtitle(const Post& post, PostStatus listStatus, const QDateTime& now)
{
    const QString rel = RelativeDate::format(post.published.value_or(post.updated), now, rawValue(Loc::lang()));
    return subtitle(post, listStatus, now, rel, [&] { return Post::words(post.text); });
}

QString PostListModel::subtitle(const Post& post, PostStatus listStatus, const QDateTime& now, const QString& rel,
    const std::function<qint64()>& words)
{
    // Tested before the list's status, so a scheduled post reads as scheduled on any list, and its
    // words are not counted.
    if (post.isScheduled(now))
        return QStringView(u"\U0001F5D3\uFE0F ").toString() + L(QStringLiteral("Scheduled")) + QStringLiteral(" · ") + rel;
    if (listStatus == PostStatus::idea)
        return rel;
    const qint64 n = words();
    return format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), n), n) + QStringLiteral(" · ") + rel;
}

bool PostListModel::showsReady(const Post& post) { return post.status == PostStatus::draft && post.isReady(); }

} // namespace kest
