// What one save of the data file costs after a one-post edit: the writer thread's CPU time for
// DataFile::write (encoding, writing the copy, syncing it and putting it in place), at 1,000,
// 10,000 and 50,000 posts of the shared realistic data set (bench_data.h), for records made in
// memory and for records read back from a file. Each figure is the median and range of several
// saves, each after five characters typed into another post; the first save of each set (with
// nothing encoded before) is shown apart. The write's own part is measured by writing the same
// bytes again, with and without the sync; the rest of a save is encoding, of which the last
// lines show the part that stays when nothing changed. Last, the first keystroke after a start
// as the application meets it: a store started over the file, five characters typed into a
// post and written at once (saveAndWait), timed until they are on disk (wall, and the CPU of the whole
// process, writer thread included), then the same for a second keystroke.
//   build/bench/bench_save [posts...]        (default: 1000 10000 50000)
#include "bench_data.h"
#include "store/AppSettings.h"
#include "store/DataFile.h"
#include "store/KestData.h"
#include "store/KestStore.h"
#include "store/SafeWrite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace kest;

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Cost {
    double cpu = 0;
    double wall = 0;
};

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Cost measure(const std::function<void()>& f)
{
    QElapsedTimer e;
    e.start();
    const double c = threadCpuMs();
    f();
    return {threadCpuMs() - c, e.nsecsElapsed() / 1e6};
}

struct Spread {
    QList<double> v;
    void add(double x) { v.append(x); }
    QString text() const
    {
        QList<double> s = v;
        std::sort(s.begin(), s.end());
        return QString::asprintf("%7.1f (%6.1f-%7.1f)", s.at(s.size() / 2), s.first(), s.last());
    }
};

// Five characters typed into post `i`, as the editor's save after a pause would carry.
void edit(KestData& data, int i)
{
    Post& p = data.posts[i % data.posts.size()];
    p.text += QStringLiteral("abcde");
    p.updated = p.updated.addSecs(1);
}

// Keystrokes into a store started over the data file in `folder`: each one's time until it is
// on disk.
struct Keystrokes {
    Cost first, second;
};
Keystrokes storeKeystrokes(const QString& folder)
{
    QTemporaryDir home;
    QSettings ini(home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppSettings settings(&ini);
    KestStore::Options o;
    o.dataDir = folder;
    KestStore store(settings, o);
    const qsizetype n = store.data().posts.size();
    auto keystroke = [&](qsizetype i) {
        const Post& p = store.data().posts.at(i % n);
        const QUuid id = p.id;
        const QString text = p.text + QStringLiteral("abcde");
        QElapsedTimer e;
        e.start();
        const double cpu = processCpuMs();
        store.updateText(id, text);
        if (!store.saveAndWait())
            qFatal("the keystroke was not written");
        return Cost{processCpuMs() - cpu, e.nsecsElapsed() / 1e6};
    };
    Keystrokes k;
    k.first = keystroke(n / 2);
    k.second = keystroke(n / 3);
    return k;
}

void run(int count, int rounds)
{
    QTemporaryDir dir;
    KestData fresh = benchdata::generate(count);

    // A first save after an edit, then `rounds` more, each after an edit of another post.
    quint64 generation = 1;
    struct Saves {
        Cost first;
        qsizetype firstEncoded = 0; // posts the first save encoded anew
        Spread cpu, wall;
    };
    auto saves = [&](DataFile& file, KestData& data, int stride) {
        Saves s;
        edit(data, 0);
        s.first = measure([&] { file.write(data, generation++); });
        s.firstEncoded = file.encodedAnew();
        for (int r = 1; r <= rounds; ++r) {
            edit(data, r * stride);
            const Cost c = measure([&] { file.write(data, generation++); });
            s.cpu.add(c.cpu);
            s.wall.add(c.wall);
        }
        return s;
    };

    // Records made in memory.
    DataFile file(dir.filePath(QStringLiteral("fresh")), QStringLiteral("bench"));
    const Saves inMemory = saves(file, fresh, 7919);
    const qint64 bytes = QFileInfo(file.path()).size();

    // Records read back from that file by a new run.
    DataFile reread(dir.filePath(QStringLiteral("fresh")), QStringLiteral("bench"));
    KestData loaded = reread.load();
    if (loaded.posts.size() != count)
        qFatal("the file did not read back");
    const Saves afterLoad = saves(reread, loaded, 104729);
    const Keystrokes started = storeKeystrokes(dir.filePath(QStringLiteral("fresh")));

    // The write alone: the same bytes again, synced as a save does, and without the sync.
    QFile f(file.path());
    f.open(QIODevice::ReadOnly);
    const QByteArray same = f.readAll();
    Spread writeCpu, writeWall, plainCpu, plainWall;
    const QString plainPath = dir.filePath(QStringLiteral("plain.json"));
    for (int r = 0; r < rounds; ++r) {
        const Cost w = measure([&] { writeWholeFile(file.path(), same); });
        writeCpu.add(w.cpu);
        writeWall.add(w.wall);
        const Cost p = measure([&] {
            QFile out(plainPath);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(same);
        });
        plainCpu.add(p.cpu);
        plainWall.add(p.wall);
    }

    // The cache's own cost: a save with nothing changed (every post compared and taken as
    // it was), and the comparisons alone.
    Spread unchangedCpu, compareCpu, trimCpu;
    DataEncoder encoder;
    (void)encoder.pieces(loaded);
    for (int r = 0; r < rounds; ++r) {
        unchangedCpu.add(measure([&] { (void)encoder.pieces(loaded); }).cpu);
        const KestData copy = loaded;
        int equal = 0;
        compareCpu.add(measure([&] {
            for (qsizetype i = 0; i < copy.posts.size(); ++i)
                equal += copy.posts.at(i) == loaded.posts.at(i);
        }).cpu);
        if (equal != count)
            qFatal("copies differ");
#ifdef __GLIBC__
        // What the store's writer does after each save.
        trimCpu.add(measure([] { malloc_trim(0); }).cpu);
#endif
    }

    std::printf("%d posts, %.1f MB written per save (%.1f KB a post)\n", count, bytes / 1e6,
                bytes / 1e3 / count);
    std::printf("  first save, made in memory:     CPU %7.1f ms   wall %7.1f ms\n", inMemory.first.cpu, inMemory.first.wall);
    std::printf("  save after an edit, in memory:  CPU %s ms   wall %s ms\n", qPrintable(inMemory.cpu.text()), qPrintable(inMemory.wall.text()));
    std::printf("  first save after a load:        CPU %7.1f ms   wall %7.1f ms   (%lld posts encoded)\n",
                afterLoad.first.cpu, afterLoad.first.wall, qlonglong(afterLoad.firstEncoded));
    std::printf("  save after an edit, loaded:     CPU %s ms   wall %s ms\n", qPrintable(afterLoad.cpu.text()), qPrintable(afterLoad.wall.text()));
    std::printf("  of which the write (synced):    CPU %s ms   wall %s ms\n", qPrintable(writeCpu.text()), qPrintable(writeWall.text()));
    std::printf("  the same write without sync:    CPU %s ms   wall %s ms\n", qPrintable(plainCpu.text()), qPrintable(plainWall.text()));
    std::printf("  encoding with nothing changed:  CPU %s ms\n", qPrintable(unchangedCpu.text()));
    std::printf("  comparing the unchanged posts:  CPU %s ms\n", qPrintable(compareCpu.text()));
#ifdef __GLIBC__
    std::printf("  malloc_trim after the save:     CPU %s ms\n", qPrintable(trimCpu.text()));
#endif
    std::printf("  store started, 1st keystroke:   CPU %7.1f ms   wall %7.1f ms to disk\n", started.first.cpu,
        started.first.wall);
    std::printf("  store started, 2nd keystroke:   CPU %7.1f ms   wall %7.1f ms to disk\n", started.second.cpu,
        started.second.wall);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {1000, 10000, 50000};
    for (int count : counts)
        run(count, count >= 50000 ? 5 : 9);
    return 0;
}
