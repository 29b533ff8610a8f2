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
QLocale localeFor(Lang lang);
// The first preferred identifier whose first two characters name one of ours; else en.
Lang langFromPreferred(const QStringList& preferred);
Lang systemLang(); // langFromPreferred(QLocale::system().uiLanguages())

namespace Loc {
Lang lang();            // safe from any thread
void setLang(Lang lang); // main thread
QLocale locale();       // the locale of the current language
} // namespace Loc

} // namespace kest

// The text to show for an English UI text (which is its own key).
QString L(const QString& english);
