#pragma once
// The data sets of the benchmarks, one generator: the data-file benchmarks' realistic set (posts
// of about 900 characters, a third of them published with a saved review of about 6 KB, plus a
// strategy and a second brain) and, through Shape, the plainer sets the benchmarks that start
// the real application write into their profiles.
#include "store/Day.h"
#include "store/KestData.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <algorithm>

namespace kest::benchdata {

// The words the texts are made of. The full set has quotes, an accented word and line breaks
// in it; the plain set is what the benchmarks that start the real application have always used.
enum class Words { full, plain };

inline QString filler(int chars, int seed, Words words = Words::full)
{
    static const QString full[] = {
        QStringLiteral("hook"),    QStringLiteral("clarity"), QStringLiteral("the"),
        QStringLiteral("reader"),  QStringLiteral("story"),   QStringLiteral("📈"),
        QStringLiteral("because"), QStringLiteral("\"you\""), QStringLiteral("línea\n"),
        QStringLiteral("results"), QStringLiteral("and"),     QStringLiteral("CTA")};
    static const QString plain[] = {
        QStringLiteral("hook"),    QStringLiteral("clarity"), QStringLiteral("the"),
        QStringLiteral("reader"),  QStringLiteral("story"),   QStringLiteral("📈"),
        QStringLiteral("because"), QStringLiteral("results"), QStringLiteral("CTA")};
    const QString* set = words == Words::full ? full : plain;
    const int size = words == Words::full ? 12 : 9;
    QString s;
    s.reserve(chars + 16);
    for (int i = 0; s.size() < chars; ++i)
        s += set[(i * 7 + seed) % size] + u' ';
    return s;
}

// Where the benchmarks' data sets differ; the defaults are the data-file benchmarks' set.
struct Shape {
    Words words = Words::full;
    // Prompts, links and kinds on the posts, a reply and scores in the reviews, the completed
    // days, a strategy and a second brain.
    bool rich = true;
    // Each review keeps the draft it was asked about.
    bool draftSent = true;
    // The last day the habit rules processed; none: the day an hour after the last post.
    QDate lastProcessed;
    // Set: when the posts would reach this day (UTC), they move back so the last is written the
    // day before it; fewer keep their dates. Unset, they run on from 2024-01-01 an hour apart,
    // so a large set reaches today and the years after it: posts published today complete the
    // day, and its celebration plays at the first key.
    QDate postsEndBefore;
};

// A post an hour from 2024-01-01 08:00 UTC: a third published, each with a saved review of about
// 6 KB, a third drafts, a third ideas, texts of about 900 characters.
inline KestData generate(int count, const Shape& shape = {})
{
    const auto filler = [&shape](int chars, int seed) { return benchdata::filler(chars, seed, shape.words); };
    KestData d;
    QDateTime base(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    if (shape.postsEndBefore.isValid())
        base = std::min(base, QDateTime(shape.postsEndBefore, QTime(0, 0), Qt::UTC).addSecs(-qint64(count) * 3600));
    for (int i = 0; i < count; ++i) {
        Post p;
        p.id = QUuid::createUuid();
        p.text = filler(900, i);
        p.status = i % 3 == 0 ? PostStatus::published
                              : (i % 3 == 1 ? PostStatus::draft : PostStatus::idea);
        p.created = base.addSecs(qint64(i) * 3600);
        p.updated = p.created.addSecs(600);
        if (shape.rich)
            p.prompt = QStringLiteral("What did you learn this week?");
        if (p.status == PostStatus::published) {
            p.published = p.updated.addSecs(60);
            if (shape.rich) {
                p.url = QStringLiteral("https://www.linkedin.com/feed/update/urn:li:activity:%1").arg(i);
                p.kind = allPostKinds().at(i % 5);
            }
            SavedCoach c;
            c.system = filler(1500, i + 1);
            c.firstUser = filler(1500, i + 2);
            if (shape.draftSent)
                c.draftSent = filler(1200, i + 5);
            c.messages = {{QStringLiteral("assistant"), filler(1500, i + 3), std::nullopt}};
            if (shape.rich) {
                c.messages.push_back(
                    decltype(c.messages)::value_type{QStringLiteral("user"), filler(300, i + 4), QStringLiteral("v2")});
                c.scores = CoachScores{7, 8, 6, 9, 5, QStringLiteral("value")};
            }
            c.date = p.updated;
            p.coach = c;
        }
        d.posts.append(p);
        const QString day = Day::key(p.created.date());
        d.dailyWords[day] += 40;
        if (shape.rich)
            d.completedDays.insert(day);
    }
    d.xp = 123456;
    d.lastProcessedDay
        = Day::key(shape.lastProcessed.isValid() ? shape.lastProcessed : base.addSecs(qint64(count) * 3600).date());
    if (!shape.rich)
        return d;
    Strategy s(BrandGoal::clients, QStringLiteral("Founders"), QStringLiteral("Coaching"),
               QStringLiteral("Hiring"), base);
    for (int i = 0; i < 4; ++i)
        s.pillars.append({QStringLiteral("p%1").arg(i), filler(30, i), filler(120, i), QStringLiteral("🧲")});
    for (int i = 0; i < 40; ++i)
        s.ideas.append({QStringLiteral("i%1").arg(i), QStringLiteral("p%1").arg(i % 4),
                        allPostKinds().at(i % 5), filler(80, i), i % 2 == 0});
    d.strategy = s;
    SecondBrain b;
    b.summary = filler(300, 1);
    b.tone = {QStringLiteral("warm"), QStringLiteral("direct")};
    b.hooks = {filler(80, 2), filler(80, 3)};
    b.structure = filler(200, 4);
    b.signatures = {QStringLiteral("Here's the thing")};
    b.formatting = filler(150, 5);
    b.themes = {QStringLiteral("hiring")};
    b.avoid = {QStringLiteral("hashtags")};
    b.language = QStringLiteral("English");
    b.builtFrom = 40;
    b.averageLength = 1100;
    b.updated = base;
    d.secondBrain = b;
    return d;
}

} // namespace kest::benchdata
