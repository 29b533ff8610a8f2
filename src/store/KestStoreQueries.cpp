// The store: reading posts (lists, counts, one post, the mix and the voice samples).
#include "store/KestStore.h"

#include "store/AppSettings.h"
#include "store/DataFile.h"
#include "store/Day.h"
#include "store/KestStoreRules.h"
#include "store/Prefs.h"
#include "store/SettingsFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace kest {

using namespace storeRules;

// --- Queries ------------------------------------------------------------------------------

QList<Post> KestStore::posts(PostStatus status) const
{
    // Every screen refresh asks for these lists: they are sorted once per change of the posts
    // and handed out as shared copies.
    std::optional<QList<Post>>& cached = derived().lists[size_t(status)];
    if (!cached)
        cached = sortedPosts(status);
    return *cached;
}

// Ids alone, so that a caller can show a list without copying its posts.
QList<QUuid> KestStore::listIds(PostStatus status) const
{
    std::optional<QList<QUuid>>& cached = derived().ids[size_t(status)];
    if (!cached) {
        QList<QUuid> out;
        // Posts already sorted for this status give the order for free. Otherwise only pointers
        // are sorted, and the list of posts is not filled in on the way.
        if (const auto& lists = derived().lists[size_t(status)]) {
            out.reserve(lists->size());
            for (const Post& p : *lists)
                out.append(p.id);
        } else {
            const std::vector<const Post*> order = listOrder(status);
            out.reserve(qsizetype(order.size()));
            for (const Post* p : order)
                out.append(p->id);
        }
        cached = std::move(out);
    }
    return *cached;
}

// The pointer leads into the store's own list and holds only until the posts change; post() gives
// a copy that can be kept. An unknown id gives nullptr.
const Post* KestStore::find(const QUuid& id) const
{
    if (const auto i = index(id))
        return &m_data.posts.at(*i);
    return nullptr;
}

// Sorted by pointer and copied once: a post is a large value to move around.
std::vector<const Post*> KestStore::listOrder(PostStatus status) const
{
    std::vector<const Post*> order;
    for (const Post& p : m_data.posts)
        if (p.status == status)
            order.push_back(&p);
    // Stable, so posts that tie keep their order in the file. That is the order editText() cannot
    // work out for itself, which is why it drops a list on a tie.
    std::stable_sort(order.begin(), order.end(),
                     [status](const Post* a, const Post* b) { return listsBefore(status, *a, *b); });
    return order;
}

// Published posts go newest first by sortDate(). In the other lists ready drafts lead, then the
// latest updated: a ready draft from Monday comes before an unready one from Tuesday. Two equal
// posts give false both ways, as the sorts and searches need.
bool KestStore::listsBefore(PostStatus status, const Post& a, const Post& b)
{
    if (status == PostStatus::published)
        return a.sortDate() > b.sortDate();
    auto readyDraft = [](const Post& p) { return p.isReady() && p.status == PostStatus::draft; };
    const bool ra = readyDraft(a), rb = readyDraft(b);
    if (ra != rb)
        return ra;
    return a.updated > b.updated;
}

QList<Post> KestStore::sortedPosts(PostStatus status) const
{
    const std::vector<const Post*> order = listOrder(status);
    QList<Post> out;
    out.reserve(qsizetype(order.size()));
    for (const Post* p : order)
        out.append(*p);
    return out;
}

// Without a sorted list at hand, this copies only the posts it returns: for 3 of 200 drafts it
// sorts 200 pointers and copies 3 posts. If there are fewer than n, all of them are returned.
QList<Post> KestStore::firstPosts(PostStatus status, qsizetype n) const
{
    if (const auto& cached = derived().lists[size_t(status)])
        return cached->mid(0, n);
    const std::vector<const Post*> order = listOrder(status);
    QList<Post> out;
    for (size_t i = 0; i < order.size() && out.size() < n; ++i)
        out.append(*order[i]);
    return out;
}

QList<Post> KestStore::readyDrafts() const
{
    std::optional<QList<Post>>& cached = derived().readyDrafts;
    if (!cached) {
        QList<Post> out;
        // Filtering keeps the order of the draft list, which editText() relies on when it updates
        // this cache in place.
        for (const Post* p : listOrder(PostStatus::draft))
            if (p->isReady())
                out.append(*p);
        cached = std::move(out);
    }
    return *cached;
}

QList<Post> KestStore::scheduledPosts() const
{
    QList<Post> out;
    for (const qsizetype i : derived().scheduled)
        out.append(m_data.posts.at(i));
    return out;
}

QList<Post> KestStore::postsOn(const QString& day) const
{
    // The calendar asks for every day it shows: a lookup, not a walk over every post.
    QList<Post> out;
    for (const qsizetype i : derived().publishedOn.value(day))
        out.append(m_data.posts.at(i));
    // Earliest first, the reverse of the published list. Every post indexed under a day must have
    // a publish date, as it is read here without a check.
    std::stable_sort(out.begin(), out.end(),
                     [](const Post& a, const Post& b) { return *a.published < *b.published; });
    return out;
}

qint64 KestStore::publishedCount(const QString& day) const
{
    return derived().publishedPerDay.value(day, 0);
}

qint64 KestStore::words(const QString& day) const { return m_data.dailyWords.value(day, 0); }

std::optional<Post> KestStore::post(const std::optional<QUuid>& id) const
{
    if (!id)
        return std::nullopt;
    if (const auto i = index(*id))
        return m_data.posts.at(*i);
    return std::nullopt;
}

// The position is good only until a post is added or removed, so callers look it up anew for each
// change.
std::optional<qsizetype> KestStore::index(const QUuid& id) const
{
    const Derived& d = derivedPosts();
    const auto it = d.indexOf.constFind(id);
    if (it == d.indexOf.cend())
        return std::nullopt;
    return *it;
}

// Counts back from this moment, not from the start of a day. If that date cannot be formed, the
// limit falls away and all published posts count. Posts without a kind are counted apart.
MixActual KestStore::mixActual(qint64 days) const
{
    const QDateTime since = now().addDays(-days);
    MixActual m;
    for (const Post& p : m_data.posts) {
        if (p.status != PostStatus::published)
            continue;
        if (since.isValid() && p.sortDate() < since)
            continue;
        if (p.kind)
            m.counts[*p.kind] += 1;
        else
            ++m.untagged;
    }
    return m;
}

// Picks the kind furthest below its target over the last 30 days. With targets 50 and 30 and
// shares 60 and 10, the scores are -10 and 20, so the second wins. On a tie the earlier kind in
// allPostKinds() stays; with no strategy or no target above zero the answer is PostKind::value.
PostKind KestStore::nextKind() const
{
    if (!m_data.strategy)
        return PostKind::value;
    const Strategy& s = *m_data.strategy;
    const MixActual actual = mixActual(30);
    std::optional<PostKind> best;
    qint64 bestScore = 0;
    for (PostKind k : allPostKinds()) {
        const qint64 target = s.target(k);
        if (target <= 0)
            continue;
        // With nothing counted yet there is no share to compare, so the largest target wins.
        const qint64 score = actual.total() == 0 ? target : target - actual.share(k);
        // The first candidate is taken whatever its score, since all scores may be zero or below.
        if (!best || score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best.value_or(PostKind::value);
}

QList<Post> KestStore::voiceSamples() const
{
    QList<Post> out;
    // Has to match isVoiceSample(), by which editText() keeps the count of samples; the status
    // test is already met by the list walked here.
    for (const Post& p : posts(PostStatus::published))
        if (!p.isAiDrafted() && Post::hasWords(p.text, 15))
            out.append(p);
    std::stable_sort(out.begin(), out.end(),
                     [](const Post& a, const Post& b) { return a.sortDate() > b.sortDate(); });
    return out;
}

} // namespace kest
