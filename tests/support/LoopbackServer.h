#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (random port) that plays scripted answers, for tests
// that drive the real network code: JSON answers, server-sent-event streams split anywhere,
// error bodies, redirects, and the broken cases (an answer that never comes, a stream that
// hangs after its headers, a connection cut inside a chunked body). It records every request
// and notices when a client closes its connection.
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace kest::test {

struct Reply {
    enum class Framing { contentLength, chunked, close };
    enum class Failure {
        none,
        neverAnswer,      // reads the request, then says nothing
        hangAfterHeaders, // sends the headers and the parts, then nothing more
        closeInsideBody,  // sends the headers and the parts of a chunked body, then cuts the connection
    };
    struct Part {
        QByteArray bytes;
        int delayMs = 0; // wait before sending this part
    };

    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QList<Part> parts;
    Framing framing = Framing::contentLength;
    Failure failure = Failure::none;
    bool endless = false; // the parts are sent again and again until the client goes away (chunked)

    Reply& header(const QByteArray& name, const QByteArray& value);
    Reply& part(const QByteArray& bytes, int delayMs = 0);

    static Reply json(int status, const QByteArray& body);
    static Reply text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    // A chunked "text/event-stream" body, one chunk per part.
    static Reply sse(const QList<QByteArray>& parts, int delayMs = 0);
    static Reply redirect(int status, const QUrl& location);
    // A chunked body that never ends: these parts, over and over.
    static Reply endlessStream(const QList<QByteArray>& parts, int delayMs = 0,
                               const QByteArray& contentType = "text/event-stream");
    // A chunked body that never ends and comes one byte at a time, delayMs apart: `text` over and over.
    static Reply trickle(const QByteArray& text, int delayMs, const QByteArray& contentType = "text/event-stream");
};

struct Request {
    QByteArray method;
    QByteArray target; // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    bool hasHeader(const QByteArray& name) const; // names without regard to case
    QByteArray header(const QByteArray& name) const;
    QJsonObject json() const;
};

class LoopbackServer : public QObject {
    Q_OBJECT
public:
    explicit LoopbackServer(QObject* parent = nullptr);
    ~LoopbackServer() override;

    quint16 port() const;
    QUrl url(const QString& path = QStringLiteral("/")) const; // http://127.0.0.1:<port><path>

    using Handler = std::function<Reply(const Request&)>;
    // The answer to every request with this method and target (path with query).
    void route(const QByteArray& method, const QByteArray& target, const Reply& reply);
    void route(const QByteArray& method, const QByteArray& target, Handler handler);

    QList<Request> requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    Request lastRequest() const { return m_requests.value(m_requests.size() - 1); }
    bool waitForRequests(int count, int timeoutMs = 5000);

    // Connections the client closed (or that we cut); open ones right now.
    int disconnects() const { return m_disconnects; }
    int openConnections() const { return int(m_connections.size()); }
    bool waitForDisconnects(int count, int timeoutMs = 5000);

Q_SIGNALS:
    void requestReceived();
    void clientDisconnected();

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Reply& reply);
    void sendPart(QTcpSocket* socket, const Reply& reply, int index);

    QTcpServer* m_server;
    QHash<QByteArray, Handler> m_routes;
    QList<Request> m_requests;
    QHash<QTcpSocket*, Connection*> m_connections;
    int m_disconnects = 0;
};

} // namespace kest::test
