#include "coach/ProviderInfo.h"

#include "store/Loc.h"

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

} // namespace kest::ProviderInfo
