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

// What an open request learns, once, now or later (see openExternally in ui/OpenLink.h).
using Opened = std::function<void(bool opened)>;

// Opens the composer with the text; `done` learns whether the desktop opened the address
// (false when there is no browser or handler, or no address could be formed). Nothing is
// reported once `context` is gone.
void openComposer(const QString& text, QObject* context, Opened done);

// A stored post link, when it is safe to open: an http or https address with a host.
// Anything else (file:, smb:, custom schemes, text) gives an empty URL and is only shown.
QUrl webLink(const QString& stored);
// Opens a stored post link when webLink() accepts it; false otherwise or when it failed.
void openPostLink(const QString& stored, QObject* context, Opened done);

// Where addresses are handed to the system; tests replace it so that no real browser is
// started. Returns whether the address was opened; the answer is given at once.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener); // an empty function restores the desktop's opener
const UrlOpener& urlOpener();
// True for an http or https address with a host: the only addresses openWeb() hands on.
bool isWebAddress(const QUrl& url);
// True for a mailto: address.
bool isMailAddress(const QUrl& url);

} // namespace kest::LinkedIn
