/*
 * Answers who made the app from build-time strings, unless setConfig() has put other values in
 * place, which then supply the name and the profile. Either profile address passes through
 * validatedProfile().
 */
#include "ui/Maker.h"

#ifndef KESTRIN_MAKER_NAME
#define KESTRIN_MAKER_NAME ""
#endif
#ifndef KESTRIN_MAKER_PROFILE
#define KESTRIN_MAKER_PROFILE ""
#endif

namespace kest::Maker {

namespace {
std::optional<Config>& standIn()
{
    static std::optional<Config> config;
    return config;
}
} // namespace

void setConfig(std::optional<Config> config) { standIn() = std::move(config); }

QString displayName() { return standIn() ? standIn()->name : QStringLiteral(KESTRIN_MAKER_NAME); }
QString name() { return displayName(); }

QUrl validatedProfile(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // A bare word parses as a valid relative URL, so the host test is what refuses it.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return {};
    return url;
}

QUrl linkedIn()
{
    if (standIn())
        return validatedProfile(standIn()->profile);
    // Checked once, on the first call that gets here.
    static const QUrl url = validatedProfile(QStringLiteral(KESTRIN_MAKER_PROFILE));
    return url;
}

std::optional<QUrl> messageURL() { return std::nullopt; }

} // namespace kest::Maker
