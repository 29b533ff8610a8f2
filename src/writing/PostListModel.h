#pragma once
// The rows of a post list. Updates keep rows in place while the order of posts is unchanged
// (typing in the editor changes one row), so the selection and scroll position survive.
// The model holds the list's order as ids and reads a row's post from the store when the view
// asks for it, so a list of years of posts costs only the rows on screen.
#include "store/Clock.h"
#include "store/Post.h"

#include <QAbstractListModel>
#include <QHash>

#include <functional>
#include <optional>

namespace kest {

class KestStore;

class PostListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, SubtitleRole, ReadyRole };

    // The list of one status; `now` dates the rows.
    PostListModel(PostStatus status, Clock now, QObject* parent = nullptr);

    // Reads the list's order from the store again; rows keep their place when the order is
    // unchanged (their content is read again), else the list is reset.
    void read(const KestStore& store);
    // One post's row takes its new content; false when the post has no row or no longer
    // stands where the list's order wants it (the list is then to be read again).
    bool updatePost(const Post& post);
    const QList<QUuid>& ids() const { return m_ids; }
    int rowOf(const QUuid& id) const; // -1 when absent
    // The clock moved on: every relative date is written again.
    void refreshDates();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The second line of a row: "🗓️ Scheduled · in 2 days" for a scheduled post, the relative
    // date alone on the Ideas list, else "120 words · 2 hours ago". Relative dates and counts
    // use the UI language.
    static QString subtitle(const Post& post, PostStatus listStatus, const QDateTime& now);
    // A draft marked ready shows the Ready mark before its subtitle.
    static bool showsReady(const Post& post);

private:
    const Post* postAt(qsizetype row) const; // null when the store no longer has it

    // What a row reads off its post, kept: every repaint of the row and the minute's refresh of
    // the dates ask again. The title and word count each walk the whole text; they hold while
    // the post holds the same string. An entry holds the text it was read from, so that
    // string's memory cannot be freed and reused by another: the same data is the same text.
    // The relative date holds while the clock stays in [from, until) (ms since the epoch) and
    // the post's date and the language are the same: most dates read the same a minute later.
    struct RowReading {
        QString text;
        std::optional<QString> title; // Post::titleOf
        std::optional<qint64> words;
        QDateTime date;
        QString lang, dateText;
        qint64 from = 0, until = 0;
    };
    // The post's entry, its title and count let go of when its text changed.
    RowReading& readingOf(const Post& post) const;
    // The post's relative date at `now`, kept in its entry `r`.
    static QString relativeDateOf(RowReading& r, const Post& post, const QDateTime& now);
    // subtitle() with the relative date `rel`, and the text's word count asked of `words` only
    // where the subtitle shows it.
    static QString subtitle(const Post& post, PostStatus listStatus, const QDateTime& now, const QString& rel,
        const std::function<qint64()>& words);
    QString titleOf(const Post& post) const;
    QString subtitleOf(const Post& post) const;

    PostStatus m_status;
    Clock m_now;
    const KestStore* m_store = nullptr; // outlives the lists that show its posts
    QList<QUuid> m_ids;
    mutable QHash<QUuid, RowReading> m_readings;
};

} // namespace kest
