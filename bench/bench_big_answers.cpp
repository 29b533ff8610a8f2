// The answers no place can show, fed to the real screens: the whole application in this process,
// its local coach pointed at a model server on loopback that runs on a thread of its own (so
// serving the answer costs the main thread nothing). For each answer it prints the longest time
// the main thread did not come back to its event loop (a 10 ms timer's worst lateness) while the
// answer arrives and is shown, and the time from Quit (as the tray menu's and Ctrl+Q's) to the
// end of the application object, with the answer still on screen or still streaming.
//
// Each case runs in a child process of its own (a fresh profile every time):
//   xvfb-run -a -s '-screen 0 1600x1000x24' taskset -c 2-7 build/bench/bench_big_answers
//   build/bench/bench_big_answers --case review-lines     (one case, in this process)
// Cases: review-lines, review-line, review-nested, reply, saved-review, strategy, translation, draft.
#include "BenchApp.h"
#include "LoopbackServer.h"
#include "OutsideEngine.h"
#include "SchemaAnswer.h"

#include "ai/AI.h"
#include "ai/CloudEndpoints.h"
#include "ai/CoachEngine.h"
#include "brain/DraftController.h"
#include "brain/DraftSheet.h"
#include "coach/CoachStore.h"
#include "coach/TranslationJobs.h"
#include "platform/KeyStore.h"
#include "shell/Application.h"
#include "shell/TrayMenu.h"
#include "store/Loc.h"
#include "store/SavedCoach.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"
#include "ui/AppContext.h"
#include "ui/Navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <cstdio>

using namespace kest;
using namespace kest::test;

namespace {

// These names are matched as plain strings in chatReply() and runCase(), and the parent hands them
// to its children after --case. A name that starts with "review" takes the review branch in both.
const QStringList kCases{QStringLiteral("review-lines"), QStringLiteral("review-line"), QStringLiteral("review-nested"),
    QStringLiteral("reply"), QStringLiteral("saved-review"), QStringLiteral("strategy"), QStringLiteral("translation"),
    QStringLiteral("draft")};

// Compared with QString sizes, which count UTF-16 units; the generated texts are plain ASCII, so
// the units equal the bytes sent.
constexpr qsizetype bigBytes = 5 * 1024 * 1024;

// One compact JSON object to a line. Line breaks inside a string are escaped, so the added newline
// is the only one and marks the end of the object.
QByteArray line(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; }

// A null `content` leaves the message out altogether, as the closing line of streamed() needs; an
// empty but non-null string would still be sent as a message.
QJsonObject piece(const QString& model, const QString& content, bool done = false)
{
    QJsonObject o{{QStringLiteral("model"), model}, {QStringLiteral("done"), done}};
    if (!content.isNull())
        o.insert(QStringLiteral("message"),
            QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}});
    return o;
}

// The text of a 5 MB review: 4 KB lines, one line, or 100,000 levels of nesting.
QString bigText(const QString& kind)
{
    // Here the depth sets the size, not bigBytes: a line of 100,000 nested emphasis and link
    // openers with their closers, then a line of 100,000 nested quote and list markers, about 3.1
    // million characters together.
    if (kind == QLatin1String("review-nested")) {
        constexpr int levels = 100000;
        return QStringLiteral("*_[").repeated(levels) + QStringLiteral("deep")
            + QStringLiteral("](https://example.com)_*").repeated(levels) + u'\n'
            + QStringLiteral("> - ").repeated(levels) + QStringLiteral("quoted\n");
    }
    // The sentence has 66 characters, so 62 copies make a block of 4092 and the end character
    // brings it to 4093. The loop passes 5,242,880 after 1281 blocks, at 5,243,133 characters.
    const QString words = QStringLiteral("The hook works, the middle drags and the ending asks for nothing. ");
    const QString block = words.repeated(4096 / words.size());
    // Only "review-lines" breaks the text into lines; any other kind reaching this point gets one
    // line of over five million characters.
    const QChar end = kind == QLatin1String("review-lines") ? u'\n' : u' ';
    QString out;
    // The last block can go past bigBytes by less than its own length, and this room for it spares
    // a reallocation.
    out.reserve(bigBytes + block.size());
    while (out.size() < bigBytes)
        out += block + end;
    return out;
}

// The text streamed in pieces of about 4 KB, many to a chunk of the body.
Reply streamed(const QString& text, const QString& model)
{
    Reply r;
    r.header("Content-Type", "application/x-ndjson");
    r.framing = Reply::Framing::chunked;
    QByteArray chunk;
    // Cutting by index cannot split a character, as the texts passed in are ASCII. Sixteen full
    // pieces with their JSON around them are enough to pass the 64 KB at which a chunk is handed
    // over.
    for (qsizetype i = 0; i < text.size(); i += 4096) {
        chunk += line(piece(model, text.mid(i, 4096)));
        if (chunk.size() > 64 * 1024) {
            r.part(chunk);
            chunk.clear();
        }
    }
    // The closing line carries no text, only done = true. It also takes along whatever pieces were
    // still below the 64 KB mark.
    chunk += line(piece(model, {}, true));
    r.part(chunk);
    return r;
}

// The model server's answer to one chat, on the server's thread.
Reply chatReply(const Request& request, const QString& model, const QString& kind)
{
    const QJsonObject body = request.json();
    // A request with a "format" wants JSON that fits the schema it sends. That answer goes out
    // whole, as the string content of a single line that is already marked done.
    if (body.contains(QStringLiteral("format"))) {
        int serial = 0;
        QJsonObject v = test::schemaAnswer(body.value(QStringLiteral("format")).toObject(), {}, serial,
            QStringLiteral("A %1 from the bench's model, number %2.")).toObject();
        // Only the request that mentions pillars gets the oversized field. The sentence has 24
        // characters, hence the division: 218,453 copies make 5,242,872 characters.
        if (kind == QLatin1String("strategy") && request.body.contains("pillars"))
            v.insert(QStringLiteral("positioning"), QStringLiteral("A strategy without end. ").repeated(bigBytes / 24));
        const QString content = QString::fromUtf8(QJsonDocument(v).toJson(QJsonDocument::Compact));
        return Reply::json(200, line(piece(model, content, true)));
    }
    // No line of this stream says done, so the translation case cannot wait for an end and quits
    // while the answer is open.
    if (kind == QLatin1String("translation"))
        return Reply::endlessStream({line(piece(model, QStringLiteral("Wort für Wort ")))}, 1, "application/x-ndjson");
    // A reply or a draft gets the one-line text, and a review case the text of its own kind. The
    // other cases fall through to the short answer below.
    if (kind.startsWith(QLatin1String("review")) || kind == QLatin1String("reply") || kind == QLatin1String("draft"))
        return streamed(
            bigText(kind == QLatin1String("reply") || kind == QLatin1String("draft") ? QStringLiteral("review-line")
                                                                                     : kind),
            model);
    return streamed(QStringLiteral("**Strong hook.** Cut the second paragraph by half."), model);
}

// How late a 10 ms timer on the main thread comes, at worst.
class StallWatch : public QObject {
public:
    StallWatch()
    {
        // Qt's default coarse timers may be moved a little to group wakeups, which would show up
        // here as lateness.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { note(); });
        m_clock.start();
        m_timer.start();
    }
    // Takes a reading first, so a block that has lasted since the last tick counts although the
    // timer has not fired yet. The maximum is not reset: a call in the middle of a case only
    // closes the current gap.
    qint64 worst()
    {
        note();
        return m_worst;
    }

private:
    void note()
    {
        // The gap between two readings less the 10 ms the timer was due to take: readings at 100
        // and 380 ms give a stall of 270. A reading taken early gives a negative number, which the
        // maximum drops.
        const qint64 now = m_clock.elapsed();
        m_worst = std::max(m_worst, now - m_last - 10);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Tests before it waits, so a condition that already holds returns at once. Between tests the
// event loop runs, which lets the screens and the stream go on; the limit can be overrun by one
// wait, longer if the main thread is blocked.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// An empty `name` or `text` matches any button, and `text` may be just a part of the label. Hidden
// and disabled buttons are passed over, so null can also mean that the button exists but cannot be
// used yet.
QAbstractButton* button(QWidget* window, const QString& name, const QString& text = {})
{
    for (auto* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && (name.isEmpty() || b->objectName() == name)
            && (text.isEmpty() || b->text().contains(text)))
            return b;
    return nullptr;
}

// The coach panel of the post shown, opened when it is closed.
void openCoach(Application& app)
{
    // Either label shows that the panel is already open; the coach button is clicked only when
    // neither can be found.
    auto start = [&] {
        QAbstractButton* b = button(app.window(), {}, L(QStringLiteral("Review my draft")));
        return b ? b : button(app.window(), {}, L(QStringLiteral("New review")));
    };
    if (!start())
        if (QAbstractButton* coach = button(app.window(), QStringLiteral("coachButton")))
            coach->click();
    QTest::qWait(200);
}

// Sets up the server, the engine and the AI before the Application that uses them, and takes them
// down after it in the reverse order. The steps of the case run from a timer inside exec(), and
// the result is one line on stdout for main() to parse.
int runCase(const QString& kind, int argc, char** argv)
{
    bench::PrivateSettings home;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    // Hiding or closing a window must not end exec(); the quit command at the end of the steps
    // does that.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::install();
    QTemporaryDir dir;

    // The model server, on a thread of its own.
    const QString model = CoachEngine::modelFor(quint64(16) << 30).tag;
    QThread serverThread;
    serverThread.start();
    QObject serverContext;
    serverContext.moveToThread(&serverThread);
    LoopbackServer* server = nullptr;
    // The server has to be made on the thread whose loop will serve it. Blocking makes sure that
    // its routes are set and `server` can be read before the engine is given its address.
    QMetaObject::invokeMethod(
        &serverContext,
        [&] {
            server = new LoopbackServer;
            server->route("GET", "/api/version", Reply::json(200, R"({"version":"0.0.0-bench"})"));
            // Lists the same tag that modelFor() returned, so the engine finds the model it would
            // pick installed already.
            server->route("GET", "/api/tags",
                Reply::json(200,
                    QJsonDocument(QJsonObject{{QStringLiteral("models"),
                                      QJsonArray{QJsonObject{{QStringLiteral("name"), model}}}}})
                        .toJson(QJsonDocument::Compact)));
            // The handler outlives this lambda and runs on the server's thread, so it keeps its
            // own copies of the model and the kind.
            server->route("POST", "/api/chat", [model, kind](const Request& r) { return chatReply(r, model, kind); });
        },
        Qt::BlockingQueuedConnection);
    auto* engine = new CoachEngine(test::outsideEngine(dir.filePath(QStringLiteral("engine")), server->url()));
    CoachEngine::setShared(engine);
    MemoryKeyStore keys;
    QSettings aiSettings(dir.filePath(QStringLiteral("ai.ini")), QSettings::IniFormat);
    Prefs aiPrefs(aiSettings);
    // The AI is given the keys, the preferences and the engine from outside. The first two are
    // locals declared above it, and so still exist when it is deleted at the end.
    auto* ai = new AI(CloudEndpoints{}, keys, aiPrefs, *engine);
    ai->setProvider(AIProvider::local);
    AI::setShared(ai);
    engine->check();
    Prefs::shared().set(PrefKeys::onboardingDone, true);

    // Stays -1 when the steps never get to the measurement; main() counts a negative quit time as
    // over the limit.
    qint64 stall = -1, quitMs = -1;
    bool shown = false;
    {
        Application::Options o;
        o.dataDir = dir.filePath(QStringLiteral("data"));
        o.globalHotKeys = false;
        o.trayIcon = false;
        o.stopSignals = false;
        Application app(o);
        Post post = app.store.newDraft(QStringLiteral("A draft for the longest answers\nIt has a hook and an ending."));
        // A strategy to build again, as a user who has one does.
        Strategy strategy(BrandGoal::career, QStringLiteral("Engineering managers"), QStringLiteral("Coaching"),
            QStringLiteral("Retros, hiring"), QDateTime::currentDateTime());
        strategy.positioning = QStringLiteral("The manager who writes down what works.");
        for (int k = 0; k < 3; ++k)
            strategy.pillars << Pillar{QStringLiteral("P%1").arg(k), QStringLiteral("Pillar %1").arg(k),
                QStringLiteral("Why pillar %1 matters").arg(k), QStringLiteral("🧭")};
        app.store.saveStrategy(strategy);
        // A voice profile, without which Second Brain writes nothing.
        SecondBrain brain;
        brain.summary = QStringLiteral("Warm, direct, practical; short paragraphs.");
        brain.tone = {QStringLiteral("warm"), QStringLiteral("direct")};
        brain.language = QStringLiteral("en");
        brain.builtFrom = 40;
        brain.updated = QDateTime::currentDateTime();
        app.store.saveSecondBrain(brain);
        // Stored and written out before the window opens, so the case measures showing a saved
        // answer, not receiving one. The nested and the many-line texts together make about 8.3
        // million characters.
        if (kind == QLatin1String("saved-review")) {
            SavedCoach saved;
            saved.messages = {{QStringLiteral("user"), QStringLiteral("Review my draft"), std::nullopt},
                {QStringLiteral("assistant"),
                    bigText(QStringLiteral("review-nested")) + bigText(QStringLiteral("review-lines")), std::nullopt}};
            saved.system = QStringLiteral("You are a coach.");
            saved.firstUser = QStringLiteral("Review my draft");
            saved.draftSent = post.text;
            saved.date = QDateTime::currentDateTime();
            app.store.setCoach(post.id, saved);
            app.store.saveAndWait();
        }
        QElapsedTimer quitClock;
        // Fires once exec() has started, so the waits below and the quit command have a running
        // application loop around them.
        QTimer::singleShot(0, &app, [&] {
            app.launch();
            app.showMain();
            app.window()->resize(1440, 900); // wide enough for every pill of the editor
            if (!QTest::qWaitForWindowExposed(app.window()))
                std::fprintf(stderr, "the window did not show\n");
            // The outcome is not checked: a coach that is not ready after ten seconds lets the
            // case go on, and its own steps then show the failure.
            waitFor([] { return AI::shared()->isReady(); }, 10000);
            CoachStore& coach = CoachStore::shared();
            // Started after the window is up and the coach has been waited for, so the work of
            // launching is not counted as a stall.
            StallWatch watch;
            // Declared out here so that the sheet outlasts its branch and is still on screen
            // during the resizing. It is freed when this lambda returns, before `app` and the
            // window that is its parent.
            std::unique_ptr<DraftSheet> sheet;
            if (kind.startsWith(QLatin1String("review")) || kind == QLatin1String("reply")) {
                app.nav.open(post);
                QTest::qWait(300);
                openCoach(app);
                if (kind == QLatin1String("reply")) {
                    // First a short review is needed to reply to: given by the store directly.
                    SavedCoach small;
                    small.messages = {{QStringLiteral("user"), QStringLiteral("Review my draft"), std::nullopt},
                        {QStringLiteral("assistant"), QStringLiteral("**Good start.**"), std::nullopt}};
                    small.system = QStringLiteral("You are a coach.");
                    small.firstUser = QStringLiteral("Review my draft");
                    small.draftSent = post.text;
                    small.date = QDateTime::currentDateTime();
                    app.store.setCoach(post.id, small);
                    // The post is fetched again because the local `post` is a copy made before
                    // setCoach() and does not have the review.
                    coach.hydrate(*app.store.post(post.id));
                    watch.worst();
                    coach.send(QStringLiteral("Why?"), *app.store.post(post.id));
                } else {
                    coach.review(*app.store.post(post.id), app.settings);
                }
                // waitFor() tests at once, so a run that is not yet marked as running would pass
                // for a finished one without this pause.
                QTest::qWait(500);
                // Tells only that the coach stopped running within a minute, not whether the
                // answer came through or failed.
                shown = waitFor([&] { return !coach.running(); }, 60000);
            } else if (kind == QLatin1String("saved-review")) {
                app.nav.open(post);
                QTest::qWait(100);
                openCoach(app);
                // Nothing is asked of the coach here; a thread that is no longer empty means the
                // saved messages have been loaded.
                shown = waitFor([&] { return !coach.thread(post.id).isEmpty(); }, 20000);
            } else if (kind == QLatin1String("strategy")) {
                app.nav.setSection(Navigator::Section::strategy);
                QTest::qWait(300);
                // With a strategy stored, the page may show the result first; its edit button
                // leads back to the answers, where the build button is.
                if (QAbstractButton* edit = button(app.window(), {}, L(QStringLiteral("Edit answers"))))
                    edit->click();
                QTest::qWait(300);
                QAbstractButton* build = button(app.window(), {}, L(QStringLiteral("Build my strategy")));
                if (build)
                    build->click();
                // Built (the result offers to edit the answers) or refused (the build is offered
                // again); either way within these seconds.
                shown = build;
                QTest::qWait(5000);
            } else if (kind == QLatin1String("translation")) {
                app.nav.open(post);
                QTest::qWait(300);
                QAbstractButton* t = button(app.window(), QStringLiteral("translateButton"));
                // The button has to be a tool button with a menu. If any step of the search fails,
                // `language` stays null and the case is reported as not shown, but it still waits
                // and quits like the others.
                auto* pill = qobject_cast<QToolButton*>(t);
                QMenu* menu = pill ? pill->menu() : nullptr;
                QAction* language = nullptr;
                // Takes the first enabled entry that has an object name; separators and unnamed
                // entries are skipped.
                if (menu)
                    for (QAction* a : menu->actions())
                        if (!language && a->isEnabled() && !a->objectName().isEmpty())
                            language = a;
                if (language)
                    language->trigger();
                shown = language != nullptr;
                // Endless: it is still streaming (or stopped) after these seconds, and quit then.
                QTest::qWait(5000);
            } else if (kind == QLatin1String("draft")) {
                DraftRequest request;
                request.topic = QStringLiteral("What a retro taught me");
                sheet = std::make_unique<DraftSheet>(
                    request, AppContext{&app.store, &app.settings, &app.nav, nullptr}, [] {}, app.window());
                sheet->show();
                QTest::qWait(300);
                // Called on the controller directly, so the case does not depend on finding the
                // sheet's button.
                sheet->controller()->write();
                shown = waitFor([&] { return !sheet->controller()->busy(); }, 60000);
                std::fprintf(
                    stderr, "the draft holds %lld characters\n", qlonglong(sheet->controller()->text().size()));
            }
            // Shown for a while, and the window made narrower and wider, as a person does.
            QTest::qWait(500);
            // From 1440 to 1240 and back, if the window got the size asked for: the long text has
            // to be laid out for a new width twice while the watch is running.
            app.window()->resize(app.window()->width() - 200, app.window()->height());
            QTest::qWait(300);
            app.window()->resize(app.window()->width() + 200, app.window()->height());
            QTest::qWait(500);
            // Read before the sheet is hidden and the quit begins, so neither counts as a stall.
            stall = watch.worst();
            if (sheet)
                sheet->hide();
            // Started right before the command, so the pauses above are not part of the quit time.
            quitClock.start();
            app.runCommand(TrayCommand::quit);
        });
        qapp.exec();
        Q_UNUSED(post);
        quitMs = quitClock.isValid() ? quitClock.elapsed() : -1;
    }
    if (quitMs >= 0)
        quitMs = std::max<qint64>(quitMs, 0);
    // The shared pointers are cleared before their objects are deleted, so nothing can reach a
    // freed one through them. The AI goes before the engine it was given, and the server last, on
    // its own thread and while that thread's loop can still take the call.
    AI::setShared(nullptr);
    delete ai;
    CoachEngine::setShared(nullptr);
    delete engine;
    QMetaObject::invokeMethod(
        &serverContext, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    // The regular expression in main() reads this line: keep the two key names, their order and
    // the single space between them.
    std::printf("%s stall_ms=%lld quit_ms=%lld%s\n", qPrintable(kind), qlonglong(stall), qlonglong(quitMs),
        shown ? "" : " (the answer did not finish in time)");
    // Flushed before the remaining locals are destroyed, so a crash in their clean-up cannot lose
    // the result.
    std::fflush(stdout);
    return 0;
}

} // namespace

// With --case it runs that case and leaves the judging to whoever reads the output; otherwise it
// starts itself once for each case, compares the numbers with the limits and returns 1 if a case
// was over them.
int main(int argc, char** argv)
{
    // The bound leaves room for the name after --case; without one the option is ignored and all
    // cases run.
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--case")
            return runCase(QString::fromLocal8Bit(argv[i + 1]), argc, argv);
    QCoreApplication app(argc, argv);
    std::printf("%-14s %14s %10s   (limits: 250 ms, 2000 ms)\n", "answer", "longest stall", "quit");
    int over = 0;
    for (const QString& c : kCases) {
        QProcess child;
        // The child's messages go straight to the terminal, while its stdout stays in the pipe for
        // parsing.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer wall;
        wall.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), c});
        // After three minutes the output is read as it stands. A child that is still running has
        // no result line yet, and is killed when `child` goes out of scope.
        child.waitForFinished(180000);
        // For "reply stall_ms=120 quit_ms=340" the groups are 120, 340 and an empty rest; the rest
        // otherwise holds the note on an unfinished answer. The optional minus lets the -1 of a
        // missing measurement through.
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("stall_ms=(-?\\d+) quit_ms=(-?\\d+)(.*)")).match(out);
        // A crash or a timeout counts as a case over the limits, and the remaining cases still
        // run.
        if (!m.hasMatch()) {
            std::printf("%-14s %14s %10s   (no result; exit %d after %lld ms)\n", qPrintable(c), "-", "-",
                child.exitCode(), qlonglong(wall.elapsed()));
            ++over;
            continue;
        }
        const qint64 stall = m.captured(1).toLongLong(), quit = m.captured(2).toLongLong();
        // The limits themselves are already over: 249 ms passes, 250 does not. A stall of -1 needs
        // no test of its own, since the stall is set before the quit clock starts and the quit
        // time is then negative too.
        if (stall >= 250 || quit >= 2000 || quit < 0)
            ++over;
        std::printf("%-14s %11lld ms %7lld ms%s\n", qPrintable(c), qlonglong(stall), qlonglong(quit),
            qPrintable(m.captured(3)));
        std::fflush(stdout);
    }
    return over == 0 ? 0 : 1;
}
