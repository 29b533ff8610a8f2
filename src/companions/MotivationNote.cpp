/*
 * Holds the built-in notes in one constant list, created on the first call of all() and kept until
 * the program ends. find() searches that same list, so the pointers it returns stay valid and must
 * not be deleted. The stored texts double as translation keys: changing a word here also changes
 * the key that is looked up.
 */
#include "companions/MotivationNote.h"

#ifndef KESTRIN_NOTE_AUTHOR
// A build that defines no author gets an empty one, and the reader then leaves out both the
// attribution and the credit line.
#define KESTRIN_NOTE_AUTHOR ""
#endif

namespace kest {

const QList<MotivationNote>& MotivationNote::all()
{
    // The texts are the keys of L(); the views translate them.
    static const QList<MotivationNote> notes{
        MotivationNote{
            QStringLiteral("post-more"),
            QStringLiteral("Post more than feels comfortable"),
            {QStringLiteral("When you only post when you can, growth stalls. And it's tempting to blame the "
                            "algorithm, your niche or the quality of your content."),
             QStringLiteral("The accounts bigger than yours are usually bigger for a simpler reason: they post "
                            "more often, and they've kept at it for longer."),
             QStringLiteral("Platforms don't put a cap on you. They want as much good content as you'll give "
                            "them, and every new post is shown to new people, not the same ones. The only real "
                            "limit is how many good posts you can make.")},
            QStringLiteral("You can't max out a platform. The only thing you can max out is the number of good "
                           "posts you can make."),
            QString::fromUtf8(KESTRIN_NOTE_AUTHOR),
            QStringLiteral("Count how many posts you published last week, then count how many the biggest "
                           "account in your space published. For the next 30 days, add one more post a day. If "
                           "you run out of good ideas before you run out of time, you've found your real "
                           "constraint."),
        },
    };
    return notes;
}

// Compares ids exactly, case included, and gives null for an unknown one, so callers need a
// fallback. Ids are also what the preferences store as read: renaming one makes its note unread
// again.
const MotivationNote* MotivationNote::find(const QString& id)
{
    for (const MotivationNote& n : all())
        if (n.id == id)
            return &n;
    return nullptr;
}

} // namespace kest
