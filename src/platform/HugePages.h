#pragma once
// Gathers the process's settled memory into 2 MB pages, once after a start.
//
// With a large data file most of what the process holds is the posts read at start: some
// hundreds of megabytes in 4 KB pages. Every time the process wakes (the caret blinks twice a
// second all day) a virtual machine that keeps its page tables in the hypervisor pays for each
// of those pages: at 50,000 posts the editor at rest cost two and a half times what it costs
// with none. Held in 2 MB pages the same memory costs what a small process costs there, and on
// any machine walking a long list misses the address cache less.
//
// Nothing is allocated for it: only 2 MB blocks already (nearly) all in memory are gathered, so
// the process grows by a few pages a block at most. A kernel without the call (before 6.1), or
// with huge pages turned off, leaves everything as it is.
#include <QByteArray>
#include <QList>

namespace kest::HugePages {

constexpr quintptr kBlock = quintptr(2) << 20;

struct Range {
    quintptr begin = 0;
    quintptr end = 0;
    bool operator==(const Range&) const = default;
};

// The whole 2 MB blocks of the private, anonymous, writable regions in `smaps` (the text of
// /proc/<pid>/smaps) at least half in memory: the heap and malloc's arenas. Files, shared
// memory, named regions such as the stack, and sparse reservations are not touched.
QList<Range> candidates(const QByteArray& smaps);

struct Result {
    bool supported = true; // false: the kernel cannot gather pages on request
    int gathered = 0;      // blocks now in 2 MB pages
    int skipped = 0;       // blocks not (nearly) all in memory, or the kernel could not now
};

// Gathers what of `ranges` is (nearly) all in memory. Copies memory: call it off the main thread.
Result gather(const QList<Range>& ranges);
// The same for every candidate of this process.
Result gather();

} // namespace kest::HugePages
