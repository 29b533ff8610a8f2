#include "ai/CoachEngine.h"
#include "ai/CoachEngineDetail.h"

#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>

#include <csignal>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace kest {

using namespace engine;

// ---------------------------------------------------------------------------------------------
// Configuration

bool EngineConfig::hostArchSupported()
{
#if defined(Q_OS_LINUX) && (defined(__x86_64__) || defined(__aarch64__))
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch == QLatin1String("x86_64") || arch == QLatin1String("arm64");
#else
    return false;
#endif
}

QString EngineConfig::findOnPath(const QString& name, const QString& path)
{
    // Only absolute folders: an empty or relative entry would mean the working folder, and
    // what happens to lie there must not become the server we start.
    for (const QString& dir : path.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir))
            continue;
        const QFileInfo candidate(QDir(dir).filePath(name));
        if (candidate.isFile() && candidate.isExecutable())
            return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}

QString EngineConfig::locateServer(const QString& share, const QString& path)
{
    const QString bundled = share + QStringLiteral("/engine/ollama");
    if (QFileInfo(bundled).isFile())
        return bundled;
    return findOnPath(QStringLiteral("ollama"), path);
}

EngineConfig EngineConfig::production(const QString& appDir)
{
    EngineConfig c;
    // The program that ships beside the application (<prefix>/bin/kestrin and
    // <prefix>/share/kestrin/engine/) comes first. On Linux the server is usually installed
    // system-wide by its own installer instead, so the search path is asked next; either way
    // it is started the same way, on our own port with our own models folder.
    const QString share = QDir::cleanPath((appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir)
                                          + QStringLiteral("/../share/kestrin"));
    c.locateBinary = [share] { return locateServer(share, qEnvironmentVariable("PATH")); };
    c.binaryPath = c.locateBinary();
    // The licence texts of what Kestrin ships and uses, laid out by the build beside the
    // program (<build>/share/kestrin/licenses) and installed with it.
    if (QFileInfo(share).isDir())
        c.licensesFolder = share + QStringLiteral("/licenses");
    c.dataFolder = KestStore::defaultDataDir(); // beside data.json
    c.archSupported = hostArchSupported();
    c.trustListener = [](quint16 port) { return LoopbackListener::isTrusted(port); };
    c.physicalMemory = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long size = sysconf(_SC_PAGESIZE);
        return pages > 0 && size > 0 ? quint64(pages) * quint64(size) : quint64(0);
    };
    c.freeBytes = [](const QString& path) -> std::optional<qint64> {
        // The models folder may not exist yet: ask about the volume it will be created on.
        QString p = QDir::cleanPath(path);
        while (!QFileInfo::exists(p)) {
            const QString up = QFileInfo(p).path();
            if (up == p)
                return std::nullopt;
            p = up;
        }
        const QStorageInfo info(p);
        if (!info.isValid() || !info.isReady() || info.bytesAvailable() < 0)
            return std::nullopt;
        return info.bytesAvailable();
    };
    return c;
}

ModelChoice CoachEngine::modelFor(quint64 physicalBytes)
{
    const double gib = double(physicalBytes) / double(quint64(1) << 30);
    if (gib < 12)
        return {modelFamily + QStringLiteral(":2b-q4_K_M"), 1'900'000'000, 2.9};
    return {modelFamily + QStringLiteral(":4b-q4_K_M"), 3'300'000'000, 4.3};
}

} // namespace kest
