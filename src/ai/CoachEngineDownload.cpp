/*
 * Downloads the coach's model through our own server and has that server delete it again. A
 * running download is one Pull held in m_pull: install() creates it, runPull() waits for the
 * server and opens the streaming request, pullLine() turns JSON lines into progress or an outcome,
 * and endPull() closes it. The callbacks carry the download's generation and return early once
 * m_pull is gone or belongs to a newer one. Once a Pull exists, success, failure and cancelling
 * all go through endPull(), which sets the final state. Removal needs no Pull and only borrows a
 * running server through ensureRunning().
 */
#include "ai/CoachEngine.h"
#include "ai/CoachEngineDetail.h"

#include "ai/Http.h"
#include "ai/HttpTransfer.h"
#include "ai/LineReader.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>

#include <csignal>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace kest {

using namespace engine;

// ---------------------------------------------------------------------------------------------
// The model download

void CoachEngine::install()
{
    if (m_pull)
        return;
    const ModelChoice c = choice();
    if (m_config.freeBytes) {
        const std::optional<qint64> free = m_config.freeBytes(modelsDir());
        // An unknown amount of free space does not block the download. For the 4b model the limit
        // is 3.3 + 1.0 = 4.3 billion bytes, the same figure the message names.
        if (free && *free < c.expectedBytes + diskMargin) {
            // The size is written the same way in every language: "4.3 GB".
            const QString size = QLocale::c().toString(c.namedGB, 'f', 1) + QStringLiteral(" GB");
            setState(EngineState::failed(
                format(L(QStringLiteral("Not enough free disk space. The coach needs about %@.")), size)));
            return;
        }
    }
    const quint64 gen = ++m_pullGen;
    m_pull = std::make_shared<Pull>();
    m_pull->gen = gen;
    m_pull->choice = c;
    setState(EngineState::downloading(0));
    // Deferred so that install() returns first. If the download is cancelled before this fires,
    // the generation check in runPull() turns the call into nothing.
    QTimer::singleShot(0, this, [this, gen] { runPull(gen); });
}

void CoachEngine::runPull(quint64 gen)
{
    if (!m_pull || m_pull->gen != gen)
        return;
    // A download always goes to our own server.
    setUsingExternal(false);
    m_endpoint = ownURL();
    // The ticket is stored before joinStart() gets it, so endPull() can cancel the wait from then
    // on.
    m_pull->ticket = addWaiter(nullptr, [this, gen](const std::optional<CoachError>& error) {
        if (!m_pull || m_pull->gen != gen)
            return;
        if (error)
            return endPull(gen, EngineState::failed(error->description()));

        const QJsonObject body{{QStringLiteral("model"), m_pull->choice.tag}, {QStringLiteral("stream"), true}};
        auto onData = [this, gen](QByteArrayView bytes) {
            if (!m_pull || m_pull->gen != gen)
                return;
            // Held here: a line may end the download while its reader is still at work.
            const std::shared_ptr<Pull> pull = m_pull;
            pull->reader.feed(bytes, [&](const QString& line) {
                pullLine(*pull, line);
                return m_pull == pull; // stop at the end of the download
            });
            // A line handled just above may already have ended the download, and that outcome must
            // not be replaced by this one.
            if (pull->reader.overflowed() && m_pull == pull)
                endPull(gen, EngineState::failed(CoachError::tooLarge().description()));
        };
        auto onEnd = [this, gen](const std::optional<CoachError>& error) {
            if (!m_pull || m_pull->gen != gen)
                return;
            if (error)
                return endPull(gen, EngineState::failed(error->description()));
            const std::shared_ptr<Pull> pull = m_pull;
            // Lines handed over at the end can still carry the success or the error, so they are
            // read before the download is judged unfinished.
            pull->reader.finish([&](const QString& line) {
                pullLine(*pull, line);
                return m_pull == pull;
            });
            // The answer ended without "success": the download did not finish, so say so
            // rather than leave the progress standing.
            if (m_pull == pull)
                endPull(gen, EngineState::failed(L(QStringLiteral("The coach didn't answer. Try again."))));
        };
        m_pull->transfer = HttpTransfer::start(*m_nam, jsonRequest(api(ownURL(), QStringLiteral("api/pull")), 3600 * 1000),
                                               "POST", jsonBody(body), std::move(onData), std::move(onEnd));
    });
    joinStart(m_pull->ticket);
}

void CoachEngine::pullLine(Pull& pull, const QString& line)
{
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
    // A line that is not a JSON object is skipped and does not fail the download.
    if (!doc.isObject())
        return;
    const QJsonObject o = doc.object();
    const quint64 gen = pull.gen;
    const QJsonValue error = o.value(QStringLiteral("error"));
    if (error.isString())
        return endPull(gen, EngineState::failed(error.toString()));
    const QJsonValue digest = o.value(QStringLiteral("digest"));
    const QJsonValue completed = o.value(QStringLiteral("completed"));
    if (digest.isString() && completed.isDouble()) {
        // Each report replaces the last one for its digest, so repeated reports are not counted
        // twice: 1.0 and then 1.65 billion bytes for one digest sum to 1.65, which is 0.5 of an
        // expected 3.3.
        pull.completed.insert(digest.toString(), completed.toDouble());
        double sum = 0;
        for (double v : std::as_const(pull.completed))
            sum += v;
        // The expected size is fixed in advance, so the sum may pass it; the cap keeps the bar
        // below full until "success" arrives.
        const double fraction = std::clamp(sum / double(pull.choice.expectedBytes), 0.0, 0.99);
        setState(EngineState::downloading(fraction));
    }
    if (o.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        // Set before the state, so a listener that sees ready already finds the model's name.
        setModel(pull.choice.tag);
        endPull(gen, EngineState::ready());
    }
}

void CoachEngine::endPull(quint64 gen, const EngineState& state)
{
    if (!m_pull || m_pull->gen != gen)
        return;
    // Moved out first, so whatever the state change sets off sees no download running.
    const std::shared_ptr<Pull> pull = std::move(m_pull);
    m_pull.reset();
    if (pull->transfer)
        pull->transfer->stop();
    // Still 0 when the download ends before runPull() has registered a wait.
    if (pull->ticket)
        cancelWait(pull->ticket);
    // Last, because a listener may start a new download from here and nothing after it may touch
    // that one.
    setState(state);
}

void CoachEngine::cancelInstall()
{
    // Only a running download can be cancelled; a ready model stays ready.
    if (m_pull)
        endPull(m_pull->gen, EngineState::notInstalled());
}

// ---------------------------------------------------------------------------------------------
// Removal and stop

void CoachEngine::removeModel(std::function<void()> done)
{
    if (m_usingExternal || m_model.isEmpty()) {
        // An outside server's models are never ours to delete.
        if (done)
            done();
        return;
    }
    // Also runs when the server could not start or the delete failed: the name is cleared either
    // way, and check() then looks again at what is there.
    auto finish = [this, done] {
        setModel(QString());
        check();
        if (done)
            done();
    };
    ensureRunning(nullptr, [this, finish](const std::optional<CoachError>& error) {
        if (error)
            return finish();
        // The server deletes the files; we never touch the models folder ourselves.
        const QJsonObject body{{QStringLiteral("model"), m_model}};
        // m_model still holds the name here, since finish() clears it only after the answer.
        HTTP::fetch(*m_nam, jsonRequest(api(m_endpoint, QStringLiteral("api/delete")), 60 * 1000), "DELETE",
                    jsonBody(body), [finish](const std::optional<CoachError>&, const QByteArray&) { finish(); });
    });
}

} // namespace kest
