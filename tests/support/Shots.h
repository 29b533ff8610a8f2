#pragma once
// Looking at views: a dark palette like the system's dark appearance, and PNGs of a widget
// under the build folder's test-output directory.
#include <QCoreApplication>
#include <QDir>
#include <QPalette>
#include <QWidget>

namespace kest::test {

inline QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2d));
    dark.setColor(QPalette::AlternateBase, QColor(0x32, 0x32, 0x35));
    dark.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    dark.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    dark.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8e));
    return dark;
}

// Saves the widget as <output>/<name>.png and returns the path.
inline QString shoot(QWidget* w, const QString& name)
{
    QString d = qEnvironmentVariable("KESTRIN_TEST_OUTPUT");
    if (d.isEmpty())
        d = QDir::temp().filePath(QStringLiteral("kestrin-test-output"));
    QDir().mkpath(d);
    const QString path = QDir(d).filePath(name + QStringLiteral(".png"));
    QCoreApplication::sendPostedEvents(); // layouts settle as they would before a paint
    w->grab().save(path);
    return path;
}

} // namespace kest::test
