#pragma once
// Small rules the store's source files share (KestStore*.cpp); not for use outside the store.
#include "store/Post.h"

#include <QtGlobal>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kest::storeRules {

// XP only grows, but a hand-edited file may already sit near the top of the range.
inline qint64 plus(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

// Published, not AI-drafted, 15 words or more: what the voice profile learns from.
inline bool isVoiceSample(const Post& p)
{
    return p.status == PostStatus::published && !p.isAiDrafted() && Post::hasWords(p.text, 15);
}

// A decoded or encoded record is freed at once, but the C library keeps its pages unless
// asked to give them back.
inline void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace kest::storeRules
