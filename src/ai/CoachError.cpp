#include "ai/CoachError.h"

#include "store/Loc.h"

#include <QNetworkReply>

namespace kest {

CoachError CoachError::tooLarge()
{
    return server(L(QStringLiteral("The answer was too large to read.")));
}

QString CoachError::networkText(int code, const QString& detail)
{
    // Qt's own words ("Host api.anthropic.com not found") are English whatever the interface
    // language; they stay behind our sentence as the detail someone helping may need.
    QString ours;
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        ours = L(QStringLiteral("Kestrin can't reach the server. Check your internet connection."));
        break;
    case QNetworkReply::TimeoutError:
        ours = L(QStringLiteral("The request timed out."));
        break;
    case QNetworkReply::SslHandshakeFailedError:
        ours = L(QStringLiteral("Kestrin couldn't make a secure connection to the server."));
        break;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        ours = L(QStringLiteral("Kestrin can't reach the server through your proxy. Check your network settings."));
        break;
    default:
        return detail;
    }
    const QString d = detail.trimmed();
    return d.isEmpty() ? ours : ours + QStringLiteral(" (") + d + u')';
}

QString CoachError::description() const
{
    switch (m_kind) {
    case Kind::engineFailed:
    case Kind::server:
        return m_text;
    case Kind::unsupported:
        if (m_code)
            return L(QStringLiteral("The free local coach needs a 64-bit x86 or ARM processor. ChatGPT or Claude with "
                                    "your own API key work on any computer."));
        // Here the server is a separate program the user installs, so say which one and where
        // it comes from, and that the cloud coaches do without it.
        return L(QStringLiteral("The free local coach needs the Ollama local model server, which isn't installed on "
                                "this computer. Get it with its Linux installer from ollama.com. ChatGPT or Claude "
                                "with your own API key work without it."));
    case Kind::notInstalled:
        return L(QStringLiteral("Activate the AI coach first."));
    case Kind::network:
        return networkText(m_code, m_text);
    case Kind::timeout:
        return L(QStringLiteral("The request timed out."));
    case Kind::cancelled:
        return QStringLiteral("Cancelled.");
    case Kind::parse:
        return m_text;
    }
    return m_text;
}

} // namespace kest
