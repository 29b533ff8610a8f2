/*
 * Converts a coach's review of a post to and from JSON and keeps a stored one either as a decoded
 * record or as compressed text that is decoded on first use. The review rules stand here three
 * times: fromJson builds a record, isValidJson checks a parsed object, and CompactReview walks raw
 * bytes without a parser. A change to the keys or their types has to be made in all three, because
 * StoredCoach::fromCheckedJson takes its text without checking it again. StoredCoach fills at most
 * one of its two pointers, and its methods look at the record first, then at the text.
 */
#include "store/SavedCoach.h"

#include "store/DataCodec.h"
#include "store/Loc.h"
#include "store/Packed.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>
#include <mutex>

namespace kest {

using namespace codec;

// An unset kind leaves its key out altogether. The test is for presence, so a kind that is set but
// empty is still written.
QJsonObject CoachScores::toJson() const
{
    QJsonObject o{{QLatin1String("voice"), voice},
                  {QLatin1String("hook"), hook},
                  {QLatin1String("clarity"), clarity},
                  {QLatin1String("length"), length},
                  {QLatin1String("cta"), cta}};
    if (kind)
        o.insert(QLatin1String("kind"), *kind);
    return o;
}

// The helpers report a bad value by throwing DecodeError, which ends here: callers get nullopt,
// and the message if they passed a place for it. On success *error is left as it was.
std::optional<CoachScores> CoachScores::fromJson(const QJsonObject& o, QString* error)
{
    try {
        CoachScores s;
        s.voice = reqInt(o, QLatin1String("voice"));
        s.hook = reqInt(o, QLatin1String("hook"));
        s.clarity = reqInt(o, QLatin1String("clarity"));
        s.length = reqInt(o, QLatin1String("length"));
        s.cta = reqInt(o, QLatin1String("cta"));
        s.kind = optString(o, QLatin1String("kind"));
        return s;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

// As with kind in the scores, sent is written when it is set, even to an empty text.
QJsonObject SavedCoach::Message::toJson() const
{
    QJsonObject o{{QLatin1String("role"), role}, {QLatin1String("text"), text}};
    if (sent)
        o.insert(QLatin1String("sent"), *sent);
    return o;
}

std::optional<SavedCoach::Message> SavedCoach::Message::fromJson(const QJsonObject& o,
                                                                 QString* error)
{
    try {
        Message m;
        m.role = reqString(o, QLatin1String("role"));
        m.text = reqString(o, QLatin1String("text"));
        m.sent = optString(o, QLatin1String("sent"));
        return m;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

// Messages keep their list order. A review without scores gets no scores key, which is the form
// fromJson reads back as unset.
QJsonObject SavedCoach::toJson() const
{
    QJsonArray ms;
    for (const Message& m : messages)
        ms.append(m.toJson());
    QJsonObject o{{QLatin1String("messages"), ms},
                  {QLatin1String("system"), system},
                  {QLatin1String("firstUser"), firstUser},
                  {QLatin1String("draftSent"), draftSent},
                  {QLatin1String("date"), dateText(date)}};
    if (scores)
        o.insert(QLatin1String("scores"), scores->toJson());
    return o;
}

// Stops at the first problem, in the order messages, scores, then the plain fields. Problems
// inside a message or the scores get the path put in front, so a fault in the third message is
// reported as "messages[2]." followed by the inner message.
std::optional<SavedCoach> SavedCoach::fromJson(const QJsonObject& o, QString* error)
{
    try {
        SavedCoach c;
        const QJsonArray ms = reqArray(o, QLatin1String("messages"));
        c.messages.reserve(ms.size());
        for (qsizetype i = 0; i < ms.size(); ++i) {
            // An element can fail in two ways: asObject throws when it is not an object, while
            // Message::fromJson catches its own errors and returns nullopt with err filled. The
            // inner try brings both to the same state, an empty m and a text in err.
            QString err;
            std::optional<Message> m;
            try {
                m = Message::fromJson(asObject(ms.at(i)), &err);
            } catch (const DecodeError& e) {
                err = e.message;
            }
            // fail must not return, since *m is read right after. The index is filled in before
            // err is added, so a percent sign in err is not taken for a placeholder.
            if (!m)
                fail(QStringLiteral("messages[%1].").arg(i) + err);
            c.messages.append(*m);
        }
        // Scores are optional as a whole, but once present they must decode fully: a bad score
        // card fails the review and is not dropped.
        if (!absent(o, QLatin1String("scores"))) {
            QString err;
            std::optional<CoachScores> s;
            try {
                s = CoachScores::fromJson(asObject(o.value(QLatin1String("scores"))), &err);
            } catch (const DecodeError& e) {
                err = e.message;
            }
            if (!s)
                fail(QStringLiteral("scores.") + err);
            c.scores = s;
        }
        c.system = reqString(o, QLatin1String("system"));
        c.firstUser = reqString(o, QLatin1String("firstUser"));
        c.draftSent = reqString(o, QLatin1String("draftSent"));
        c.date = reqDate(o, QLatin1String("date"));
        return c;
    } catch (const DecodeError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

// Labels go through L on each call, and the pairs come in the order the fields are declared.
QList<QPair<QString, qint64>> CoachScores::items() const
{
    return {{L(QStringLiteral("Voice match")), voice},
            {L(QStringLiteral("Hook")), hook},
            {L(QStringLiteral("Clarity & structure")), clarity},
            {L(QStringLiteral("Length & formatting")), length},
            {L(QStringLiteral("Call to action")), cta}};
}

// Begins with two line breaks, so that added to the end of a prompt it stands as its own
// paragraph. The labels are fixed English and do not go through L, unlike those of items().
QString CoachScores::promptNote() const
{
    return QStringLiteral("\n\nYou already scored this draft (out of 10): voice match ") + QString::number(voice)
        + QStringLiteral(", hook ") + QString::number(hook) + QStringLiteral(", clarity & structure ")
        + QString::number(clarity) + QStringLiteral(", length & formatting ") + QString::number(length)
        + QStringLiteral(", call to action ") + QString::number(cta)
        + QStringLiteral(". Keep your written feedback consistent with these scores.");
}

namespace {
// A missing key yields an undefined value, which is not a string, so this also checks that the key
// is there.
bool isText(const QJsonObject& o, QLatin1StringView key) { return o.value(key).isString(); }
bool isOptionalText(const QJsonObject& o, QLatin1StringView key)
{
    return absent(o, key) || o.value(key).isString();
}
bool isInteger(const QJsonObject& o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    // toInteger returns its argument when the number is not a whole one that fits 64 bits. Asking
    // with two different defaults exposes that: 7 gives 7 and 7, while 2.5 gives 0 and 1.
    return v.isDouble() && v.toInteger(0) == v.toInteger(1);
}
} // namespace

// Gives a plain yes or no and no reason; fromJson is the one that can say which key is wrong.
// Unknown keys are ignored here, whereas CompactReview turns them down.
bool SavedCoach::isValidJson(const QJsonObject& o)
{
    // The same rules as fromJson, as type checks only: no text is copied out.
    const QJsonValue ms = o.value(QLatin1String("messages"));
    if (!ms.isArray())
        return false;
    for (const QJsonValue m : ms.toArray()) {
        if (!m.isObject())
            return false;
        const QJsonObject mo = m.toObject();
        if (!isText(mo, QLatin1String("role")) || !isText(mo, QLatin1String("text"))
            || !isOptionalText(mo, QLatin1String("sent")))
            return false;
    }
    if (!absent(o, QLatin1String("scores"))) {
        const QJsonValue sv = o.value(QLatin1String("scores"));
        if (!sv.isObject())
            return false;
        const QJsonObject so = sv.toObject();
        for (const char* key : {"voice", "hook", "clarity", "length", "cta"})
            if (!isInteger(so, QLatin1String(key)))
                return false;
        if (!isOptionalText(so, QLatin1String("kind")))
            return false;
    }
    if (!isText(o, QLatin1String("system")) || !isText(o, QLatin1String("firstUser"))
        || !isText(o, QLatin1String("draftSent")))
        return false;
    const QJsonValue date = o.value(QLatin1String("date"));
    return date.isString() && parseDate(date.toString()).has_value();
}

// --- The compact form, checked by hand --------------------------------------------------------

namespace {

// Walks a review's text in the exact compact shape the store writes. Anything else (spaces,
// other keys, escapes it does not write, nulls, fractions) stops the walk: such a text goes to
// the full parser, which decides. Everything this accepts is standard JSON that the full
// reading accepts as a review.
class CompactReview {
public:
    // Keeps only a pointer into the text, so the bytes must outlive the walk. They are read as
    // unsigned, which lets the comparisons with 0x20 and 0x80 work where char is signed.
    explicit CompactReview(QByteArrayView t) : m_p(reinterpret_cast<const uchar*>(t.data())), m_n(t.size()) {}

    // Each key has one bit in seen, which catches a key given twice. An unknown key leaves valid
    // false and ends the walk.
    bool review()
    {
        enum : unsigned { messages = 1, system = 2, firstUser = 4, draftSent = 8, date = 16, scores = 32 };
        unsigned seen = 0;
        const bool ok = object([&](QByteArrayView key) {
            unsigned bit = 0;
            bool valid = false;
            if (key == "messages") {
                bit = messages;
                valid = messageList();
            } else if (key == "system" || key == "firstUser" || key == "draftSent") {
                bit = key == "system" ? system : key == "firstUser" ? firstUser : draftSent;
                valid = string();
            } else if (key == "date") {
                bit = date;
                const qsizetype from = m_i;
                // string() has moved m_i past the closing quote, so from + 1 and m_i - 1 enclose
                // the raw bytes between the quotes, with escapes not resolved.
                valid = string() && isDate(from + 1, m_i - 1);
            } else if (key == "scores") {
                bit = scores;
                valid = scoreCard();
            }
            if (!valid || (seen & bit))
                return false;
            seen |= bit;
            return true;
        });
        // Or-ing in scores makes that key optional. Without it seen is 31, and 31 | 32 is 63, the
        // full set; with date missing as well, 15 | 32 is 47 and the review is refused.
        return ok && (seen | scores) == (messages | system | firstUser | draftSent | date | scores);
    }
    qsizetype position() const { return m_i; }
    // Whether the text is byte for byte what the writer makes of the review it holds: keys in
    // order, and each text and number in the one form the writer gives it.
    bool canonical() const { return m_canonical; }

private:
    // False at the end of the text too, so callers need no bounds check of their own before
    // testing a character.
    bool at(char c) const { return m_i < m_n && m_p[m_i] == uchar(c); }

    // '{' "key":value,... '}' with plain keys; `member` reads the value and says whether it fits.
    template <typename Member>
    bool object(Member&& member)
    {
        if (!at('{'))
            return false;
        ++m_i;
        // An empty object passes without a call to member. The callers' tests of seen then refuse
        // it, as each has required keys.
        if (at('}'))
            return ++m_i, true;
        QByteArrayView previous;
        // After a comma the loop starts again by asking for a quote, so a comma before the closing
        // brace is refused.
        for (;;) {
            if (!at('"'))
                return false;
            const qsizetype begin = ++m_i;
            while (m_i < m_n && ((m_p[m_i] >= 'a' && m_p[m_i] <= 'z') || (m_p[m_i] >= 'A' && m_p[m_i] <= 'Z')))
                ++m_i;
            const QByteArrayView key(reinterpret_cast<const char*>(m_p) + begin, m_i - begin);
            if (key.isEmpty() || !at('"'))
                return false;
            // The writer puts an object's keys in order (plain letters: byte order is its order).
            if (!previous.isEmpty() && !(previous < key))
                m_canonical = false;
            previous = key;
            ++m_i;
            if (!at(':'))
                return false;
            ++m_i;
            // member must leave m_i on the byte right after the value, since a comma or the
            // closing brace is expected there. The key it gets is a view into the text.
            if (!member(key))
                return false;
            if (at(','))
                ++m_i;
            else if (at('}'))
                return ++m_i, true;
            else
                return false;
        }
    }

    bool messageList()
    {
        if (!at('['))
            return false;
        ++m_i;
        if (at(']'))
            return ++m_i, true;
        for (;;) {
            unsigned seen = 0;
            const bool ok = object([&](QByteArrayView key) {
                // role is 1, text is 2 and sent is 4; 0 marks an unknown key.
                const unsigned bit = key == "role" ? 1 : key == "text" ? 2 : key == "sent" ? 4 : 0;
                if (!bit || (seen & bit) || !string())
                    return false;
                seen |= bit;
                return true;
            });
            // The mask 3 asks for role and text and lets sent be missing.
            if (!ok || (seen & 3) != 3)
                return false;
            if (at(','))
                ++m_i;
            else if (at(']'))
                return ++m_i, true;
            else
                return false;
        }
    }

    // Bits 0 to 4 follow the order of names, so 31 means all five scores were seen; 32 is the
    // optional kind.
    bool scoreCard()
    {
        unsigned seen = 0;
        const bool ok = object([&](QByteArrayView key) {
            static constexpr const char* names[] = {"voice", "hook", "clarity", "length", "cta"};
            for (unsigned k = 0; k < 5; ++k) {
                if (key == names[k]) {
                    if ((seen & (1u << k)) || !integer())
                        return false;
                    seen |= 1u << k;
                    return true;
                }
            }
            if (key != "kind" || (seen & 32) || !string())
                return false;
            seen |= 32;
            return true;
        });
        return ok && (seen & 31) == 31;
    }

    // -?(0|[1-9][0-9]*), short enough to be an exact 64-bit integer.
    bool integer()
    {
        if (at('-'))
            ++m_i;
        const qsizetype begin = m_i;
        while (m_i < m_n && m_p[m_i] >= '0' && m_p[m_i] <= '9')
            ++m_i;
        const qsizetype digits = m_i - begin;
        if (digits == 1 && m_p[begin] == '0' && begin > 0 && m_p[begin - 1] == '-')
            m_canonical = false; // -0 is written back as 0
        // A leading zero is allowed only for 0 itself, so 007 is refused. Fifteen digits stay
        // below 2^53, so the value is also exact as a double. For 8.5 this accepts the 8 and stops
        // at the point, where object() finds neither a comma nor a brace and refuses.
        return digits >= 1 && digits <= 15 && (digits == 1 || m_p[begin] != '0');
    }

    // A string of valid UTF-8 with the escapes the writer makes; no control characters, no
    // escaped surrogates, no noncharacters.
    bool string()
    {
        if (!at('"'))
            return false;
        ++m_i;
        while (m_i < m_n) {
            // Eight plain characters at a time: none a quote, a backslash, a control
            // character or part of a multi-byte one.
            while (m_i + 8 <= m_n) {
                quint64 w;
                std::memcpy(&w, m_p + m_i, 8);
                // Each term leaves a top bit set when some byte needs a closer look: 0x80 or
                // above, below 0x20 (the subtraction borrows), or a quote or backslash, which the
                // xor turns into zero for zeroIn to find. A borrow can also mark the byte above a
                // real hit, but never without one, and only zero or not zero is used. Byte order
                // therefore does not matter, and memcpy allows any alignment.
                constexpr quint64 ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
                const auto zeroIn = [](quint64 x) { return (x - ones) & ~x & highs; };
                if ((w & highs) | ((w - 0x20 * ones) & ~w & highs) | zeroIn(w ^ (0x22 * ones)) | zeroIn(w ^ (0x5C * ones)))
                    break;
                m_i += 8;
            }
            // The steps of eight can end exactly at the end of the text, where there is no byte
            // left to read.
            if (m_i >= m_n)
                break;
            const uchar c = m_p[m_i];
            if (c == '"')
                return ++m_i, true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (m_i + 1 >= m_n)
                    return false;
                const uchar e = m_p[m_i + 1];
                if (e == 'u') {
                    if (m_i + 6 > m_n)
                        return false;
                    unsigned v = 0;
                    for (int k = 2; k < 6; ++k) {
                        const uchar h = m_p[m_i + k];
                        v <<= 4;
                        if (h >= '0' && h <= '9')
                            v |= h - '0';
                        else if (h >= 'a' && h <= 'f')
                            v |= h - 'a' + 10;
                        else if (h >= 'A' && h <= 'F')
                            v |= h - 'A' + 10;
                        else
                            return false;
                    }
                    // Refused even as a proper pair; such a text needs the full parser.
                    if (v >= 0xD800 && v <= 0xDFFF)
                        return false;
                    // The writer spells out only the control characters without a short
                    // escape, as \u00 and two lower-case hex digits.
                    if (v >= 0x20 || v == 0x08 || v == 0x09 || v == 0x0A || v == 0x0C || v == 0x0D)
                        m_canonical = false;
                    // The last two digits are enough: a letter in the first two makes v at least
                    // 0x0A00, which the test above has already caught.
                    for (int k = 4; k < 6; ++k)
                        if (m_p[m_i + k] >= 'A' && m_p[m_i + k] <= 'F')
                            m_canonical = false;
                    m_i += 6;
                } else if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
                    if (e == '/')
                        m_canonical = false; // written as a plain slash
                    m_i += 2;
                } else {
                    return false;
                }
                // Back to the top, so the steps of eight are tried again after each escape.
                continue;
            }
            if (c < 0x80) {
                ++m_i;
                continue;
            }
            if (!utf8())
                return false;
        }
        // The text ended before the closing quote.
        return false;
    }

    // Reads one multi-byte character at m_i and moves past it only when it is valid. For E2 82 AC
    // the lead byte gives 2 and asks for two more; adding six bits from each gives 0x82 and then
    // 0x20AC.
    bool utf8()
    {
        const uchar c = m_p[m_i];
        int more = 0;
        char32_t cp = 0;
        // C0 and C1 could only begin overlong forms and F5 upward would pass 0x10FFFF, so neither
        // range is taken as a lead byte.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte to be read is m_i + more, which must lie inside the text.
        if (m_i + more >= m_n)
            return false;
        for (int k = 1; k <= more; ++k) {
            const uchar b = m_p[m_i + k];
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates, beyond Unicode, noncharacters.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // least is indexed by the number of following bytes: E0 80 AF decodes to 0x2F, below the
        // 0x800 a three-byte form must reach. The last test matches the final two code points of
        // every plane, such as FFFE and 1FFFF.
        if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)
            || (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE)
            return false;
        m_i += more + 1;
        return true;
    }

    // Takes raw positions, begin included and end not. The length is tested first, so a text of
    // another length is never copied into a QString.
    bool isDate(qsizetype begin, qsizetype end) const
    {
        if (end - begin != 20)
            return false;
        return parseDate(QLatin1StringView(reinterpret_cast<const char*>(m_p) + begin, end - begin).toString()).has_value();
    }

    const uchar* m_p;
    qsizetype m_n;
    // The next byte to read. It only moves forward, so after a refusal it stays somewhere inside
    // the text.
    qsizetype m_i = 0;
    // Starts true and is only ever lowered. It means something only when review() has returned
    // true.
    bool m_canonical = true;
};

} // namespace

// What follows the review's closing brace is not looked at, so the caller has to check it. When
// canonical is given it is set on every call, to false if the walk failed.
qsizetype SavedCoach::compactJsonLength(QByteArrayView text, bool* canonical)
{
    CompactReview r(text);
    const bool ok = r.review();
    if (canonical)
        *canonical = ok && r.canonical();
    return ok ? r.position() : -1;
}

// --- StoredCoach ------------------------------------------------------------------------------

struct StoredCoach::Text {
    QByteArray compressed; // the JSON text
    bool canonical = false; // the text is what the writer would write for it
    // These two are mutable because a Text is shared as const. The record is written only inside
    // call_once, which lets several threads ask for the same review at once; code that changed it
    // elsewhere would break that.
    mutable std::once_flag made;
    mutable std::optional<SavedCoach> record;

    // Unpacks afresh on every call and keeps nothing.
    QByteArray json() const { return packed::unpack(compressed); }
    // The reference lives as long as this Text does. An unset result is kept as well, so a failed
    // decoding is not tried again.
    const std::optional<SavedCoach>& review() const
    {
        // Checked when it was read, so it reads again; should it not, the post has no review
        // rather than a made-up one.
        std::call_once(made, [this] { record = SavedCoach::fromJson(QJsonDocument::fromJson(json()).object()); });
        return record;
    }
};

StoredCoach::StoredCoach(const SavedCoach& coach) : m_record(std::make_shared<const SavedCoach>(coach)) {}

// An unset coach leaves both pointers null, which is the state has_value() reports as absent.
StoredCoach::StoredCoach(const std::optional<SavedCoach>& coach)
{
    if (coach)
        m_record = std::make_shared<const SavedCoach>(*coach);
}

StoredCoach StoredCoach::fromCheckedJson(QByteArrayView json, bool canonical)
{
    StoredCoach c;
    auto text = std::make_shared<Text>();
    text->canonical = canonical;
    // Review texts are most of a large file and compress several times over; the fastest
    // level keeps reading quick.
    text->compressed = packed::pack(json);
    // From here on the text is held as const, so its fields have to be filled before this.
    c.m_text = std::move(text);
    return c;
}

std::optional<SavedCoach> StoredCoach::get() const
{
    if (m_record)
        return *m_record;
    // Can be unset although has_value() is true, when the kept text does not decode.
    if (m_text)
        return m_text->review();
    return std::nullopt;
}

// With nothing to show this gives a shared default review, so the reference can always be read.
// Otherwise it points into the record or text that this object and its copies hold, and it must
// not outlast the last of them.
const SavedCoach& StoredCoach::operator*() const
{
    static const SavedCoach none;
    if (m_record)
        return *m_record;
    if (m_text && m_text->review())
        return *m_text->review();
    return none;
}

QJsonObject StoredCoach::toJson() const
{
    if (m_record)
        return m_record->toJson();
    // Parses the text straight to an object without making the SavedCoach, so the once-only
    // decoding stays unused.
    if (m_text)
        return QJsonDocument::fromJson(m_text->json()).object();
    return {};
}

QByteArray StoredCoach::compactJson() const
{
    // Parsing a kept text only to write it out again was most of the cost of saving a file
    // read from disk; a text in the writer's own form goes out as it is.
    if (m_text && m_text->canonical) {
        QByteArray json = m_text->json();
        // An empty result of unpacking is not handed out as a review; the document route below
        // answers instead.
        if (!json.isEmpty())
            return json;
    }
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

bool StoredCoach::operator==(const StoredCoach& other) const
{
    if (m_record == other.m_record && m_text == other.m_text)
        return true; // the same one, or both absent
    // Settles the case of one side being absent without unpacking anything.
    if (has_value() != other.has_value())
        return false;
    // Equal packed bytes hold the same text. Different ones prove nothing, since key order or
    // escapes may differ, so the contents are compared below.
    if (m_text && other.m_text && m_text->compressed == other.m_text->compressed)
        return true;
    return get() == other.get();
}

} // namespace kest
