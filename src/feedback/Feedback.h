#pragma once
// Feedback goes to the maker by hand: the message is composed here, put on the clipboard,
// and the maker's LinkedIn page opens so the user can paste it into a message. Nothing is
// sent over the network.
#include "store/Loc.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace kest::Feedback {

enum class Kind { idea, bug, love, other };
const QList<Kind>& allKinds();
QString rawValue(Kind kind);
QString emoji(Kind kind);
QString title(Kind kind);       // the English text; a key of L()
QString placeholder(Kind kind); // the English text; a key of L()

// The first space-separated word of the maker's name, or the whole name when it has none.
QString firstName(const QString& makerName);

// "Hi <first name>! Feedback on Kestrin (v<version>, <language>)" ("Hello! Feedback on
// Kestrin ..." when no maker is named), an empty line, then the kind and the trimmed text, in
// the current UI language.
QString message(Kind kind, const QString& text, const QString& makerName, const QString& version, Lang language);

// The direct-message link when there is one, else the profile page.
QUrl page(const std::optional<QUrl>& messageUrl, const QUrl& profile);
// page() for the configured maker; empty when this build names no address to send feedback to.
QUrl destination();

} // namespace kest::Feedback
