#include "ui/FontWarmUp.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace kest {

namespace {
// Long enough to get something done, short enough that a click between two slices is not kept waiting.
constexpr qint64 kSliceNs = 4'000'000;
} // namespace

void FontWarmUp::start(std::function<QList<Text>()> texts, int delayMs, QObject* parent, std::function<void()> done)
{
    auto* w = new FontWarmUp(parent);
    w->m_done = std::move(done);
    QTimer::singleShot(delayMs, w, [w, texts = std::move(texts)] {
        w->m_texts = texts();
        w->slice();
    });
}

QString FontWarmUp::sample()
{
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,:;!?'\u2019\"-\u2013\u2014()%+/#@&\u2026");
}

void FontWarmUp::slice()
{
    QElapsedTimer t;
    t.start();
    {
        // Drawn by the raster engine, as the windows are: the glyphs go to the caches their
        // painting reads.
        QImage canvas(2048, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&canvas);
        while (m_next < m_texts.size() && t.nsecsElapsed() < kSliceNs) {
            const Text& text = m_texts.at(m_next++);
            p.setFont(text.font);
            p.drawText(QPointF(0, 48), text.text);
            // The font as the painter resolved it: the one whose engine the drawing used.
            m_kept << p.font();
        }
    }
    if (m_next < m_texts.size()) {
        QTimer::singleShot(0, this, [this] { slice(); });
    } else {
        m_texts = {};
        if (m_done)
            m_done();
        m_done = {};
    }
}

} // namespace kest
