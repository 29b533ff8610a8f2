#pragma once
// LinkedIn's web share composer and the links of published posts. Publishing is manual: the
// app only opens the composer with the text filled in, in the user's browser.
#include <QString>
#include <QUrl>
#include <functional>

namespace kest::LinkedIn {

// Scheme and host of LinkedIn's web site (a build setting), to which the composer path is
// appended.
QString composerBase();

// The text percent-encoded as one query value: ASCII letters, digits and -._~!$'()*,;:@/
// stay as they are, everything else (spaces, line breaks, & = + ? #, every non-ASCII
// character) becomes its UTF-8 bytes as upper-case %XX.
QByteArray encodeText(const QString& text);

// base + "/feed/?shareActive=true&text=" + the encoded text. The text can only ever be the
// value of the one "text" parameter: it cannot touch the path or add parameters. Empty when
// no valid address can be formed (a broken base).
QUrl composerUrl(const QString& text, const QString& base = composerBase());

// Opens the composer with the text; true only when the system reported that it opened the
// address (false when there is no browser or handler, or no address could be formed).
bool openComposer(const QString& text);

// A stored post link, when it is safe to open: an http or https address with a host.
// Anything else (file:, smb:, custom schemes, text) gives an empty URL and is only shown.
QUrl webLink(const QString& stored);
// Opens a stored post link when webLink() accepts it; false otherwise or when it failed.
bool openPostLink(const QString& stored);

// Hands any address to the system (through the opener below); whether it was opened.
bool openAddress(const QUrl& url);

// Where addresses are handed to the system; tests replace it so that no real browser is
// started. Returns whether the address was opened.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener); // an empty function restores QDesktopServices::openUrl
// Hands an http or https address with a host to the opener; anything else opens nothing.
bool openWeb(const QUrl& url);
// Hands a mailto: address to the opener; anything else opens nothing.
bool openMail(const QUrl& url);

} // namespace kest::LinkedIn
