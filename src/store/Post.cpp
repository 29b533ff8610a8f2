#include "store/Post.h"

#include "store/Caps.h"
#include "store/DataCodec.h"
#include "store/EditCounter.h"
#include "store/Graphemes.h"
#include "store/Loc.h"
#include "store/UnicodeStyle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstring>
#include <limits>

namespace kest {

using namespace codec;

const QList<PostStatus>& allPostStatuses()
{
    static const QList<PostStatus> all{PostStatus::idea, PostStatus::draft, PostStatus::published};
    return all;
}

QString rawValue(PostStatus s)
{
    switch (s) {
    case PostStatus::idea: return QStringLiteral("idea");
    case PostStatus::draft: return QStringLiteral("draft");
    case PostStatus::published: return QStringLiteral("published");
    }
    return QStringLiteral("draft");
}

std::optional<PostStatus> postStatusFromRaw(const QString& raw)
{
    for (PostStatus s : allPostStatuses())
        if (rawValue(s) == raw)
            return s;
    return std::nullopt;
}

namespace {

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The Unicode White_Space property.
bool isWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

char32_t firstScalar(QStringView s)
{
    if (s.isEmpty())
        return 0;
    if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}

// Calls f(cluster) for every grapheme cluster of s, until f returns false.
template<typename F>
void forEachGrapheme(QStringView s, F f)
{
    Graphemes::forEach(s, f);
}

} // namespace

QString trimHorizontal(const QString& s)
{
    auto horizontal = [](QChar c) {
        return c == u'\t' || c.category() == QChar::Separator_Space;
    };
    qsizetype b = 0, e = s.size();
    while (b < e && horizontal(s[b]))
        ++b;
    while (e > b && horizontal(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

namespace {
// Whether a character may join the white space before it into one cluster (a combining or
// spacing mark, a joiner, a variation selector, a skin tone).
bool mayExtend(char32_t c)
{
    if (c < 0x300)
        return false;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x0E33 || c == 0x0EB3;
    }
}

// Whether a character may join the white space after it (a prepended mark).
bool mayPrepend(char32_t c)
{
    return c >= 0x600 && (QChar::category(c) == QChar::Other_Format || c == 0x0D4E || (c >= 0x11000 && c <= 0x11FFF));
}

// The count by code points. It equals the count by clusters whenever every white-space or
// line-break character is a cluster of its own, which only a mark, joiner or selector right
// after one (or a prepended mark right before) can undo: such texts give none and take the
// cluster walk. Typing and start-up count many texts; this is several times faster.
std::optional<qint64> countWordsByCodePoints(QStringView text, qint64 limit)
{
    const qsizetype n = text.size();
    const QChar* u = text.constData();
    auto at = [&](qsizetype i, qsizetype* len) -> char32_t {
        if (u[i].isHighSurrogate() && i + 1 < n && u[i + 1].isLowSurrogate()) {
            *len = 2;
            return QChar::surrogateToUcs4(u[i], u[i + 1]);
        }
        *len = 1;
        return u[i].unicode();
    };
    qint64 count = 0;
    bool inWord = false;
    char32_t previous = 0;
    for (qsizetype i = 0; i < n;) {
        qsizetype len;
        const char32_t c = at(i, &len);
        if (isWhiteSpace(c) || isLineBreak(c)) {
            if (mayPrepend(previous))
                return std::nullopt;
            if (i + len < n) {
                qsizetype nextLen;
                if (mayExtend(at(i + len, &nextLen)))
                    return std::nullopt;
            }
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            if (++count >= limit)
                return count;
        }
        previous = c;
        i += len;
    }
    return count;
}

// Counts words, stopping once `limit` are seen.
qint64 countWords(QStringView text, qint64 limit)
{
    if (const auto quick = countWordsByCodePoints(text, limit))
        return *quick;
    qint64 count = 0;
    bool inWord = false;
    forEachGrapheme(text, [&](QStringView cluster) {
        const char32_t c = firstScalar(cluster);
        if (isWhiteSpace(c) || isLineBreak(c)) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
        return count < limit;
    });
    return count;
}
} // namespace

qint64 Post::words(const QString& text)
{
    // The editor, its bars and the list row count the draft after every keystroke.
    thread_local EditCounter counter([](QStringView t) { return countWords(t, std::numeric_limits<qint64>::max()); });
    return counter(text);
}

bool Post::hasWords(const QString& text, qint64 n)
{
    return n <= 0 || countWords(text, n) >= n;
}

QString Post::title() const
{
    if (QString own = titleOf(text); !own.isEmpty())
        return own;
    if (prompt)
        return *prompt;
    return status == PostStatus::idea ? L(QStringLiteral("Empty idea")) : L(QStringLiteral("Untitled draft"));
}

QString Post::titleOf(const QString& text)
{
    // The first non-empty line; CR LF counts as one break, so splitting on every break
    // character and dropping the empty pieces gives the same lines.
    QString first;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype j = i;
        while (j < text.size()) {
            const QChar c = text[j];
            if (isLineBreak(c.unicode()))
                break;
            ++j;
        }
        if (j > i) {
            first = text.mid(i, j - i);
            break;
        }
        i = j + 1;
    }
    const QString plain = trimHorizontal(UnicodeStyle::plain(first));
    if (!plain.isEmpty()) {
        qsizetype cut = plain.size();
        int n = 0;
        qsizetype pos = 0;
        forEachGrapheme(plain, [&](QStringView cluster) {
            if (n == 90) {
                cut = pos;
                return false;
            }
            ++n;
            pos += cluster.size();
            return true;
        });
        return plain.left(cut);
    }
    return {};
}

bool Post::isScheduled(const QDateTime& now) const
{
    return status == PostStatus::published && isScheduledFlag() && published && *published > now;
}

namespace {
// Every member but the review, which goes in as an object or as text.
QJsonObject withoutCoach(const Post& p)
{
    QJsonObject o{{QLatin1String("id"), uuidText(p.id)},
                  {QLatin1String("text"), p.text},
                  {QLatin1String("status"), rawValue(p.status)},
                  {QLatin1String("created"), dateText(p.created)},
                  {QLatin1String("updated"), dateText(p.updated)}};
    auto putText = [&](const char* key, const std::optional<QString>& v) {
        if (v)
            o.insert(QLatin1String(key), *v);
    };
    auto putBool = [&](const char* key, const std::optional<bool>& v) {
        if (v)
            o.insert(QLatin1String(key), *v);
    };
    if (p.published)
        o.insert(QLatin1String("published"), dateText(*p.published));
    putText("url", p.url);
    putText("prompt", p.prompt);
    putText("translation", p.translation);
    putText("translationLang", p.translationLang);
    if (p.voice)
        o.insert(QLatin1String("voice"), rawValue(*p.voice));
    putText("tactic", p.tactic);
    if (p.tacticSteps) {
        QList<qint64> steps(p.tacticSteps->begin(), p.tacticSteps->end());
        std::sort(steps.begin(), steps.end());
        QJsonArray a;
        for (qint64 s : steps)
            a.append(s);
        o.insert(QLatin1String("tacticSteps"), a);
    }
    putBool("ready", p.ready);
    if (p.kind)
        o.insert(QLatin1String("kind"), rawValue(*p.kind));
    putText("pillar", p.pillar);
    putBool("kindSuggested", p.kindSuggested);
    putBool("aiDrafted", p.aiDrafted);
    putBool("scheduled", p.scheduled);
    return o;
}
} // namespace

QJsonObject Post::toJson() const
{
    QJsonObject o = withoutCoach(*this);
    if (coach)
        o.insert(QLatin1String("coach"), coach.toJson());
    return o;
}

QByteArray Post::toCompactJson() const
{
    if (!coach)
        return QJsonDocument(withoutCoach(*this)).toJson(QJsonDocument::Compact);
    return compactWithMember(withoutCoach(*this), QLatin1String("coach"), coach.compactJson());
}


namespace {

// Steps through an object's JSON text member by member, as a parser would, without checking
// the values it skips (a parser reads them afterwards).
struct ObjectText {
    QByteArrayView t;
    qsizetype i = 0;

    bool at(char c) const { return i < t.size() && t[i] == c; }
    void ws()
    {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
            ++i;
    }
    // At a quote; leaves i after the closing one.
    bool string()
    {
        const qsizetype n = t.size();
        for (qsizetype from = i + 1; from < n;) {
            const void* q = std::memchr(t.data() + from, '"', size_t(n - from));
            if (!q)
                return false;
            const qsizetype end = static_cast<const char*>(q) - t.data();
            // A quote after an odd run of backslashes is part of the text.
            qsizetype slashes = 0;
            while (end - 1 - slashes > i && t[end - 1 - slashes] == '\\')
                ++slashes;
            if (slashes % 2 == 0) {
                i = end + 1;
                return true;
            }
            from = end + 1;
        }
        return false;
    }
    bool value()
    {
        const qsizetype n = t.size();
        if (i >= n)
            return false;
        if (t[i] == '"')
            return string();
        if (t[i] == '{' || t[i] == '[') {
            int depth = 0;
            while (i < n) {
                const char c = t[i];
                if (c == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                if (c == '{' || c == '[')
                    ++depth;
                else if ((c == '}' || c == ']') && --depth == 0)
                    return ++i, true;
                ++i;
            }
            return false;
        }
        const qsizetype from = i;
        while (i < n && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\t'
               && t[i] != '\n' && t[i] != '\r')
            ++i;
        return i > from;
    }
    // At a member's key: reads it and the colon after it; the key's text without quotes.
    std::optional<QByteArrayView> key()
    {
        if (!at('"'))
            return std::nullopt;
        const qsizetype begin = i;
        if (!string())
            return std::nullopt;
        const QByteArrayView k = t.sliced(begin + 1, i - begin - 2);
        ws();
        if (!at(':'))
            return std::nullopt;
        ++i;
        ws();
        return k;
    }
};

// The text of the object member `key` ("coach") in an object's JSON text, when the key is
// written plainly and once; empty otherwise (the caller then writes the value out itself).
QByteArray memberText(QByteArrayView text, QByteArrayView key)
{
    ObjectText o{text};
    o.ws();
    if (!o.at('{'))
        return {};
    ++o.i;
    QByteArray found;
    int seen = 0;
    for (;;) {
        o.ws();
        const std::optional<QByteArrayView> k = o.key();
        const qsizetype valueBegin = o.i;
        if (!k || !o.value())
            return {};
        if (*k == key) {
            ++seen;
            found = text.sliced(valueBegin, o.i - valueBegin).toByteArray();
        } else if (k->contains('\\')) {
            return {}; // an escaped key might spell it too
        }
        o.ws();
        if (!o.at(','))
            break;
        ++o.i;
    }
    return seen == 1 ? found : QByteArray();
}

} // namespace

std::optional<Post::CoachSplit> Post::splitCompactCoach(QByteArrayView t)
{
    // Only a plainly written "coach" key counts, and any key with an escape might spell it.
    ObjectText o{t};
    o.ws();
    if (!o.at('{'))
        return std::nullopt;
    ++o.i;
    o.ws();
    qsizetype cut = -1, cutEnd = -1; // what goes: the member and one comma beside it
    QByteArrayView coach;
    bool canonical = false;
    qsizetype previousComma = -1;
    for (;;) {
        const qsizetype keyBegin = o.i;
        const std::optional<QByteArrayView> key = o.key();
        if (!key || key->contains('\\'))
            return std::nullopt;
        const qsizetype valueBegin = o.i;
        const bool isCoach = *key == QByteArrayView("coach");
        if (isCoach) {
            const qsizetype length = cut < 0 ? SavedCoach::compactJsonLength(t.sliced(o.i), &canonical) : -1;
            if (length < 0)
                return std::nullopt;
            o.i += length;
            coach = t.sliced(valueBegin, length);
        } else if (!o.value()) {
            return std::nullopt;
        }
        const qsizetype valueEnd = o.i;
        o.ws();
        if (o.at(',')) {
            const qsizetype comma = o.i;
            ++o.i;
            o.ws(); // the next key must follow: checked at the top
            if (isCoach) {
                cut = keyBegin; // the member, its comma and the space up to the next key
                cutEnd = o.i;
            }
            previousComma = comma;
            continue;
        }
        if (!o.at('}'))
            return std::nullopt;
        if (isCoach) {
            // The last member: from the comma before it, or alone in the object.
            cut = previousComma >= 0 ? previousComma : keyBegin;
            cutEnd = valueEnd;
        }
        ++o.i;
        break;
    }
    o.ws();
    if (o.i != t.size() || cut < 0)
        return std::nullopt;
    CoachSplit split;
    split.rest.reserve(t.size() - (cutEnd - cut));
    split.rest.append(t.first(cut));
    split.rest.append(t.sliced(cutEnd));
    split.coach = coach;
    split.canonical = canonical;
    return split;
}

std::optional<Post> Post::fromJson(const QJsonObject& o, QString* error, QByteArrayView text, bool* exact)
{
    if (exact)
        *exact = false;
    try {
        Post p;
        bool changed = false; // something was cut or brought to the writer's form
        p.id = reqUuid(o, QLatin1String("id"));
        p.text = reqString(o, QLatin1String("text"));
        const auto st = postStatusFromRaw(reqString(o, QLatin1String("status")));
        if (!st)
            fail(QStringLiteral("status: unknown status"));
        p.status = *st;
        p.created = reqDate(o, QLatin1String("created"));
        p.updated = reqDate(o, QLatin1String("updated"));
        p.published = optDate(o, QLatin1String("published"));
        p.url = optString(o, QLatin1String("url"));
        p.prompt = optString(o, QLatin1String("prompt"));
        p.translation = optString(o, QLatin1String("translation"));
        if (p.translation)
            changed |= Caps::text(*p.translation, Caps::translationChars(p.text), "a post's translation");
        p.translationLang = optString(o, QLatin1String("translationLang"));
        if (const auto v = optString(o, QLatin1String("voice"))) {
            p.voice = voiceFromRaw(*v);
            if (!p.voice)
                fail(QStringLiteral("voice: unknown voice"));
        }
        p.tactic = optString(o, QLatin1String("tactic"));
        if (!absent(o, QLatin1String("tacticSteps"))) {
            const QJsonArray a = reqArray(o, QLatin1String("tacticSteps"));
            QSet<qint64> steps;
            steps.reserve(a.size());
            for (qsizetype i = 0; i < a.size(); ++i) {
                try {
                    steps.insert(asInt(a.at(i)));
                } catch (const DecodeError& e) {
                    fail(QStringLiteral("tacticSteps[%1]").arg(i) + e.message);
                }
            }
            p.tacticSteps = steps;
        }
        p.ready = optBool(o, QLatin1String("ready"));
        if (!absent(o, QLatin1String("coach"))) {
            const QJsonValue v = o.value(QLatin1String("coach"));
            // Checked in full now, made into a record only when the review is opened.
            if (!v.isObject() || !SavedCoach::isValidJson(v.toObject())) {
                // The full reading names what is wrong.
                QString err = QStringLiteral(": not a review");
                try {
                    SavedCoach::fromJson(asObject(v), &err);
                } catch (const DecodeError& e) {
                    err = e.message;
                }
                fail(QStringLiteral("coach.") + err);
            }
            QByteArray json = text.isEmpty() ? QByteArray() : memberText(text, "coach");
            // Only the store's own compact form is kept as it was read. Any other text (spaces,
            // keys the format does not have, nulls for absent values) is brought to the form the
            // writer writes, so a hand-edited file's extras are not written back.
            bool canonical = false;
            if (json.isEmpty() || SavedCoach::compactJsonLength(json, &canonical) != json.size()) {
                json = QJsonDocument(SavedCoach::fromJson(v.toObject())->toJson()).toJson(QJsonDocument::Compact);
                canonical = true; // the writer's own text
                changed = true;
            } else if (!canonical) {
                changed = true; // kept as read, but written in the writer's form
            }
            p.coach = StoredCoach::fromCheckedJson(json, canonical);
        }
        if (const auto k = optString(o, QLatin1String("kind"))) {
            p.kind = postKindFromRaw(*k);
            if (!p.kind)
                fail(QStringLiteral("kind: unknown kind"));
        }
        p.pillar = optString(o, QLatin1String("pillar"));
        p.kindSuggested = optBool(o, QLatin1String("kindSuggested"));
        p.aiDrafted = optBool(o, QLatin1String("aiDrafted"));
        p.scheduled = optBool(o, QLatin1String("scheduled"));
        if (exact && !changed) {
            // Every member is one read above, and none is null: the writer would leave out none.
            static const char* const read[] = {"id", "text", "status", "created", "updated", "published", "url",
                "prompt", "translation", "translationLang", "voice", "tactic", "tacticSteps", "ready", "coach", "kind",
                "pillar", "kindSuggested", "aiDrafted", "scheduled"};
            qsizetype present = 0;
            for (const char* key : read)
                present += !absent(o, QLatin1String(key));
            *exact = present == o.size();
        }
        return p;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

} // namespace kest
