// The data file at 10,000 posts: load, a whole encoding, a save with nothing changed (see
// bench_save for saves after an edit), and the main-thread cost of a
// save, beside Python's json.load of the same file as a baseline.
//   bench_datafile [posts]
#include "bench_data.h"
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
using benchdata::generate;

namespace {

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
    std::printf("save, nothing changed:         %8.1f ms (encoded once, then each post kept)\n", encodeWrite);
    std::printf("save() call on main thread:    %8.4f ms\n", saveCall);
    std::printf("snapshot on main thread:       %8.4f ms\n", snapshot);
    std::printf("first change while held:       %8.3f ms\n", detach);
    std::printf("python3 json.load command:     %8.1f ms (whole process)\n", pyCommand);
    std::printf("python3 json.load in-process:  %8.1f ms\n", inside.at(inside.size() / 2));
    return 0;
}
