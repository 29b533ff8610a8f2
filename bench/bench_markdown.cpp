// The coach's answer rendered offscreen as the coach panel shows it: a Markdown block beside
// the mascot in a scrolling column. Three figures, in the main thread's CPU time:
// - one paragraph of bold words rendered at once (the saved review opened again),
// - the same answer on a fresh panel, as each visit to the post builds it,
// - a long answer of headings, bullets and bold words streamed in small pieces, each piece
//   rendered and laid out as the panel's streaming tick does.
// Usage: bench_markdown [bold words, default 2000] [streamed answer lines, default 400]
#include "ui/Fonts.h"
#include "ui/MarkdownBlock.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace kest;

namespace {

double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A scrolling column holding the block beside a 30 px mascot's place, as the coach panel does.
struct Panel {
    QScrollArea scroll;
    MarkdownBlock* block = nullptr;
    explicit Panel(const QString& text)
    {
        auto* content = new QWidget;
        auto* v = new QVBoxLayout(content);
        v->setContentsMargins(18, 18, 18, 18);
        auto* row = new QWidget(content);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        auto* mascot = new QWidget(row);
        mascot->setFixedSize(30, 30);
        h->addWidget(mascot, 0, Qt::AlignTop);
        block = new MarkdownBlock(text, row);
        h->addWidget(block, 1);
        v->addWidget(row);
        v->addStretch(1);
        scroll.setWidgetResizable(true);
        scroll.setWidget(content);
        scroll.resize(420, 700);
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    QApplication app(argc, argv);
    Fonts::install();
    const int words = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 400;

    QString bold;
    for (int i = 0; i < words; ++i)
        bold += QStringLiteral("**word%1** ").arg(i % 100);

    {
        Panel p({});
        p.scroll.show();
        if (!QTest::qWaitForWindowExposed(&p.scroll))
            return 1;
        settle();
        const double t0 = cpuMs();
        p.block->setMarkdown(bold);
        settle();
        std::printf("one paragraph of %d bold words (%lld characters), rendered at once: %.1f ms\n", words,
                    qlonglong(bold.size()), cpuMs() - t0);
    }
    {
        const double t0 = cpuMs();
        auto p = std::make_unique<Panel>(bold);
        p->scroll.show();
        if (!QTest::qWaitForWindowExposed(&p->scroll))
            return 1;
        settle();
        std::printf("the same answer on a fresh panel (a visit): %.1f ms\n", cpuMs() - t0);
    }

    QString answer;
    for (int i = 0; i < lines; ++i) {
        if (i % 10 == 0)
            answer += QStringLiteral("### Part %1\n").arg(i / 10 + 1);
        else if (i % 10 == 9)
            answer += u'\n';
        else
            answer += QStringLiteral("- Your **hook** is *specific* and `short`; keep [it](https://example.com/%1) up.\n")
                          .arg(i);
    }
    {
        Panel p({});
        p.scroll.show();
        if (!QTest::qWaitForWindowExposed(&p.scroll))
            return 1;
        settle();
        const int piece = 16;
        int renders = 0;
        double last = 0;
        const double t0 = cpuMs();
        for (qsizetype at = piece; at < answer.size() + piece; at += piece) {
            const double r0 = cpuMs();
            p.block->setMarkdown(answer.left(at));
            settle();
            last = cpuMs() - r0;
            ++renders;
        }
        std::printf("an answer of %d lines (%lld characters) streamed in %d pieces: %.1f ms in all, the last piece %.2f ms\n",
                    lines, qlonglong(answer.size()), renders, cpuMs() - t0, last);
    }
    return 0;
}
