// The music pill's breathing icon on a real X server: once the toolkit has painted the pill,
// each step of the breath is copied onto the window from a picture the server keeps, and what
// is on screen is what the pill would paint: after a step, after an expose, after the pointer.
#include "store/Prefs.h"
#include "ui/AnimationTimeline.h"
#include "ui/Fonts.h"
#include "writing/FocusMusic.h"
#include "writing/MusicButton.h"

#include "IsolatedSettings.h"
#include "SilentMusicSink.h"

#include <QFile>
#include <QHBoxLayout>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;

namespace {

// What the X server shows of a widget: read back from its window, not from the toolkit's buffer.
QImage onScreen(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window paints there: the bar under the pill and the pill.
QImage painted(QWidget* w)
{
    return w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestMusicPulse : public QObject {
    Q_OBJECT
public:
    static void initMain() { kest::test::isolateSettings(); }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    void stepsAreCopiesOfWhatThePillPaints()
    {
        QTemporaryDir loops;
        for (const auto& t : FocusMusic::builtInTracks()) {
            QFile f(loops.filePath(t.id + QStringLiteral(".wav")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        FocusMusic music(Prefs::shared(), loops.path(), [] { return std::make_unique<test::SilentMusicSink>(); });
        QWidget bar;
        bar.setAutoFillBackground(true);
        QPalette p = bar.palette();
        p.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
        bar.setPalette(p);
        auto* row = new QHBoxLayout(&bar);
        auto* pill = new MusicButton(music, &bar);
        row->addWidget(pill);
        bar.move(40, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        music.play(music.lastTrack());
        QTRY_VERIFY(pill->isPulsing());
        QTRY_VERIFY_WITH_TIMEOUT(pill->pulseFramesCopied() >= 3, 10000);
        // Right after a copied step the screen shows the step the pill would paint now.
        const auto copiedStepIsPainted = [pill] {
            const int copied = pill->pulseFramesCopied();
            if (!QTest::qWaitFor([&] { return pill->pulseFramesCopied() > copied; }, 10000))
                return false;
            const int step = pill->pulseFrames();
            const QImage shown = onScreen(pill);
            const QImage expected = painted(pill);
            if (pill->pulseFrames() != step) // the next step came meanwhile: not comparable
                return true;
            return shown == expected;
        };
        for (int i = 0; i < 3; ++i)
            QVERIFY(copiedStepIsPainted());

        // Held still, then uncovered: the toolkit's buffer holds an older step.
        AnimationTimeline::shared().remove(pill);
        QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        cover.setGeometry(QRect(pill->mapToGlobal(QPoint(0, 0)), pill->size()));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        QTRY_COMPARE(onScreen(pill), painted(pill));

        // The pointer over the pill changes its capsule: the kept steps are forgotten, and the
        // next steps show the hovered pill.
        music.stop();
        music.play(music.lastTrack());
        QTRY_VERIFY(pill->isPulsing());
        QTest::mouseMove(pill, QPoint(5, 5));
        QTRY_VERIFY(pill->underMouse());
        for (int i = 0; i < 3; ++i)
            QVERIFY(copiedStepIsPainted());
        music.stop();
    }
};

QTEST_MAIN(TestMusicPulse)
#include "x11_MusicPulse.moc"
