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

namespace LoopbackListener {

QList<uint> owners(const QByteArray& procNetTcp, quint16 port)
{
    // "sl local_address rem_address st ... uid ...", addresses as hex "ADDR:PORT"; st 0A is LISTEN.
    // Connections to 127.0.0.1 reach listeners on 127.0.0.1 or on any address, in either table.
    static const QList<QByteArray> reaching{"0100007F", "00000000", "00000000000000000000000000000000",
                                            "0000000000000000FFFF00000100007F"};
    QList<uint> uids;
    const QList<QByteArray> lines = procNetTcp.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f[3] != "0A")
            continue;
        const qsizetype colon = f[1].indexOf(':');
        bool ok = false;
        if (colon < 0 || f[1].mid(colon + 1).toUInt(&ok, 16) != port || !ok)
            continue;
        if (!reaching.contains(f[1].left(colon).toUpper()))
            continue;
        const uint uid = f[7].toUInt(&ok);
        if (ok)
            uids << uid;
    }
    return uids;
}

bool isTrusted(quint16 port, const QStringList& tables)
{
    // An owner we cannot establish is no owner we trust: the drafts would go to whoever it is.
    const QStringList paths = !tables.isEmpty()
        ? tables
        : QStringList{QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")};
    const uint me = geteuid();
    bool readAny = false;
    bool found = false;
    for (const QString& table : paths) {
        QFile f(table);
        if (!f.exists())
            continue;
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return false;
        readAny = true;
        // System accounts (below 1000) are made by the administrator, e.g. a packaged service.
        for (uint uid : owners(text, port)) {
            found = true;
            if (uid != me && uid >= 1000)
                return false;
        }
    }
    return readAny && found;
}

} // namespace LoopbackListener

} // namespace kest
