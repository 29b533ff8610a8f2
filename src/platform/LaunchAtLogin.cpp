/*
 * Turns launch at login on and off by writing or deleting one desktop entry in the user's
 * autostart directory, and reads that entry back to tell the current state. Nothing is cached: the
 * file is looked up afresh on each call, so a change made to it from outside is seen. The program
 * path goes through execValue() before it reaches the file, and an empty result there stops the
 * write.
 */
#include "platform/LaunchAtLogin.h"

#include "store/SafeWrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kest::LaunchAtLogin {

namespace {
void fail(const QString& error)
{
    qWarning("Kestrin: launch at login change failed: %s", qUtf8Printable(error));
}

QString autostartDir()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}
} // namespace

QString entryPath() { return autostartDir() + QStringLiteral("/kestrin.desktop"); }

QString execValue(const QString& program)
{
    // A line break would end the Exec line and let the rest of the path add keys of its own.
    for (QChar c : program)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    if (program.isEmpty())
        return {};
    // Quoted argument: ", `, $ and \ take a backslash inside the quotes; then the string
    // escaping of the file doubles every backslash; and % is doubled for the field codes.
    QString quoted;
    for (QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // A second pass, because it must also double the backslashes the first one added: a$b becomes
    // a\$b and then a\\$b in the file, and a single backslash ends up as four.
    QString value;
    for (QChar c : quoted) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'%')
            value += QStringLiteral("%%");
        else
            value += c;
    }
    return u'"' + value + u'"';
}

bool set(bool on, const QString& program)
{
    const QString path = entryPath();
    if (!on) {
        // An absent entry counts as already off; only a file that exists and resists removal is a
        // failure.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            fail(QStringLiteral("could not remove ") + path);
            return false;
        }
        return true;
    }
    QString exe = program;
    // Inside an AppImage the running executable lies in a mount that is gone after exit, so the
    // path of the image file has to win over it.
    if (exe.isEmpty())
        exe = qEnvironmentVariable("APPIMAGE");
    if (exe.isEmpty())
        exe = QCoreApplication::applicationFilePath();
    const QString exec = execValue(exe);
    if (exec.isEmpty()) {
        fail(QStringLiteral("the program path cannot be written in a desktop entry"));
        return false;
    }
    if (!QDir().mkpath(autostartDir())) {
        fail(QStringLiteral("could not create ") + autostartDir());
        return false;
    }
    // A single arg() call does not rescan what it inserts, so percent signs in the path stay as
    // execValue() left them.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Kestrin\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(exec);
    QString error;
    if (!writeWholeFile(path, text.toUtf8(), &error)) {
        fail(error);
        return false;
    }
    return true;
}

bool isEnabled()
{
    QFile f(entryPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inMain = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Keys of other groups, such as a desktop action, say nothing about autostart.
        if (!inMain)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Hidden") && value == QLatin1String("true"))
            return false;
        if (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))
            return false;
    }
    return true;
}

} // namespace kest::LaunchAtLogin
