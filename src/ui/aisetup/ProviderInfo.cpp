#include "ui/aisetup/ProviderInfo.h"

#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace kest::ProviderInfo {

QString title(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local: return L(QStringLiteral("Kestrin coach"));
    case AIProvider::anthropic: return QStringLiteral("Claude");
    case AIProvider::openai: return QStringLiteral("ChatGPT");
    }
    return {};
}

QString subtitle(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local: return L(QStringLiteral("Free and private. Runs on this computer."));
    case AIProvider::anthropic: return L(QStringLiteral("Your Anthropic API key. Best writing quality."));
    case AIProvider::openai: return L(QStringLiteral("Your OpenAI API key."));
    }
    return {};
}

QString symbol(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local: return QStringLiteral("laptopcomputer");
    case AIProvider::anthropic: return QStringLiteral("sparkle");
    case AIProvider::openai: return QStringLiteral("bubble.left.and.bubble.right");
    }
    return {};
}

QString keyPageText(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local: return {};
    case AIProvider::anthropic: return L(QStringLiteral("Open the Claude key page"));
    case AIProvider::openai: return L(QStringLiteral("Open the OpenAI key page"));
    }
    return {};
}

QString privacyLine(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local: return {};
    case AIProvider::anthropic:
        return L(QStringLiteral("Your drafts go to Anthropic with your key, billed to your account. Kestrin never "
                                "sees them, and the key stays in your system keyring."));
    case AIProvider::openai:
        return L(QStringLiteral("Your drafts go to OpenAI with your key, billed to your account. Kestrin never "
                                "sees them, and the key stays in your system keyring."));
    }
    return {};
}

QString keyPrefix(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("sk-ant-");
    case AIProvider::openai: return QStringLiteral("sk-");
    case AIProvider::local: break;
    }
    return {};
}

namespace {

// Material Icons code points for the symbols only the picker uses.
char32_t ownGlyph(const QString& name)
{
    static const QHash<QString, char32_t> glyphs{
        {QStringLiteral("laptopcomputer"), 0xe31e},               // laptop
        {QStringLiteral("sparkle"), 0xe65f},                      // auto_awesome
        {QStringLiteral("creditcard"), 0xe870},                   // credit_card
    };
    return glyphs.value(name, 0);
}

} // namespace

QPixmap symbolPixmap(const QString& name, int px, const QColor& color)
{
    const char32_t cp = ownGlyph(name);
    const QString family = Fonts::iconFamily();
    if (Symbols::isKnown(name) || !cp || family.isEmpty())
        return Symbols::pixmap(name, px, color);

    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(px, px) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QFont f(family);
    f.setPixelSize(px);
    const QString glyph = QString::fromUcs4(&cp, 1);
    const QFontMetricsF fm(f);
    QPainterPath path;
    path.addText((px - fm.horizontalAdvance(glyph)) / 2, (px + fm.ascent() - fm.descent()) / 2, f, glyph);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    return pm;
}

} // namespace kest::ProviderInfo
