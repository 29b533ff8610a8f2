#include "platform/HugePages.h"

#include <QFile>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace kest::HugePages {

namespace {

// A block may lack this many of its 512 small pages: gathering fills them in, so the process
// grows by at most 128 KB a block (6 %).
constexpr int kMissingAllowed = 32;

} // namespace

QList<Range> candidates(const QByteArray& smaps)
{
    QList<Range> out;
    // The region being read: whether it qualifies, and its whole blocks.
    bool eligible = false;
    quintptr first = 0;
    quintptr last = 0;
    quintptr size = 0;
    for (const QByteArray& line : smaps.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.isEmpty() || f.first().isEmpty())
            continue;
        if (f.first().endsWith(':')) {
            // "Rss: <n> kB": only a region mostly in memory is worth looking at block by block.
            // The rest (thread stacks, or a sanitizer's terabytes of shadow) is left alone.
            if (eligible && f.first() == "Rss:" && f.size() >= 2 && first < last) {
                const quintptr resident = quintptr(f.at(1).toULongLong()) << 10;
                if (resident >= size / 2)
                    out.append({first, last});
            }
            continue;
        }
        // "begin-end perms offset dev inode [name]"
        eligible = false;
        if (f.size() < 5 || f.at(1) != "rw-p" || f.at(4) != "0")
            continue;
        if (f.size() > 5 && f.at(5) != "[heap]")
            continue;
        const QList<QByteArray> bounds = f.at(0).split('-');
        if (bounds.size() != 2)
            continue;
        bool okBegin = false;
        bool okEnd = false;
        const quintptr begin = bounds.at(0).toULongLong(&okBegin, 16);
        const quintptr end = bounds.at(1).toULongLong(&okEnd, 16);
        if (!okBegin || !okEnd || end <= begin)
            continue;
        eligible = true;
        size = end - begin;
        first = (begin + kBlock - 1) & ~(kBlock - 1);
        last = end & ~(kBlock - 1);
    }
    return out;
}

Result gather(const QList<Range>& ranges)
{
    Result r;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || kBlock % quintptr(page) != 0)
        return {false, 0, 0};
    std::vector<unsigned char> resident(kBlock / quintptr(page));
    for (const Range& range : ranges) {
        for (quintptr block = range.begin; block + kBlock <= range.end; block += kBlock) {
            void* at = reinterpret_cast<void*>(block);
            if (mincore(at, kBlock, resident.data()) != 0) {
                ++r.skipped; // unmapped since the list was read
                continue;
            }
            int missing = 0;
            for (unsigned char v : resident)
                missing += (v & 1) ? 0 : 1;
            if (missing > kMissingAllowed) {
                ++r.skipped;
                continue;
            }
            if (madvise(at, kBlock, MADV_COLLAPSE) == 0) {
                ++r.gathered;
            } else if (errno == EINVAL) {
                // No such call here, or huge pages turned off: nothing else will work either.
                r.supported = false;
                return r;
            } else {
                ++r.skipped; // busy, or no free 2 MB page just now
            }
        }
    }
    return r;
}

Result gather()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {false, 0, 0};
    return gather(candidates(smaps.readAll()));
}

} // namespace kest::HugePages
