// A stand-in for the local model server, started by CoachEngine as a real child process with
// the real arguments and environment. It speaks the part of the server's HTTP API the
// application uses: api/version, api/tags, api/pull (line-delimited JSON progress),
// api/delete and api/chat (streamed and whole answers).
//
// What it does is read from a JSON script named by KESTRIN_FAKE_ENGINE_SCRIPT, read again for
// every request so a test can change it while the server runs:
//   "record":  a file that gets one JSON line per event (start, request, closed, sigterm)
//   "start":   "normal" | "exit" (exit 1 at once) | "delay" ("startDelayMs") | "noVersion" (500)
//   "pull":    "normal" | "error" | "junk" | "noSuccess" | "stall" | "http500"
//   "delete":  "ok" | "notFound"
//   "tags":    the model list of api/tags
//   "chat":    {"status", "lines": [...], "hang": bool}  for "stream": true
//   "chatJson": {"status", "body"}                        for "stream": false
// It prints one line to stdout and one to stderr (the log), records SIGTERM and exits 0 on it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// Opened once by main from the script's "record", so changing that key in a running server has no
// effect. It is a plain descriptor because the signal handler must be able to write to it; -1
// means that nothing is recorded.
int g_recordFd = -1;

// Runs in signal context, where allocating, Qt and stdio are off limits, so it uses just write and
// _exit, which may be called there. _exit runs no destructors and flushes no stdio buffers.
void onSigterm(int)
{
    // The line is ready-made because building JSON would allocate. The write takes one byte less
    // than its size to leave out the closing NUL.
    static const char line[] = "{\"event\":\"sigterm\"}\n";
    if (g_recordFd >= 0)
        (void)!::write(g_recordFd, line, sizeof line - 1);
    ::_exit(0);
}

// A file that is missing, unreadable or not a JSON object yields an empty object, so lookups then
// fall back to their defaults: a normal start, a normal pull, status 200.
QJsonObject script()
{
    QFile f(qEnvironmentVariable("KESTRIN_FAKE_ENGINE_SCRIPT"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void record(const QJsonObject& event)
{
    if (g_recordFd < 0)
        return;
    // The whole line goes out in one write, so that a SIGTERM arriving meanwhile adds its own line
    // beside this one and not in its middle.
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    (void)!::write(g_recordFd, line.constData(), size_t(line.size()));
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Compact JSON holds no raw line break, so the newline added here marks the end of one object in a
// line-delimited stream.
QByteArray jsonLine(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; }

// One answer: headers, then the body in pieces (close-delimited), then close unless it hangs.
struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    // Each piece is written and flushed by itself, with delayMs between them, so a client can see
    // the body arrive in parts.
    QList<QByteArray> pieces;
    // The wait follows every piece, the last one too: three pieces at 100 ms close the connection
    // after about 300 ms.
    int delayMs = 0;
    // Leaves the connection open after the last piece. As the body has no stated length, the
    // client cannot tell that nothing more will come.
    bool hang = false;
};

// Serves one request per connection: accept gathers the bytes, handle turns the request and the
// current script into a Reply, and send plays that Reply out over the event loop.
class Server : public QObject {
public:
    explicit Server(const QString& modelsDir) : m_models(modelsDir)
    {
        // One signal may stand for several waiting connections, hence the loop until none is
        // pending.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                accept(s);
        });
    }

    bool listen(const QString& hostPort)
    {
        const qsizetype colon = hostPort.lastIndexOf(u':');
        const QHostAddress host(hostPort.left(colon));
        const quint16 port = hostPort.mid(colon + 1).toUShort();
        return m_server.listen(host, port);
    }

private:
    // State of one connection, shared by the socket's handlers and the pending steps of send, so
    // it outlives whichever of them ends first.
    struct Conn {
        QByteArray buffer;
        bool answered = false;
        // Set just before the server itself closes. An answered connection that ends without it
        // was ended from the other side.
        bool finished = false;
        QString path;
    };

    void accept(QTcpSocket* s)
    {
        auto c = std::make_shared<Conn>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, c] {
            // TCP may deliver a request in fragments, so bytes pile up here and parsing starts
            // afresh on every arrival until headers and body are complete.
            c->buffer += s->readAll();
            if (c->answered)
                return;
            const qsizetype end = c->buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Splitting at the line feed leaves a carriage return on each line, which the
            // trimmed() calls below remove.
            const QList<QByteArray> head = c->buffer.left(end).split('\n');
            // Stays 0 for a request without Content-Length, such as a plain GET, which is then
            // complete at the end of its headers.
            qsizetype length = 0;
            for (const QByteArray& h : head.mid(1)) {
                const qsizetype colon = h.indexOf(':');
                if (colon > 0 && h.left(colon).trimmed().toLower() == "content-length")
                    length = h.mid(colon + 1).trimmed().toLongLong();
            }
            // The 4 is the blank line's "\r\n\r\n". With the headers ending at 60 and a body of
            // 20, the request is whole at 84 bytes.
            if (c->buffer.size() < end + 4 + length)
                return;
            c->answered = true;
            const QList<QByteArray> first = head.value(0).trimmed().split(' ');
            const QByteArray method = first.value(0);
            c->path = QString::fromLatin1(first.value(1));
            const QByteArray body = c->buffer.mid(end + 4, length);
            // Recorded before the answer is made, so a test that has received a reply will find
            // its request in the file.
            record({{QStringLiteral("event"), QStringLiteral("request")},
                    {QStringLiteral("method"), QString::fromLatin1(method)},
                    {QStringLiteral("path"), c->path},
                    {QStringLiteral("body"), QString::fromUtf8(body)}});
            send(s, c, handle(method, c->path, body));
        });
        connect(s, &QTcpSocket::disconnected, this, [s, c] {
            // The client went away before the answer was over: a cancel.
            if (c->answered && !c->finished)
                record({{QStringLiteral("event"), QStringLiteral("closed")}, {QStringLiteral("path"), c->path}});
            // The socket is still emitting this signal, so its deletion must wait for the event
            // loop.
            s->deleteLater();
        });
    }

    void send(QTcpSocket* s, const std::shared_ptr<Conn>& c, const Reply& r)
    {
        // No Content-Length is sent: closing the connection marks the end of the body, which lets
        // a scripted answer be of any length or never end.
        s->write("HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\nContent-Type: "
                 + r.contentType + "\r\nConnection: close\r\n\r\n");
        s->flush();
        // Turns null when the socket is deleted, so a later step can tell that the client has
        // gone.
        QPointer<QTcpSocket> sock = s;
        auto pieces = std::make_shared<QList<QByteArray>>(r.pieces);
        auto next = std::make_shared<std::function<void()>>();
        *next = [sock, c, pieces, next, r]() {
            if (!sock)
                return;
            if (!pieces->isEmpty()) {
                sock->write(pieces->takeFirst());
                sock->flush();
                // Even a delay of 0 goes through the event loop, so a client's disconnect can be
                // noticed between two pieces. With the socket as context, the timer's call is
                // dropped once the socket is gone.
                QTimer::singleShot(r.delayMs, sock, [next] { (*next)(); });
                return;
            }
            if (r.hang)
                return;
            // Must come before the disconnect, whose signal would otherwise record this normal end
            // as "closed".
            c->finished = true;
            sock->disconnectFromHost();
        };
        (*next)();
    }

    // Maps "name:tag" to a file below the models folder: "abc:7b" ends in library/abc/7b. Pull
    // creates this file and delete removes it, so both must go through here.
    QString manifestPath(const QString& model) const
    {
        const QString suffix = model.section(u':', 1);
        return m_models + QStringLiteral("/manifests/registry.ollama.ai/library/") + model.section(u':', 0, 0)
            + u'/' + suffix;
    }

    // Builds the complete Reply before a byte is sent, including the changes pull and delete make
    // on disk. An unknown path, or a wrong method for pull, delete or chat, falls through to the
    // 404 at the end.
    Reply handle(const QByteArray& method, const QString& path, const QByteArray& body)
    {
        const QJsonObject sc = script();
        // A body that is not a JSON object gives an empty one, so a chat request without a
        // readable "stream" takes the whole-answer branch.
        const QJsonObject req = QJsonDocument::fromJson(body).object();
        Reply r;
        if (path == QLatin1String("/api/version")) {
            if (sc.value(QStringLiteral("start")).toString() == QLatin1String("noVersion")) {
                r.status = 500;
                r.pieces << "down";
                return r;
            }
            r.pieces << "{\"version\":\"0.0.0-fake\"}";
            return r;
        }
        if (path == QLatin1String("/api/tags")) {
            r.pieces << QJsonDocument(QJsonObject{{QStringLiteral("models"), sc.value(QStringLiteral("tags")).toArray()}})
                            .toJson(QJsonDocument::Compact);
            return r;
        }
        if (path == QLatin1String("/api/pull") && method == "POST") {
            const QString model = req.value(QStringLiteral("model")).toString();
            const QString mode = sc.value(QStringLiteral("pull")).toString(QStringLiteral("normal"));
            r.contentType = "application/x-ndjson";
            r.delayMs = sc.value(QStringLiteral("pullDelayMs")).toInt(0);
            auto progress = [](const QString& digest, qint64 total, std::optional<qint64> completed) {
                QJsonObject o;
                // mid(7) cuts off "sha256:", so the digest "sha256:d1" reads "pulling d1".
                o.insert(QStringLiteral("status"), QString(QStringLiteral("pulling ") + digest.mid(7)));
                o.insert(QStringLiteral("digest"), digest);
                o.insert(QStringLiteral("total"), double(total));
                // Without a value the key is left out altogether, which differs from reporting 0
                // bytes done.
                if (completed)
                    o.insert(QStringLiteral("completed"), double(*completed));
                return jsonLine(o);
            };
            // Checked before the first progress line, so this failure carries plain text and no
            // JSON at all.
            if (mode == QLatin1String("http500")) {
                r.status = 500;
                r.contentType = "text/plain";
                r.pieces << "internal trouble";
                return r;
            }
            r.pieces << jsonLine({{QStringLiteral("status"), QStringLiteral("pulling manifest")}});
            if (mode == QLatin1String("error")) {
                r.pieces << jsonLine({{QStringLiteral("error"), QStringLiteral("pull model manifest: file does not exist")}});
                return r;
            }
            // The odd lines come in the middle of a pull that then runs on to success, so the
            // client has to get past them.
            if (mode == QLatin1String("junk"))
                r.pieces << "this is not json\n" << "[1,2,3]\n";
            // Two layers of 1,000,000,000 and 500,000,000 bytes. The second is first mentioned
            // after the first is complete, so the known total grows from 1.0 to 1.5 billion during
            // the pull.
            r.pieces << progress(QStringLiteral("sha256:d1"), 1'000'000'000, std::nullopt)
                     << progress(QStringLiteral("sha256:d1"), 1'000'000'000, 600'000'000)
                     << progress(QStringLiteral("sha256:d1"), 1'000'000'000, 1'000'000'000)
                     << progress(QStringLiteral("sha256:d2"), 500'000'000, 500'000'000);
            if (mode == QLatin1String("stall")) {
                r.hang = true;
                return r;
            }
            // A third layer raises the sum to 2.4 billion bytes. This mode then hangs before
            // "success" and writes no manifest.
            if (mode == QLatin1String("over"))
                r.pieces << progress(QStringLiteral("sha256:d3"), 900'000'000, 900'000'000);
            r.pieces << jsonLine({{QStringLiteral("status"), QStringLiteral("verifying sha256 digest")}})
                     << jsonLine({{QStringLiteral("status"), QStringLiteral("writing manifest")}});
            if (mode == QLatin1String("noSuccess"))
                return r;
            if (mode == QLatin1String("over")) {
                r.hang = true; // the test looks at the progress before success
                return r;
            }
            // The file is on disk before the first piece goes out, so a client that reads
            // "success" can look for it at once. The modes that returned above leave none.
            const QString manifest = manifestPath(model);
            r.pieces << jsonLine({{QStringLiteral("status"), QStringLiteral("success")}});
            QDir().mkpath(QFileInfo(manifest).path());
            QFile f(manifest);
            if (f.open(QIODevice::WriteOnly))
                f.write("{}");
            return r;
        }
        if (path == QLatin1String("/api/delete") && method == "DELETE") {
            const QString model = req.value(QStringLiteral("model")).toString();
            if (sc.value(QStringLiteral("delete")).toString() == QLatin1String("notFound")) {
                r.status = 404;
                r.pieces << jsonLine({{QStringLiteral("error"), QStringLiteral("model '%1' not found").arg(model)}});
                return r;
            }
            // The result is not looked at: deleting a model that has no manifest also answers 200,
            // with an empty body.
            QFile::remove(manifestPath(model));
            return r;
        }
        if (path == QLatin1String("/api/chat") && method == "POST") {
            if (req.value(QStringLiteral("stream")).toBool()) {
                const QJsonObject chat = sc.value(QStringLiteral("chat")).toObject();
                r.status = chat.value(QStringLiteral("status")).toInt(200);
                r.contentType = "application/x-ndjson";
                r.delayMs = chat.value(QStringLiteral("delayMs")).toInt(0);
                // Lines go out exactly as scripted, with no newline added, so the script must
                // supply its own and can also split one JSON object over two pieces.
                for (const QJsonValue& l : chat.value(QStringLiteral("lines")).toArray())
                    r.pieces << l.toString().toUtf8();
                r.hang = chat.value(QStringLiteral("hang")).toBool();
            } else {
                const QJsonObject chat = sc.value(QStringLiteral("chatJson")).toObject();
                r.status = chat.value(QStringLiteral("status")).toInt(200);
                r.pieces << chat.value(QStringLiteral("body")).toString().toUtf8();
            }
            return r;
        }
        r.status = 404;
        r.pieces << "404 page not found";
        return r;
    }

    QTcpServer m_server;
    QString m_models;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // "record", "start" and "startDelayMs" are taken from this one reading; "noVersion" is looked
    // up again with each version request.
    const QJsonObject sc = script();
    const QString recordPath = sc.value(QStringLiteral("record")).toString();
    // Appending keeps what earlier runs wrote, so a restarted server adds to the same file.
    if (!recordPath.isEmpty())
        g_recordFd = ::open(QFile::encodeName(recordPath).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // What we inherited, before we set our own handler.
    struct sigaction inherited {};
    ::sigaction(SIGTERM, nullptr, &inherited);
    // An ignored signal and a blocked one both survive exec, so these two checks show what the
    // parent process passed on.
    sigset_t blocked;
    sigemptyset(&blocked);
    ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
    const bool termIgnored = inherited.sa_handler == SIG_IGN;
    const bool termBlocked = sigismember(&blocked, SIGTERM) == 1;
    ::signal(SIGTERM, onSigterm);

    // An unset variable becomes null and one set to nothing an empty string, so a test can tell
    // them apart.
    QJsonObject env;
    for (const char* name : {"OLLAMA_HOST", "OLLAMA_MODELS", "OLLAMA_KEEP_ALIVE", "OLLAMA_NOHISTORY", "KESTRIN_FAKE_MARKER"})
        env.insert(QString::fromLatin1(name), qEnvironmentVariableIsSet(name) ? QJsonValue(qEnvironmentVariable(name))
                                                                               : QJsonValue());
    // Written before the start mode is acted on, so a run that exits at once still leaves its
    // arguments and environment behind.
    record({{QStringLiteral("event"), QStringLiteral("start")},
            {QStringLiteral("argv"), QJsonArray::fromStringList(app.arguments().mid(1))},
            {QStringLiteral("env"), env},
            {QStringLiteral("sigtermIgnored"), termIgnored},
            {QStringLiteral("sigtermBlocked"), termBlocked}});
    std::fputs("fake engine: hello on stdout\n", stdout);
    // Stdout is buffered when it is a pipe or a file, and the _exit in the SIGTERM handler would
    // lose the line.
    std::fflush(stdout);
    std::fputs("fake engine: hello on stderr\n", stderr);
    std::fflush(stderr);

    const QString mode = sc.value(QStringLiteral("start")).toString(QStringLiteral("normal"));
    if (mode == QLatin1String("exit"))
        return 1;

    Server server(qEnvironmentVariable("OLLAMA_MODELS"));
    const QString host = qEnvironmentVariable("OLLAMA_HOST");
    // Called by the timer with the event loop running, so failure has to end the loop through
    // exit(2). The direct start below has no loop yet and returns 2 instead; the exit code is the
    // same.
    auto listen = [&server, host] {
        if (!server.listen(host)) {
            std::fputs("fake engine: cannot listen\n", stderr);
            QCoreApplication::exit(2);
        }
    };
    if (mode == QLatin1String("delay")) {
        QTimer::singleShot(sc.value(QStringLiteral("startDelayMs")).toInt(500), &app, listen);
    } else if (!server.listen(host)) {
        std::fputs("fake engine: cannot listen\n", stderr);
        return 2; // the port is taken, like the real server
    }
    return app.exec();
}
