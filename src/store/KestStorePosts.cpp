// The store: creating and changing posts.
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

namespace {

// Puts the edited post where the list's order wants it; false when its place cannot be told
// without sorting again (it ties with a neighbour, whose order then rests on the posts' order
// in the file).
template <typename Before>
bool replaceInOrder(QList<Post>& list, const Post& post, Before&& before)
{
    // On a false return the post may already be out of the list, so the caller has to drop the
    // list. Example with drafts updated at 50, 40 and 30: editing the last one at 60 fails the
    // neighbour test, and the search then puts it at position 0.
    qsizetype j = 0;
    while (j < list.size() && list.at(j).id != post.id)
        ++j;
    if (j == list.size())
        return false;
    const qsizetype last = list.size() - 1;
    // The usual case while typing: the post still fits between its neighbours and is overwritten
    // where it stands. The test has to be strict on both sides, as a tie says nothing about which
    // post comes first.
    if ((j == 0 || before(list.at(j - 1), post)) && (j == last || before(post, list.at(j + 1)))) {
        list[j] = post;
        return true;
    }
    // The old copy has to go before the search: with its outdated place it would break the sorted
    // order that lower_bound relies on.
    list.removeAt(j);
    const auto at = std::lower_bound(list.cbegin(), list.cend(), post, before);
    const qsizetype k = at - list.cbegin();
    // lower_bound stops at the first post that does not come before this one. If this one does not
    // come before that post either, the two tie and the place is unknown.
    if ((k < list.size() && !before(post, list.at(k))) || (k > 0 && !before(list.at(k - 1), post)))
        return false;
    list.insert(k, post);
    return true;
}

// The same for a list of ids: postOf reads the post of an id in the list.
template <typename PostOf, typename Before>
bool moveInOrder(QList<QUuid>& ids, const Post& post, PostOf&& postOf, Before&& before)
{
    // Nothing is written when the id keeps its place: the list holds ids only, and the post's new
    // content is read through postOf.
    const qsizetype j = ids.indexOf(post.id);
    if (j < 0)
        return false;
    const qsizetype last = ids.size() - 1;
    if ((j == 0 || before(postOf(ids.at(j - 1)), post)) && (j == last || before(post, postOf(ids.at(j + 1)))))
        return true;
    // Taken out before the search, so postOf is asked only about the other posts, whose order has
    // not changed. As above, a false return after this leaves the id missing from the list.
    ids.removeAt(j);
    const auto at = std::lower_bound(ids.cbegin(), ids.cend(), post,
                                     [&](const QUuid& id, const Post& p) { return before(postOf(id), p); });
    const qsizetype k = at - ids.cbegin();
    if ((k < ids.size() && !before(post, postOf(ids.at(k)))) || (k > 0 && !before(postOf(ids.at(k - 1)), post)))
        return false;
    ids.insert(k, post.id);
    return true;
}

} // namespace

// For changes to text, translation and the updated time only. The change must leave id, status,
// readiness and publish date alone: the lists are picked by the status after the edit, and the
// indices by day and the scheduled ones are not touched here. Posts are neither added nor removed,
// so indexOf stays right. The caller saves and sends the signal.
template <typename Change>
void KestStore::editText(qsizetype i, Change&& change)
{
    Derived& d = m_derived;
    // Only a cache that is current is brought along; a stale one is gathered again anyway.
    const bool current = d.valid && d.revision == m_revision;
    // Read before the change runs, since the post is edited in place and its old text is gone
    // afterwards.
    const bool wasSample = current && isVoiceSample(m_data.posts.at(i));
    // Not through mutablePost(): the derived data is brought along here rather than dropped.
    m_changedSinceWrite.push_back(i);
    Post& p = m_data.posts[i];
    change(p);
    if (!current)
        return;
    const Post& edited = p;
    // The difference is 1, 0 or -1. A published post that is not AI-drafted and grows from 14 to
    // 15 words adds one sample; cut back to 14, it takes that one away.
    d.voiceSamples += qint64(isVoiceSample(edited)) - qint64(wasSample);
    auto before = [status = edited.status](const Post& a, const Post& b) { return listsBefore(status, a, b); };
    // Only the list of the post's own status can hold it. A list that was never gathered stays
    // that way, and one that is reset is sorted again when next asked for.
    auto& list = d.lists[size_t(edited.status)];
    if (list && !replaceInOrder(*list, edited, before))
        list.reset();
    auto& ids = d.ids[size_t(edited.status)];
    // The ids are compared through m_data.posts, which already holds the edited post.
    if (ids && !moveInOrder(*ids, edited, [this](const QUuid& id) -> const Post& {
            return m_data.posts.at(m_derived.indexOf.value(id));
        }, before))
        ids.reset();
    // Uses the same order as the draft list, because readyDrafts() filters that list without
    // sorting it again.
    if (d.readyDrafts && edited.status == PostStatus::draft && edited.isReady()
        && !replaceInOrder(*d.readyDrafts, edited, before))
        d.readyDrafts.reset();
}


// --- Creating posts -----------------------------------------------------------------------

Post KestStore::newDraft(const QString& text, const std::optional<QString>& prompt)
{
    // One reading of the clock for both dates, so a new post has equal created and updated times.
    const QDateTime t = now();
    Post p;
    p.id = QUuid::createUuid();
    p.text = text;
    p.status = PostStatus::draft;
    p.created = t;
    p.updated = t;
    p.prompt = prompt;
    mutablePosts().append(p);
    save();
    announce();
    return p;
}

// The idea's text becomes the prompt and the post's own text stays unset. The idea is marked used
// before save(), so one save covers both changes.
Post KestStore::newDraft(const StrategyIdea& idea)
{
    const QDateTime t = now();
    Post p;
    p.id = QUuid::createUuid();
    p.status = PostStatus::draft;
    p.prompt = idea.text;
    p.kind = idea.kind;
    p.pillar = idea.pillarID;
    p.created = t;
    p.updated = t;
    mutablePosts().append(p);
    markIdeaUsed(idea.id);
    save();
    announce();
    return p;
}

// The text is trimmed but not checked for being empty. XP goes to the first XP::ideasPerDay ideas
// of the day; later ones are still added and counted, without XP.
Post KestStore::addIdea(const QString& text)
{
    const QDateTime t = now();
    Post p;
    p.id = QUuid::createUuid();
    p.text = text.trimmed();
    p.status = PostStatus::idea;
    p.created = t;
    p.updated = t;
    mutablePosts().append(p);
    // The count before this idea decides: at XP::ideasPerDay - 1 the idea still earns XP, at
    // XP::ideasPerDay it does not.
    const qint64 before = m_data.dailyIdeas.value(m_today, 0);
    if (before < XP::ideasPerDay)
        m_data.xp = plus(m_data.xp, XP::idea);
    m_data.dailyIdeas.insert(m_today, before + 1);
    save();
    announce();
    return p;
}

// The post is stored as it comes: id, status and dates are the caller's to set, and the id must be
// new, since posts are looked up by it.
Post KestStore::addDraft(const Post& post, const std::optional<QString>& ideaID)
{
    mutablePosts().append(post);
    if (ideaID)
        markIdeaUsed(*ideaID);
    save();
    announce();
    return post;
}

// Does not save; the callers do that after it. Without a strategy it does nothing. The change is
// made on a copy, which then goes to both m_data and StrategyContext, so the two hold the same
// state.
void KestStore::markIdeaUsed(const QString& ideaID)
{
    if (!m_data.strategy)
        return;
    Strategy s = *m_data.strategy;
    for (StrategyIdea& i : s.ideas) {
        if (i.id == ideaID) {
            i.used = true;
            break;
        }
    }
    s.updated = now();
    m_data.strategy = s;
    StrategyContext::setCurrent(s);
}

// --- Changing one post --------------------------------------------------------------------

template <typename When, typename Change>
void KestStore::modifyIf(const QUuid& id, When&& when, Change&& change)
{
    // The index is used at once, with no post added or removed in between. An unknown id ends
    // here, with no save and no announcement.
    const auto i = index(id);
    // Checked on the shared list, so a refused change copies nothing.
    if (!i || !when(std::as_const(m_data.posts).at(*i)))
        return;
    change(mutablePost(*i));
    save();
    announce();
}

// Since the change runs only for a post that exists, it may also touch other data, as promote()
// does with the XP.
template <typename Change>
void KestStore::modify(const QUuid& id, Change&& change)
{
    modifyIf(id, [](const Post&) { return true; }, std::forward<Change>(change));
}

// The path for typed text: besides storing it, this counts words toward the day. Unchanged text
// returns early, so it neither moves the updated time nor causes a save.
void KestStore::updateText(const QUuid& id, const QString& text)
{
    const auto i = index(id);
    if (!i || m_data.posts.at(*i).text == text)
        return;
    const Post& old = m_data.posts.at(*i);
    // Words and status are read before editText(), which overwrites the same post that old refers
    // to.
    const qint64 oldWords = Post::words(old.text);
    const qint64 newWords = Post::words(text);
    // Only growth counts: going from 10 to 14 words adds 4, going from 14 to 10 takes nothing
    // away. Edits to a published post never count.
    const bool counts = newWords > oldWords && old.status != PostStatus::published;
    editText(*i, [&](Post& p) {
        p.text = text;
        p.updated = now();
    });
    std::optional<Reward> reward;
    if (counts) {
        addWords(newWords - oldWords);
        reward = checkDayComplete(Reward::Kind::dayComplete, std::nullopt);
    }
    save();
    emitTextEdit(id);
    // Sent last, after the edit has been handed to save() and its signal has gone out.
    if (reward)
        emitReward(*reward);
}

// Unlike updateText(), this adds nothing to the day's words and cannot complete the day, however
// long the new text is.
void KestStore::replaceText(const QUuid& id, const QString& text)
{
    const auto i = index(id);
    if (!i)
        return;
    editText(*i, [&](Post& p) {
        p.text = text;
        p.updated = now();
    });
    save();
    emitTextEdit(id);
}

void KestStore::insertOutline(const QUuid& id, const QString& outline)
{
    const auto i = index(id);
    if (!i)
        return;
    // A copy of the text, trimmed so that exactly one blank line separates it from the outline:
    // "Hi " and "A" give "Hi", an empty line, then "A". Going through replaceText(), the outline's
    // words are not counted.
    const QString t = m_data.posts.at(*i).text.trimmed();
    replaceText(id, t.isEmpty() ? outline : t + QStringLiteral("\n\n") + outline);
}

void KestStore::promote(const QUuid& id)
{
    modify(id, [&](Post& p) {
        p.status = PostStatus::draft;
        p.updated = now();
        // Added inside the change, so an id that is not found earns nothing.
        m_data.xp = plus(m_data.xp, XP::promote);
    });
}

// At 12:00, a schedule for 10:00 becomes 12:00 and a live date of 15:00 becomes 12:00 too. An
// invalid date stands for now. A post that is not scheduled has the flag unset rather than set to
// false.
void KestStore::applyPublishDate(Post& p, const QDateTime& date, bool scheduled) const
{
    const QDateTime t = now();
    // A scheduled post never lies in the past, a live one never in the future.
    const QDateTime d = date.isValid() ? date : t;
    p.published = scheduled ? std::max(t, d) : std::min(t, d);
    if (scheduled)
        p.scheduled = true;
    else
        p.scheduled.reset();
}

void KestStore::publish(const QUuid& id, const std::optional<QString>& url, const QDateTime& date,
                        bool scheduled)
{
    const auto i = index(id);
    if (!i)
        return;
    {
        Post& p = mutablePost(*i);
        p.status = PostStatus::published;
        applyPublishDate(p, date, scheduled);
        p.updated = now();
        // A missing or empty url keeps the one the post has; updatePublishDetails() is the way to
        // clear it.
        if (url && !url->isEmpty())
            p.url = *url;
    }

    // Taken before any XP is added, as the base for telling whether this publish raised the level.
    const qint64 levelBefore = Levels::info(m_data.xp).level;
    qint64 s = currentStreak();
    // Today counts toward the bonus even if it is not done yet: a streak of 4 is paid as 5.
    // XP::streakDaysCounted caps the days that pay.
    if (!isDone(m_today))
        s += 1;
    const qint64 publishXP = XP::publish + XP::perStreakDay * std::min<qint64>(s, XP::streakDaysCounted);
    m_data.xp = plus(m_data.xp, publishXP);
    Reward reward;
    reward.kind = Reward::Kind::published;
    reward.xp = publishXP;
    // If this also completes the day, that reward takes over and the publish XP is added to it, so
    // the user sees one reward with the whole sum. Its kind is set back to published below.
    if (const auto day = checkDayComplete(Reward::Kind::published, levelBefore)) {
        reward = *day;
        reward.xp += publishXP;
    } else {
        const qint64 level = Levels::info(m_data.xp).level;
        if (level > levelBefore)
            reward.newLevel = level;
    }
    reward.kind = Reward::Kind::published;
    reward.streak = currentStreak();
    const Post& p = m_data.posts.at(*i);
    if (scheduled)
        reward.scheduledFor = p.published;
    // The celebration tells the user the post is kept as live (or scheduled): it waits for the
    // write, which goes at once. A write that fails is said by the save warning instead.
    saveAtOnce(this, [this, reward](bool written) {
        if (written)
            emitReward(reward);
    });
    announce();
}

// Refuses a post that is not published. An empty link removes the stored one, and the updated time
// stays as it was.
void KestStore::updatePublishDetails(const QUuid& id, const QDateTime& date, bool scheduled,
                                     const QString& url)
{
    modifyIf(
        id, [](const Post& p) { return p.status == PostStatus::published; },
        [&](Post& p) {
            applyPublishDate(p, date, scheduled);
            const QString link = trimHorizontal(url);
            if (link.isEmpty())
                p.url.reset();
            else
                p.url = link;
        });
}

// The url and the updated time are kept, so the post takes its place among the drafts by its last
// edit.
void KestStore::moveBackToDraft(const QUuid& id)
{
    modify(id, [](Post& p) {
        p.status = PostStatus::draft;
        p.published.reset();
        p.scheduled.reset();
    });
}

// Removal shifts the indices of the posts behind it, so an index taken earlier must not be used
// afterwards.
void KestStore::deletePost(const QUuid& id)
{
    mutablePosts().removeIf([&](const Post& p) { return p.id == id; });
    save();
    announce();
}

// An equal coach result is refused, which spares a save and a refresh.
void KestStore::setCoach(const QUuid& id, const std::optional<SavedCoach>& coach)
{
    modifyIf(id, [&](const Post& p) { return p.coach != coach; }, [&](Post& p) { p.coach = coach; });
}

// Fills in a kind only where there is none, so a suggestion never replaces a kind already set. The
// mark stays until setKind() clears it.
void KestStore::suggestKind(const QUuid& id, PostKind kind)
{
    modifyIf(id, [](const Post& p) { return !p.kind; }, [&](Post& p) {
        p.kind = kind;
        p.kindSuggested = true;
    });
}

void KestStore::setKind(const QUuid& id, const std::optional<PostKind>& kind)
{
    modify(id, [&](Post& p) {
        p.kind = kind;
        p.kindSuggested.reset();
    });
}

void KestStore::setPillar(const QUuid& id, const std::optional<QString>& pillar)
{
    modify(id, [&](Post& p) { p.pillar = pillar; });
}

void KestStore::setVoice(const QUuid& id, const std::optional<Voice>& voice)
{
    modify(id, [&](Post& p) { p.voice = voice; });
}

// Uses modify() because readiness decides both the order of the drafts and who is in
// readyDrafts(), and editText() does not take a post out of that list.
void KestStore::setReady(const QUuid& id, bool ready)
{
    modify(id, [&](Post& p) {
        if (ready)
            p.ready = true;
        else
            p.ready.reset();
    });
}

// Leaves the updated time alone, so translating does not move a draft up its list. It uses
// editText() because a streamed translation calls it for every piece.
void KestStore::setTranslation(const QUuid& id, const QString& text, const QString& language)
{
    const auto i = index(id);
    if (!i)
        return;
    editText(*i, [&](Post& p) {
        p.translation = text;
        p.translationLang = language;
    });
    save();
    emitTextEdit(id);
}

void KestStore::clearTranslation(const QUuid& id)
{
    modify(id, [](Post& p) {
        p.translation.reset();
        p.translationLang.reset();
    });
}

// The ticked steps belong to the former tactic, so they are dropped with it.
void KestStore::setTactic(const QUuid& id, const std::optional<QString>& tactic)
{
    modify(id, [&](Post& p) {
        p.tactic = tactic;
        p.tacticSteps.reset();
    });
}

void KestStore::toggleTacticStep(const QUuid& id, qint64 step)
{
    modify(id, [&](Post& p) {
        // With steps 0 and 2 ticked, toggling 2 leaves 0, and toggling it again brings 2 back.
        // Unticking the last step leaves an empty set, not an unset one.
        QSet<qint64> steps = p.tacticSteps.value_or(QSet<qint64>());
        if (steps.contains(step))
            steps.remove(step);
        else
            steps.insert(step);
        p.tacticSteps = steps;
    });
}

} // namespace kest
