#include "store/KestData.h"

#include "store/DataCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace kest {

using namespace codec;

const QList<GoalMode>& allGoalModes()
{
    static const QList<GoalMode> all{GoalMode::publishDaily, GoalMode::writeDaily};
    return all;
}

QString rawValue(GoalMode m)
{
    return m == GoalMode::publishDaily ? QStringLiteral("publishDaily")
                                       : QStringLiteral("writeDaily");
}

namespace {

QJsonObject mapToJson(const QMap<QString, qint64>& m)
{
    QJsonObject o;
    for (auto it = m.begin(); it != m.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A defaulted key: missing or null gives the default, any other shape is an error.
QMap<QString, qint64> readDayMap(const QJsonObject& root, QLatin1StringView key)
{
    QMap<QString, qint64> out;
    if (absent(root, key))
        return out;
    const QJsonObject o = reqObject(root, key);
    for (auto it = o.begin(); it != o.end(); ++it) {
        try {
            out.insert(it.key(), asInt(it.value()));
        } catch (const DecodeError& e) {
            fail(QString(key) + u'.' + it.key() + e.message);
        }
    }
    return out;
}

QSet<QString> readDaySet(const QJsonObject& root, QLatin1StringView key)
{
    QSet<QString> out;
    if (absent(root, key))
        return out;
    const QStringList list = reqStringList(root, key);
    out = QSet<QString>(list.begin(), list.end());
    return out;
}

QByteArray rawJson(const QJsonValue& v)
{
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    // A scalar: wrap it so the text stays valid JSON on its own.
    QJsonArray wrap{v};
    const QByteArray a = QJsonDocument(wrap).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

// The root object but for its "posts".
QJsonObject rootWithoutPosts(const KestData& d)
{
    QJsonObject o{{QLatin1String("xp"), d.xp},
                  {QLatin1String("dailyWords"), mapToJson(d.dailyWords)},
                  {QLatin1String("dailyIdeas"), mapToJson(d.dailyIdeas)},
                  {QLatin1String("freezes"), d.freezes},
                  {QLatin1String("frozenDays"), sortedArray(d.frozenDays)},
                  {QLatin1String("bestStreak"), d.bestStreak},
                  {QLatin1String("completedDays"), sortedArray(d.completedDays)}};
    if (d.lastProcessedDay)
        o.insert(QLatin1String("lastProcessedDay"), *d.lastProcessedDay);
    if (d.strategy)
        o.insert(QLatin1String("strategy"), d.strategy->toJson());
    if (d.secondBrain)
        o.insert(QLatin1String("secondBrain"), d.secondBrain->toJson());
    return o;
}
} // namespace

QJsonObject KestData::toJson() const
{
    QJsonArray ps;
    for (const Post& p : posts)
        ps.append(p.toJson());
    QJsonObject o = rootWithoutPosts(*this);
    o.insert(QLatin1String("posts"), ps);
    return o;
}

static DecodedData decodeWhole(const QByteArray& bytes);
static DecodedData decodeRoot(const QJsonObject& root);

namespace {

// --- Reading a large file's posts in parallel --------------------------------------------
// Most of a data file is its posts. Their JSON texts are found by a light scan and parsed and
// decoded on several threads; the rest of the record goes through the ordinary path. Any
// surprise (a shape the scan does not expect, a post that does not decode) falls back to
// reading the file as a whole, which gives the exact same result and error texts.

struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool spaced = false; // white space between its tokens (an object or array only)
};

class Scanner {
public:
    explicit Scanner(const QByteArray& b) : m_p(b.constData()), m_n(b.size()) {}

    void ws()
    {
        while (m_i < m_n && (m_p[m_i] == ' ' || m_p[m_i] == '\t' || m_p[m_i] == '\n' || m_p[m_i] == '\r'))
            ++m_i;
    }
    bool eat(char c)
    {
        ws();
        if (m_i < m_n && m_p[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    bool peek(char c)
    {
        ws();
        return m_i < m_n && m_p[m_i] == c;
    }
    bool string()
    {
        if (m_i >= m_n || m_p[m_i] != '"')
            return false;
        for (qsizetype from = m_i + 1;;) {
            const void* q = std::memchr(m_p + from, '"', size_t(m_n - from));
            if (!q)
                return false;
            const qsizetype at = static_cast<const char*>(q) - m_p;
            // A quote after an odd run of backslashes is part of the text.
            qsizetype slashes = 0;
            while (at - 1 - slashes > m_i && m_p[at - 1 - slashes] == '\\')
                ++slashes;
            if (slashes % 2 == 0) {
                m_i = at + 1;
                return true;
            }
            from = at + 1;
        }
    }
    // Skips one value without checking it (the parser that reads it later does).
    bool value(Span* span)
    {
        ws();
        span->begin = m_i;
        if (m_i >= m_n)
            return false;
        const char c = m_p[m_i];
        span->spaced = false;
        if (c == '"') {
            if (!string())
                return false;
        } else if (c == '{' || c == '[') {
            int depth = 0;
            while (m_i < m_n) {
                const char d = m_p[m_i];
                if (d == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                if (d == '{' || d == '[') {
                    // Deep nesting is left to the whole-file parser and its limits.
                    if (++depth > 256)
                        return false;
                } else if (d == '}' || d == ']') {
                    if (--depth == 0) {
                        ++m_i;
                        break;
                    }
                } else if (d == ' ' || d == '\t' || d == '\n' || d == '\r') {
                    span->spaced = true;
                }
                ++m_i;
            }
            if (depth != 0)
                return false;
        } else {
            while (m_i < m_n && m_p[m_i] != ',' && m_p[m_i] != '}' && m_p[m_i] != ']'
                   && m_p[m_i] != ' ' && m_p[m_i] != '\n' && m_p[m_i] != '\r' && m_p[m_i] != '\t')
                ++m_i;
        }
        span->end = m_i;
        return span->end > span->begin;
    }
    qsizetype pos() const { return m_i; }
    void seek(qsizetype i) { m_i = i; }
    bool atEnd()
    {
        ws();
        return m_i == m_n;
    }
    QByteArrayView text(qsizetype b, qsizetype e) const { return QByteArrayView(m_p + b, e - b); }

private:
    const char* m_p;
    qsizetype m_n;
    qsizetype m_i = 0;
};

// The spans of the root's "posts" elements and the root's text with an empty array in their
// place; false when the file is not of the plain shape this expects.
bool splitPosts(const QByteArray& bytes, QList<Span>* posts, QByteArray* rest, qsizetype* members)
{
    Scanner s(bytes);
    if (!s.eat('{'))
        return false;
    std::optional<Span> postsValue;
    *members = 0;
    if (!s.peek('}')) {
        do {
            s.ws();
            const qsizetype keyBegin = s.pos();
            if (!s.string())
                return false;
            const QByteArrayView key = s.text(keyBegin, s.pos());
            if (!s.eat(':'))
                return false;
            ++*members;
            if (key != QByteArrayView("\"posts\"")) {
                Span v;
                if (!s.value(&v))
                    return false;
                continue;
            }
            // The posts array, element by element, in the same pass.
            if (postsValue || !s.peek('['))
                return false;
            Span array;
            array.begin = s.pos();
            s.eat('[');
            if (!s.peek(']')) {
                do {
                    Span v;
                    if (!s.value(&v) || bytes.at(v.begin) != '{')
                        return false;
                    posts->append(v);
                } while (s.eat(','));
            }
            if (!s.eat(']'))
                return false;
            array.end = s.pos();
            postsValue = array;
        } while (s.eat(','));
    }
    if (!s.eat('}') || !s.atEnd() || !postsValue)
        return false;
    *rest = bytes.left(postsValue->begin) + "[]" + bytes.mid(postsValue->end);
    return true;
}

// Decodes the posts on a few threads; none when any of them does not read. Each post that reads
// back from its text as exactly itself keeps that text in `texts` (a comma in front but for the
// first), for the encoder: the first save after a load then encodes only what changed.
std::optional<QList<Post>> decodePostsInParallel(
    const QByteArray& bytes, const QList<Span>& spans, QList<QByteArray>* texts)
{
    const qsizetype n = spans.size();
    QList<Post> posts(n);
    texts->resize(n);
    QByteArray* kept = texts->data(); // detached here, once: the threads write their own elements
    const int threads = int(std::clamp<qsizetype>(n / 256, 1, std::clamp(int(std::thread::hardware_concurrency()), 1, 8)));
    std::atomic<bool> ok{true};
    auto work = [&](int t) {
        for (qsizetype i = n * t / threads, end = n * (t + 1) / threads; i < end && ok; ++i) {
            const QByteArray text = QByteArray::fromRawData(bytes.constData() + spans[i].begin,
                                                            spans[i].end - spans[i].begin);
            QJsonParseError perr;
            QString err;
            std::optional<Post> p;
            bool exact = false;
            // Most of a large file is saved reviews in the store's own compact form: those
            // are checked without the parser, which then reads only the rest of the post.
            if (const std::optional<Post::CoachSplit> split = Post::splitCompactCoach(text)) {
                const QJsonDocument doc = QJsonDocument::fromJson(split->rest, &perr);
                if (perr.error == QJsonParseError::NoError && doc.isObject() && !findDuplicateKey(split->rest))
                    p = Post::fromJson(doc.object(), &err, {}, &exact);
                if (p)
                    p->coach = StoredCoach::fromCheckedJson(split->coach, split->canonical);
                exact = exact && split->canonical;
            } else {
                const QJsonDocument doc = QJsonDocument::fromJson(text, &perr);
                if (perr.error == QJsonParseError::NoError && doc.isObject() && !findDuplicateKey(text))
                    p = Post::fromJson(doc.object(), &err, text, &exact);
            }
            if (!p) {
                ok = false;
                return;
            }
            posts[i] = std::move(*p);
            // Spaces between the members are no part of the writer's form.
            if (exact && !spans[i].spaced) {
                kept[i].reserve(text.size() + 1);
                if (i > 0)
                    kept[i].append(',');
                kept[i].append(text);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work, t);
    work(0);
    for (std::thread& t : pool)
        t.join();
    if (!ok)
        return std::nullopt;
    return posts;
}

} // namespace

DecodedData decodeData(const QByteArray& bytes, qsizetype parallelFrom)
{
    // Small files are read as a whole: the parallel path only pays off on a large one.
    if (bytes.size() >= parallelFrom) {
        QList<Span> spans;
        QByteArray rest;
        qsizetype members = 0;
        if (splitPosts(bytes, &spans, &rest, &members)) {
            QList<QByteArray> texts;
            std::optional<QList<Post>> posts = decodePostsInParallel(bytes, spans, &texts);
            if (posts) {
                QJsonParseError perr;
                const QJsonDocument doc = QJsonDocument::fromJson(rest, &perr);
                // A key written twice (one of them escaped) would merge: the whole-file path
                // decides such a file.
                if (perr.error == QJsonParseError::NoError && doc.isObject()
                    && !findDuplicateKey(rest) && doc.object().size() == members
                    && doc.object().value(QLatin1String("posts")).toArray().isEmpty()) {
                    DecodedData out = decodeRoot(doc.object());
                    if (out.data) {
                        out.data->posts = std::move(*posts);
                        out.postTexts = std::move(texts);
                        return out;
                    }
                }
            }
        }
    }
    return decodeWhole(bytes);
}

static DecodedData decodeWhole(const QByteArray& bytes)
{
    DecodedData out;
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &perr);
    if (perr.error != QJsonParseError::NoError) {
        out.error = QStringLiteral("not JSON: ") + perr.errorString();
        return out;
    }
    if (!doc.isObject()) {
        out.error = QStringLiteral("the root is not an object");
        return out;
    }
    // Qt keeps the last of two equal keys: the file would load with the others' content gone.
    if (const std::optional<QString> key = findDuplicateKey(bytes)) {
        out.error = QStringLiteral("the key \"%1\" appears twice in one object").arg(*key);
        return out;
    }
    return decodeRoot(doc.object());
}

static DecodedData decodeRoot(const QJsonObject& root)
{
    DecodedData out;
    try {
        KestData d;
        if (!absent(root, QLatin1String("posts"))) {
            const QJsonArray a = reqArray(root, QLatin1String("posts"));
            d.posts.reserve(a.size());
            for (qsizetype i = 0; i < a.size(); ++i) {
                const QJsonValue v = a.at(i);
                if (!v.isObject())
                    fail(QStringLiteral("posts[%1]: not an object").arg(i));
                QString err;
                auto p = Post::fromJson(v.toObject(), &err);
                if (!p)
                    fail(QStringLiteral("posts[%1].").arg(i) + err);
                d.posts.append(std::move(*p));
            }
        }
        if (!absent(root, QLatin1String("xp")))
            d.xp = reqInt(root, QLatin1String("xp"));
        d.dailyWords = readDayMap(root, QLatin1String("dailyWords"));
        d.dailyIdeas = readDayMap(root, QLatin1String("dailyIdeas"));
        if (!absent(root, QLatin1String("freezes")))
            d.freezes = reqInt(root, QLatin1String("freezes"));
        d.frozenDays = readDaySet(root, QLatin1String("frozenDays"));
        d.lastProcessedDay = optString(root, QLatin1String("lastProcessedDay"));
        if (!absent(root, QLatin1String("bestStreak")))
            d.bestStreak = reqInt(root, QLatin1String("bestStreak"));
        d.completedDays = readDaySet(root, QLatin1String("completedDays"));

        // The two feature records are tolerant: a bad one reads as absent, and its text is
        // handed back so it can be kept before a write drops it.
        if (!absent(root, QLatin1String("strategy"))) {
            const QJsonValue v = root.value(QLatin1String("strategy"));
            QString err;
            if (v.isObject())
                d.strategy = Strategy::fromJson(v.toObject(), &err);
            if (!d.strategy)
                out.unreadableStrategy = rawJson(v);
        }
        if (!absent(root, QLatin1String("secondBrain"))) {
            const QJsonValue v = root.value(QLatin1String("secondBrain"));
            QString err;
            if (v.isObject())
                d.secondBrain = SecondBrain::fromJson(v.toObject(), &err);
            if (!d.secondBrain)
                out.unreadableSecondBrain = rawJson(v);
        }
        out.data = std::move(d);
    } catch (const DecodeError& e) {
        out.error = e.message;
    }
    return out;
}

QByteArray encodeData(const KestData& data)
{
    DataEncoder once;
    return once.encode(data);
}

QList<QByteArray> DataEncoder::pieces(const KestData& data)
{
    // The posts are most of the file: their array is made of each post's own compact text, the
    // same bytes the whole document would give, with the rest of the record written around it.
    // Each text is kept in a block of its own: joining them into one block of the file's size
    // each time cost more than all the rest (a fresh block of tens of megabytes is first
    // touched page by page).
    const MemberSplit around = compactAround(rootWithoutPosts(data), QLatin1String("posts"));
    QList<QByteArray> out;
    out.reserve(data.posts.size() + 2);
    out.append(around.head + '[');
    m_reused = 0;
    const quint64 call = ++m_calls;
    qsizetype kept = 0; // entries written in this call
    for (qsizetype i = 0; i < data.posts.size(); ++i) {
        const Post& p = data.posts.at(i);
        const bool comma = i > 0;
        Entry& e = m_posts[p.id];
        // The same review object as well as equal content: two equal reviews, one kept as
        // text and one as a record, could differ in how a number is spelled. A second post
        // under one id (a damaged file) is encoded each time rather than take the first's.
        if (e.call != call && !e.text.isEmpty() && e.post.coach.isSameAs(p.coach) && e.post == p
            && e.text.startsWith(',') == comma) {
            ++m_reused;
        } else {
            e.post = p;
            e.text = comma ? ',' + p.toCompactJson() : p.toCompactJson();
        }
        if (e.call != call)
            ++kept;
        e.call = call;
        out.append(e.text);
    }
    out.append(']' + around.tail);
    // The posts gone since the last call.
    if (kept != m_posts.size())
        m_posts.removeIf([call](const auto& it) { return it.value().call != call; });
    return out;
}

void DataEncoder::seed(const QList<Post>& posts, const QList<QByteArray>& texts)
{
    m_posts.reserve(posts.size());
    for (qsizetype i = 0; i < posts.size() && i < texts.size(); ++i) {
        const Post& p = posts.at(i);
        // A second post under one id (a damaged file) is encoded each time, as ever.
        if (texts.at(i).isEmpty() || m_posts.contains(p.id))
            continue;
        m_posts.insert(p.id, Entry{p, texts.at(i), 0});
    }
}

QByteArray DataEncoder::encode(const KestData& data)
{
    const QList<QByteArray> parts = pieces(data);
    qsizetype size = 0;
    for (const QByteArray& part : parts)
        size += part.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArray& part : parts)
        out += part;
    return out;
}

} // namespace kest
