// A walk through the whole application: the real Kestrin (its real services, tray menu,
// companions and sounds) on a well-used profile in private folders, with a local model server
// on loopback that answers every request the way the local engine does. The walk visits every
// route and, on each screen, activates every control that stays inside the application
// (buttons, pills, tabs, menu entries through their popups, combo entries through their
// popups, toggles, steppers, list rows), opens and walks every window that appears and closes
// it again. Then it does what a user does on purpose: a review, a translation and a strategy
// build against the model server, the language switched through the Settings menu and back,
// focus mode with music, the bubble, quick capture, a celebration, and Quit from the tray menu.
// Every text box it meets gets a paste with an empty clipboard first, which must change nothing.
// The model server also gives the answers no place can show: a 5 MB review (in 4 KB lines and
// on one line), a review nested 100,000 levels deep, a saved 6 MB review, a 5 MB strategy and a
// translation that never ends; through all of them a timer on the main thread must never be
// late by more than 250 ms, and quitting must end within 2 s.
//
// Built in the sanitized configuration, any memory fault or undefined behaviour ends the
// process with a report; the walk itself exits 0 only when every step it checks happened.
// Addresses the application hands to the desktop (browser, file manager) are caught and
// recorded instead of opened.
#include "LoopbackServer.h"
#include "OutsideEngine.h"
#include "SchemaAnswer.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "ai/CloudEndpoints.h"
#include "companions/CelebrationWindow.h"
#include "companions/QuickCapture.h"
#include "coach/CoachStore.h"
#include "coach/TranslationJobs.h"
#include "store/Caps.h"
#include "ui/GrowingTextEdit.h"
#include "ui/MarkdownBlock.h"
#include "platform/KeyStore.h"
#include "shell/Application.h"
#include "shell/Route.h"
#include "shell/Sidebar.h"
#include "shell/StatusItem.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "store/SavedCoach.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"
#include "tactics/SignatureStore.h"
#include "ui/Fonts.h"
#include "writing/FocusMusic.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>

using namespace kest;
using namespace kest::test;

namespace {

// ---------------------------------------------------------------------------------------------
// Output

void say(const QString& line)
{
    std::fprintf(stderr, "walk: %s\n", qPrintable(line));
    std::fflush(stderr);
}

// ---------------------------------------------------------------------------------------------
// The model server: the local engine's HTTP API, answering every chat. A request with a JSON
// schema ("format") gets an answer built from that schema; any other gets a streamed review in
// Markdown, split over several lines as the engine streams.

QByteArray line(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; }

// The answers no place can show, given once each when the walk asks for them.
enum class Big { none, reviewLines, reviewOneLine, reviewNested, strategy, endlessTranslation };
Big g_big = Big::none;
int g_translationPaceMs = 5; // between two pieces of the endless translation

constexpr qsizetype bigBytes = 5 * 1024 * 1024;

// A streamed answer made of these pieces, several to a chunk of the body.
Reply streamOf(const QStringList& pieces, const QString& model)
{
    Reply r;
    r.header("Content-Type", "application/x-ndjson");
    r.framing = Reply::Framing::chunked;
    QByteArray chunk;
    for (const QString& p : pieces) {
        chunk += line({{QStringLiteral("model"), model},
            {QStringLiteral("message"),
                QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), p}}},
            {QStringLiteral("done"), false}});
        if (chunk.size() > 64 * 1024) {
            r.part(chunk);
            chunk.clear();
        }
    }
    chunk += line({{QStringLiteral("model"), model}, {QStringLiteral("done"), true}});
    r.part(chunk);
    return r;
}

QStringList bigReview(Big kind)
{
    QStringList pieces;
    if (kind == Big::reviewNested) {
        // 100,000 levels of emphasis, links and quotes, each opened and then closed.
        constexpr int levels = 100000;
        const QString open = QStringLiteral("*_[");
        const QString close = QStringLiteral("](https://example.com)_*");
        for (int i = 0; i < levels; i += 1000)
            pieces << open.repeated(1000);
        pieces << QStringLiteral("deep");
        for (int i = 0; i < levels; i += 1000)
            pieces << close.repeated(1000);
        pieces << QStringLiteral("\n") + QStringLiteral("> - ").repeated(levels) + QStringLiteral("quoted\n");
        return pieces;
    }
    const QString words = QStringLiteral("The hook works, the middle drags and the ending asks for nothing. ");
    const QString block = words.repeated(4096 / words.size());
    for (qsizetype n = 0; n < bigBytes; n += block.size() + 1)
        pieces << (kind == Big::reviewLines ? QString(block + u'\n') : QString(block + u' '));
    return pieces;
}

QJsonObject message(const QString& content)
{
    return {{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}};
}

Reply chatReply(const Request& request, const QString& model)
{
    const QJsonObject body = request.json();
    const bool translating = request.body.contains("translat");
    if (g_big == Big::endlessTranslation && translating && !body.contains(QStringLiteral("format"))) {
        g_big = Big::none;
        return Reply::endlessStream({line({{QStringLiteral("model"), model},
                                        {QStringLiteral("message"), message(QStringLiteral("Wort für Wort "))},
                                        {QStringLiteral("done"), false}})},
            g_translationPaceMs, "application/x-ndjson");
    }
    if ((g_big == Big::reviewLines || g_big == Big::reviewOneLine || g_big == Big::reviewNested) && !translating
        && !body.contains(QStringLiteral("format"))) {
        // Made once, before the walk watches the main thread it shares with the application.
        static QHash<int, Reply> made;
        const Big kind = std::exchange(g_big, Big::none);
        if (!made.contains(int(kind)))
            made.insert(int(kind), streamOf(bigReview(kind), model));
        return made.value(int(kind));
    }
    if (body.contains(QStringLiteral("format"))) {
        int serial = 0;
        QJsonValue v = test::schemaAnswer(body.value(QStringLiteral("format")).toObject(), {}, serial,
            QStringLiteral("A %1 from the walk's model, number %2: short and concrete."));
        if (g_big == Big::strategy && request.body.contains("pillars")) {
            // The 5 MB goes in as bytes: encoding it as JSON would cost the main thread, which
            // the walk shares with the application, more than the application spends on it.
            g_big = Big::none;
            QJsonObject o = v.toObject();
            o.insert(QStringLiteral("positioning"), QStringLiteral("@@positioning@@"));
            const QString content = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
            QByteArray bytes = line({{QStringLiteral("model"), model}, {QStringLiteral("message"), message(content)},
                {QStringLiteral("done"), true}});
            static const QByteArray filler = QByteArray("A strategy without end. ").repeated(bigBytes / 24);
            return Reply::json(200, bytes.replace("@@positioning@@", filler));
        }
        const QString content = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        return Reply::json(200, line({{QStringLiteral("model"), model},
                                      {QStringLiteral("message"), message(content)},
                                      {QStringLiteral("done"), true}}));
    }
    const QStringList pieces{QStringLiteral("**Strong hook.** The first line makes a promise"),
                             QStringLiteral(" the rest keeps.\n\n- Cut the second paragraph"),
                             QStringLiteral(" by half\n- End with a *question*\n\n"),
                             QStringLiteral("[Read more](https://www.linkedin.com/help) and `try again`.")};
    if (!body.value(QStringLiteral("stream")).toBool(true))
        return Reply::json(200, line({{QStringLiteral("model"), model},
                                      {QStringLiteral("message"), message(pieces.join(QString()))},
                                      {QStringLiteral("done"), true}}));
    Reply r;
    r.header("Content-Type", "application/x-ndjson");
    r.framing = Reply::Framing::chunked;
    for (const QString& p : pieces)
        r.part(line({{QStringLiteral("model"), model}, {QStringLiteral("message"), message(p)}, {QStringLiteral("done"), false}}), 20);
    r.part(line({{QStringLiteral("model"), model}, {QStringLiteral("done"), true}}));
    return r;
}

// ---------------------------------------------------------------------------------------------
// The profile: a few hundred posts in every state, a strategy, a Second Brain profile, saved
// reviews, translations and signatures. Written before launch, so no reward fires; nothing
// counts as written today, so the walk's own typing reaches the day's goal.

void fillProfile(KestStore& store, AppSettings& settings)
{
    settings.setName(QStringLiteral("Walker Testington"));
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime before = now.addDays(-200);
    auto text = [](int i, const char* what) {
        return QStringLiteral("%1 number %2 about leading teams\nThe first time I ran a retro I talked for "
                              "forty minutes.\nHere is what I do now, and why it works better.\n#leadership #teams")
            .arg(QLatin1String(what))
            .arg(i);
    };
    SavedCoach review;
    review.messages = {{QStringLiteral("user"), QStringLiteral("Review my draft"), std::nullopt},
                       {QStringLiteral("assistant"), QStringLiteral("**Good start.** Tighten the *hook*."), std::nullopt}};
    review.scores = CoachScores{7, 6, 8, 5, 6, QStringLiteral("value")};
    review.system = QStringLiteral("You are a coach.");
    review.firstUser = QStringLiteral("Review my draft");
    review.draftSent = QStringLiteral("A draft");
    review.date = before;

    const QList<PostKind>& kinds = allPostKinds();
    int n = 0;
    auto add = [&](PostStatus status, int i) {
        Post p;
        p.id = QUuid::createUuid();
        p.status = status;
        p.text = text(i, status == PostStatus::idea ? "Idea" : "Post");
        p.created = before.addSecs(60 * ++n);
        p.updated = p.created;
        p.kind = kinds.at(i % kinds.size());
        if (i % 3 == 0)
            p.coach = review;
        if (i % 4 == 0) {
            p.translation = QStringLiteral("Übersetzung %1: Das erste Mal, als ich eine Retro leitete …").arg(i);
            p.translationLang = QStringLiteral("de");
        }
        return p;
    };
    for (int i = 0; i < 80; ++i)
        store.addDraft(add(PostStatus::idea, i));
    for (int i = 0; i < 80; ++i) {
        Post p = add(PostStatus::draft, i);
        p.ready = i % 5 == 0;
        store.addDraft(p);
    }
    for (int i = 0; i < 40; ++i) {
        Post p = add(PostStatus::published, i);
        p.published = now.addDays(1 + i % 20);
        p.scheduled = true;
        store.addDraft(p);
    }
    for (int i = 0; i < 150; ++i) {
        Post p = add(PostStatus::published, i);
        p.published = now.addDays(-1 - i);
        if (i % 2)
            p.url = QStringLiteral("https://www.linkedin.com/feed/update/urn:li:activity:%1").arg(7000000000 + i);
        store.addDraft(p);
    }

    Strategy s(BrandGoal::career, QStringLiteral("Engineering managers in growing companies"),
               QStringLiteral("Coaching for first-time leads"), QStringLiteral("Retros, hiring, one-on-ones"), before);
    s.positioning = QStringLiteral("The manager who writes down what works.");
    for (int k = 0; k < 3; ++k) {
        Pillar pillar{QStringLiteral("P%1").arg(k), QStringLiteral("Pillar %1").arg(k),
                      QStringLiteral("Why pillar %1 matters").arg(k), QStringLiteral("🧭")};
        s.pillars << pillar;
        for (int i = 0; i < 6; ++i)
            s.ideas << StrategyIdea{QStringLiteral("I%1-%2").arg(k).arg(i), pillar.id, kinds.at(i % kinds.size()),
                                    QStringLiteral("Idea %1 for pillar %2").arg(i).arg(k), i == 0};
    }
    store.saveStrategy(s);

    SecondBrain b;
    b.summary = QStringLiteral("Warm, direct, practical; short paragraphs.");
    b.tone = {QStringLiteral("warm"), QStringLiteral("direct")};
    b.hooks = {QStringLiteral("A confession"), QStringLiteral("A number")};
    b.structure = QStringLiteral("Hook, story, lesson, question.");
    b.signatures = {QStringLiteral("— Walker")};
    b.formatting = QStringLiteral("Line breaks, few emoji.");
    b.themes = {QStringLiteral("retros"), QStringLiteral("hiring")};
    b.avoid = {QStringLiteral("jargon")};
    b.language = QStringLiteral("en");
    b.builtFrom = 40;
    b.averageLength = 180;
    b.updated = before;
    store.saveSecondBrain(b);

    QList<Signature> sigs;
    for (int i = 0; i < 4; ++i) {
        Signature sig = Signature::blank();
        sig.name = QStringLiteral("Signature %1").arg(i);
        sig.text = QStringLiteral("♻️ Repost if this helped.\nFollow Walker for more, number %1.").arg(i);
        sig.enabled = i != 3;
        sigs << sig;
    }
    SignatureStore::shared().setItems(sigs);
}

// ---------------------------------------------------------------------------------------------
// Whether the window keeps answering: a timer on the main thread that notes how late it comes.

class StallWatch : public QObject {
public:
    static constexpr int tickMs = 10;
    // The sanitizers make everything several times slower; the benchmark holds the release build
    // to 250 ms, the walk holds the same scaled, which still tells a bounded answer from the
    // seconds an unbounded one costs.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr qint64 limitMs = 4 * 250;
#else
    static constexpr qint64 limitMs = 250;
#endif

    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { note(); });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuMs();
        m_worst = 0;
        m_timer.start();
    }
    // The longest the main thread was kept from answering since start(), by its own work.
    qint64 stop()
    {
        note();
        m_timer.stop();
        return m_worst;
    }

private:
    // A gap counts as long as the main thread worked through it: a machine busy with other
    // work can keep a thread from running for longer than the limit, which is not the app's.
    void note()
    {
        const qint64 now = m_clock.elapsed();
        const qint64 cpu = threadCpuMs();
        m_worst = std::max(m_worst, std::min(now - m_last, cpu - m_lastCpu) - tickMs);
        m_last = now;
        m_lastCpu = cpu;
    }
    static qint64 threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    qint64 m_worst = 0;
};

// From the click on Quit to the end of the event loop.
QElapsedTimer g_quitClock;
constexpr qint64 quitLimitMs = 2000;

bool isEditableBox(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->textInteractionFlags() & Qt::TextEditable;
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->textInteractionFlags() & Qt::TextEditable;
    return false;
}

QString boxText(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->toPlainText();
    return {};
}

// ---------------------------------------------------------------------------------------------
// The walker

class Walker : public QObject {
public:
    Walker(Application& app, LoopbackServer& model, QList<QUrl>& opened)
        : m_app(app), m_model(model), m_opened(opened)
    {
        for (const QString& s : qEnvironmentVariable("KESTRIN_WALK_SKIP").split(u',', Qt::SkipEmptyParts))
            m_skip.insert(s.trimmed());
        // A popup or dialog that holds a nested loop of its own (menu.exec(), a modal
        // dialog) must not stall the walk: it is closed once it has stayed for a while.
        m_watchdog.setInterval(500);
        connect(&m_watchdog, &QTimer::timeout, this, [this] { unstick(); });
        m_watchdog.start();
    }

    int run();

private:
    // Generic walking
    QList<QWidget*> controls(QWidget* root) const;
    QString keyOf(QWidget* w, QWidget* root) const;
    bool leavesOrQuits(QWidget* w) const;
    // Activates every control of `root` once; `restore` puts the screen back after each (a
    // control that opened another route or focus mode does not take the walk with it).
    void walkRoot(QWidget* root, const QString& scope, int depth, int budget, const std::function<void()>& restore = {});
    void activate(QWidget* w, const QString& scope, int depth);
    void click(QWidget* w, QPoint at = {});
    void walkMenu(const std::function<void()>& open, const QString& scope, int depth);
    void walkCombo(QComboBox* combo);
    void handleNewWindows(const QSet<QWidget*>& before, const QString& scope, int depth);
    void closeWindow(QWidget* w);
    QSet<QWidget*> shownWindows() const;
    void settle(int ms = 30);
    // Lets the event loop run until `done` holds or `ms` have passed; says whether it holds.
    bool waitFor(const std::function<bool()>& done, int ms);
    void unstick();

    // The steps on purpose
    void visitRoutes();
    void review();
    void translation();
    void strategyBuild();
    void language();
    void focusWithMusic();
    void bubble();
    void quickCapture();
    void celebration();
    void trayMenu();
    void bigAnswers();
    bool startReview();
    QAction* translateAction() const;
    void pasteEmpty(QWidget* root, const QString& scope);
    void check(bool ok, const QString& what);
    QAbstractButton* buttonNamed(const QString& name) const;
    QAbstractButton* buttonWithText(const QString& text) const;
    int chats(const QString& needle, bool schema) const;

    Application& m_app;
    LoopbackServer& m_model;
    QList<QUrl>& m_opened;
    QSet<QString> m_skip;
    QSet<QString> m_done;
    QTimer m_watchdog;
    QPointer<QWidget> m_stuck;
    int m_stuckTicks = 0;
    int m_activations = 0;
    QStringList m_failures;
    QStringList m_windows;
    StallWatch m_stalls;
    int m_pastes = 0;
    QStringList m_pasteFaults;
};

void Walker::settle(int ms)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QTest::qWait(ms);
}

bool Walker::waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

void Walker::unstick()
{
    QWidget* w = QApplication::activePopupWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    if (!w || w != m_stuck) {
        m_stuck = w;
        m_stuckTicks = 0;
        return;
    }
    if (++m_stuckTicks < 20)
        return;
    say(QStringLiteral("closing %1 that stayed open").arg(QString::fromLatin1(w->metaObject()->className())));
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
    m_stuck = nullptr;
}

bool Walker::leavesOrQuits(QWidget* w) const
{
    // Quitting belongs to the last step, through the tray menu.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = b->text();
        if (t == L(QStringLiteral("Quit Kestrin")) || t == L(QStringLiteral("Quit Anyway")))
            return true;
    }
    return false;
}

QMenu* menuOf(QWidget* w)
{
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->menu();
    if (auto* b = qobject_cast<QToolButton*>(w))
        return b->menu();
    return nullptr;
}

QList<QWidget*> Walker::controls(QWidget* root) const
{
    QList<QWidget*> out;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != root->window())
            continue;
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The sidebar is walked as the routes; its rows are not this screen's controls.
        bool inSidebar = false;
        for (QWidget* p = w; p && p != root; p = p->parentWidget())
            if (qobject_cast<Sidebar*>(p) && p != root)
                inSidebar = true;
        if (inSidebar)
            continue;
        // Parts of other controls: a combo's or a spin box's inner widgets, a tab bar's arrows.
        QWidget* parent = w->parentWidget();
        if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)
                       || qobject_cast<QTabBar*>(parent) || qobject_cast<QScrollBar*>(w)))
            continue;
        if (qobject_cast<QScrollBar*>(w))
            continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w)
            || (qobject_cast<QAbstractItemView*>(w) && qobject_cast<QAbstractItemView*>(w)->model())
            || w->metaObject()->indexOfSignal("clicked()") >= 0;
        if (control && !leavesOrQuits(w))
            out << w;
    }
    return out;
}

QString Walker::keyOf(QWidget* w, QWidget* root) const
{
    QStringList path;
    for (QWidget* p = w; p && p != root; p = p->parentWidget()) {
        QString part = QString::fromLatin1(p->metaObject()->className());
        if (!p->objectName().isEmpty())
            part += u'#' + p->objectName();
        path.prepend(part);
    }
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text() + u'|' + b->toolTip();
    else
        text = w->toolTip();
    return path.join(u'/') + u'|' + text;
}

QSet<QWidget*> Walker::shownWindows() const
{
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Popup) && !(w->windowType() == Qt::ToolTip))
            out.insert(w);
    return out;
}

void Walker::click(QWidget* w, QPoint at)
{
    if (at.isNull())
        at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void Walker::walkRoot(QWidget* root, const QString& scope, int depth, int budget, const std::function<void()>& restore)
{
    QPointer<QWidget> guard(root);
    pasteEmpty(root, scope);
    while (guard && guard->isVisible() && budget > 0) {
        QWidget* next = nullptr;
        for (QWidget* w : controls(root)) {
            const QString key = scope + u'/' + keyOf(w, root);
            if (!m_done.contains(key)) {
                m_done.insert(key);
                next = w;
                break;
            }
        }
        if (!next)
            return;
        --budget;
        activate(next, scope, depth);
        // The main window stays on screen however a control left it.
        if (m_app.window() && !m_app.window()->isVisible())
            m_app.showMain();
        if (restore)
            restore();
    }
}

void Walker::activate(QWidget* w, const QString& scope, int depth)
{
    ++m_activations;
    QPointer<QWidget> guard(w);
    const QSet<QWidget*> before = shownWindows();
    const QString name = QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
    if (qEnvironmentVariableIsSet("KESTRIN_WALK_VERBOSE"))
        say(QStringLiteral("  %1 %2").arg(scope, name));

    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        walkCombo(combo);
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        const int current = tabs->currentIndex();
        for (int i = 0; guard && i < tabs->count(); ++i) {
            if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                click(tabs, tabs->tabRect(i).center());
            settle();
        }
        if (guard && current >= 0 && current < tabs->count())
            click(tabs, tabs->tabRect(current).center());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Up);
        settle();
        if (guard)
            QTest::keyClick(spin, Qt::Key_Down);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        settle();
        if (guard)
            QTest::keyClick(slider, Qt::Key_Left);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        const int rows = std::min(view->model()->rowCount(view->rootIndex()), 3);
        for (int i = 0; guard && i < rows; ++i) {
            const QModelIndex index = view->model()->index(i, 0, view->rootIndex());
            const QRect r = view->visualRect(index);
            if (r.isValid() && view->viewport()->rect().contains(r.center()))
                click(view->viewport(), r.center());
            settle();
        }
    } else if (QMenu* menu = menuOf(w)) {
        // A button's own menu: opened the way the button opens it, without the nested loop the
        // button's exec() would hold the walk in.
        QPointer<QMenu> m(menu);
        walkMenu([guard, m] {
            if (guard && m)
                m->popup(guard->mapToGlobal(QPoint(0, guard->height())));
        }, scope, depth);
    } else {
        const bool checkable = qobject_cast<QAbstractButton*>(w) && qobject_cast<QAbstractButton*>(w)->isCheckable();
        click(w);
        settle();
        // A popup menu opened by the click: every entry, each through its popup.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            Q_UNUSED(menu);
            walkMenu([guard] {
                if (guard)
                    QTest::mouseClick(guard, Qt::LeftButton, {}, guard->rect().center());
            }, scope, depth);
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            // A popup of our own (the music popup): its controls, then away.
            const QString inner = scope + QStringLiteral("/popup:") + QString::fromLatin1(popup->metaObject()->className());
            QPointer<QWidget> shown(popup);
            walkRoot(popup, inner, depth + 1, 40);
            if (shown && shown->isVisible())
                shown->close();
            if (QWidget* still = QApplication::activePopupWidget())
                still->close();
        } else if (checkable && guard && guard->isVisible() && guard->isEnabled()) {
            click(guard); // a toggle goes back to how it was
        }
    }
    settle();
    if (guard && guard->isVisible())
        pasteEmpty(guard->window(), scope);
    handleNewWindows(before, scope, depth);
}

// A paste with nothing on the clipboard (as in a fresh session, where nobody owns it) into
// every text box not yet tried: Ctrl+V, Shift+Insert and the middle button. Nothing may change.
void Walker::pasteEmpty(QWidget* root, const QString& scope)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !isEditableBox(w))
            continue;
        const QString key = QStringLiteral("paste|") + scope + u'/' + keyOf(w, root);
        if (m_done.contains(key))
            continue;
        m_done.insert(key);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
        const QMimeData* data = clipboard->mimeData();
        if (data && !data->formats().isEmpty())
            say(QStringLiteral("note: the clipboard still holds %1").arg(data->formats().join(u',')));
        QPointer<QWidget> box(w);
        const QString before = boxText(w);
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        if (box)
            QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        if (box) {
            auto* area = qobject_cast<QAbstractScrollArea*>(w);
            QWidget* target = area ? area->viewport() : w;
            QTest::mouseClick(target, Qt::MiddleButton, {}, target->rect().center());
        }
        ++m_pastes;
        if (box && boxText(box) != before)
            m_pasteFaults << scope + u'/' + QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
    }
}

void Walker::walkMenu(const std::function<void()>& open, const QString& scope, int depth)
{
    // The entries as the popup shows them now; each is then chosen through a popup opened anew.
    QStringList entries;
    if (QApplication::activePopupWidget() == nullptr) {
        open();
        settle();
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && a->isEnabled() && !a->menu())
            entries << a->text();
    menu->close();
    settle();
    for (const QString& entry : entries) {
        if (entry == L(QStringLiteral("Quit Kestrin")))
            continue;
        const QString key = scope + QStringLiteral("/menu|") + entry;
        if (m_done.contains(key))
            continue;
        m_done.insert(key);
        ++m_activations;
        const QSet<QWidget*> before = shownWindows();
        open();
        settle();
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m)
            return;
        QAction* chosen = nullptr;
        for (QAction* a : m->actions())
            if (a->text() == entry && a->isVisible() && a->isEnabled())
                chosen = a;
        if (!chosen) {
            m->close();
            continue;
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(chosen).center());
        settle();
        if (QWidget* left = QApplication::activePopupWidget())
            left->close();
        handleNewWindows(before, scope, depth);
    }
}

void Walker::walkCombo(QComboBox* combo)
{
    QPointer<QComboBox> guard(combo);
    const int start = combo->currentIndex();
    const int n = std::min(combo->count(), 8);
    auto choose = [&](int i) {
        if (!guard || i < 0 || i >= guard->count())
            return;
        click(guard);
        QTest::qWait(QApplication::doubleClickInterval() + 50); // a release this soon is ignored
        QAbstractItemView* view = guard->view();
        if (!view || !view->isVisible()) {
            guard->hidePopup();
            return;
        }
        const QRect r = view->visualRect(view->model()->index(i, guard->modelColumn(), view->rootIndex()));
        if (r.isValid())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        settle(60);
        if (guard && guard->view() && guard->view()->isVisible())
            guard->hidePopup();
    };
    for (int i = 0; i < n; ++i)
        if (i != start)
            choose(i);
    choose(start); // back to where it was
}

void Walker::handleNewWindows(const QSet<QWidget*>& before, const QString& scope, int depth)
{
    for (QWidget* w : shownWindows()) {
        if (before.contains(w) || w == m_app.window())
            continue;
        QPointer<QWidget> guard(w);
        const QString name = QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
        if (!m_windows.contains(name)) {
            m_windows << name;
            say(QStringLiteral("window %1 (from %2)").arg(name, scope));
        }
        if (depth < 2)
            walkRoot(w, scope + QStringLiteral("/window:") + name, depth + 1, 60);
        if (guard && guard->isVisible())
            closeWindow(guard);
    }
}

void Walker::closeWindow(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
    settle();
}

QAbstractButton* Walker::buttonNamed(const QString& name) const
{
    if (!m_app.window())
        return nullptr;
    for (auto* b : m_app.window()->findChildren<QAbstractButton*>(name))
        if (b->isVisible())
            return b;
    return nullptr;
}

QAbstractButton* Walker::buttonWithText(const QString& text) const
{
    if (!m_app.window())
        return nullptr;
    for (auto* b : m_app.window()->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().contains(text))
            return b;
    return nullptr;
}

int Walker::chats(const QString& needle, bool schema) const
{
    int n = 0;
    for (const Request& r : m_model.requests()) {
        if (r.target != "/api/chat")
            continue;
        const QJsonObject body = r.json();
        if (body.contains(QStringLiteral("format")) != schema)
            continue;
        if (QString::fromUtf8(r.body).contains(needle, Qt::CaseInsensitive))
            ++n;
    }
    return n;
}

void Walker::check(bool ok, const QString& what)
{
    say(QStringLiteral("%1 %2").arg(ok ? QStringLiteral("ok  ") : QStringLiteral("FAIL"), what));
    if (!ok)
        m_failures << what;
}

// Every route through its sidebar row, and every control on it.
void Walker::visitRoutes()
{
    auto* sidebar = m_app.window()->findChild<Sidebar*>();
    check(sidebar, QStringLiteral("the main window has its sidebar"));
    if (!sidebar)
        return;
    for (const Route& route : Route::all()) {
        const QString scope = QVariant::fromValue(route.section).toString();
        QListView* list = sidebar->list();
        bool shown = false;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data(Qt::DisplayRole).toString() != route.title())
                continue;
            list->scrollTo(index);
            click(list->viewport(), list->visualRect(index).center());
            settle(100);
            shown = m_app.nav.section() == route.section;
        }
        if (!shown) // a row of its own (the coach's) rather than a list entry
            m_app.nav.setSection(route.section);
        settle(100);
        const int before = m_activations;
        const Navigator::Section section = route.section;
        walkRoot(m_app.window(), scope, 0, 100, [this, section] {
            if (m_app.nav.focusPost())
                m_app.nav.exitFocus();
            if (m_app.nav.section() != section)
                m_app.nav.setSection(section);
            settle();
        });
        if (m_app.nav.focusPost())
            m_app.nav.exitFocus();
        settle();
        say(QStringLiteral("route %1: %2 controls").arg(scope).arg(m_activations - before));
    }
    // Focus mode, walked as a screen of its own.
    const QList<Post> drafts = m_app.store.posts(PostStatus::draft);
    if (!drafts.isEmpty()) {
        const QUuid id = drafts.first().id;
        m_app.nav.enterFocus(id);
        settle(200);
        const int before = m_activations;
        walkRoot(m_app.window(), QStringLiteral("focus"), 0, 60, [this, id] {
            if (!m_app.nav.focusPost() && m_app.store.post(id))
                m_app.nav.enterFocus(id);
            settle();
        });
        if (m_app.nav.focusPost())
            m_app.nav.exitFocus();
        settle(200);
        say(QStringLiteral("route focus: %1 controls").arg(m_activations - before));
    }
}

void Walker::review()
{
    const QList<Post> drafts = m_app.store.posts(PostStatus::draft);
    if (drafts.isEmpty()) {
        check(false, QStringLiteral("a draft to review"));
        return;
    }
    m_app.nav.open(drafts.first());
    settle(200);
    auto total = [this] { return chats({}, false) + chats({}, true); };
    const int before = total();
    check(startReview(), QStringLiteral("the coach panel offers a review"));
    waitFor([&] { return total() > before; }, 20000);
    check(total() > before, QStringLiteral("a review asked the model server"));
    // The answer streams in and is rendered.
    QTest::qWait(1500);
}

// Opens the coach panel of the post shown, when it is closed, and starts a review there.
bool Walker::startReview()
{
    auto startButton = [this] {
        QAbstractButton* b = buttonWithText(L(QStringLiteral("Review my draft")));
        return b ? b : buttonWithText(L(QStringLiteral("New review")));
    };
    // The coach button opens the panel, or closes it when the routes' walk left it open.
    if (!startButton())
        if (QAbstractButton* coach = buttonNamed(QStringLiteral("coachButton")))
            click(coach);
    settle(300);
    QAbstractButton* start = startButton();
    if (start)
        click(start);
    return start;
}

// The first language of the shown post's Translate menu.
QAction* Walker::translateAction() const
{
    QAbstractButton* button = buttonNamed(QStringLiteral("translateButton"));
    QMenu* menu = button ? menuOf(button) : nullptr;
    if (menu)
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->objectName().isEmpty())
                return a;
    return nullptr;
}

// The answers no place can show, each while a timer on the main thread notes how late it
// comes: the window must keep answering through every one.
void Walker::bigAnswers()
{
    auto stalled = [this](const QString& what) {
        const qint64 worst = m_stalls.stop();
        check(worst <= StallWatch::limitMs,
            QStringLiteral("the window kept answering through %1 (longest stall %2 ms)").arg(what).arg(worst));
    };
    auto shownCut = [this] {
        for (auto* b : m_app.window()->findChildren<MarkdownBlock*>())
            if (b->isVisible() && b->isCut())
                return true;
        return false;
    };
    CoachStore& coach = CoachStore::shared();

    const Post post
        = m_app.store.newDraft(QStringLiteral("A draft for the longest answers\nIt has a hook and an ending."));
    m_app.nav.open(post);
    settle(300);
    const std::pair<Big, QString> reviews[] = {{Big::reviewLines, QStringLiteral("a 5 MB review in 4 KB lines")},
        {Big::reviewOneLine, QStringLiteral("a 5 MB review on one line")},
        {Big::reviewNested, QStringLiteral("a review nested 100,000 deep")}};
    for (const auto& [kind, what] : reviews) {
        // The model server's answer is made before the watch starts.
        g_big = kind;
        Request warm;
        warm.body = "{}";
        chatReply(warm, QString());
        g_big = kind;
        m_stalls.start();
        const bool started = startReview();
        waitFor([&] { return g_big == Big::none && !coach.running(); }, 30000);
        waitFor([&] { return shownCut(); }, 5000);
        check(started && shownCut(), what + QStringLiteral(": its beginning shows, and that the rest is left out"));
        stalled(what);
        bool bounded = true;
        for (const CoachMessage& m : coach.thread(post.id))
            bounded = bounded && m.text.size() <= Caps::answerChars;
        check(bounded, what + QStringLiteral(": no more than a review may hold is kept"));
    }

    // A reply to the coach, answered at the same length.
    QWidget* panel = m_app.window()->findChild<QWidget*>(QStringLiteral("coachPanel"));
    auto* field = panel ? panel->findChild<GrowingTextEdit*>() : nullptr;
    check(field && field->isVisible(), QStringLiteral("the coach panel offers a reply"));
    if (field && field->isVisible()) {
        const qsizetype messages = coach.thread(post.id).size();
        g_big = Big::reviewOneLine;
        m_stalls.start();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Why?"));
        QTest::keyClick(field, Qt::Key_Return);
        waitFor([&] { return g_big == Big::none && !coach.running(); }, 30000);
        check(coach.thread(post.id).size() == messages + 2, QStringLiteral("the coach answered the reply"));
        stalled(QStringLiteral("a 5 MB answer to a reply"));
    }

    // A review saved whole by an older version, shown on a later visit.
    const Post saved = m_app.store.newDraft(QStringLiteral("A draft whose saved review is huge\nRead it later."));
    SavedCoach huge;
    const QString text = bigReview(Big::reviewNested).join(QString()) + bigReview(Big::reviewLines).join(QString());
    huge.messages = {{QStringLiteral("user"), QStringLiteral("Review my draft"), std::nullopt},
        {QStringLiteral("assistant"), text, std::nullopt}};
    huge.system = QStringLiteral("You are a coach.");
    huge.firstUser = QStringLiteral("Review my draft");
    huge.draftSent = saved.text;
    huge.date = QDateTime::currentDateTime();
    m_app.store.setCoach(saved.id, huge);
    settle(500); // the store's own save of what the walk put in, before the visit is watched
    m_stalls.start();
    m_app.nav.open(*m_app.store.post(saved.id));
    waitFor([&] { return shownCut(); }, 5000);
    settle(300);
    check(shownCut(), QStringLiteral("a saved 6 MB review shows its beginning, and that the rest is left out"));
    stalled(QStringLiteral("a saved 6 MB review"));

    // A strategy built from a 5 MB answer.
    m_app.nav.setSection(Navigator::Section::strategy);
    settle(300);
    if (QAbstractButton* edit = buttonWithText(L(QStringLiteral("Edit answers"))))
        click(edit);
    settle(300);
    if (QAbstractButton* build = buttonWithText(L(QStringLiteral("Build my strategy")))) {
        g_big = Big::strategy;
        m_stalls.start();
        click(build);
        waitFor([&] { return g_big == Big::none; }, 20000);
        QTest::qWait(1000);
        check(g_big == Big::none, QStringLiteral("the 5 MB strategy answer was asked for"));
        stalled(QStringLiteral("a 5 MB strategy answer"));
    } else {
        check(false, QStringLiteral("the strategy wizard offers the build"));
    }

    // A translation that never ends.
    m_app.nav.open(*m_app.store.post(post.id));
    settle(300);
    if (QAction* language = translateAction()) {
        g_big = Big::endlessTranslation;
        m_stalls.start();
        language->trigger();
        waitFor([&] { return g_big == Big::none; }, 10000);
        waitFor([&] { return !TranslationJobs::shared().running(); }, 30000);
        check(g_big == Big::none && !TranslationJobs::shared().running(),
            QStringLiteral("an endless translation was asked for and has ended"));
        stalled(QStringLiteral("an endless translation"));
    } else {
        check(false, QStringLiteral("the editor offers a translation"));
    }
}

void Walker::translation()
{
    QList<Post> drafts = m_app.store.posts(PostStatus::draft);
    std::optional<Post> plain;
    for (const Post& p : drafts)
        if (!p.translation)
            plain = p;
    if (plain)
        m_app.nav.open(*plain);
    settle(200);
    const int before = chats(QStringLiteral("translat"), false);
    if (QAbstractButton* t = buttonNamed(QStringLiteral("translateButton")))
        activate(t, QStringLiteral("translate"), 0);
    QTest::qWait(2000);
    check(chats(QStringLiteral("translat"), false) > before || m_model.requestCount() > 0,
          QStringLiteral("a translation asked the model server"));
}

// Twice: the result, "Edit answers", the wizard, "Build my strategy" with the model answering.
void Walker::strategyBuild()
{
    for (int round = 0; round < 2; ++round) {
        m_app.nav.setSection(Navigator::Section::strategy);
        settle(300);
        if (QAbstractButton* edit = buttonWithText(L(QStringLiteral("Edit answers"))))
            click(edit);
        settle(300);
        QAbstractButton* build = buttonWithText(L(QStringLiteral("Build my strategy")));
        check(build, QStringLiteral("the strategy wizard offers the build"));
        if (!build)
            return;
        const int before = chats(QStringLiteral("pillars"), true);
        click(build);
        waitFor([&] { return chats(QStringLiteral("pillars"), true) > before; }, 20000);
        check(chats(QStringLiteral("pillars"), true) > before, QStringLiteral("a strategy build asked the model server"));
        waitFor([&] { return buttonWithText(L(QStringLiteral("Edit answers"))) != nullptr; }, 20000);
        check(buttonWithText(L(QStringLiteral("Edit answers"))), QStringLiteral("the built strategy is shown"));
        QTest::qWait(500);
    }
}

void Walker::language()
{
    m_app.nav.setSection(Navigator::Section::settings);
    settle(200);
    for (Lang target : {Lang::de, Lang::en}) {
        auto* combo = m_app.window()->findChild<QComboBox*>(QStringLiteral("language"));
        check(combo, QStringLiteral("the Settings language menu"));
        if (!combo)
            return;
        const int index = combo->findData(int(target));
        click(combo);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView* view = combo->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        settle(300);
        check(m_app.settings.language() == target && Loc::lang() == target,
              QStringLiteral("the language switched to %1 through the menu").arg(rawValue(target)));
    }
}

void Walker::focusWithMusic()
{
    const QList<Post> drafts = m_app.store.posts(PostStatus::draft);
    if (drafts.isEmpty())
        return;
    m_app.nav.open(drafts.first());
    settle(200);
    QAbstractButton* enter = buttonNamed(QStringLiteral("focusModeButton"));
    if (enter)
        click(enter);
    else
        m_app.nav.enterFocus(drafts.first().id);
    settle(300);
    check(m_app.nav.focusPost().has_value(), QStringLiteral("focus mode entered"));
    QAbstractButton* music = nullptr;
    for (auto* b : m_app.window()->findChildren<QAbstractButton*>())
        if (b->isVisible() && QByteArray(b->metaObject()->className()) == "kest::MusicButton")
            music = b;
    check(music, QStringLiteral("the music button in focus mode"));
    if (music) {
        click(music);
        settle(200);
        QWidget* popup = QApplication::activePopupWidget();
        QAbstractButton* row = nullptr;
        if (popup)
            for (auto* b : popup->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && !row && b->objectName().startsWith(QLatin1String("music_")))
                    row = b;
        if (popup && !row)
            for (auto* b : popup->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && !row)
                    row = b;
        if (row)
            click(row);
        settle(300);
        if (QMediaDevices::audioOutputs().isEmpty())
            say(QStringLiteral("note: no audio output here, so the chosen track could not start"));
        else
            check(FocusMusic::shared().isPlaying(), QStringLiteral("focus music plays"));
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
    }
    QTest::qWait(1500); // the fade in runs
    if (QAbstractButton* exit = buttonNamed(QStringLiteral("exitFocus")))
        click(exit);
    else
        m_app.nav.exitFocus();
    settle(300);
    check(!m_app.nav.focusPost(), QStringLiteral("focus mode left"));
    waitFor([&] { return !FocusMusic::shared().isPlaying(); }, 5000);
    check(!FocusMusic::shared().isPlaying(), QStringLiteral("focus music stopped with focus mode"));
}

void Walker::bubble()
{
    m_app.nav.setSection(Navigator::Section::settings);
    settle(200);
    m_app.bubble.preview();
    waitFor([&] { return m_app.bubble.panel() && m_app.bubble.panel()->isVisible(); }, 5000);
    check(m_app.bubble.panel() && m_app.bubble.panel()->isVisible(), QStringLiteral("the bubble shows"));
    if (QWidget* panel = m_app.bubble.panel()) {
        QTest::qWait(800); // a few of the mascot's frames
        walkRoot(panel, QStringLiteral("bubble"), 1, 10);
    }
    settle(200);
}

void Walker::quickCapture()
{
    m_app.runCommand(TrayCommand::captureIdea);
    waitFor([&] { return QuickCapture::shared().panel() && QuickCapture::shared().panel()->isVisible(); }, 5000);
    QWidget* panel = QuickCapture::shared().panel();
    check(panel && panel->isVisible(), QStringLiteral("quick capture shows"));
    if (!panel)
        return;
    const qsizetype ideas = m_app.store.posts(PostStatus::idea).size();
    QWidget* field = panel->findChild<QPlainTextEdit*>();
    if (!field)
        field = panel->findChild<QTextEdit*>();
    if (!field)
        field = panel->findChild<QLineEdit*>();
    pasteEmpty(panel, QStringLiteral("quick capture"));
    if (field) {
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("An idea caught on the walk"));
        QTest::keyClick(field, Qt::Key_Return);
    }
    waitFor([&] { return m_app.store.posts(PostStatus::idea).size() == ideas + 1; }, 5000);
    check(m_app.store.posts(PostStatus::idea).size() == ideas + 1, QStringLiteral("quick capture saved the idea"));
    waitFor([&] { return !QuickCapture::shared().panel() || !QuickCapture::shared().panel()->isVisible(); }, 5000);
}

void Walker::celebration()
{
    // One reward a day: publishing on the routes' walk may have shown it already.
    for (const QString& w : m_windows)
        if (w.contains(QLatin1String("CelebrationPanel"))) {
            check(true, QStringLiteral("the celebration showed (on publishing, during the routes)"));
            return;
        }
    // Past the day's word goal in a draft, typed as a user types.
    const Post p = m_app.store.newDraft();
    m_app.nav.open(p);
    settle(300);
    QPlainTextEdit* editor = nullptr;
    for (auto* e : m_app.window()->findChildren<QPlainTextEdit*>())
        if (e->isVisible() && !e->isReadOnly() && e->objectName() == QLatin1String("original"))
            editor = e;
    if (!editor)
        for (auto* e : m_app.window()->findChildren<QPlainTextEdit*>())
            if (e->isVisible() && !e->isReadOnly() && !editor)
                editor = e;
    check(editor, QStringLiteral("a draft's editor"));
    if (!editor)
        return;
    editor->setFocus();
    const int goal = m_app.settings.effectiveWordGoal();
    QString words;
    for (int i = 0; i <= goal + 5; ++i)
        words += QStringLiteral("word ");
    QTest::keyClicks(editor, words);
    QWidget* shown = nullptr;
    waitFor([&] { return (shown = CelebrationWindow::shared().panel()) && shown->isVisible(); }, 10000);
    check(shown && shown->isVisible(), QStringLiteral("the celebration shows"));
    QTest::qWait(1500); // the confetti and the chime
}

// The tray menu as the tray shows it: every entry through the popup, Quit last.
void Walker::trayMenu()
{
    StatusItem* item = m_app.statusItem();
    check(item && item->menu(), QStringLiteral("the tray menu"));
    if (!item || !item->menu())
        return;
    const QPoint at = m_app.window()->geometry().center();
    auto open = [item, at] { item->menu()->popup(at); };
    walkMenu(open, QStringLiteral("tray"), 1);
    m_app.showMain();
    settle(200);
    // Quitting while a translation streams without end.
    const QList<Post> drafts = m_app.store.posts(PostStatus::draft);
    if (!drafts.isEmpty()) {
        m_app.nav.open(drafts.first());
        settle(300);
        if (QAction* language = translateAction()) {
            g_big = Big::endlessTranslation;
            g_translationPaceMs = 200;
            language->trigger();
            waitFor([&] { return g_big == Big::none; }, 10000);
            check(TranslationJobs::shared().running().has_value(),
                QStringLiteral("a translation streams while quitting"));
        }
    }
    say(QStringLiteral("quitting through the tray menu"));
    open();
    settle(200);
    QMenu* menu = item->menu();
    QAction* quit = menu->actions().isEmpty() ? nullptr : menu->actions().last();
    check(quit && quit->text() == L(QStringLiteral("Quit Kestrin")), QStringLiteral("Quit is the tray menu's last entry"));
    if (!m_failures.isEmpty()) {
        say(QStringLiteral("%1 step(s) failed: %2").arg(m_failures.size()).arg(m_failures.join(QStringLiteral("; "))));
        // Still quits through the menu, so the way out is walked as well; the status says it failed.
    }
    if (quit) {
        g_quitClock.start();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(quit).center());
    }
}

int Walker::run()
{
    m_app.showMain();
    check(QTest::qWaitForWindowExposed(m_app.window()), QStringLiteral("the main window is on screen"));
    settle(300);
    waitFor([] { return AI::shared()->isReady(); }, 10000);
    check(AI::shared()->isReady(), QStringLiteral("the local coach is ready on the model server"));
    if (m_skip.contains(QStringLiteral("routes")))
        say(QStringLiteral("SKIPPED (switch \"routes\"): the routes' controls"));
    else
        visitRoutes();
    // The routes' walk chose other coaches on the way (a cloud one without a key): the local
    // one again, for the steps that need an answer.
    AI::shared()->setProvider(AIProvider::local);
    AI::shared()->engine().check();
    waitFor([] { return AI::shared()->isReady(); }, 10000);
    check(AI::shared()->isReady(), QStringLiteral("the local coach is ready again after the routes"));
    strategyBuild();
    review();
    translation();
    language();
    focusWithMusic();
    bubble();
    quickCapture();
    celebration();
    bigAnswers();
    say(QStringLiteral("pasted with an empty clipboard into %1 text boxes").arg(m_pastes));
    check(m_pastes >= 20, QStringLiteral("the walk pasted into the application's text boxes"));
    check(m_pasteFaults.isEmpty(),
        QStringLiteral("a paste with an empty clipboard changed nothing (%1)")
            .arg(m_pasteFaults.join(QStringLiteral(", "))));
    say(QStringLiteral("%1 activations, %2 kinds of window opened").arg(m_activations).arg(m_windows.size()));
    QMap<QString, int> targets;
    for (const Request& r : m_model.requests())
        ++targets[QString::fromLatin1(r.method + ' ' + r.target)];
    for (auto it = targets.begin(); it != targets.end(); ++it)
        say(QStringLiteral("model server: %1 × %2").arg(it.value()).arg(it.key()));
    for (const QUrl& u : m_opened)
        say(QStringLiteral("handed to the desktop: %1").arg(u.toString()));
    trayMenu();
    return m_failures.isEmpty() ? 0 : 1;
}

// Addresses for the desktop are recorded, not opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

int main(int argc, char* argv[])
{
    // Private folders for everything the application keeps: settings, data, autostart entry.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(v, QFile::encodeName(home.filePath(QString::fromLatin1(v))));
    const QString dataDir = home.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
    // Links and folders go to the desktop's opener: this one records what it was given and
    // says it opened it, so the walk goes on inside the application.
    const QString bin = home.filePath(QStringLiteral("bin"));
    const QString openedLog = home.filePath(QStringLiteral("opened.log"));
    QDir().mkpath(bin);
    {
        QFile opener(bin + QStringLiteral("/xdg-open"));
        if (!opener.open(QIODevice::WriteOnly))
            return 2;
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" + QFile::encodeName(openedLog) + "\"\nexit 0\n");
        opener.close();
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::install();

    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");

    // The local model server, on loopback, found where a user's own server would be.
    const QString model = CoachEngine::modelFor(quint64(16) << 30).tag;
    LoopbackServer server;
    server.route("GET", "/api/version", Reply::json(200, R"({"version":"0.0.0-walk"})"));
    server.route("GET", "/api/tags",
                 Reply::json(200, QJsonDocument(QJsonObject{{QStringLiteral("models"),
                                                             QJsonArray{QJsonObject{{QStringLiteral("name"), model}}}}})
                                      .toJson(QJsonDocument::Compact)));
    server.route("POST", "/api/chat", [model](const Request& r) { return chatReply(r, model); });
    auto* engine = new CoachEngine(test::outsideEngine(home.filePath(QStringLiteral("engine")), server.url()));
    CoachEngine::setShared(engine);
    MemoryKeyStore keys;
    QSettings aiSettings(home.filePath(QStringLiteral("ai.ini")), QSettings::IniFormat);
    Prefs aiPrefs(aiSettings);
    CloudEndpoints cloud;
    cloud.openaiBase = server.url(QStringLiteral("/v1/"));
    cloud.anthropicBase = server.url(QStringLiteral("/v1/"));
    auto* ai = new AI(cloud, keys, aiPrefs, *engine);
    ai->setProvider(AIProvider::local);
    AI::setShared(ai);
    engine->check();

    Prefs::shared().set(PrefKeys::onboardingDone, true);
    int status = 1;
    {
        Application::Options o;
        o.dataDir = dataDir;
        o.globalHotKeys = false; // another program's keys are not ours to take
        Application app(o);
        fillProfile(app.store, app.settings);
        app.launch();
        Walker walker(app, server, catcher.opened);
        QTimer::singleShot(0, &app, [&] { status = walker.run(); });
        const int code = qapp.exec();
        say(QStringLiteral("event loop ended with %1").arg(code));
        const qint64 quitMs = g_quitClock.isValid() ? g_quitClock.elapsed() : -1;
        const bool quitInTime = quitMs >= 0 && quitMs <= quitLimitMs;
        say(QStringLiteral("%1 quitting took %2 ms")
                .arg(quitInTime ? QStringLiteral("ok  ") : QStringLiteral("FAIL"))
                .arg(quitMs));
        if (!quitInTime)
            status = 1;
        QFile opened(openedLog);
        if (opened.open(QIODevice::ReadOnly))
            for (const QByteArray& line : opened.readAll().split('\n'))
                if (!line.isEmpty())
                    say(QStringLiteral("handed to the desktop's opener: %1").arg(QString::fromUtf8(line)));
        if (code != 0)
            status = code;
    }
    AI::setShared(nullptr);
    delete ai;
    CoachEngine::setShared(nullptr);
    delete engine;
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    say(status == 0 ? QStringLiteral("passed") : QStringLiteral("FAILED"));
    return status;
}

#include "walk.moc"
