#include "ui/LinkedIn.h"

#include <QDesktopServices>

#ifndef KESTRIN_LINKEDIN_COMPOSER_BASE
#define KESTRIN_LINKEDIN_COMPOSER_BASE "https://www.linkedin.com"
#endif

namespace kest::LinkedIn {
namespace {
UrlOpener& opener()
{
    static UrlOpener o;
    return o;
}

bool open(const QUrl& url)
{
    if (const UrlOpener& o = opener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

bool isWeb(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}
} // namespace

QString composerBase() { return QStringLiteral(KESTRIN_LINKEDIN_COMPOSER_BASE); }

QByteArray encodeText(const QString& text)
{
    // Unreserved characters (letters, digits, -._~) are never encoded by toPercentEncoding;
    // the exclusions keep the sub-delimiters a query value may carry as they are.
    return text.toUtf8().toPercentEncoding("!$'()*,;:@/");
}

QUrl composerUrl(const QString& text, const QString& base)
{
    QByteArray address = base.toUtf8();
    while (address.endsWith('/'))
        address.chop(1);
    address += "/feed/?shareActive=true&text=";
    address += encodeText(text);
    // fromEncoded keeps the bytes as they are; building from a QString could decode some
    // of the escapes again and let the text leak out of its parameter.
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    if (!isWeb(url) || url.path() != QLatin1String("/feed/"))
        return {};
    return url;
}

bool openComposer(const QString& text)
{
    const QUrl url = composerUrl(text);
    if (url.isEmpty())
        return false;
    return open(url);
}

QUrl webLink(const QString& stored)
{
    const QString trimmed = stored.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    return isWeb(url) ? url : QUrl();
}

bool openPostLink(const QString& stored)
{
    const QUrl url = webLink(stored);
    if (url.isEmpty())
        return false;
    return open(url);
}

bool openAddress(const QUrl& url) { return open(url); }

void setUrlOpener(UrlOpener o) { opener() = std::move(o); }

bool openWeb(const QUrl& url) { return isWeb(url) && open(url); }

bool openMail(const QUrl& url)
{
    return url.isValid() && url.scheme().toLower() == QLatin1String("mailto") && open(url);
}

} // namespace kest::LinkedIn
