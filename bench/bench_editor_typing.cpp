// Typing in the draft editor of the Compose list, offscreen, through the store's round trip,
// the counters and the list row. First side by side: keystrokes at the end of an empty draft
// and of a draft of 3,000 characters, in alternating rounds, as the main thread's CPU time per
// keystroke (the machine may be shared). Then 3,000 characters typed from empty, first 300 against last 300.
#include "writing/EditorScreen.h"
#include "writing/PostsScreen.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "ui/AppContext.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "writing/PostEditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace kest;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Fonts::install();

    QTemporaryDir dir;
    QSettings qs(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    AppSettings settings(&qs);
    KestStore::Options o;
    o.dataDir = dir.path();
    KestStore store(settings, o);
    Navigator nav;
    const Post draft = store.newDraft();
    // The Compose list with the editor beside it, as the user types in the main window.
    PostsScreen screen(AppContext{&store, &settings, &nav, nullptr}, PostStatus::draft, Navigator::Section::drafts);
    screen.resize(1200, 700);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        return 1;
    auto* editor = qobject_cast<EditorScreen*>(screen.detail());
    if (!editor)
        return 1;
    PostEditor* view = editor->textView();
    view->setFocus();

    const auto cpuMs = [] {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts); // the keystroke's own work, on this thread
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    };
    // A draft of 3,000 characters: lines of words with a styled word now and then.
    QString long3000;
    for (int i = 0; long3000.size() < 3000; ++i)
        long3000 += (i % 11 == 10 ? QStringLiteral("𝗯𝗼𝗹𝗱") : QStringLiteral("words")) + (i % 10 == 9 ? u'\n' : u' ');
    long3000.truncate(3000);
    const Post empty = store.newDraft();
    const Post full = store.newDraft(long3000);
    const auto round = [&](const Post& p, const QString& initial, int keys) {
        // The long draft ends its last line, so typing starts a paragraph in both.
        store.replaceText(p.id, initial.isEmpty() ? initial : initial + u'\n');
        nav.setSelected(Navigator::Section::drafts, p.id);
        QCoreApplication::processEvents();
        // The editor of the last round goes now, as it would in the running application.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* ed = qobject_cast<EditorScreen*>(screen.detail());
        PostEditor* v = ed->textView();
        v->setFocus();
        v->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        const double before = cpuMs();
        // Lines of about 60 characters, as posts are written: a keystroke lays out its own
        // paragraph, so both drafts get paragraphs of the same length.
        for (int i = 0; i < keys; ++i) {
            if (i % 60 == 59)
                QTest::keyClick(v, Qt::Key_Return);
            else
                QTest::keyClick(v, i % 6 == 5 ? ' ' : char('a' + i % 26));
        }
        return (cpuMs() - before) / keys;
    };
    std::vector<double> shortRounds, longRounds;
    round(empty, QString(), 50); // warm up
    round(full, long3000, 50);
    for (int r = 0; r < 7; ++r) {
        shortRounds.push_back(round(empty, QString(), 200));
        longRounds.push_back(round(full, long3000, 200));
    }
    std::sort(shortRounds.begin(), shortRounds.end());
    std::sort(longRounds.begin(), longRounds.end());
    const double ms = shortRounds[shortRounds.size() / 2], ml = longRounds[longRounds.size() / 2];
    std::printf("keystroke CPU, empty draft:        median %.3f ms (rounds %.3f-%.3f)\n", ms, shortRounds.front(), shortRounds.back());
    std::printf("keystroke CPU, 3,000-character draft: median %.3f ms (rounds %.3f-%.3f), %.2fx the empty draft\n",
                ml, longRounds.front(), longRounds.back(), ml / ms);

    store.replaceText(draft.id, QString());
    nav.setSelected(Navigator::Section::drafts, draft.id);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editor = qobject_cast<EditorScreen*>(screen.detail());
    view = editor->textView();
    view->setFocus();

    // Plain words with a styled word now and then, and line breaks, as posts are written.
    const QString styled = QStringLiteral("𝗯𝗼𝗹𝗱 ");
    const int total = 3000;
    std::vector<double> perKey;
    perKey.reserve(total);
    QElapsedTimer all;
    all.start();
    int typed = 0;
    while (typed < total) {
        QElapsedTimer t;
        if (typed % 200 == 150) {
            t.start();
            view->insertPlainText(styled); // one paste-like edit of styled letters
            perKey.push_back(t.nsecsElapsed() / 1e6);
            typed += 5;
            continue;
        }
        const char c = typed % 60 == 59 ? '\n' : (typed % 6 == 5 ? ' ' : char('a' + typed % 26));
        t.start();
        if (c == '\n')
            QTest::keyClick(view, Qt::Key_Return);
        else
            QTest::keyClick(view, c);
        perKey.push_back(t.nsecsElapsed() / 1e6);
        ++typed;
    }
    const double totalMs = all.nsecsElapsed() / 1e6;
    // The last 300 keystrokes against the first 300: work that grows with the text shows here.
    double first = 0, last = 0;
    for (size_t i = 0; i < 300; ++i) {
        first += perKey[i];
        last += perKey[perKey.size() - 1 - i];
    }
    std::sort(perKey.begin(), perKey.end());
    const auto pct = [&](double p) { return perKey[size_t(p * (perKey.size() - 1))]; };
    const int length = int(store.post(draft.id)->text.size());
    std::printf("editor typing: %zu keystrokes, final text %d UTF-16 units\n", perKey.size(), length);
    std::printf("  mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms per keystroke; total %.0f ms\n",
                totalMs / perKey.size(), pct(0.5), pct(0.95), perKey.back(), totalMs);
    std::printf("  first 300 keystrokes %.3f ms each, last 300 %.3f ms each\n", first / 300, last / 300);
    return 0;
}
