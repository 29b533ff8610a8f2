/*
 * Converts between calendar days and ten-character keys such as 2026-03-04, with local time
 * deciding the day of a moment. Parsing and formatting cover years 1 to 9999 and answer anything
 * else with an invalid date or an empty string; shifting or resolving a key then falls back to the
 * caller's now. Keys instead remembers UTC offsets by week and finds the day by arithmetic.
 */
#include "store/Day.h"

namespace kest::Day {

namespace {
bool digitsAt(QStringView s, qsizetype pos, int count, int* out)
{
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = s[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    *out = v;
    return true;
}
} // namespace

QDate parse(QStringView k)
{
    int y, m, d;
    // The length test must come first: digitsAt and the indexing check no bounds.
    if (k.size() != 10 || k[4] != u'-' || k[7] != u'-' || !digitsAt(k, 0, 4, &y)
        || !digitsAt(k, 5, 2, &m) || !digitsAt(k, 8, 2, &d) || y < 1)
        return {};
    // An impossible day such as 2026-02-30 passes the digit checks but gives an invalid QDate.
    return QDate(y, m, d);
}

QString key(const QDate& date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    QString s(10, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(s.data());
    int y = date.year(), m = date.month(), d = date.day();
    for (int i = 3; i >= 0; --i, y /= 10)
        p[i] = char16_t(u'0' + y % 10);
    p[4] = u'-';
    p[5] = char16_t(u'0' + m / 10);
    p[6] = char16_t(u'0' + m % 10);
    p[7] = u'-';
    p[8] = char16_t(u'0' + d / 10);
    p[9] = char16_t(u'0' + d % 10);
    return s;
}

// toLocalTime() asks the C library for the zone on every call, so a change of TZ (or of the
// system zone) shows at once, and nothing shared is mutated.
QString key(const QDateTime& moment) { return key(moment.toLocalTime().date()); }

QDateTime date(const QString& k, const QDateTime& now)
{
    const QDate d = parse(k);
    if (!d.isValid())
        return now;
    return d.startOfDay(); // the first valid moment when midnight falls in a gap
}

QString add(const QString& k, qint64 n, const QDateTime& now)
{
    QDate d = parse(k);
    if (!d.isValid())
        d = now.toLocalTime().date(); // an unreadable key behaves as today's
    const QString out = key(d.addDays(n));
    // Empty when the sum leaves years 1 to 9999.
    return out.isEmpty() ? key(now) : out;
}

int minutesNow(const QDateTime& now)
{
    const QTime t = now.toLocalTime().time();
    return t.hour() * 60 + t.minute();
}

QDate Keys::date(const QDateTime& moment)
{
    if (!moment.isValid())
        return moment.toLocalTime().date();
    constexpr qint64 weekSecs = 7 * 86400;
    const qint64 t = moment.toSecsSinceEpoch();
    // Rounds down, not toward zero: t = -1 gives week -1, where plain division would give 0.
    const qint64 w = t >= 0 ? t / weekSecs : (t - weekSecs + 1) / weekSecs;
    auto it = m_weeks.constFind(w);
    if (it == m_weeks.constEnd()) {
        const int first = QDateTime::fromSecsSinceEpoch(w * weekSecs).toLocalTime().offsetFromUtc();
        const int last = QDateTime::fromSecsSinceEpoch((w + 1) * weekSecs - 1).toLocalTime().offsetFromUtc();
        it = m_weeks.insert(w, Week{first == last, first});
    }
    // The offset differs between the week's first and last second, so no single one fits.
    if (!it->steady)
        return moment.toLocalTime().date();
    const qint64 local = t + it->offset;
    const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    return QDate(1970, 1, 1).addDays(days);
}

} // namespace kest::Day
