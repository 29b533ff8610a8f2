#include "ui/LinkedIn.h"

#include "ui/OpenLink.h"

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

void openComposer(const QString& text, QObject* context, Opened done)
{
    openExternally(composerUrl(text), context, std::move(done));
}

QUrl webLink(const QString& stored)
{
    const QString trimmed = stored.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    return isWeb(url) ? url : QUrl();
}

void openPostLink(const QString& stored, QObject* context, Opened done)
{
    openExternally(webLink(stored), context, std::move(done));
}

void setUrlOpener(UrlOpener o) { opener() = std::move(o); }
const UrlOpener& urlOpener() { return opener(); }

bool isWebAddress(const QUrl& url) { return isWeb(url); }

bool isMailAddress(const QUrl& url) { return url.isValid() && url.scheme().toLower() == QLatin1String("mailto"); }

} // namespace kest::LinkedIn
