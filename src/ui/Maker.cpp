#include "ui/Maker.h"

#include <QDesktopServices>

#ifndef KESTRIN_MAKER_NAME
#define KESTRIN_MAKER_NAME "Kestrin Team"
#endif
#ifndef KESTRIN_MAKER_PROFILE
#define KESTRIN_MAKER_PROFILE "https://www.linkedin.com/"
#endif

namespace kest::Maker {

QString displayName() { return QStringLiteral(KESTRIN_MAKER_NAME); }
QString name() { return displayName(); }

QUrl validatedProfile(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return {};
    return url;
}

QUrl linkedIn()
{
    static const QUrl url = validatedProfile(QStringLiteral(KESTRIN_MAKER_PROFILE));
    return url;
}

std::optional<QUrl> messageURL() { return std::nullopt; }

bool openProfile()
{
    const QUrl url = linkedIn();
    if (url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace kest::Maker
