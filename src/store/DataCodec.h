#pragma once
// Strict JSON reading and writing shared by the records of the data file.
//
// The file is the only copy of the user's writing, so reading is strict: a required key that
// is missing or null, a value of the wrong JSON type, a fractional integer, a date that is
// not an internet date-time at whole seconds, or a UUID outside the 36-character form is an
// error, never a guess. Record readers throw DecodeError internally; the public fromJson
// functions turn it into std::nullopt plus a message naming the offending key.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <QByteArrayView>
#include <QUuid>
#include <optional>

namespace kest {

// "2026-03-04T08:15:00Z": UTC, whole seconds. An invalid date (or one outside the years
// 1-9999) would make the file unreadable, so it is written as the epoch with a warning.
QString dateText(const QDateTime& dt);
// Internet date-time with "Z" or a "+hh:mm"/"-hh:mm" offset, no fraction; result in UTC.
// Only moments dateText can write back (UTC years 1-9999) are read: an offset that carries a
// moment past either end makes the text no date.
std::optional<QDateTime> parseDate(QStringView text);
// 36 characters, upper case, no braces.
QString uuidText(const QUuid& id);
std::optional<QUuid> parseUuid(QStringView text);

namespace codec {

// The first key that appears twice in one object of a JSON text, or none. Qt's parser keeps
// only the last of such keys, which would silently drop the others' content; the text is
// expected to be one Qt parsed without error (any other input gives an answer, never a fault).
std::optional<QString> findDuplicateKey(QByteArrayView json);

struct DecodeError {
    QString message;
};

[[noreturn]] void fail(const QString& message);
// Re-throws an error from inside `key` with the key in front of its message.
[[noreturn]] void failIn(const QString& key, const DecodeError& inner);

bool absent(const QJsonObject& o, QLatin1StringView key); // missing or null

QString reqString(const QJsonObject& o, QLatin1StringView key);
std::optional<QString> optString(const QJsonObject& o, QLatin1StringView key);
qint64 reqInt(const QJsonObject& o, QLatin1StringView key);
std::optional<qint64> optInt(const QJsonObject& o, QLatin1StringView key);
bool reqBool(const QJsonObject& o, QLatin1StringView key);
std::optional<bool> optBool(const QJsonObject& o, QLatin1StringView key);
QDateTime reqDate(const QJsonObject& o, QLatin1StringView key);
std::optional<QDateTime> optDate(const QJsonObject& o, QLatin1StringView key);
QUuid reqUuid(const QJsonObject& o, QLatin1StringView key);
QJsonObject reqObject(const QJsonObject& o, QLatin1StringView key);
QJsonArray reqArray(const QJsonObject& o, QLatin1StringView key);
QStringList reqStringList(const QJsonObject& o, QLatin1StringView key);

// Value-level checks (for array elements and map values).
QString asString(const QJsonValue& v);
qint64 asInt(const QJsonValue& v);
QJsonObject asObject(const QJsonValue& v);

// The compact JSON text of `o` (as QJsonDocument writes it) with one more member, `key`, whose
// value is the JSON text `value`, in its place among the others; `o` has no such key, and `key`
// needs no escape.
QByteArray compactWithMember(const QJsonObject& o, QLatin1StringView key, QByteArrayView value);
// The same in two pieces, for a value written in between by the caller: head + value + tail.
struct MemberSplit {
    QByteArray head; // "{", the members before, "key":
    QByteArray tail; // the members after, "}"
};
MemberSplit compactAround(const QJsonObject& o, QLatin1StringView key);

QJsonArray toArray(const QStringList& list);
QJsonArray sortedArray(const QSet<QString>& set); // sets have no order; sorted for stable files

} // namespace codec
} // namespace kest
