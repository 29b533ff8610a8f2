#pragma once
// The daily writing prompts: one suggestion a day of what to write about, picked by the date
// from a fixed list of 60, in the interface language.
#include "store/Loc.h"

#include <QString>
#include <QStringList>

namespace kest::Prompts {

// The 60 English prompts, in their fixed order (entry i of every language says the same).
const QStringList& en();

// The list for `lang`: the translation of en() entry by entry. A language whose table does
// not translate every entry gets en(), so a partly translated list never shows a mix.
const QStringList& forLang(Lang lang);

// The day's ordinal in the Gregorian era (1 January of year 1 is day 1), from a day key
// "yyyy-MM-dd"; a key that does not parse means today.
qint64 dayOrdinal(const QString& dayKey);

// Entry `ordinal` modulo the list's length; a list without exactly 60 entries is ignored in
// favour of en().
QString pick(const QStringList& list, qint64 ordinal);

// The prompt for the day `dayKey` in Loc::lang(). Safe from any thread.
QString forDay(const QString& dayKey);

} // namespace kest::Prompts
