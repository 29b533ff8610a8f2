#pragma once
// Opens fonts and makes glyphs ahead of need, a few at a time while the application is idle.
//
// The first screen that shows a font at a size opens it (a font match, a face, a shaper) and
// makes every glyph it draws; a colour emoji is a PNG to decode at each size. A screen shown
// for the first time after a start paid for all of that on top of its own work. After a start,
// while the user looks at the first screen, the texts the other screens show first are drawn
// once into an image nobody sees, so those fonts and glyphs are at hand when they are needed.
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace kest {

class FontWarmUp final : public QObject {
public:
    struct Text {
        QFont font;
        QString text;
    };
    // After `delayMs`, asks `texts` what to draw (gathering them costs too, so not at start)
    // and draws them in slices of a few milliseconds, one slice an event-loop turn so input is
    // never held up, then calls `done` (if any) on the last turn. Owned by `parent`: gone with
    // it, the rest is left undone. Once done it stays, holding the fonts it drew: the toolkit's
    // font cache closes every font nobody holds in the minute after it grew (a sweep every 10 s,
    // each freeing the glyphs made), which would undo the warm-up and cost that minute at rest.
    static void start(
        std::function<QList<Text>()> texts, int delayMs, QObject* parent, std::function<void()> done = {});

    // A sample of the characters most texts are made of, for a font that has no text of its own.
    static QString sample();

private:
    explicit FontWarmUp(QObject* parent) : QObject(parent) {}
    void slice();

    QList<Text> m_texts;
    QList<QFont> m_kept;
    qsizetype m_next = 0;
    std::function<void()> m_done;
};

} // namespace kest
