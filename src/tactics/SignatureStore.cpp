/*
 * Keeps the user's signatures in memory and in the preferences, and works out which one goes with
 * a post. The constructor loads the list, the switch and the choices per post; after that each
 * change updates the member, writes it and then emits changed(). finalText() asks pick(), which
 * follows the post's recorded choice or else derives a signature from the post's id. A stored list
 * that could not be used in full is held in m_unreadable, and save() must set it aside before it
 * writes over it.
 */
#include "tactics/SignatureStore.h"

#include "store/Caps.h"
#include "store/Graphemes.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "store/Prefs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace kest {

Q_LOGGING_CATEGORY(lcSignatures, "kestrin.signatures")

namespace {

constexpr int titleLength = 28;
// What a stored signature is held to when it is read. It is added to a post of at most 3000
// characters, so a longer one can never be used, and every screen that lists the signatures
// lays each one out whole. A longer one (a hand-edited file) is cut when read, and the stored
// list is kept aside, as an unreadable one is, before the first write.
constexpr qsizetype maxSignatureChars = 3000;

// Only the canonical 36-character form: QUuid also takes braces and other spellings, which
// would let two texts name one signature.
std::optional<QUuid> canonicalUuid(const QString& text)
{
    // The anchors \A and \z demand the whole text. A plain $ would also accept a line break after
    // the last digit.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

// Strict: every element an object with all four members of the right type.
std::optional<QList<Signature>> decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // An empty array is a valid, empty list and differs from nullopt, which tells load() to keep
    // the raw bytes.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Signature> list;
    for (const QJsonValue& v : doc.array()) {
        // One bad element refuses the whole list. Skipping it instead would lose that signature
        // without a trace at the next save.
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue id = o.value(QLatin1String("id"));
        const QJsonValue name = o.value(QLatin1String("name"));
        const QJsonValue text = o.value(QLatin1String("text"));
        const QJsonValue enabled = o.value(QLatin1String("enabled"));
        if (!id.isString() || !name.isString() || !text.isString() || !enabled.isBool())
            return std::nullopt;
        const auto uuid = canonicalUuid(id.toString());
        if (!uuid)
            return std::nullopt;
        list.append({*uuid, name.toString(), text.toString(), enabled.toBool()});
    }
    return list;
}

// The counterpart of decode(): the member names and types must match what it demands, or the next
// start could not read the list.
QByteArray encode(const QList<Signature>& list)
{
    QJsonArray array;
    for (const Signature& s : list)
        array.append(QJsonObject{{QStringLiteral("id"), SignatureStore::idText(s.id)},
                                 {QStringLiteral("name"), s.name},
                                 {QStringLiteral("text"), s.text},
                                 {QStringLiteral("enabled"), s.enabled}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

int byteSum(const QUuid& id)
{
    int sum = 0;
    // The cast matters where char is signed: a byte of 0xF0 has to count as 240, not -16. The sum
    // of the 16 bytes stays between 0 and 4080, so pick() can use it for an index with no risk of
    // a negative one.
    for (char b : id.toRfc4122())
        sum += static_cast<unsigned char>(b);
    return sum;
}

} // namespace

Signature Signature::blank() { return {QUuid::createUuid(), {}, {}, true}; }

QString Signature::title() const
{
    const QString trimmedName = trimHorizontal(name);
    if (!trimmedName.isEmpty())
        return trimmedName;
    // Trimming and skipping empty parts means a text of nothing but white space leaves no lines
    // and gets the fallback title.
    const QStringList lines = text.trimmed().split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return L(QStringLiteral("Untitled signature"));
    const QString& first = lines.first();
    // Cut between user-perceived characters, so an emoji at the cut stays whole.
    const QString head = Graphemes::left(first, titleLength);
    // A shorter head means something was cut. A line of 40 plain letters becomes 28 and an
    // ellipsis, while one of exactly 28 is returned unchanged.
    return head.size() < first.size() ? head + QChar(0x2026) : first;
}

SignatureStore& SignatureStore::shared()
{
    // Created at the first call and never deleted, so it is not torn down among the static objects
    // at exit.
    static SignatureStore* store = new SignatureStore(Prefs::shared());
    return *store;
}

SignatureStore::SignatureStore(Prefs& prefs, QObject* parent) : QObject(parent), m_prefs(prefs) { load(); }

QString SignatureStore::idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Only reads; a damaged list stays in the preferences untouched until the first change. With no
// stored list, or an unreadable one, the store starts empty.
void SignatureStore::load()
{
    namespace K = PrefKeys;
    if (m_prefs.contains(K::signatures)) {
        const QByteArray raw = m_prefs.get(K::signatures);
        const auto list = decode(raw);
        if (list) {
            m_items = *list;
            bool cut = false;
            for (Signature& sig : m_items) {
                // The call stands before the || on purpose. The other way round, one cut signature
                // would stop the rest from being shortened.
                cut = Caps::text(sig.text, maxSignatureChars, "a signature") || cut;
                cut = Caps::text(sig.name, maxSignatureChars, "a signature's name") || cut;
            }
            if (cut) {
                qCWarning(lcSignatures) << "The stored signatures were cut to what can be used; the full list is kept"
                                           " aside at the first change under"
                                        << K::signaturesUnreadable.key();
                // The bytes from before the cut are kept, because m_items now holds just the
                // shortened texts.
                m_unreadable = raw;
            }
        } else
            m_unreadable = raw;
    }
    m_addOnPublish = m_prefs.get(K::signatureOn);
    const QVariantMap map = m_prefs.get(K::signatureChoices);
    QMap<QString, QString> read;
    // The choices are taken whole or not at all: the first value that is not a string ends the
    // loop and leaves m_choices empty, so posts fall back to the automatic pick.
    bool texts = true;
    for (auto it = map.cbegin(); it != map.cend() && texts; ++it) {
        texts = it.value().typeId() == QMetaType::QString;
        read.insert(it.key(), it.value().toString());
    }
    if (texts)
        m_choices = read;
}

void SignatureStore::setAsideUnreadable()
{
    if (!m_unreadable)
        return;
    // The user's signatures may still be in there; a later version or a hand can recover them.
    if (!m_prefs.contains(PrefKeys::signaturesUnreadable)) {
        m_prefs.set(PrefKeys::signaturesUnreadable, *m_unreadable);
        qCWarning(lcSignatures) << "The stored signatures could not be read; kept aside under"
                                << PrefKeys::signaturesUnreadable.key();
    }
    // Cleared even when an earlier copy was already there and has been left in place, so this runs
    // through once per load.
    m_unreadable.reset();
}

void SignatureStore::save()
{
    // Has to come before the write, which replaces the stored list.
    setAsideUnreadable();
    m_prefs.set(PrefKeys::signatures, encode(m_items));
}

void SignatureStore::saveChoices()
{
    QVariantMap map;
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        map.insert(it.key(), it.value());
    m_prefs.set(PrefKeys::signatureChoices, map);
}

void SignatureStore::setItems(const QList<Signature>& items)
{
    m_items = items;
    save();
    Q_EMIT changed();
}

void SignatureStore::setAddOnPublish(bool on)
{
    m_addOnPublish = on;
    m_prefs.set(PrefKeys::signatureOn, on);
    Q_EMIT changed();
}

void SignatureStore::choose(const QUuid& postID, const std::optional<QUuid>& signatureID)
{
    // "none" is a choice in its own right. A post with no entry at all gets a signature picked for
    // it instead.
    m_choices.insert(idText(postID), signatureID ? idText(*signatureID) : QStringLiteral("none"));
    saveChoices();
    Q_EMIT changed();
}

QList<Signature> SignatureStore::active() const
{
    QList<Signature> list;
    for (const Signature& s : m_items)
        if (s.enabled && !s.text.trimmed().isEmpty())
            list.append(s);
    return list;
}

// The switch comes first, then the post's own choice, then the automatic pick. A choice whose
// signature has been removed, disabled or emptied is not found among the active ones and falls
// through to the automatic pick.
std::optional<Signature> SignatureStore::pick(const QUuid& postID) const
{
    if (!m_addOnPublish)
        return std::nullopt;
    const QList<Signature> a = active();
    if (a.isEmpty())
        return std::nullopt;
    const auto choice = m_choices.constFind(idText(postID));
    if (choice != m_choices.cend()) {
        if (*choice == QLatin1String("none"))
            return std::nullopt;
        for (const Signature& s : a)
            if (idText(s.id) == *choice)
                return s;
    }
    // The same post keeps the same signature as long as the active list is unchanged. A byte sum
    // of 1000 picks index 1 of three signatures but index 0 of four, so enabling or adding one can
    // change it.
    return a.at(byteSum(postID) % a.size());
}

QString SignatureStore::finalText(const QString& draft, const QUuid& postID) const
{
    const QString trimmed = draft.trimmed();
    const auto s = pick(postID);
    // With nothing to add, the draft goes back exactly as given, outer white space included. A
    // blank draft never becomes a post of a signature alone.
    if (!s || trimmed.isEmpty())
        return draft;
    return trimmed + QStringLiteral("\n\n") + s->text.trimmed();
}

void SignatureStore::shuffle(const QUuid& postID)
{
    const QList<Signature> a = active();
    if (a.isEmpty())
        return;
    // Empty when the switch is off or the post is set to "none"; then every active signature is a
    // candidate.
    const auto current = pick(postID);
    QList<Signature> others;
    for (const Signature& s : a)
        if (!current || s.id != current->id)
            others.append(s);
    QRandomGenerator* random = m_random ? m_random : QRandomGenerator::global();
    // With a single active signature that is already in use there is no other, so it is chosen
    // again and becomes the explicit choice. bounded() stays below the size, which is at least 1
    // here.
    const Signature next = others.isEmpty() ? a.first() : others.at(random->bounded(int(others.size())));
    choose(postID, next.id);
}

// The new signature is enabled but has no text, so active() leaves it out until the user writes
// some.
Signature SignatureStore::add()
{
    const Signature s = Signature::blank();
    m_items.append(s);
    save();
    Q_EMIT changed();
    return s;
}

// Choices that name the removed signature stay stored; pick() treats them as not found.
void SignatureStore::remove(const QUuid& id)
{
    const auto removed = m_items.removeIf([&](const Signature& s) { return s.id == id; });
    if (removed == 0)
        return;
    save();
    Q_EMIT changed();
}

std::optional<Signature> SignatureStore::signature(const QUuid& id) const
{
    for (const Signature& s : m_items)
        if (s.id == id)
            return s;
    return std::nullopt;
}

void SignatureStore::update(const QUuid& id, const Signature& value)
{
    for (Signature& s : m_items) {
        if (s.id != id)
            continue;
        // An unchanged value is neither written nor announced, so an editor that sends its content
        // back on changed() does not go round in circles.
        if (s == value)
            return;
        // Replaces the whole signature, id included, so value should carry the id it was looked up
        // by.
        s = value;
        save();
        Q_EMIT changed();
        return;
    }
}

// The texts are looked up at each call and not stored, so they can follow a change of the
// interface language.
QList<SignatureStore::Example> SignatureStore::examples()
{
    return {
        {L(QStringLiteral("Newsletter")),
         L(QStringLiteral("📬 Liked this? I write about this every week in my newsletter. Subscribe here: [link]"))},
        {L(QStringLiteral("Free guide")), L(QStringLiteral("🎁 Want the full playbook? Download my free guide: [link]"))},
        {L(QStringLiteral("Follow me")),
         L(QStringLiteral("\u267B\uFE0F Repost if this helped someone in your network, and follow me for more."))},
    };
}

} // namespace kest
