#include "writing/FocusMusic.h"

#include "store/Loc.h"
#include "store/Prefs.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVariantAnimation>

namespace kest {
namespace {

Q_LOGGING_CATEGORY(lcMusic, "kestrin.music")

class MediaSink final : public MusicSink {
public:
    MediaSink()
    {
        m_player.setAudioOutput(&m_output);
        m_player.setLoops(QMediaPlayer::Infinite);
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError && onFailed)
                onFailed();
        });
        // The device the sound goes to can go away while it plays (unplugged, the sound
        // server ended): the player would go on decoding for no one.
        QObject::connect(&m_devices, &QMediaDevices::audioOutputsChanged, &m_player, [this] {
            if (m_started && QMediaDevices::defaultAudioOutput().isNull() && onOutputLost)
                onOutputLost();
        });
    }
    bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    bool open(const QString& path) override
    {
        // The backend loads asynchronously; a file that is not even a WAV is refused here, so a
        // broken file leaves whatever plays alone. Anything the backend rejects later reports
        // through onFailed.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray head = f.read(12);
        if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
            return false;
        m_player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        return m_player.error() == QMediaPlayer::NoError;
    }
    void play() override
    {
        m_started = true;
        m_player.play();
    }
    void stop() override
    {
        m_started = false;
        m_player.stop();
    }
    void setVolume(float volume) override { m_output.setVolume(volume); }

private:
    QMediaDevices m_devices;
    QAudioOutput m_output;
    QMediaPlayer m_player;
    bool m_started = false;
};

float clampVolume(double v) { return float(qBound(0.0, v, 1.0)); }

} // namespace

// One track that sounds: its sink and the fade that is changing its volume, if any.
struct FocusMusic::Voice {
    std::unique_ptr<MusicSink> sink;
    QVariantAnimation* fade = nullptr;
    bool fadingOut = false;
    float level = 0; // the volume last handed to the sink
    quint64 serial = 0;

    void apply(float v)
    {
        level = v;
        sink->setVolume(v);
    }

    ~Voice()
    {
        if (fade) {
            fade->stop();
            fade->deleteLater(); // it may be the animation whose signal is running now
        }
        if (sink)
            sink->stop();
    }
    void stopFade()
    {
        if (fade) {
            fade->stop();
            fade->deleteLater();
            fade = nullptr;
        }
    }
};

const QList<FocusMusic::Track>& FocusMusic::builtInTracks()
{
    static const QList<Track> all{
        {QStringLiteral("music_lofi"), QStringLiteral("Lo-fi Study"), QStringLiteral("headphones")},
        {QStringLiteral("music_piano"), QStringLiteral("Piano Rain"), QStringLiteral("pianokeys")},
        {QStringLiteral("music_deep"), QStringLiteral("Deep Focus"), QStringLiteral("brain.head.profile")},
        {QStringLiteral("music_cafe"), QStringLiteral("Café Jazz"), QStringLiteral("cup.and.saucer.fill")},
        {QStringLiteral("music_forest"), QStringLiteral("Forest Morning"), QStringLiteral("leaf.fill")},
    };
    return all;
}

QString FocusMusic::installedFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kestrin/music"));
}

std::unique_ptr<MusicSink> FocusMusic::mediaSink() { return std::make_unique<MediaSink>(); }

FocusMusic& FocusMusic::shared()
{
    static FocusMusic* music = [] {
        auto* m = new FocusMusic(Prefs::shared(), installedFolder(), &FocusMusic::mediaSink);
        // Kept for the whole run, but its player goes while the application still runs: one
        // left sounding would meet Qt Multimedia's own teardown after main().
        if (QCoreApplication::instance())
            connect(qApp, &QCoreApplication::aboutToQuit, m, [m] { m->drop(); });
        return m;
    }();
    return *music;
}

FocusMusic::FocusMusic(Prefs& prefs, const QString& folder, SinkFactory sinks, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_folder(folder), m_sinks(std::move(sinks)),
      m_volume(clampVolume(prefs.get(PrefKeys::musicVolume)))
{
}

FocusMusic::~FocusMusic() = default;

const QList<FocusMusic::Track>& FocusMusic::tracks() const
{
    if (!m_tracks) {
        QList<Track> present;
        for (const Track& t : builtInTracks())
            if (QFileInfo(pathOf(t.id)).isFile())
                present.append(t);
        m_tracks = present;
    }
    return *m_tracks;
}

QString FocusMusic::pathOf(const QString& id) const { return m_folder + QLatin1Char('/') + id + QStringLiteral(".wav"); }

std::optional<QString> FocusMusic::playingTitle() const
{
    if (!m_playing)
        return std::nullopt;
    for (const Track& t : tracks())
        if (t.id == *m_playing)
            return L(t.title);
    return std::nullopt;
}

QString FocusMusic::lastTrack() const
{
    const QString stored = m_prefs.get(PrefKeys::musicTrack);
    if (!stored.isEmpty())
        return stored;
    if (!tracks().isEmpty())
        return tracks().first().id;
    return QStringLiteral("music_lofi");
}

void FocusMusic::setVolume(double volume)
{
    const float v = clampVolume(volume);
    const bool changed = v != m_volume;
    m_volume = v;
    // A track that is fading out keeps fading: the user asked for silence.
    if (m_voice && !m_voice->fadingOut) {
        m_voice->stopFade();
        m_voice->apply(v);
    }
    m_prefs.set(PrefKeys::musicVolume, double(v));
    if (changed)
        Q_EMIT volumeChanged(v);
}

void FocusMusic::play(const QString& id)
{
    bool known = false;
    for (const Track& t : tracks())
        known = known || t.id == id;
    if (!known || !m_sinks)
        return;
    auto sink = m_sinks();
    if (!sink)
        return;
    if (!sink->hasOutput()) {
        // Playing would show a track that no one hears, and the player would work for nothing.
        qCWarning(lcMusic, "No sound output: focus music does not play");
        silence(true);
        return;
    }
    if (!sink->open(pathOf(id)))
        return;

    drop(); // the previous track stops at once, also one that was fading out
    auto voice = std::make_unique<Voice>();
    voice->sink = std::move(sink);
    Voice* raw = voice.get();
    raw->serial = ++m_serial;
    // The sink reports from inside its own signal; it is dropped once that has returned.
    raw->sink->onFailed = [this, serial = raw->serial] {
        QMetaObject::invokeMethod(this, [this, serial] { onVoiceFailed(serial, false); }, Qt::QueuedConnection);
    };
    raw->sink->onOutputLost = [this, serial = raw->serial] {
        QMetaObject::invokeMethod(this, [this, serial] { onVoiceFailed(serial, true); }, Qt::QueuedConnection);
    };
    raw->apply(0);
    raw->sink->play();
    raw->fade = new QVariantAnimation(this);
    raw->fade->setObjectName(QStringLiteral("musicFadeIn"));
    raw->fade->setDuration(fadeInMs);
    raw->fade->setStartValue(0.0);
    raw->fade->setEndValue(double(m_volume));
    connect(raw->fade, &QVariantAnimation::valueChanged, this,
            [raw](const QVariant& v) { raw->apply(float(v.toDouble())); });
    raw->fade->start();
    m_voice = std::move(voice);

    m_playing = id;
    m_prefs.set(PrefKeys::musicTrack, id);
    Q_EMIT playingChanged();
    if (m_noOutput) {
        m_noOutput = false;
        Q_EMIT soundOutputChanged();
    }
}

void FocusMusic::stop()
{
    if (!m_voice || m_voice->fadingOut)
        return;
    Voice* raw = m_voice.get();
    raw->stopFade();
    raw->fadingOut = true;
    // The volume reaches 0 after the fade; the player itself stops a little later, when the
    // animation ends. Dropping the voice first (another track started) drops its animation,
    // so the late stop can never reach the new track.
    auto* fade = new QVariantAnimation(this);
    fade->setObjectName(QStringLiteral("musicFadeOut"));
    fade->setDuration(stopAfterMs);
    // Start from the volume the sink has now: a fade-in may still have been running.
    fade->setStartValue(double(raw->level));
    fade->setKeyValueAt(double(fadeOutMs) / stopAfterMs, 0.0);
    fade->setEndValue(0.0);
    connect(fade, &QVariantAnimation::valueChanged, this,
            [raw](const QVariant& v) { raw->apply(float(v.toDouble())); });
    connect(fade, &QVariantAnimation::finished, this, [this, raw] {
        if (m_voice.get() == raw)
            m_voice.reset();
    });
    raw->fade = fade;
    fade->start();

    m_playing.reset();
    Q_EMIT playingChanged();
}

void FocusMusic::focusEnding()
{
    m_prefs.set(PrefKeys::focusMusicOn, isPlaying());
    stop();
}

MusicSink* FocusMusic::sink() const { return m_voice ? m_voice->sink.get() : nullptr; }

QVariantAnimation* FocusMusic::fade() const
{
    if (!m_voice || !m_voice->fade || m_voice->fade->state() != QAbstractAnimation::Running)
        return nullptr;
    return m_voice->fade;
}

void FocusMusic::drop() { m_voice.reset(); }

void FocusMusic::onVoiceFailed(quint64 serial, bool outputLost)
{
    if (!m_voice || m_voice->serial != serial)
        return;
    if (outputLost)
        qCWarning(lcMusic, "The sound output failed: focus music stops");
    silence(outputLost);
}

void FocusMusic::silence(bool noOutput)
{
    m_voice.reset();
    if (m_playing) {
        m_playing.reset();
        Q_EMIT playingChanged();
    }
    if (noOutput && !m_noOutput) {
        m_noOutput = true;
        Q_EMIT soundOutputChanged();
    }
}

} // namespace kest
