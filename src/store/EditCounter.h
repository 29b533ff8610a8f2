#pragma once
// A count over a text (its words, its characters) that is usually asked for again right after
// a small edit: typing. It remembers the last few texts and their counts and, for a text that
// differs from one of them in one stretch, recounts only that stretch out to the nearest points
// where the count splits, so a keystroke costs the same in a long draft as in a short one (the
// list beside the editor counts its other rows in between). Exact: anything else is counted in
// full.
#include <QString>
#include <QStringView>

namespace kest {

class EditCounter {
public:
    // `count` must add up over pieces cut where splitsAt() holds.
    using Count = qint64 (*)(QStringView);
    explicit EditCounter(Count count) : m_count(count) {}

    qint64 operator()(const QString& text);

    // Before a space or line feed that follows a plain ASCII character other than a carriage
    // return: a character cluster always ends there, no rule for clusters or words looks past
    // it, and no word runs across it.
    static bool splitsAt(QStringView text, qsizetype k);

private:
    struct Entry {
        QString text;
        qint64 value = 0;
    };
    static constexpr int kept = 4;
    void remember(const QString& text, qint64 value, int replacing);

    Count m_count;
    Entry m_entries[kept]; // most recent first
};

} // namespace kest
