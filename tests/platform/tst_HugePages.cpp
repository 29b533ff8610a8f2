// Gathering settled memory into 2 MB pages: which regions qualify, and on a real mapping of
// this process that only full blocks are gathered, their contents intact.
#include "platform/HugePages.h"

#include <QFile>
#include <QTest>

#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace kest;
using HugePages::kBlock;
using HugePages::Range;

namespace {

// The 2 MB pages smaps counts in the region holding `at`, in kB; -1 when not found.
long hugeKbAt(quintptr at)
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    bool inside = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash && line.at(space - 1) != ':') { // "begin-end perms ..."
            const quintptr begin = line.left(dash).toULongLong(nullptr, 16);
            const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = begin <= at && at < end;
        } else if (inside && line.startsWith("AnonHugePages:")) {
            return line.mid(14).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

int residentPages(quintptr at, quintptr size)
{
    std::vector<unsigned char> v(size / quintptr(sysconf(_SC_PAGESIZE)));
    if (mincore(reinterpret_cast<void*>(at), size, v.data()) != 0)
        return -1;
    int n = 0;
    for (unsigned char c : v)
        n += c & 1;
    return n;
}

} // namespace

class TestHugePages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void candidatesAreWholeBlocksOfPrivateAnonymousMemory_data()
    {
        QTest::addColumn<QByteArray>("smaps");
        QTest::addColumn<QList<Range>>("expected");
        const quintptr m = kBlock;
        QTest::newRow("heap, cut to whole blocks")
            << QByteArray("55d000100000-55d000a00000 rw-p 00000000 00:00 0                          [heap]\n"
                          "Size:               9216 kB\nRss:                9000 kB\nVmFlags: rd wr mr mw me ac\n")
            << QList<Range>{{0x55d000200000, 0x55d000a00000}};
        QTest::newRow("malloc arena, no name")
            << QByteArray("7f0000000000-7f0001da7000 rw-p 00000000 00:00 0 \nRss: 30000 kB\n")
            << QList<Range>{{0x7f0000000000, 0x7f0000000000 + 14 * m}};
        QTest::newRow("less than a block once aligned")
            << QByteArray("7f0000100000-7f0000300000 rw-p 00000000 00:00 0\nRss: 2048 kB\n") << QList<Range>{};
        QTest::newRow("files, shared, read-only, stack, reserved")
            << QByteArray("7f1000000000-7f1000800000 rw-p 00000000 08:01 1234  /usr/lib/libfoo.so\nRss: 8192 kB\n"
                          "7f2000000000-7f2000800000 rw-s 00000000 00:01 77    /SYSV00000000 (deleted)\nRss: 8192 kB\n"
                          "7f3000000000-7f3000800000 r--p 00000000 00:00 0\nRss: 8192 kB\n"
                          "7ffc00000000-7ffc00800000 rw-p 00000000 00:00 0     [stack]\nRss: 8192 kB\n"
                          "7f4000000000-7f4004000000 ---p 00000000 00:00 0\nRss: 0 kB\n")
            << QList<Range>{};
        // A thread's stack, or a sanitizer's terabytes of shadow: looking at every block of
        // them would take the thread minutes.
        QTest::newRow("mostly not in memory")
            << QByteArray("7f5000000000-7f5000800000 rw-p 00000000 00:00 0\nRss: 4092 kB\n"
                          "02008fff7000-10007fff8000 rw-p 00000000 00:00 0\nRss: 40000 kB\n")
            << QList<Range>{};
        QTest::newRow("garbage lines are skipped")
            << QByteArray("\nnot a line\nzz-yy rw-p 0 00:00 0\nRss: 99999 kB\n"
                          "7f0000000000-7f0000400000 rw-p 00000000 00:00 0\nRss: 4096 kB\n")
            << QList<Range>{{0x7f0000000000, 0x7f0000400000}};
    }
    void candidatesAreWholeBlocksOfPrivateAnonymousMemory()
    {
        QFETCH(QByteArray, smaps);
        QFETCH(QList<Range>, expected);
        const QList<Range> got = HugePages::candidates(smaps);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got.at(i).begin, expected.at(i).begin);
            QCOMPARE(got.at(i).end, expected.at(i).end);
        }
    }

    // This process's own regions, sanitizer shadow and all (the suite's programs are built with
    // the sanitizers in CI): what is looked at block by block is bounded by what is in memory.
    void thisProcessIsLookedAtOnlyWhereItHoldsMemory()
    {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QVERIFY(smaps.open(QIODevice::ReadOnly));
        const QByteArray text = smaps.readAll();
        qint64 residentKb = 0;
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith("Rss:"))
                residentKb += line.mid(4).trimmed().split(' ').first().toLongLong();
        quintptr looked = 0;
        for (const Range& r : HugePages::candidates(text))
            looked += r.end - r.begin;
        QVERIFY2(looked <= quintptr(residentKb) * 1024 * 2,
            qPrintable(QStringLiteral("%1 MB looked at, %2 MB held").arg(looked >> 20).arg(residentKb >> 10)));
        const HugePages::Result r = HugePages::gather();
        QVERIFY(r.gathered >= 0 && r.skipped >= 0);
    }

    void onlyFullBlocksAreGatheredAndKeepTheirContents()
    {
        // Three blocks: two written through, the third with a few pages only.
        const size_t size = 4 * kBlock;
        void* raw = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(raw != MAP_FAILED);
        const auto unmap = qScopeGuard([&] { munmap(raw, size); });
        const quintptr base = (quintptr(raw) + kBlock - 1) & ~(kBlock - 1);
        auto* bytes = reinterpret_cast<unsigned char*>(base);
        for (quintptr i = 0; i < 2 * kBlock; ++i)
            bytes[i] = static_cast<unsigned char>(i * 7 + i / 4096);
        const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
        for (quintptr p = 0; p < 10; ++p)
            bytes[2 * kBlock + p * page] = 1;
        QCOMPARE(residentPages(base + 2 * kBlock, kBlock), 10);

        const HugePages::Result r = HugePages::gather({{base, base + 3 * kBlock}});
        if (!r.supported)
            QSKIP("this kernel cannot gather pages on request");
        // The sparse block is left alone: gathering it would fill in 502 pages.
        QCOMPARE(residentPages(base + 2 * kBlock, kBlock), 10);
        QCOMPARE(r.gathered + r.skipped, 3);
        QVERIFY(r.skipped >= 1);
        // Without a free 2 MB page just now the kernel declines; whatever it gathered shows.
        QVERIFY2(hugeKbAt(base) >= long(r.gathered * (kBlock >> 10)), qPrintable(QString::number(hugeKbAt(base))));
        for (quintptr i = 0; i < 2 * kBlock; ++i) {
            if (bytes[i] != static_cast<unsigned char>(i * 7 + i / 4096))
                QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
        QCOMPARE(bytes[2 * kBlock], 1);
    }
};

QTEST_GUILESS_MAIN(TestHugePages)
#include "tst_HugePages.moc"
