/*
 * Accepts loopback connections, cuts HTTP requests out of each connection's byte buffer and plays
 * the scripted reply that the method and target select. Bytes go from onReadyRead() through
 * respond() to sendPart(), which sends the parts one after another and, once a reply is complete,
 * frees the connection for its next buffered request. m_connections is the shared record of live
 * sockets: delayed steps look there before they touch a socket. All of this runs on the event
 * loop, so a test must let the loop turn, as the wait functions do.
 */
#include "LoopbackServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace kest::test {

Reply& Reply::header(const QByteArray& name, const QByteArray& value)
{
    headers.append({name, value});
    return *this;
}

Reply& Reply::part(const QByteArray& bytes, int delayMs)
{
    parts.append({bytes, delayMs});
    return *this;
}

Reply Reply::json(int status, const QByteArray& body) { return text(status, body, "application/json"); }

Reply Reply::text(int status, const QByteArray& body, const QByteArray& contentType)
{
    Reply r;
    r.status = status;
    r.header("Content-Type", contentType);
    if (!body.isEmpty())
        r.part(body);
    return r;
}

// The delay comes before every part, the first included: three parts at 20 ms take about 60 ms.
Reply Reply::sse(const QList<QByteArray>& parts, int delayMs)
{
    Reply r;
    r.framing = Framing::chunked;
    r.header("Content-Type", "text/event-stream");
    r.header("Cache-Control", "no-cache");
    for (const QByteArray& p : parts)
        r.part(p, delayMs);
    return r;
}

Reply Reply::redirect(int status, const QUrl& location)
{
    Reply r;
    r.status = status;
    r.header("Location", location.toEncoded());
    return r;
}

Reply Reply::endlessStream(const QList<QByteArray>& parts, int delayMs, const QByteArray& contentType)
{
    Reply r;
    r.framing = Framing::chunked;
    r.endless = true;
    r.header("Content-Type", contentType);
    for (const QByteArray& p : parts)
        r.part(p, delayMs);
    return r;
}

// "abc" becomes three one-byte parts, each a chunk of its own. An empty text gives no parts, and
// sendPart() then ends the body at once instead of looping.
Reply Reply::trickle(const QByteArray& text, int delayMs, const QByteArray& contentType)
{
    QList<QByteArray> bytes;
    for (char c : text)
        bytes << QByteArray(1, c);
    return endlessStream(bytes, delayMs, contentType);
}

bool Request::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// With duplicate names the first one sent wins. A missing header and an empty one both give an
// empty value; hasHeader() tells them apart.
QByteArray Request::header(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

QJsonObject Request::json() const { return QJsonDocument::fromJson(body).object(); }

// Owned by m_connections, one per open socket, and deleted when the socket disconnects or the
// server is destroyed.
struct LoopbackServer::Connection {
    QByteArray buffer;
    bool busy = false; // answering a request; later requests wait in the buffer
};

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 529: return "Overloaded";
    default: return "Status";
    }
}

// Targets match exactly, query included: "GET /a?x=1" does not find a route for "GET /a".
QByteArray routeKey(const QByteArray& method, const QByteArray& target) { return method + ' ' + target; }

} // namespace

LoopbackServer::LoopbackServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("loopback server: cannot listen: %s", qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackServer::onNewConnection);
}

LoopbackServer::~LoopbackServer()
{
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        // The sockets are destroyed later, with the QTcpServer child. A disconnected signal at
        // that point would run the lambda on members that are already gone.
        disconnect(it.key(), nullptr, this, nullptr);
        delete it.value();
    }
}

quint16 LoopbackServer::port() const { return m_server->serverPort(); }

QUrl LoopbackServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LoopbackServer::route(const QByteArray& method, const QByteArray& target, const Reply& reply)
{
    route(method, target, [reply](const Request&) { return reply; });
}

void LoopbackServer::route(const QByteArray& method, const QByteArray& target, Handler handler)
{
    // A second route for the same key replaces the first, so a test can change the answer between
    // requests.
    m_routes.insert(routeKey(method, target), std::move(handler));
}

namespace {
// Lets the event loop run until the condition holds or the time is up.
template<typename Cond>
bool waitUntil(Cond cond, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond() && !deadline.hasExpired())
        QTest::qWait(5);
    // Asked once more after the deadline, so a condition met during the last wait still counts.
    return cond();
}
} // namespace

bool LoopbackServer::waitForRequests(int count, int timeoutMs)
{
    // The count is a total since the server was made: after two requests, waiting for one more
    // means passing 3.
    return waitUntil([&] { return requestCount() >= count; }, timeoutMs);
}

bool LoopbackServer::waitForDisconnects(int count, int timeoutMs)
{
    return waitUntil([&] { return m_disconnects >= count; }, timeoutMs);
}

void LoopbackServer::onNewConnection()
{
    while (QTcpSocket* s = m_server->nextPendingConnection()) {
        m_connections.insert(s, new Connection);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // Taken out of the map first, so that any step still queued for this socket finds it
            // gone. The socket itself is deleted later because it is still emitting this signal.
            delete m_connections.take(s);
            s->deleteLater();
            ++m_disconnects;
            Q_EMIT clientDisconnected();
        });
    }
}

void LoopbackServer::onReadyRead(QTcpSocket* socket)
{
    Connection* c = m_connections.value(socket);
    if (!c)
        return;
    c->buffer += socket->readAll();
    while (!c->busy) {
        const qsizetype headEnd = c->buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = c->buffer.left(headEnd).split('\n');
        Request req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.target = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (line.endsWith('\r'))
                line.chop(1);
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            QByteArray value = line.mid(colon + 1);
            while (value.startsWith(' ') || value.startsWith('\t'))
                value.remove(0, 1);
            // The value is kept as sent after the separator (trailing blanks included), so
            // tests can see exactly what the client wrote.
            req.headers.append({line.left(colon), value});
            if (line.left(colon).compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.trimmed().toLongLong();
        }
        // Nothing has been consumed yet, so the head is simply parsed again when more bytes come.
        // A 60-byte head with Content-Length 10 needs 74 bytes in the buffer.
        if (c->buffer.size() < headEnd + 4 + length)
            return;
        req.body = c->buffer.mid(headEnd + 4, length);
        c->buffer.remove(0, headEnd + 4 + length);
        // Set before the handler and the signal run: if either turns the event loop, newly arrived
        // bytes are only buffered and replies keep the order of their requests.
        c->busy = true;
        m_requests.append(req);
        const auto handler = m_routes.value(routeKey(req.method, req.target));
        const Reply reply = handler ? handler(req)
                                    : Reply::json(404, R"({"error":{"message":"no route for this request"}})");
        QPointer<QTcpSocket> guard(socket);
        Q_EMIT requestReceived();
        // A slot may have turned the event loop and lost the client. The guard catches a deleted
        // socket, the map one that is disconnected but not deleted yet.
        if (!guard || !m_connections.contains(socket))
            return;
        respond(socket, reply);
        // Looked up again because respond() may have closed the connection. A reply without delays
        // is already finished here, so the loop goes on to the next buffered request.
        c = m_connections.value(socket);
        if (!c)
            return;
    }
}

void LoopbackServer::respond(QTcpSocket* socket, const Reply& reply)
{
    // The connection stays busy, so later requests on it remain in the buffer and are not
    // recorded.
    if (reply.failure == Reply::Failure::neverAnswer)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& h : reply.headers)
        head += h.first + ": " + h.second + "\r\n";
    // These two failures force chunked framing whatever the reply says, since a missing final
    // chunk shows the client that the body is unfinished. sendPart() must decide the same way, or
    // head and body disagree.
    const bool chunked = reply.framing == Reply::Framing::chunked || reply.failure == Reply::Failure::closeInsideBody
        || reply.failure == Reply::Failure::hangAfterHeaders;
    if (chunked) {
        head += "Transfer-Encoding: chunked\r\n";
    } else if (reply.framing == Reply::Framing::close) {
        head += "Connection: close\r\n";
    } else {
        qsizetype total = 0;
        for (const auto& p : reply.parts)
            total += p.bytes.size();
        head += "Content-Length: " + QByteArray::number(total) + "\r\n";
    }
    head += "\r\n";
    socket->write(head);
    socket->flush();
    sendPart(socket, reply, 0);
}

void LoopbackServer::sendPart(QTcpSocket* socket, const Reply& reply, int index)
{
    if (!m_connections.contains(socket))
        return;
    const bool chunked = reply.framing == Reply::Framing::chunked || reply.failure == Reply::Failure::closeInsideBody
        || reply.failure == Reply::Failure::hangAfterHeaders;
    if (reply.endless && index >= reply.parts.size() && !reply.parts.isEmpty()) {
        // Round again on a later turn, so the client gets to read.
        QTimer::singleShot(0, socket, [this, socket, reply] { sendPart(socket, reply, 0); });
        return;
    }
    if (reply.endless && socket->bytesToWrite() > (1 << 20)) {
        // A client that stopped reading holds the server here, as a real one's full socket
        // would: the unsent bytes stay bounded however long the test waits.
        QTimer::singleShot(5, socket, [this, socket, reply, index] { sendPart(socket, reply, index); });
        return;
    }
    if (index < reply.parts.size()) {
        const Reply::Part& p = reply.parts[index];
        // The lambda holds its own copy of the reply, because a delayed send runs after the
        // caller's reply has gone out of scope.
        auto send = [this, socket, reply, index, chunked] {
            if (!m_connections.contains(socket))
                return;
            const QByteArray& bytes = reply.parts[index].bytes;
            if (chunked) {
                // An empty part is skipped, as a chunk of size zero would end the body. Sizes are
                // in hexadecimal: 26 bytes are announced as "1a".
                if (!bytes.isEmpty())
                    socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
            } else {
                socket->write(bytes);
            }
            socket->flush();
            sendPart(socket, reply, index + 1);
        };
        if (p.delayMs > 0)
            QTimer::singleShot(p.delayMs, socket, send);
        else
            send();
        return;
    }
    switch (reply.failure) {
    case Reply::Failure::hangAfterHeaders:
        return; // the connection stays open and silent
    case Reply::Failure::closeInsideBody:
        // Closed after what was sent, not reset: a reset may reach the client before the
        // last part does, and the kernel then drops that part unread.
        socket->disconnectFromHost();
        return;
    default:
        break;
    }
    if (chunked)
        socket->write("0\r\n\r\n");
    socket->flush();
    if (reply.framing == Reply::Framing::close) {
        // Here the end of the connection marks the end of the body, so the connection stays busy
        // and takes no further request.
        socket->disconnectFromHost();
        return;
    }
    if (Connection* c = m_connections.value(socket)) {
        c->busy = false;
        // Bytes that came in while busy raise no new readyRead, so parsing is started again. It is
        // queued because onReadyRead() may still be running further up the stack.
        if (!c->buffer.isEmpty())
            QTimer::singleShot(0, socket, [this, socket] { onReadyRead(socket); });
    }
}

} // namespace kest::test
