/*
 * Reads and writes strict text forms of values in JSON: dates to the second in UTC, UUIDs in upper
 * case, and typed members that throw DecodeError when they do not fit. The value helpers report a
 * message that begins with a colon, the readers by key put the key in front, and failIn adds an
 * outer key, so a message grows into a path on its way out. findDuplicateKey scans the raw bytes,
 * because a parsed QJsonObject holds one value per key. The compact functions put finished JSON
 * text into an object without parsing that text.
 */
#include "store/DataCodec.h"

#include <QDebug>
#include <QJsonDocument>
#include <QTimeZone>
#include <algorithm>
#include <cstring>
#include <vector>

namespace kest {

namespace {

inline bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Reads `count` ASCII digits at `pos`; -1 when any of them is not a digit.
int digits(QStringView s, qsizetype pos, int count)
{
    // The range is not checked here: parseDate tests the length first, so pos + count stays inside
    // the view.
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = s[pos + i];
        if (!isDigit(c))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// Fills from the right, which gives the leading zeros: 7 at width 2 becomes "07". Digits beyond
// the width would be lost, so callers must pass values that fit.
void put(char16_t* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

inline bool isHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

QString dateText(const QDateTime& dt)
{
    // The year is tested after the conversion to UTC, since an offset can carry a moment late in
    // 9999 into year 10000, which does not fit the four digits.
    QDateTime utc = dt.isValid() ? dt.toUTC() : QDateTime();
    if (!utc.isValid() || utc.date().year() < 1 || utc.date().year() > 9999) {
        qWarning("Kestrin: an invalid date was written as the epoch");
        utc = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    }
    const QDate d = utc.date();
    const QTime t = utc.time();
    // The string starts uninitialised, so the writes below must cover all 20 positions.
    // Milliseconds are left out: a moment read back is cut to its whole second.
    QString s(20, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(s.data());
    put(p, d.year(), 4);
    p[4] = u'-';
    put(p + 5, d.month(), 2);
    p[7] = u'-';
    put(p + 8, d.day(), 2);
    p[10] = u'T';
    put(p + 11, t.hour(), 2);
    p[13] = u':';
    put(p + 14, t.minute(), 2);
    p[16] = u':';
    put(p + 17, t.second(), 2);
    p[19] = u'Z';
    return s;
}

std::optional<QDateTime> parseDate(QStringView s)
{
    // yyyy-MM-ddTHH:mm:ss followed by Z or ±hh:mm; Qt's own ISO parser is far more lenient
    // (fractions, no zone, a date alone), so the shape is checked by hand.
    if (s.size() != 20 && s.size() != 25)
        return std::nullopt;
    if (s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':' || s[16] != u':')
        return std::nullopt;
    const int y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2);
    const int h = digits(s, 11, 2), mi = digits(s, 14, 2), sec = digits(s, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0)
        return std::nullopt;
    int offset = 0;
    if (s.size() == 20) {
        if (s[19] != u'Z')
            return std::nullopt;
    } else {
        const QChar sign = s[19];
        if ((sign != u'+' && sign != u'-') || s[22] != u':')
            return std::nullopt;
        const int oh = digits(s, 20, 2), om = digits(s, 23, 2);
        if (oh < 0 || om < 0 || oh > 23 || om > 59)
            return std::nullopt;
        offset = (oh * 60 + om) * 60 * (sign == u'-' ? -1 : 1);
    }
    const QDate date(y, mo, d);
    // A leap second written as :60 is refused too, as QTime has no such second.
    if (y < 1 || !date.isValid() || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    // The text gives the local time at its offset, and UTC is that time minus the offset:
    // 02:00:00+05:30 has an offset of 19800 seconds and becomes 20:30:00 UTC on the day before.
    QDateTime dt(date, QTime(h, mi, sec), Qt::UTC);
    if (offset != 0)
        dt = dt.addSecs(-offset);
    if (dt.date().year() < 1 || dt.date().year() > 9999)
        return std::nullopt; // would be written back as another moment
    return dt;
}

QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QUuid> parseUuid(QStringView s)
{
    if (s.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != u'-' : !isHex(s[i]))
            return std::nullopt;
    }
    const QUuid id = QUuid::fromString(s);
    // fromString answers an unreadable text with the null UUID, so a null result counts only when
    // the text itself spells that UUID.
    if (id.isNull() && s != u"00000000-0000-0000-0000-000000000000")
        return std::nullopt;
    return id;
}

namespace codec {

namespace {

// The text of a JSON string's inside (no quotes), escapes resolved.
QString unescapeKey(QByteArrayView raw)
{
    QString out;
    out.reserve(raw.size());
    qsizetype i = 0;
    const qsizetype n = raw.size();
    while (i < n) {
        const qsizetype b = raw.indexOf('\\', i);
        const qsizetype e = b < 0 ? n : b;
        out += QString::fromUtf8(raw.sliced(i, e - i));
        if (b < 0 || b + 1 >= n)
            break;
        const char c = raw[b + 1];
        i = b + 2;
        switch (c) {
        case 'b': out += u'\b'; break;
        case 'f': out += u'\f'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case 'u': {
            char16_t v = 0;
            bool ok = i + 4 <= n;
            for (qsizetype k = 0; ok && k < 4; ++k) {
                const char h = raw[i + k];
                v = char16_t(v << 4);
                if (h >= '0' && h <= '9')
                    v |= char16_t(h - '0');
                else if (h >= 'a' && h <= 'f')
                    v |= char16_t(h - 'a' + 10);
                else if (h >= 'A' && h <= 'F')
                    v |= char16_t(h - 'A' + 10);
                else
                    ok = false;
            }
            // One escape gives one UTF-16 unit, so a character written as a surrogate pair takes
            // two escapes and joins up in `out`. After four bad digits `i` has not moved, and what
            // follows the u is copied as ordinary text.
            if (ok) {
                out += QChar(v);
                i += 4;
            }
            break;
        }
        default: out += QChar::fromLatin1(c); break; // \" \\ \/
        }
    }
    return out;
}

} // namespace

// Returns the first key that occurs twice in the same object, with its escapes resolved; equal
// keys in different objects are no duplicates. The text should already have passed a JSON parser:
// the scan follows brackets, commas and strings but does not validate them.
std::optional<QString> findDuplicateKey(QByteArrayView json)
{
    struct Key {
        QByteArrayView raw;
        bool escaped;
    };
    // One entry per open object or array. The frames are kept and reused by depth, so the
    // thousands of small objects of a large file cost no allocation each.
    struct Frame {
        bool object = false;
        std::vector<Key> keys;
        QSet<QString> many; // an object with many keys (a map of days) is checked by hash
    };
    constexpr size_t linearKeys = 32;
    std::vector<Frame> frames;
    size_t depth = 0;
    bool expectKey = false;
    const char* p = json.data();
    const qsizetype n = json.size();

    // Without escapes the raw bytes decide, which spares a conversion. With one on either side
    // both are decoded, since the same key can be spelled in several ways.
    auto same = [](const Key& a, const Key& b) {
        if (!a.escaped && !b.escaped)
            return a.raw == b.raw;
        return unescapeKey(a.raw) == unescapeKey(b.raw);
    };

    for (qsizetype i = 0; i < n;) {
        const char c = p[i];
        if (c == '"') {
            // The string's end: a quote after an even run of backslashes.
            const qsizetype begin = i + 1;
            qsizetype at = begin;
            bool escaped = false;
            for (;;) {
                const void* q = at < n ? std::memchr(p + at, '"', size_t(n - at)) : nullptr;
                if (!q)
                    return std::nullopt; // unterminated: not a text Qt accepted
                const qsizetype end = static_cast<const char*>(q) - p;
                // In a\" the count is 1, so the quote belongs to the string and the search goes
                // on; in a\\" it is 2, so the quote ends it. Counting stops at `begin` and cannot
                // run back past the opening quote.
                qsizetype slashes = 0;
                while (end - 1 - slashes >= begin && p[end - 1 - slashes] == '\\')
                    ++slashes;
                if (slashes > 0)
                    escaped = true;
                if (slashes % 2 == 0) {
                    at = end;
                    break;
                }
                at = end + 1;
            }
            // The loop above sees only backslashes that stand right before a quote; an escape
            // elsewhere, as in a\nb, is found here.
            if (!escaped && std::memchr(p + begin, '\\', size_t(at - begin)))
                escaped = true;
            // Jumping past the closing quote keeps brackets and commas inside a string from being
            // taken for structure.
            i = at + 1;
            if (!expectKey || depth == 0)
                continue;
            // Cleared at once, so a string value after the colon is not taken for another key.
            expectKey = false;
            Frame& f = frames[depth - 1];
            const Key key{QByteArrayView(p + begin, at - begin), escaped};
            if (f.keys.size() < linearKeys) {
                for (const Key& k : f.keys)
                    if (same(k, key))
                        return unescapeKey(key.raw);
                f.keys.push_back(key);
                // Storing the 32nd key copies all 32 into the set. From the 33rd on only the set
                // is searched and extended, so a large object does not cost a comparison of every
                // pair.
                if (f.keys.size() == linearKeys)
                    for (const Key& k : f.keys)
                        f.many.insert(unescapeKey(k.raw));
            } else {
                const QString text = unescapeKey(key.raw);
                if (f.many.contains(text))
                    return text;
                f.many.insert(text);
            }
            continue;
        }
        if (c == '{' || c == '[') {
            if (frames.size() <= depth)
                frames.emplace_back();
            // Taken only after emplace_back, which may move the frames and would leave an earlier
            // reference dangling.
            Frame& f = frames[depth++];
            f.object = c == '{';
            // The frame may still hold the keys of an earlier object at this depth; if they
            // stayed, [{"a":1},{"a":2}] would report "a" as a duplicate.
            f.keys.clear();
            f.many.clear();
            expectKey = f.object;
        } else if (c == '}' || c == ']') {
            if (depth > 0)
                --depth;
            expectKey = false;
        } else if (c == ',') {
            // In {"a":[1,2],"b":3} the first comma finds the array's frame and expects no key; the
            // second finds the object's frame again, so "b" is checked.
            expectKey = depth > 0 && frames[depth - 1].object;
        } else if (c == ':') {
            expectKey = false;
        }
        ++i;
    }
    return std::nullopt;
}

void fail(const QString& message) { throw DecodeError{message}; }

// With the key "posts", an inner "title: missing" becomes "posts.title: missing", and "[2].title:
// missing" becomes "posts[2].title: missing", without a dot before the index.
void failIn(const QString& key, const DecodeError& inner)
{
    if (inner.message.startsWith(u'['))
        throw DecodeError{key + inner.message};
    throw DecodeError{key + u'.' + inner.message};
}

// A null member counts as missing, so the optional readers return nullopt for either; a member of
// the wrong type still throws.
bool absent(const QJsonObject& o, QLatin1StringView key)
{
    const auto it = o.constFind(key);
    return it == o.constEnd() || it->isNull() || it->isUndefined();
}

namespace {
QJsonValue required(const QJsonObject& o, QLatin1StringView key)
{
    const auto it = o.constFind(key);
    if (it == o.constEnd() || it->isNull() || it->isUndefined())
        fail(QStringLiteral(": missing"));
    return *it;
}

} // namespace

QString asString(const QJsonValue& v)
{
    if (!v.isString())
        fail(QStringLiteral(": not a text"));
    return v.toString();
}

qint64 asInt(const QJsonValue& v)
{
    // Every JSON number is a double to Qt; a fractional value (or one out of range) gives
    // the two different defaults back.
    if (!v.isDouble())
        fail(QStringLiteral(": not a number"));
    // 2.5 gives 0 and 1, which differ, while 7 gives 7 twice. A single call could not tell a real
    // 0 from the default.
    const qint64 a = v.toInteger(0), b = v.toInteger(1);
    if (a != b)
        fail(QStringLiteral(": not an integer"));
    return a;
}

QJsonObject asObject(const QJsonValue& v)
{
    if (!v.isObject())
        fail(QStringLiteral(": not an object"));
    return v.toObject();
}

// The value-level helpers report ": problem"; these put the key in front.
#define KEST_IN(key, expr)                                                                   \
    try {                                                                                    \
        return expr;                                                                         \
    } catch (const DecodeError& e) {                                                         \
        throw DecodeError{QString(key) + e.message};                                         \
    }

QString reqString(const QJsonObject& o, QLatin1StringView key)
{
    // The macro is a whole try block with the return inside, so it ends the function and takes no
    // semicolon. Failures of both required() and asString() get the key in front.
    KEST_IN(key, asString(required(o, key)))
}

std::optional<QString> optString(const QJsonObject& o, QLatin1StringView key)
{
    if (absent(o, key))
        return std::nullopt;
    KEST_IN(key, std::optional<QString>(asString(o.value(key))))
}

qint64 reqInt(const QJsonObject& o, QLatin1StringView key) { KEST_IN(key, asInt(required(o, key))) }

std::optional<qint64> optInt(const QJsonObject& o, QLatin1StringView key)
{
    if (absent(o, key))
        return std::nullopt;
    KEST_IN(key, std::optional<qint64>(asInt(o.value(key))))
}

namespace {
bool asBool(const QJsonValue& v)
{
    if (!v.isBool())
        fail(QStringLiteral(": not a Boolean"));
    return v.toBool();
}
QDateTime asDate(const QJsonValue& v)
{
    const auto d = parseDate(asString(v));
    if (!d)
        fail(QStringLiteral(": not a date"));
    return *d;
}
} // namespace

bool reqBool(const QJsonObject& o, QLatin1StringView key) { KEST_IN(key, asBool(required(o, key))) }

std::optional<bool> optBool(const QJsonObject& o, QLatin1StringView key)
{
    if (absent(o, key))
        return std::nullopt;
    KEST_IN(key, std::optional<bool>(asBool(o.value(key))))
}

QDateTime reqDate(const QJsonObject& o, QLatin1StringView key)
{
    KEST_IN(key, asDate(required(o, key)))
}

std::optional<QDateTime> optDate(const QJsonObject& o, QLatin1StringView key)
{
    if (absent(o, key))
        return std::nullopt;
    KEST_IN(key, std::optional<QDateTime>(asDate(o.value(key))))
}

QUuid reqUuid(const QJsonObject& o, QLatin1StringView key)
{
    // reqString already names the key in its own errors, so it is added by hand only for the UUID
    // failure below.
    const QString text = reqString(o, key);
    const auto id = parseUuid(text);
    if (!id)
        fail(QString(key) + QStringLiteral(": not a UUID"));
    return *id;
}

QJsonObject reqObject(const QJsonObject& o, QLatin1StringView key)
{
    KEST_IN(key, asObject(required(o, key)))
}

QJsonArray reqArray(const QJsonObject& o, QLatin1StringView key)
{
    QJsonValue v;
    // Only required() stands inside the try. The failure below names the key itself, and caught
    // here it would carry the key twice.
    try {
        v = required(o, key);
    } catch (const DecodeError& e) {
        throw DecodeError{QString(key) + e.message};
    }
    if (!v.isArray())
        fail(QString(key) + QStringLiteral(": not an array"));
    return v.toArray();
}

QStringList reqStringList(const QJsonObject& o, QLatin1StringView key)
{
    const QJsonArray a = reqArray(o, key);
    QStringList out;
    out.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QJsonValue v = a.at(i);
        // The index is part of the message, as in "tags[2]: not a text".
        if (!v.isString())
            fail(QString(key) + u'[' + QString::number(i) + QStringLiteral("]: not a text"));
        out.append(v.toString());
    }
    return out;
}

#undef KEST_IN

// For the key "m" and {"a":1,"z":2} the head is {"a":1,"m": and the tail is ,"z":2} so that a
// value written between them completes the object.
MemberSplit compactAround(const QJsonObject& o, QLatin1StringView key)
{
    // An object's keys are written in order, each member as "key":value, with commas between:
    // the members before the key and those after it are written as objects of their own and
    // their insides put around the new member.
    QJsonObject before, after;
    // The object must not hold the key already: an equal key would land in `after` and be written
    // a second time.
    for (auto it = o.begin(); it != o.end(); ++it)
        (it.key() < key ? before : after).insert(it.key(), it.value());
    auto inside = [](const QJsonObject& part) {
        const QByteArray text = QJsonDocument(part).toJson(QJsonDocument::Compact);
        // Strips the outer braces. The result is a copy because `text` ends with the lambda.
        return QByteArrayView(text).sliced(1, text.size() - 2).toByteArray();
    };
    MemberSplit split;
    split.head += '{';
    if (!before.isEmpty())
        split.head += inside(before) + ',';
    split.head += '"';
    // The key is written as it stands, so it must contain nothing that JSON would escape, such as
    // a quote or a backslash.
    split.head += QByteArrayView(key.data(), key.size());
    split.head += "\":";
    if (!after.isEmpty())
        split.tail += ',' + inside(after);
    split.tail += '}';
    return split;
}

QByteArray compactWithMember(const QJsonObject& o, QLatin1StringView key, QByteArrayView value)
{
    const MemberSplit split = compactAround(o, key);
    QByteArray out;
    out.reserve(split.head.size() + value.size() + split.tail.size());
    out += split.head;
    // Copied byte for byte and not checked, so `value` must be one complete JSON value or the
    // whole result is malformed.
    out += value;
    out += split.tail;
    return out;
}

QJsonArray toArray(const QStringList& list) { return QJsonArray::fromStringList(list); }

QJsonArray sortedArray(const QSet<QString>& set)
{
    // A QSet has no fixed order, so sorting makes equal sets give the same array.
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return QJsonArray::fromStringList(list);
}

} // namespace codec
} // namespace kest
