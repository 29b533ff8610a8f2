#include "store/Loc.h"

#include <QTranslator>
#include <array>
#include <atomic>
#include <mutex>

namespace kest {
namespace {
std::atomic<Lang> current{Lang::en};

// One translator per language, read from the .qm that the build compiles from
// translations/kestrin_<lang>.ts and embeds under :/i18n. It is loaded the first time the
// language is needed (a user who stays in English loads nothing) and then only read, from
// any thread. It is never installed on the application: L() does not depend on a
// QCoreApplication or on other translators. Deliberately never deleted, so that texts can
// still be looked up while other statics are torn down.
const QTranslator* translator(Lang lang)
{
    static std::array<std::once_flag, 5> once;
    static std::array<const QTranslator*, 5> loaded{};
    const auto i = static_cast<std::size_t>(lang);
    if (lang == Lang::en || i >= once.size())
        return nullptr;
    std::call_once(once[i], [&] {
        auto* t = new QTranslator;
        if (t->load(QStringLiteral(":/i18n/kestrin_") + rawValue(lang) + QStringLiteral(".qm")))
            loaded[i] = t;
        else
            delete t; // no table for this language: everything stays English
    });
    return loaded[i];
}

const char* contextName(Table table)
{
    switch (table) {
    case Table::main: return "Main";
    case Table::tactics: return "Tactics";
    case Table::prompts: return "Prompts";
    }
    return "Main";
}
} // namespace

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

QString languageFlag(Lang lang)
{
    switch (lang) {
    case Lang::en: return QStringLiteral("🇺🇸");
    case Lang::es: return QStringLiteral("🇪🇸");
    case Lang::pt: return QStringLiteral("🇧🇷");
    case Lang::fr: return QStringLiteral("🇫🇷");
    case Lang::de: return QStringLiteral("🇩🇪");
    }
    return {};
}

QString englishName(Lang lang)
{
    switch (lang) {
    case Lang::en: return QStringLiteral("English");
    case Lang::es: return QStringLiteral("Spanish");
    case Lang::pt: return QStringLiteral("Portuguese");
    case Lang::fr: return QStringLiteral("French");
    case Lang::de: return QStringLiteral("German");
    }
    return QStringLiteral("English");
}

std::optional<Lang> langFromLearned(const QString& text)
{
    const QString lower = text.toLower();
    for (Lang l : allLangs())
        if (lower.contains(englishName(l).toLower()) || lower.contains(nativeName(l).toLower()))
            return l;
    return std::nullopt;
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

QString lookup(Lang lang, Table table, const QString& english)
{
    const QTranslator* t = translator(lang);
    if (!t || english.isEmpty())
        return {};
    return t->translate(contextName(table), english.toUtf8().constData());
}

QString lookupPlural(Lang lang, Table table, const QString& english, qint64 n)
{
    const QTranslator* t = translator(lang);
    if (!t || english.isEmpty())
        return {};
    // The table picks the form by the language's own plural rule; a count too large for it
    // takes the form of a large count.
    const int count = n > 1000000 ? 1000000 : n < 0 ? 0 : int(n);
    return t->translate(contextName(table), english.toUtf8().constData(), nullptr, count);
}

} // namespace kest

QString L(const QString& english)
{
    using namespace kest;
    const Lang lang = Loc::lang();
    if (lang == Lang::en || english.isEmpty())
        return english;
    // The main table first: it wins on the texts both tables hold ("Proof", "Value").
    QString found = lookup(lang, Table::main, english);
    if (found.isEmpty())
        found = lookup(lang, Table::tactics, english);
    return found.isEmpty() ? english : found;
}

QString Lp(const QString& one, const QString& other, qint64 n)
{
    using namespace kest;
    const Lang lang = Loc::lang();
    if (lang == Lang::en)
        return n == 1 ? one : other;
    const QString found = lookupPlural(lang, Table::main, other, n);
    return found.isEmpty() ? (n == 1 ? one : other) : found;
}
