#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kest::QtTranslations {
namespace {
QPointer<QTranslator>& current()
{
    static QPointer<QTranslator> t;
    return t;
}
Lang& installedLang()
{
    static Lang l = Lang::en;
    return l;
}
} // namespace

bool apply(Lang lang)
{
    if (lang == installedLang() && (lang == Lang::en || current()))
        return true;
    auto* app = QCoreApplication::instance();
    if (QTranslator* old = current()) {
        if (app)
            QCoreApplication::removeTranslator(old);
        delete old;
    }
    installedLang() = Lang::en;
    if (lang == Lang::en || !app)
        return lang == Lang::en;

    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* t = new QTranslator(app);
    // "qt" names the whole set of Qt's modules; where only the base module's table is
    // installed, that one carries everything our widgets show.
    const QLocale locale = localeFor(lang);
    if (!t->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)
        && !t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    current() = t;
    installedLang() = lang;
    return true;
}

Lang installed() { return installedLang(); }

} // namespace kest::QtTranslations
