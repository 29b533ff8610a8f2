#include "store/Loc.h"

#include <atomic>

namespace kest {
namespace {
std::atomic<Lang> current{Lang::en};
}

const QList<Lang>& allLangs()
{
    static const QList<Lang> all{Lang::en, Lang::es, Lang::pt, Lang::fr, Lang::de};
    return all;
}

QString rawValue(Lang lang)
{
    switch (lang) {
    case Lang::en: return QStringLiteral("en");
    case Lang::es: return QStringLiteral("es");
    case Lang::pt: return QStringLiteral("pt");
    case Lang::fr: return QStringLiteral("fr");
    case Lang::de: return QStringLiteral("de");
    }
    return QStringLiteral("en");
}

std::optional<Lang> langFromRaw(const QString& raw)
{
    for (Lang l : allLangs())
        if (rawValue(l) == raw)
            return l;
    return std::nullopt;
}

QString nativeName(Lang lang)
{
    switch (lang) {
    case Lang::en: return QStringLiteral("English");
    case Lang::es: return QStringLiteral("Español");
    case Lang::pt: return QStringLiteral("Português");
    case Lang::fr: return QStringLiteral("Français");
    case Lang::de: return QStringLiteral("Deutsch");
    }
    return QStringLiteral("English");
}

QLocale localeFor(Lang lang) { return QLocale(rawValue(lang)); }

Lang langFromPreferred(const QStringList& preferred)
{
    for (const QString& id : preferred)
        if (auto l = langFromRaw(id.left(2)))
            return *l;
    return Lang::en;
}

Lang systemLang() { return langFromPreferred(QLocale::system().uiLanguages()); }

namespace Loc {
Lang lang() { return current.load(std::memory_order_relaxed); }
void setLang(Lang lang) { current.store(lang, std::memory_order_relaxed); }
QLocale locale() { return localeFor(lang()); }
} // namespace Loc
} // namespace kest

// Placeholder until the translation tables land: English everywhere.
QString L(const QString& english) { return english; }
