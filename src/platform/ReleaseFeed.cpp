/*
 * Fetches a release feed, picks the newest valid release from it and reports through one signal
 * whether that is newer than the running version. The free functions hold no state: they parse
 * bytes, compare versions and judge addresses. The checker owns at most one reply at a time:
 * check() starts it, onReadyRead() gathers the body under a size cap, and onFinished() turns it
 * into a result. Each check takes a new generation number, by which late replies and queued
 * failures of an older check are recognised and dropped.
 */
#include "platform/ReleaseFeed.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace kest {

namespace ReleaseFeed {

namespace {
std::optional<QList<quint64>> segments(const QString& version)
{
    const QString v = version.trimmed();
    if (v.isEmpty())
        return std::nullopt;
    QList<quint64> out;
    for (const QStringView part : QStringView(v).split(u'.')) {
        // At most nine digits keep the number far from overflow, and the test for an empty part
        // rejects "1..2" as well as "1.2.".
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        // Compared with ASCII digits directly, since QChar::isDigit() would also accept the digits
        // of other scripts.
        for (const QChar c : part)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        out.append(part.toULongLong());
    }
    return out;
}
} // namespace

std::optional<int> compareVersions(const QString& a, const QString& b)
{
    const auto x = segments(a);
    const auto y = segments(b);
    if (!x || !y)
        return std::nullopt;
    // The shorter list is padded with zeros: for "1.2" and "1.2.1" the third round compares 0 with
    // 1 and gives -1.
    for (qsizetype i = 0; i < std::max(x->size(), y->size()); ++i) {
        const quint64 p = x->value(i, 0);
        const quint64 q = y->value(i, 0);
        if (p != q)
            return p < q ? -1 : 1;
    }
    return 0;
}

bool isAllowedFeedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return true;
    // Only tests serve a feed without TLS, and only from this machine: a literal address, so
    // no name lookup can turn "localhost" into somewhere else.
    if (scheme == QLatin1String("http")) {
        const QHostAddress host(url.host());
        return !host.isNull() && host.isLoopback();
    }
    return false;
}

bool isAllowedPageUrl(const QUrl& url)
{
    // A user name or password in the address would be sent to the page, or make a look-alike
    // address ("https://example.org@elsewhere.net") pass for the real one.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.userInfo().isEmpty();
}

Parsed parse(const QByteArray& document)
{
    Parsed out;
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement() || xml.name() != u"rss")
        return out;
    bool inItem = false;
    QString version;
    QString link;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"item" && xml.namespaceUri().isEmpty()) {
                inItem = true;
                version.clear();
                link.clear();
            } else if (inItem && xml.name() == u"version" && xml.namespaceUri() == xmlNamespace) {
                version = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (inItem && xml.name() == u"link" && xml.namespaceUri().isEmpty()) {
                // Only a link without a namespace gets here; an atom:link, common in RSS channels
                // and items, cannot overwrite the page address.
                link = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            }
        } else if (xml.isEndElement() && xml.name() == u"item" && inItem) {
            inItem = false;
            const QUrl page(link, QUrl::StrictMode);
            // An unusable item is skipped rather than fatal, so the others still count.
            if (!segments(version) || !isAllowedPageUrl(page))
                continue;
            // Items may come in any order; of two with equal versions the earlier one stays.
            if (!out.newest || compareVersions(version, out.newest->version).value_or(0) > 0)
                out.newest = Release{version, page};
        }
    }
    // An error anywhere voids what was found before it, so a feed that was cut off cannot pass an
    // older release off as the newest.
    if (xml.hasError())
        return Parsed{};
    out.ok = true;
    return out;
}

} // namespace ReleaseFeed

ReleaseFeedChecker::ReleaseFeedChecker(const QUrl& feed, QObject* parent)
    : QObject(parent), m_feed(feed), m_net(new QNetworkAccessManager(this))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort(); // reported as a failure: m_reply is still ours
    });
}

ReleaseFeedChecker::~ReleaseFeedChecker() { cancel(); }

void ReleaseFeedChecker::release()
{
    m_deadline.stop();
    if (QNetworkReply* r = m_reply.data()) {
        // Cleared and disconnected before abort(), because abort() emits finished(), which would
        // otherwise come back through onFinished() as a failed check.
        m_reply = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    m_body.clear();
    m_tooLarge = false;
    m_badRedirect = false;
}

void ReleaseFeedChecker::cancel()
{
    const bool was = m_reply != nullptr;
    release();
    ++m_generation; // an answer already on its way belongs to nobody now
    if (was)
        Q_EMIT checkingChanged(false);
}

quint64 ReleaseFeedChecker::check(const QString& currentVersion)
{
    const bool was = m_reply != nullptr;
    release();
    const quint64 generation = ++m_generation;
    m_current = currentVersion;
    if (!ReleaseFeed::isAllowedFeedUrl(m_feed)) {
        if (was)
            Q_EMIT checkingChanged(false);
        // Queued, so the caller holds the generation number before the failure arrives; a check()
        // or cancel() in between makes fail() ignore it.
        QMetaObject::invokeMethod(this, [this, generation] { fail(generation); }, Qt::QueuedConnection);
        return generation;
    }
    QNetworkRequest request(m_feed);
    // Under this policy a redirect waits for redirectAllowed(), which lets the handler below
    // refuse the target before it is requested.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Kestrin/%1").arg(QCoreApplication::applicationVersion()));
    QNetworkReply* reply = m_net->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &ReleaseFeedChecker::onReadyRead);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the cap ends the transfer early; when none is declared, the count
        // in onReadyRead() has to catch it.
        if (length.isValid() && length.toLongLong() > ReleaseFeed::maxBytes) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& to) {
        // Never from https down to plain http, and nowhere but https.
        if (ReleaseFeed::isAllowedPageUrl(to)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            m_badRedirect = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { onFinished(reply, generation); });
    // The transfer timeout above starts over whenever bytes arrive, so a slow trickle could
    // outlast it; this timer bounds the whole check.
    m_deadline.start(m_timeoutMs);
    // A check that replaces a running one emits nothing, since listeners already take the checker
    // as busy.
    if (!was)
        Q_EMIT checkingChanged(true);
    return generation;
}

void ReleaseFeedChecker::onReadyRead()
{
    if (!m_reply || m_tooLarge)
        return;
    // Reads at most one byte past the cap: a body of exactly 1048576 bytes passes, while one more
    // byte brings the size to 1048577 and trips the test.
    m_body += m_reply->read(ReleaseFeed::maxBytes + 1 - m_body.size());
    if (m_body.size() > ReleaseFeed::maxBytes || m_reply->bytesAvailable() > 0) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void ReleaseFeedChecker::onFinished(QNetworkReply* reply, quint64 generation)
{
    reply->deleteLater();
    if (reply != m_reply || generation != m_generation)
        return; // an older check; a newer one owns the result
    // Collects bytes still waiting in the reply. This can set m_tooLarge, so the verdict has to
    // come after it.
    if (!m_tooLarge && reply->error() == QNetworkReply::NoError)
        onReadyRead();
    const bool ok = !m_tooLarge && !m_badRedirect && reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    // The body is copied out and the shared state reset before the first signal, so a slot that
    // starts another check from there meets an idle checker.
    const QByteArray body = m_body;
    m_reply = nullptr;
    m_deadline.stop();
    m_body.clear();
    m_tooLarge = false;
    m_badRedirect = false;
    Q_EMIT checkingChanged(false);
    if (!ok) {
        fail(generation);
        return;
    }
    const ReleaseFeed::Parsed parsed = ReleaseFeed::parse(body);
    if (!parsed.ok) {
        fail(generation);
        return;
    }
    Result r;
    r.generation = generation;
    r.kind = Result::Kind::upToDate;
    // If m_current is not a dotted number, the comparison yields none, counts as 0 and the result
    // is upToDate rather than failed.
    if (parsed.newest && ReleaseFeed::compareVersions(parsed.newest->version, m_current).value_or(0) > 0) {
        r.kind = Result::Kind::newer;
        r.release = parsed.newest;
    }
    Q_EMIT finished(r);
}

void ReleaseFeedChecker::fail(quint64 generation)
{
    if (generation != m_generation)
        return;
    Result r;
    r.generation = generation;
    r.kind = Result::Kind::failed;
    Q_EMIT finished(r);
}

} // namespace kest
