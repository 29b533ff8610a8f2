#pragma once
// The interface language and the lookup of every user-visible text.
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace kest {

enum class Lang { en, es, pt, fr, de };

// Every language, in the order every language list uses.
const QList<Lang>& allLangs();
QString rawValue(Lang lang);
std::optional<Lang> langFromRaw(const QString& raw); // exact, case-sensitive
QString nativeName(Lang lang);                       // never translated
// The flag shown beside the name: the United States for English, Brazil for Portuguese.
QString languageFlag(Lang lang);
QString englishName(Lang lang);                      // never translated: it goes to the AI
// The language a learned profile names ("Spanish", "Brazilian Portuguese", "Deutsch"): the
// first language, in allLangs() order, whose English or own name the text contains, ignoring case.
std::optional<Lang> langFromLearned(const QString& text);
QLocale localeFor(Lang lang);
// The first preferred identifier whose first two characters name one of ours; else en.
Lang langFromPreferred(const QStringList& preferred);
Lang systemLang(); // langFromPreferred(QLocale::system().uiLanguages())

namespace Loc {
Lang lang();            // safe from any thread
void setLang(Lang lang); // main thread
QLocale locale();       // the locale of the current language
} // namespace Loc

// The three tables of a language: the main UI texts, the tactic library and the daily prompts.
enum class Table { main, tactics, prompts };
// What the table of `lang` holds for `english`: its translation, or an empty text when the
// table has none (also for en, and for an unfinished or empty translation). L() is built on it;
// tests use it to tell a translation from the English fallback.
QString lookup(Lang lang, Table table, const QString& english);
// The same for a text that counts something: the plural form the table holds for n.
QString lookupPlural(Lang lang, Table table, const QString& english, qint64 n);

} // namespace kest

// The text to show for an English UI text (which is its own key), in Loc::lang(). Exact match;
// a text without a translation is shown in English. Safe from any thread, also before a
// QCoreApplication exists.
QString L(const QString& english);

// The text to show for a count n of something: in English `one` when n is 1 and `other`
// otherwise; in another language the plural form its table gives for n under the key `other`
// (the English plural is the key). Placeholders stay for format().
QString Lp(const QString& one, const QString& other, qint64 n);
