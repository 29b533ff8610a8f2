// Streams N small server-sent events from a loopback server (running on its own thread)
// through the full OpenAI and Anthropic clients, and reports the client's CPU time per event:
// the whole process's CPU time (Qt's own HTTP thread included) less the server thread's.
//
//   bench_ai_stream [events]   (default 20000)
#include "LoopbackEndpoints.h"
#include "LoopbackServer.h"
#include "ai/AIStream.h"
#include "ai/AnthropicBackend.h"
#include "ai/Http.h"
#include "ai/OpenAIBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QThread>
#include <cstdio>
#include <ctime>

using namespace kest;
using namespace kest::test;

namespace {

// The clock passed in decides whose time this is: CLOCK_PROCESS_CPUTIME_ID sums the threads of the
// whole process, while CLOCK_THREAD_CPUTIME_ID covers the calling thread alone and so must be read
// on the thread being measured.
double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Groups 64 events to a part. With 500 events, seven full parts take 448 and the eighth holds the
// other 52 and the closing event; a multiple of 64 still gets a last part, with the closing event
// alone.
QList<QByteArray> body(int events, bool anthropic)
{
    QList<QByteArray> parts;
    QByteArray part;
    for (int i = 0; i < events; ++i) {
        if (anthropic)
            part += "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"index\":0,"
                    "\"delta\":{\"type\":\"text_delta\",\"text\":\"word \"}}\n\n";
        else
            part += "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"word \"}}]}\n\n";
        if ((i + 1) % 64 == 0) {
            parts.append(part);
            part.clear();
        }
    }
    part += anthropic ? QByteArray("event: message_stop\ndata: {\"type\":\"message_stop\"}\n\n")
                      : QByteArray("data: [DONE]\n\n");
    parts.append(part);
    return parts;
}

struct Result {
    int chunks = 0;
    qint64 chars = 0;
    double cpu = 0;
    double wall = 0;
    bool ok = false;
};

Result runOnce(const char* name, int events, bool anthropic)
{
    QThread serverThread;
    serverThread.start();
    // Calls queued to this object run on the server thread, which is how the main thread creates,
    // samples and deletes the server there.
    QObject context;
    context.moveToThread(&serverThread);
    LoopbackServer* server = nullptr;
    // Blocks until the lambda has run, so `server` is set before port() is called below.
    QMetaObject::invokeMethod(
        &context,
        [&] {
            server = new LoopbackServer;
            server->route("POST", anthropic ? "/v1/messages" : "/v1/chat/completions", Reply::sse(body(events, anthropic)));
        },
        Qt::BlockingQueuedConnection);

    QNetworkAccessManager* nam = HTTP::newManager(false, nullptr);
    const CloudEndpoints endpoints = loopbackEndpoints(server->port());
    const Conversation conv{ChatMessage::user("Write a long post.")};
    Result r;
    AIStream* s = anthropic ? AnthropicBackend::stream(*nam, endpoints, conv, "claude-haiku-5-5", "sk-bench")
                            : OpenAIBackend::stream(*nam, endpoints, conv, "gpt-4.1", "sk-bench");
    QObject::connect(s, &AIStream::chunk, [&](const QString& c) {
        ++r.chunks;
        r.chars += c.size();
    });
    QEventLoop loop;
    QObject::connect(s, &AIStream::finished, &loop, [&] {
        r.ok = true;
        loop.quit();
    });
    QObject::connect(s, &AIStream::failed, &loop, [&](const CoachError& e) {
        std::fprintf(stderr, "%s: failed: %s\n", name, qPrintable(e.description()));
        loop.quit();
    });
    auto serverCpu = [&] {
        double v = 0;
        QMetaObject::invokeMethod(&context, [&] { v = cpuSeconds(CLOCK_THREAD_CPUTIME_ID); },
                                  Qt::BlockingQueuedConnection);
        return v;
    };
    QElapsedTimer wall;
    wall.start();
    // The process clock is read inside the pair of server readings, which keeps the main thread's
    // cost of those blocking calls out of the process figure. With 0.30 s for the process and 0.10
    // s for the server, 0.20 s is left for the client.
    const double server0 = serverCpu();
    const double cpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    loop.exec();
    const double cpu1 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    r.cpu = (cpu1 - cpu0) - (serverCpu() - server0);
    r.wall = double(wall.nsecsElapsed()) / 1e9;
    // The stream goes before the manager it was started on. The server is deleted on its own
    // thread while that thread's loop still runs: a blocking call made after quit() could wait for
    // ever.
    delete s;
    delete nam;
    QMetaObject::invokeMethod(&context, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int events = argc > 1 ? std::atoi(argv[1]) : 20000;
    for (bool anthropic : {false, true}) {
        const char* name = anthropic ? "anthropic" : "openai";
        runOnce(name, 500, anthropic); // warm-up
        // A quarter of the events, then all of them (5000 and 20000 by default): a linear cost
        // gives about the same time per event in both rows.
        for (int n : {events / 4, events}) {
            const Result r = runOnce(name, n, anthropic);
            std::printf("%-9s events=%6d chunks=%6d ok=%d  client CPU %.3f s = %.2f us/event  (wall %.3f s)\n", name, n,
                        r.chunks, int(r.ok), r.cpu, r.cpu / n * 1e6, r.wall);
        }
    }
    return 0;
}
