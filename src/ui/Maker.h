#pragma once
// The maker of the app, as configured at build time (KESTRIN_MAKER_NAME and
// KESTRIN_MAKER_PROFILE, both empty unless a build names them).
#include <QString>
#include <QUrl>
#include <optional>

namespace kest::Maker {

QString displayName(); // also the maker's name wherever texts name them; may be empty
QString name();        // the same value as displayName()
// The profile page; empty when the configured address is not a usable http(s) address.
QUrl linkedIn();
std::optional<QUrl> messageURL(); // none
// The check behind linkedIn(), for any configured text.
QUrl validatedProfile(const QString& address);

// The configured values; tests stand in another build's (an empty optional restores this
// build's).
struct Config {
    QString name;
    QString profile;
};
void setConfig(std::optional<Config> config);

} // namespace kest::Maker
