/*
 * Composes the feedback message and decides which page it should be taken to. message() joins
 * greeting, version, language, kind and text, while destination() picks the direct-message link or
 * the profile and returns an empty URL when that choice is no web address. Nothing here opens a
 * page or touches the clipboard; that is left to the caller.
 */
#include "feedback/Feedback.h"

#include "store/Format.h"
#include "ui/LinkedIn.h"
#include "ui/Maker.h"

namespace kest::Feedback {

const QList<Kind>& allKinds()
{
    static const QList<Kind> kinds{Kind::idea, Kind::bug, Kind::love, Kind::other};
    return kinds;
}

QString rawValue(Kind kind)
{
    switch (kind) {
    case Kind::idea: return QStringLiteral("idea");
    case Kind::bug: return QStringLiteral("bug");
    case Kind::love: return QStringLiteral("love");
    case Kind::other: return QStringLiteral("other");
    }
    // Reached only by a value outside the enum. Having no default case lets compilers warn when a
    // new kind lacks its text.
    return {};
}

QString emoji(Kind kind)
{
    switch (kind) {
    case Kind::idea: return QStringLiteral("💡");
    case Kind::bug: return QStringLiteral("🐞");
    // U+FE0F after the heart asks for its colour emoji form rather than the plain text one.
    case Kind::love: return QStringLiteral("\u2764\uFE0F");
    case Kind::other: return QStringLiteral("💬");
    }
    return {};
}

QString title(Kind kind)
{
    switch (kind) {
    case Kind::idea: return QStringLiteral("Idea");
    case Kind::bug: return QStringLiteral("Bug");
    case Kind::love: return QStringLiteral("Love it");
    case Kind::other: return QStringLiteral("Other");
    }
    return {};
}

QString placeholder(Kind kind)
{
    switch (kind) {
    case Kind::idea: return QStringLiteral("What would make Kestrin better for you?");
    case Kind::bug: return QStringLiteral("What happened, and what did you expect?");
    case Kind::love: return QStringLiteral("What do you like most about Kestrin?");
    case Kind::other: return QStringLiteral("Tell me anything.");
    }
    return {};
}

QString firstName(const QString& makerName)
{
    const QStringList words = makerName.split(u' ', Qt::SkipEmptyParts);
    // A name made of spaces alone has no words and comes back unchanged, which is why message()
    // trims the name first.
    return words.isEmpty() ? makerName : words.first();
}

QString message(Kind kind, const QString& text, const QString& makerName, const QString& version, Lang language)
{
    // Without a maker's name the greeting names no one (the app's own name is no one to greet).
    const QString first = firstName(makerName.trimmed());
    const QString greeting = first.isEmpty() ? L(QStringLiteral("Hello! Feedback on Kestrin"))
                                             : format(L(QStringLiteral("Hi %@! Feedback on Kestrin")), first);
    // Joined with + rather than format(), so a %@ typed by the user stays as it is. The language
    // argument supplies only the name in the brackets; the translated parts come from L().
    return greeting + QStringLiteral(" (v") + version
        + QStringLiteral(", ") + nativeName(language) + QStringLiteral(")\n\n") + emoji(kind) + u' ' + L(title(kind))
        + QStringLiteral(": ") + text.trimmed();
}

QUrl page(const std::optional<QUrl>& messageUrl, const QUrl& profile)
{
    return messageUrl ? *messageUrl : profile;
}

QUrl destination()
{
    const QUrl url = page(Maker::messageURL(), Maker::linkedIn());
    return LinkedIn::isWebAddress(url) ? url : QUrl();
}

} // namespace kest::Feedback
