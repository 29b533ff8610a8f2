#pragma once
// A stand-in for the desktop's opener: an "xdg-open" script in a folder of its own that is
// put first on the PATH (alone: no real opener or browser can be found). It writes the
// arguments it got, one a line, then ends as the test asks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kest::test {

struct FakeOpener {
    enum class Ends { success, status, killed, keepsRunning, missing };

    QTemporaryDir dir;
    QByteArray oldPath;

    // `status`: the exit status for Ends::status.
    explicit FakeOpener(Ends ends, int status = 1) : oldPath(qgetenv("PATH"))
    {
        const QByteArray folder = QFile::encodeName(dir.path());
        if (ends != Ends::missing) {
            QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + folder + "/args'\n";
            switch (ends) {
            case Ends::success: script += "exit 0\n"; break;
            case Ends::status: script += "exit " + QByteArray::number(status) + "\n"; break;
            case Ends::killed: script += "kill -9 $$\n"; break;
            case Ends::keepsRunning:
                // Runs until the fixture ends, holding none of the test's output open.
                script += "exec >/dev/null 2>&1\nwhile [ -e '" + folder + "/hold' ]; do /bin/sleep 0.05; done\n";
                QFile(dir.filePath(QStringLiteral("hold"))).open(QIODevice::WriteOnly);
                break;
            case Ends::missing: break;
            }
            QFile f(dir.filePath(QStringLiteral("xdg-open")));
            if (f.open(QIODevice::WriteOnly))
                f.write(script);
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", folder);
    }
    ~FakeOpener()
    {
        QFile::remove(dir.filePath(QStringLiteral("hold")));
        qputenv("PATH", oldPath);
    }
    // What the opener was started with; empty until it ran.
    QStringList arguments() const
    {
        QFile f(dir.filePath(QStringLiteral("args")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    bool ran() const { return QFile::exists(dir.filePath(QStringLiteral("args"))); }
};

} // namespace kest::test
