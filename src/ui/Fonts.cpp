/*
 * Supplies the interface's fonts and its palette-based colours. install() registers the icon font
 * and sets the application font once per process; iconFamily() calls it itself, so the icon font
 * needs no earlier setup. The sans-serif fonts, including the named styles, are built by ui(),
 * which takes its family from uiFamily(). The colour getters read the given widget's palette, or
 * the application's when the widget is null.
 */
#include "ui/Fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace kest::Fonts {
namespace {
// A static inside a function is built on first use, so this does not depend on the initialisation
// order of other globals.
QString& iconFamilyRef()
{
    static QString family;
    return family;
}
bool& installedRef()
{
    static bool done = false;
    return done;
}
} // namespace

void install()
{
    if (installedRef())
        return;
    // Set before the work, so a missing icon font is not searched for again on later calls.
    installedRef() = true;
    // fontconfig usually lists the icon font already; loading the file ourselves makes us
    // independent of the font cache being up to date.
    const QStringList candidates{
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"),
    };
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList fams = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
        if (!fams.isEmpty()) {
            iconFamilyRef() = fams.first();
            break;
        }
    }
    // Reached with an empty family only when no candidate file could be loaded; a copy known to
    // the system then serves.
    if (iconFamilyRef().isEmpty() && QFontDatabase::families().contains(QStringLiteral("Material Icons")))
        iconFamilyRef() = QStringLiteral("Material Icons");
    // Widget fonts exist only with a QApplication, so under another application class this step is
    // skipped.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(ui(13));
}

QString uiFamily()
{
    // Looked up once and kept for the process. The font database needs the application object, so
    // the first call must come after it is created.
    static const QString family = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Inter")))
            return QStringLiteral("Inter");
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QString iconFamily()
{
    install();
    return iconFamilyRef();
}

QFont ui(qreal px, QFont::Weight weight)
{
    QFont f(uiFamily());
    // The colour emoji font before any fallback the system would pick, so that an emoji the
    // UI font lacks is never taken from a font with black-and-white emoji.
    f.setFamilies({uiFamily(), QStringLiteral("Noto Color Emoji")});
    // Qt rejects pixel sizes of zero or less, so 0.3, which rounds to 0, becomes 1.
    f.setPixelSize(qMax(1, qRound(px)));
    f.setWeight(weight);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont style(TextStyle s)
{
    switch (s) {
    case TextStyle::largeTitle: return ui(26);
    case TextStyle::title: return ui(22);
    case TextStyle::title2: return ui(17);
    case TextStyle::title3: return ui(15);
    case TextStyle::headline: return ui(13, QFont::DemiBold);
    case TextStyle::body: return ui(13);
    case TextStyle::callout: return ui(12);
    case TextStyle::subheadline: return ui(11);
    case TextStyle::footnote:
    case TextStyle::caption: return ui(10);
    }
    // Reached only by a value outside the enum, which gets the body size.
    return ui(13);
}

QFont serif(qreal px, QFont::Weight weight)
{
    QFont f(QStringLiteral("serif"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(qMax(1, qRound(px)));
    f.setWeight(weight);
    return f;
}

} // namespace kest::Fonts

namespace kest::Colors {

QColor label(const QWidget* w)
{
    return (w ? w->palette() : QApplication::palette()).color(QPalette::Text);
}

QColor withAlpha(QColor c, qreal alpha)
{
    // Replaces the alpha the colour had rather than multiplying it; c is a copy, so the caller's
    // colour is unchanged.
    c.setAlphaF(float(alpha));
    return c;
}

QColor primaryAt(const QWidget* w, qreal opacity) { return withAlpha(label(w), opacity); }

QColor secondary(const QWidget* w) { return primaryAt(w, 0.55); }
QColor tertiary(const QWidget* w) { return primaryAt(w, 0.30); }

QColor controlBackground(const QWidget* w)
{
    return (w ? w->palette() : QApplication::palette()).color(QPalette::Base);
}

void setText(QWidget* w, const QColor& c)
{
    // Changes one role in a copy of the palette, so the others keep their colours. Unlike the
    // getters, this needs a non-null widget.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

bool isDark(const QWidget* w)
{
    const QColor bg = (w ? w->palette() : QApplication::palette()).color(QPalette::Window);
    // Judged by the window background: black is 0 and counts as dark, while a grey of 128 is about
    // 0.502 and counts as light.
    return bg.lightnessF() < 0.5;
}

} // namespace kest::Colors
