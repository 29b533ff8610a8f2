/*
 * Locates sound files relative to the executable: from /opt/x/bin the folder is
 * /opt/x/share/kestrin/sounds.
 */
#include "ui/Sounds.h"

#include <QCoreApplication>
#include <QDir>

namespace kest::Sounds {

QString folder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kestrin/sounds"));
}

QString path(const QString& fileName) { return folder() + QLatin1Char('/') + fileName; }

} // namespace kest::Sounds
