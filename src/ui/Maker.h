#pragma once
// The maker of the app, as configured at build time.
#include <QString>
#include <QUrl>
#include <optional>

namespace kest::Maker {

QString displayName(); // also the maker's name wherever texts name them
QString name();        // the same value as displayName()
// The profile page; empty when the configured address is not a usable http(s) address.
QUrl linkedIn();
std::optional<QUrl> messageURL(); // none
// Opens the profile page in the browser; an unusable address opens nothing.
bool openProfile();
// The check behind linkedIn(), for any configured text.
QUrl validatedProfile(const QString& address);

} // namespace kest::Maker
