#pragma once
// Calendar-day keys ("yyyy-MM-dd" in the system time zone at the moment of the call).
// Stateless and safe from any thread.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace kest::Day {

QString key(const QDateTime& moment);
QString key(const QDate& date);
// Start of that day in the current zone; `now` when the key does not parse.
QDateTime date(const QString& key, const QDateTime& now = QDateTime::currentDateTime());
// Moves by n calendar days; today's key (of `now`) when the key does not parse or the
// result cannot be written as a day key.
QString add(const QString& key, qint64 n, const QDateTime& now = QDateTime::currentDateTime());
int minutesNow(const QDateTime& now = QDateTime::currentDateTime());
// The calendar day of a key; invalid when the key is not exactly "yyyy-MM-dd".
QDate parse(QStringView key);

// key(moment) for many moments at once: the zone's offset is asked once per week of UTC time
// and moment by moment only in a week where it changes (zones change at most once a week).
// Keep one only while the zone cannot change (one pass over the posts).
class Keys {
public:
    QString key(const QDateTime& moment) { return Day::key(date(moment)); }
    QDate date(const QDateTime& moment); // the local calendar day

private:
    struct Week {
        bool steady = false;
        int offset = 0;
    };
    QHash<qint64, Week> m_weeks;
};

} // namespace kest::Day
