// The data file at 10,000 posts: load, encode + atomic write, and the main-thread cost of a
// save, beside Python's json.load of the same file as a baseline.
//   bench_datafile [posts]
#include "store/AppSettings.h"
#include "store/DataFile.h"
#include "store/Day.h"
#include "store/KestStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace kest;

namespace {

QString filler(int chars, int seed)
{
    static const QString words[] = {
        QStringLiteral("hook"),    QStringLiteral("clarity"), QStringLiteral("the"),
        QStringLiteral("reader"),  QStringLiteral("story"),   QStringLiteral("📈"),
        QStringLiteral("because"), QStringLiteral("\"you\""), QStringLiteral("línea\n"),
        QStringLiteral("results"), QStringLiteral("and"),     QStringLiteral("CTA")};
    QString s;
    s.reserve(chars + 16);
    for (int i = 0; s.size() < chars; ++i)
        s += words[(i * 7 + seed) % 12] + u' ';
    return s;
}

KestData generate(int count)
{
    KestData d;
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        Post p;
        p.id = QUuid::createUuid();
        p.text = filler(900, i);
        p.status = i % 3 == 0 ? PostStatus::published
                              : (i % 3 == 1 ? PostStatus::draft : PostStatus::idea);
        p.created = base.addSecs(qint64(i) * 3600);
        p.updated = p.created.addSecs(600);
        p.prompt = QStringLiteral("What did you learn this week?");
        if (p.status == PostStatus::published) {
            p.published = p.updated.addSecs(60);
            p.url = QStringLiteral("https://www.linkedin.com/feed/update/urn:li:activity:%1").arg(i);
            p.kind = allPostKinds().at(i % 5);
        }
        if (i % 3 == 0) { // a third carry a saved review of about 6 KB
            SavedCoach c;
            c.system = filler(1500, i + 1);
            c.firstUser = filler(1500, i + 2);
            c.draftSent = filler(1200, i + 5);
            c.messages = {{QStringLiteral("assistant"), filler(1500, i + 3), std::nullopt},
                          {QStringLiteral("user"), filler(300, i + 4), QStringLiteral("v2")}};
            c.scores = CoachScores{7, 8, 6, 9, 5, QStringLiteral("value")};
            c.date = p.updated;
            p.coach = c;
        }
        d.posts.append(p);
        const QString day = Day::key(p.created.date());
        d.dailyWords[day] += 40;
        d.completedDays.insert(day);
    }
    d.xp = 123456;
    d.lastProcessedDay = Day::key(base.addSecs(qint64(count) * 3600).date());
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

// Median of n runs, in milliseconds.
double medianMs(int n, const std::function<void()>& f)
{
    QList<double> t;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer e;
        e.start();
        f();
        t.append(e.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t.at(t.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Kestrin"));

    const KestData data = generate(count);
    DataFile file(folder, QStringLiteral("bench"));
    file.writeBytes(encodeData(data), 1);
    const QString path = file.path();
    std::printf("posts: %d, file: %.1f MB\n", count, QFileInfo(path).size() / 1e6);

    const int runs = 7;
    const double load = medianMs(runs, [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const DecodedData d = decodeData(f.readAll());
        if (!d.data || d.data->posts.size() != count)
            qFatal("decode failed: %s", qPrintable(d.error));
    });
    quint64 generation = 2;
    const double encode = medianMs(runs, [&] { (void)encodeData(data); });
    const double encodeWrite =
        medianMs(runs, [&] { file.write(data, generation++); });

    // The main thread's part of a save: save() restarts the timer; when the timer ends the
    // store takes a value snapshot for the writer.
    QSettings ini(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    AppSettings settings(&ini);
    KestStore::Options o;
    o.dataDir = folder;
    KestStore store(settings, o);
    const double saveCall = medianMs(101, [&] { store.save(); });
    const double snapshot = medianMs(101, [&] {
        KestData snap = store.data();
        (void)snap;
    });
    // The first change after a snapshot while the writer still holds it detaches the list.
    const QUuid first = store.data().posts.first().id;
    const double detach = medianMs(21, [&] {
        KestData snap = store.data();
        store.setReady(first, true);
        (void)snap;
    });

    auto python = [&](const QString& code) {
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral("-c"), code, path});
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    const double pyCommand = medianMs(5, [&] {
        python(QStringLiteral("import json,sys; json.load(open(sys.argv[1]))"));
    });
    QList<double> inside;
    for (int i = 0; i < 5; ++i)
        inside.append(python(QStringLiteral("import json,sys,time; t=time.perf_counter(); "
                                            "json.load(open(sys.argv[1])); "
                                            "print((time.perf_counter()-t)*1000)"))
                          .toDouble());
    std::sort(inside.begin(), inside.end());

    std::printf("load (read + decode):          %8.1f ms\n", load);
    std::printf("encode:                        %8.1f ms\n", encode);
    std::printf("encode + atomic write:         %8.1f ms\n", encodeWrite);
    std::printf("save() call on main thread:    %8.4f ms\n", saveCall);
    std::printf("snapshot on main thread:       %8.4f ms\n", snapshot);
    std::printf("first change while held:       %8.3f ms\n", detach);
    std::printf("python3 json.load command:     %8.1f ms (whole process)\n", pyCommand);
    std::printf("python3 json.load in-process:  %8.1f ms\n", inside.at(inside.size() / 2));
    return 0;
}
