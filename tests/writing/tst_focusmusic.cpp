// Focus music through the real player, with a sink that records what the speakers would get:
// fades, switches, the late stop, the volume and the stored settings, and the button and its
// popup as the user sees them.
#include "IsolatedSettings.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Navigator.h"
#include "writing/FocusMusic.h"
#include "writing/MusicButton.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <QtTest>

using namespace kest;

namespace {

// What one sink went through; kept after the sink itself is gone.
struct SinkState {
    QString path;
    bool playing = false;
    int plays = 0;
    int stops = 0;
    float volume = -1;
};

class FakeSink : public MusicSink {
public:
    FakeSink(std::shared_ptr<SinkState> state, bool opens, bool outputs = true)
        : m_state(std::move(state)), m_opens(opens), m_outputs(outputs)
    {
    }
    bool hasOutput() const override { return m_outputs; }
    ~FakeSink() override = default;
    bool open(const QString& path) override
    {
        m_state->path = path;
        return m_opens;
    }
    void play() override
    {
        m_state->playing = true;
        ++m_state->plays;
    }
    void stop() override
    {
        if (m_state->playing)
            ++m_state->stops;
        m_state->playing = false;
    }
    void setVolume(float v) override { m_state->volume = v; }
    void fail() { onFailed(); }
    void loseOutput() { onOutputLost(); }

private:
    std::shared_ptr<SinkState> m_state;
    bool m_opens;
    bool m_outputs;
};

// A folder of loops (empty files do for the fake sink) and a player over it.
struct Rig {
    QTemporaryDir dir;
    QTemporaryDir config;
    std::unique_ptr<Prefs> prefs;
    QList<std::shared_ptr<SinkState>> sinks; // every sink made, in order
    std::unique_ptr<FocusMusic> music;
    bool unopenableNext = false; // the next file opened turns out unplayable
    bool outputs = true;         // there is a sound output device

    explicit Rig(const QStringList& present = {QStringLiteral("music_lofi"), QStringLiteral("music_piano"),
                                               QStringLiteral("music_deep"), QStringLiteral("music_cafe"),
                                               QStringLiteral("music_forest")},
                 std::function<void(QSettings&)> seed = {})
    {
        for (const QString& id : present) {
            QFile f(dir.filePath(id + QStringLiteral(".wav")));
            f.open(QIODevice::WriteOnly);
        }
        auto settings = std::make_unique<QSettings>(config.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        if (seed)
            seed(*settings);
        prefs = std::make_unique<Prefs>(std::move(settings));
        makePlayer();
    }
    void makePlayer()
    {
        music = std::make_unique<FocusMusic>(*prefs, dir.path(), [this] {
            auto state = std::make_shared<SinkState>();
            sinks.append(state);
            return std::make_unique<FakeSink>(state, !unopenableNext, outputs);
        });
    }
    SinkState& last() { return *sinks.last(); }
    // Moves the running fade to `ms` after its start.
    void fadeTo(int ms)
    {
        QVariantAnimation* fade = music->fade();
        QVERIFY(fade);
        fade->setCurrentTime(ms);
    }
};

} // namespace

// How a test WAV file is made up.
struct WavShape {
    quint16 tag = 1;
    quint16 channels = 1;
    quint16 bits = 16;
    int blockAlign = -1; // -1: as the channels and bits make it
    quint32 samples = 3200;
    bool listChunk = false;
    bool formatChunk = true;
};
Q_DECLARE_METATYPE(WavShape)

class TestFocusMusic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::isolateSettings(); }

    void defaultsAndTheAvailableTracks()
    {
        Rig rig({QStringLiteral("music_piano"), QStringLiteral("music_forest"), QStringLiteral("music_deep")});
        QCOMPARE(rig.music->volume(), 0.6f);
        QStringList ids;
        for (const auto& t : rig.music->tracks())
            ids << t.id;
        // The application's order, whatever order the files have.
        QCOMPARE(ids, (QStringList{QStringLiteral("music_piano"), QStringLiteral("music_deep"), QStringLiteral("music_forest")}));
        QCOMPARE(rig.music->lastTrack(), QStringLiteral("music_piano"));
        QVERIFY(!rig.music->isPlaying());
        QVERIFY(!rig.music->playingTitle());
        QVERIFY(!rig.music->sink());
        QVERIFY(rig.sinks.isEmpty()); // nothing is made before the first play

        Rig none(QStringList{});
        QVERIFY(none.music->tracks().isEmpty());
        QCOMPARE(none.music->lastTrack(), QStringLiteral("music_lofi"));
        none.music->play(QStringLiteral("music_lofi"));
        QVERIFY(!none.music->isPlaying());
        QVERIFY(none.sinks.isEmpty());

        Rig stored({QStringLiteral("music_piano")},
                   [](QSettings& s) { s.setValue(QStringLiteral("musicTrack"), QStringLiteral("music_cafe")); });
        QCOMPARE(stored.music->lastTrack(), QStringLiteral("music_cafe"));
    }

    void storedVolumeIsClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<float>("volume");
        QTest::newRow("inside") << QVariant(0.25) << 0.25f;
        QTest::newRow("too loud") << QVariant(1.7) << 1.0f;
        QTest::newRow("negative") << QVariant(-0.3) << 0.0f;
        QTest::newRow("text") << QVariant(QStringLiteral("loud")) << 0.6f;
        QTest::newRow("number as text") << QVariant(QStringLiteral("0.4")) << 0.4f;
    }
    void storedVolumeIsClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(float, volume);
        Rig rig({QStringLiteral("music_lofi")}, [&](QSettings& s) { s.setValue(QStringLiteral("musicVolume"), stored); });
        QCOMPARE(rig.music->volume(), volume);
        rig.music->play(QStringLiteral("music_lofi"));
        rig.fadeTo(FocusMusic::fadeInMs);
        QCOMPARE(rig.last().volume, volume);
    }

    void playFadesInAndRemembersTheTrack()
    {
        Rig rig;
        QSignalSpy changed(rig.music.get(), &FocusMusic::playingChanged);
        rig.music->play(QStringLiteral("music_cafe"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.music->playing(), std::optional<QString>(QStringLiteral("music_cafe")));
        QCOMPARE(rig.music->playingTitle(), std::optional<QString>(L(QStringLiteral("Café Jazz"))));
        QCOMPARE(rig.prefs->get(PrefKeys::musicTrack), QStringLiteral("music_cafe"));
        QCOMPARE(rig.sinks.size(), 1);
        QVERIFY(rig.last().path.endsWith(QStringLiteral("/music_cafe.wav")));
        QVERIFY(rig.last().playing);
        QCOMPARE(rig.last().volume, 0.0f);
        QVERIFY(rig.music->fade());
        QCOMPARE(rig.music->fade()->duration(), 1200);
        rig.fadeTo(600);
        QCOMPARE(rig.last().volume, 0.3f);
        rig.fadeTo(1200);
        QCOMPARE(rig.last().volume, 0.6f);
        QVERIFY(!rig.music->fade()); // at rest: nothing runs while the music just plays
        QVERIFY(rig.last().playing);
    }

    void switchingStopsTheOldTrackAtOnce()
    {
        Rig rig;
        rig.music->play(QStringLiteral("music_lofi"));
        rig.fadeTo(1200);
        SinkState& first = rig.last();
        rig.music->play(QStringLiteral("music_piano"));
        QVERIFY(!first.playing);
        QCOMPARE(first.stops, 1);
        QCOMPARE(first.volume, 0.6f); // stopped, not faded
        QCOMPARE(rig.last().volume, 0.0f);
        QCOMPARE(rig.music->fade()->duration(), 1200);
        rig.fadeTo(1200);
        QCOMPARE(rig.last().volume, 0.6f);
        QCOMPARE(rig.music->playing(), std::optional<QString>(QStringLiteral("music_piano")));
    }

    void stopFadesOutThenStops()
    {
        Rig rig;
        rig.music->play(QStringLiteral("music_deep"));
        rig.fadeTo(1200);
        QSignalSpy changed(rig.music.get(), &FocusMusic::playingChanged);
        rig.music->stop();
        // Not playing as far as anyone can tell, at once; the sound fades for a moment.
        QVERIFY(!rig.music->isPlaying());
        QCOMPARE(changed.count(), 1);
        QVERIFY(rig.music->sink());
        rig.fadeTo(300);
        QCOMPARE(rig.last().volume, 0.3f);
        rig.fadeTo(600);
        QCOMPARE(rig.last().volume, 0.0f);
        QVERIFY(rig.last().playing);
        rig.fadeTo(650);
        QVERIFY(!rig.last().playing);
        QCOMPARE(rig.last().stops, 1);
        QVERIFY(!rig.music->sink());
        // Stopping again, or with nothing playing, does nothing.
        rig.music->stop();
        QCOMPARE(changed.count(), 1);
    }

    void stopDuringTheFadeInStartsFromWhereItIs()
    {
        Rig rig;
        rig.music->play(QStringLiteral("music_deep"));
        rig.fadeTo(400); // a third of the way up
        rig.music->stop();
        rig.fadeTo(0);
        QCOMPARE(rig.last().volume, 0.2f);
        rig.fadeTo(650);
        QVERIFY(!rig.last().playing);
    }

    void playingAgainBeforeTheLateStopKeepsTheNewTrack()
    {
        Rig rig;
        rig.music->play(QStringLiteral("music_lofi"));
        rig.fadeTo(1200);
        rig.music->stop();
        rig.fadeTo(200);
        SinkState& old = rig.last();
        rig.music->play(QStringLiteral("music_forest"));
        QVERIFY(!old.playing); // the old one stops at once
        QCOMPARE(rig.music->fade()->objectName(), QStringLiteral("musicFadeIn"));
        rig.fadeTo(1200);
        // Well past the old late stop: the new track goes on.
        QTest::qWait(50);
        QVERIFY(rig.last().playing);
        QCOMPARE(rig.last().stops, 0);
        QCOMPARE(rig.music->playing(), std::optional<QString>(QStringLiteral("music_forest")));
        QCOMPARE(rig.last().volume, 0.6f);
    }

    void volumeAppliesAtOnceAndIsStored()
    {
        Rig rig;
        rig.music->play(QStringLiteral("music_lofi"));
        rig.fadeTo(300);
        QSignalSpy changed(rig.music.get(), &FocusMusic::volumeChanged);
        rig.music->setVolume(0.9);
        QCOMPARE(rig.last().volume, 0.9f);
        QVERIFY(!rig.music->fade()); // the fade-in gives way to the user's choice
        QCOMPARE(changed.count(), 1);
        rig.music->setVolume(3.0);
        QCOMPARE(rig.music->volume(), 1.0f);
        QCOMPARE(rig.last().volume, 1.0f);
        rig.music->setVolume(0.35);
        QCOMPARE(rig.prefs->get(PrefKeys::musicVolume), double(0.35f));
        // After a restart the value is there again.
        rig.makePlayer();
        QCOMPARE(rig.music->volume(), 0.35f);
    }

    void aTrackThatCannotPlayChangesNothing()
    {
        Rig rig({QStringLiteral("music_lofi"), QStringLiteral("music_piano")});
        rig.music->play(QStringLiteral("music_lofi"));
        rig.fadeTo(1200);
        const int made = rig.sinks.size();
        // A missing file: no row, no player.
        rig.music->play(QStringLiteral("music_cafe"));
        QCOMPARE(rig.sinks.size(), made);
        // A file that does not open.
        rig.unopenableNext = true;
        rig.music->play(QStringLiteral("music_piano"));
        QCOMPARE(rig.music->playing(), std::optional<QString>(QStringLiteral("music_lofi")));
        QVERIFY(rig.sinks.first()->playing);
        QCOMPARE(rig.sinks.first()->volume, 0.6f);
        QCOMPARE(rig.prefs->get(PrefKeys::musicTrack), QStringLiteral("music_lofi"));
        rig.unopenableNext = false;

        // A file the backend gives up on later: the player falls silent once its signal is over.
        QSignalSpy changed(rig.music.get(), &FocusMusic::playingChanged);
        static_cast<FakeSink*>(rig.music->sink())->fail();
        QVERIFY(rig.music->isPlaying());
        QTRY_VERIFY(!rig.music->isPlaying());
        QVERIFY(!rig.music->sink());
        QCOMPARE(changed.count(), 1);
    }

    // With no sound output nothing plays or runs, and the button and popup say so instead of
    // showing a track that no one hears.
    void noSoundOutputPlaysNothing()
    {
        Rig rig({QStringLiteral("music_lofi"), QStringLiteral("music_piano")});
        QWidget window;
        window.resize(420, 80);
        auto* button = new MusicButton(*rig.music, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(button, Qt::LeftButton);
        MusicPopup* popup = button->popup();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(!popup->noOutputNote()->isVisible());

        rig.music->play(QStringLiteral("music_lofi"));
        rig.fadeTo(1200);
        // The output is gone by the next pick: what played stops, and nothing new starts.
        rig.outputs = false;
        QSignalSpy output(rig.music.get(), &FocusMusic::soundOutputChanged);
        QTest::mouseClick(popup->row(QStringLiteral("music_piano")), Qt::LeftButton);
        QVERIFY(!rig.music->isPlaying());
        QVERIFY(rig.music->noSoundOutput());
        QCOMPARE(output.count(), 1);
        QVERIFY(!rig.music->sink());
        QVERIFY(!rig.music->fade());
        QVERIFY(!rig.sinks.first()->playing);
        QCOMPARE(rig.last().plays, 0);
        QCOMPARE(button->label(), L(QStringLiteral("Focus music")));
        QVERIFY(!button->isPulsing());
        QVERIFY(popup->noOutputNote()->isVisible());
        QVERIFY(!popup->stopButton()->isVisible());

        // Back: a pick plays and the note goes.
        rig.outputs = true;
        QTest::mouseClick(popup->row(QStringLiteral("music_piano")), Qt::LeftButton);
        QVERIFY(rig.music->isPlaying());
        QVERIFY(!rig.music->noSoundOutput());
        QVERIFY(!popup->noOutputNote()->isVisible());
        QVERIFY(button->isPulsing());

        // The output fails while it plays: silent, stopped, and said so once its signal is over.
        static_cast<FakeSink*>(rig.music->sink())->loseOutput();
        QTRY_VERIFY(!rig.music->isPlaying());
        QVERIFY(!rig.music->sink());
        QVERIFY(!rig.last().playing);
        QVERIFY(rig.music->noSoundOutput());
        QVERIFY(popup->noOutputNote()->isVisible());
        QVERIFY(!button->isPulsing());
        QCOMPARE(button->label(), L(QStringLiteral("Focus music")));
    }

    void leavingFocusModeRemembersAndStopsOnce()
    {
        Rig rig;
        Navigator nav;
        connect(&nav, &Navigator::focusEnding, rig.music.get(), &FocusMusic::focusEnding);
        rig.music->play(QStringLiteral("music_piano"));
        rig.fadeTo(1200);
        nav.enterFocus(QUuid::createUuid());
        nav.exitFocus();
        QVERIFY(rig.prefs->get(PrefKeys::focusMusicOn));
        QVERIFY(!rig.music->isPlaying());
        rig.fadeTo(650);
        QCOMPARE(rig.last().stops, 1);
        nav.exitFocus(); // nothing plays now
        QVERIFY(!rig.prefs->get(PrefKeys::focusMusicOn));
        QCOMPARE(rig.last().stops, 1);
    }

    void theButtonAndItsPopup()
    {
        Rig rig({QStringLiteral("music_lofi"), QStringLiteral("music_piano"), QStringLiteral("music_forest")});
        QWidget window;
        window.resize(420, 80);
        auto* button = new MusicButton(*rig.music, &window);
        button->move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->label(), L(QStringLiteral("Focus music")));
        QCOMPARE(button->toolTip(), L(QStringLiteral("Play calm music while you write")));
        QVERIFY(!button->isPulsing());

        QTest::mouseClick(button, Qt::LeftButton);
        MusicPopup* popup = button->popup();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->width(), 260);
        QVERIFY(popup->row(QStringLiteral("music_lofi")));
        QVERIFY(!popup->row(QStringLiteral("music_cafe"))); // its file is missing
        QVERIFY(!popup->stopButton()->isVisible());
        QCOMPARE(popup->volumeSlider()->value(), 60);

        QTest::mouseClick(popup->row(QStringLiteral("music_piano")), Qt::LeftButton);
        QCOMPARE(rig.music->playing(), std::optional<QString>(QStringLiteral("music_piano")));
        QCOMPARE(button->label(), L(QStringLiteral("Piano Rain")));
        QVERIFY(popup->stopButton()->isVisible());
        QVERIFY(button->isPulsing());

        // Another row switches; the playing row stops.
        QTest::mouseClick(popup->row(QStringLiteral("music_forest")), Qt::LeftButton);
        QCOMPARE(rig.music->playing(), std::optional<QString>(QStringLiteral("music_forest")));
        QTest::mouseClick(popup->row(QStringLiteral("music_forest")), Qt::LeftButton);
        QVERIFY(!rig.music->isPlaying());
        QVERIFY(!popup->stopButton()->isVisible());
        QVERIFY(!button->isPulsing());

        popup->volumeSlider()->setValue(25);
        QCOMPARE(rig.music->volume(), 0.25f);
        rig.music->play(QStringLiteral("music_lofi"));
        QTest::mouseClick(popup->stopButton(), Qt::LeftButton);
        QVERIFY(!rig.music->isPlaying());

        // Hidden with its window, the icon stops breathing.
        rig.music->play(QStringLiteral("music_lofi"));
        QVERIFY(button->isPulsing());
        popup->close();
        window.hide();
        QVERIFY(!button->isPulsing());
        window.show();
        QVERIFY(button->isPulsing());
    }

    // The icon breathes from full strength down to 0.4 and back every 2.4 s, in four steps.
    void pulseOpacity_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("start") << qint64(0) << 1.0;
        QTest::newRow("on the way down") << qint64(500) << 0.8;
        QTest::newRow("further down") << qint64(700) << 0.6;
        QTest::newRow("bottom") << qint64(1200) << 0.4;
        QTest::newRow("next breath") << qint64(2400) << 1.0;
    }
    void pulseOpacity()
    {
        QFETCH(qint64, ms);
        QFETCH(qreal, opacity);
        QCOMPARE(MusicButton::pulseOpacityAt(ms), opacity);
    }

    // While music plays the pulse repaints the icon alone, a few times a breath; minimised or
    // hidden it rests and the icon is whole again.
    void thePulseRepaintsOnlyTheIcon()
    {
        Rig rig;
        QWidget window;
        window.resize(420, 80);
        auto* button = new MusicButton(*rig.music, &window);
        button->move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        rig.music->play(QStringLiteral("music_lofi"));
        QVERIFY(button->isPulsing());
        QTRY_VERIFY(button->pulseFrames() >= 1);

        struct Paints : QObject {
            QList<QRect> rects;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    rects << static_cast<QPaintEvent*>(e)->rect();
                return false;
            }
        } paints;
        button->installEventFilter(&paints);
        const int frames = button->pulseFrames();
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY(button->pulseFrames() >= frames + 4);
        // Four steps down and up: six repaints a breath of 2.4 s, never one a tick.
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!paints.rects.isEmpty());
        for (const QRect& r : std::as_const(paints.rects))
            QVERIFY2(r.width() <= 16 && r.height() <= 16, qPrintable(QStringLiteral("%1x%2").arg(r.width()).arg(r.height())));

        window.showMinimized();
        QTRY_VERIFY(!button->isPulsing());
        window.showNormal();
        QTRY_VERIFY(button->isPulsing());
        rig.music->stop();
        QVERIFY(!button->isPulsing());
    }

    void compactShowsOnlyTheIcons()
    {
        Rig rig;
        MusicButton button(*rig.music);
        const int full = button.sizeHint().width();
        button.setCompact(true);
        const int compact = button.sizeHint().width();
        QVERIFY(compact < full);
        rig.music->play(QStringLiteral("music_forest"));
        QCOMPARE(button.sizeHint().width(), compact); // no title, whatever plays
        button.setCompact(false);
        QCOMPARE(button.label(), L(QStringLiteral("Forest Morning")));
        QVERIFY(button.sizeHint().width() > compact);
    }

    void theMediaBackendOpensOnlyAudio()
    {
        QTemporaryDir dir;
        auto sink = FocusMusic::mediaSink();
        QVERIFY(!sink->open(dir.filePath(QStringLiteral("missing.wav"))));
        QFile text(dir.filePath(QStringLiteral("notes.wav")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("these are not samples at all");
        text.close();
        QVERIFY(!sink->open(text.fileName()));

        // A tenth of a second of silence in a real WAV container.
        const QString quiet = dir.filePath(QStringLiteral("quiet.wav"));
        writeWav(quiet, {});
        QVERIFY(sink->open(quiet));
        sink->setVolume(0);
        sink->play();
        sink->stop();
    }

    // The loops go to the sound output as they are stored: uncompressed samples. Whatever else
    // a WAV container may hold is refused when the track is opened, not found out while it plays.
    void theMediaBackendReadsTheSamplesOfTheContainer_data()
    {
        QTest::addColumn<WavShape>("shape");
        QTest::addColumn<bool>("opens");
        QTest::newRow("16-bit mono") << WavShape{} << true;
        QTest::newRow("a list chunk before the samples") << WavShape{.listChunk = true} << true;
        QTest::newRow("8-bit stereo") << WavShape{.channels = 2, .bits = 8} << true;
        QTest::newRow("32-bit float") << WavShape{.tag = 3, .bits = 32} << true;
        QTest::newRow("extensible, samples inside") << WavShape{.tag = 0xFFFE} << true;
        QTest::newRow("compressed (MPEG)") << WavShape{.tag = 0x55} << false;
        QTest::newRow("frames of the wrong size") << WavShape{.blockAlign = 3} << false;
        QTest::newRow("no samples") << WavShape{.samples = 0} << false;
        QTest::newRow("no format before the samples") << WavShape{.formatChunk = false} << false;
    }

    void theMediaBackendReadsTheSamplesOfTheContainer()
    {
        QFETCH(WavShape, shape);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("loop.wav"));
        writeWav(path, shape);
        QCOMPARE(FocusMusic::mediaSink()->open(path), opens);
    }

private:
    static void writeWav(const QString& path, const WavShape& shape)
    {
        QFile wav(path);
        QVERIFY(wav.open(QIODevice::WriteOnly));
        QDataStream out(&wav);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint16 frame
            = shape.blockAlign >= 0 ? quint16(shape.blockAlign) : quint16(shape.channels * shape.bits / 8);
        const quint32 bytes = shape.samples * shape.channels * shape.bits / 8;
        const bool extensible = shape.tag == 0xFFFE;
        wav.write("RIFF");
        out << quint32(0); // the size is read by no one
        wav.write("WAVE");
        if (shape.listChunk) {
            wav.write("LIST");
            out << quint32(5);
            wav.write("INFOx");
            wav.write("\0", 1); // padded to an even size
        }
        if (shape.formatChunk) {
            wav.write("fmt ");
            out << quint32(extensible ? 40 : 16) << shape.tag << shape.channels << quint32(32000)
                << quint32(32000 * frame) << frame << shape.bits;
            if (extensible) {
                out << quint16(22) << shape.bits << quint32(0) << quint16(1); // the sub-format: PCM
                wav.write(QByteArray(14, '\0'));
            }
        }
        wav.write("data");
        out << bytes;
        wav.write(QByteArray(int(bytes), '\0'));
    }
};

QTEST_MAIN(TestFocusMusic)
#include "tst_focusmusic.moc"
