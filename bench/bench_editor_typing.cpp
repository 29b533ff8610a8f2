// Types 3,000 characters (with styled letters) into the draft editor of the Compose list
// offscreen, through the store's round trip, the counters and the list row, and reports the
// time per keystroke.
#include "writing/EditorScreen.h"
#include "writing/PostsScreen.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "ui/AppContext.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/PostEditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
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
