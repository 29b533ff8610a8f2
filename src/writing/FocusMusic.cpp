#include "writing/FocusMusic.h"

#include "store/Loc.h"
#include "store/Prefs.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <QVariantAnimation>

#include <functional>
#include <memory>

namespace kest {
namespace {

Q_LOGGING_CATEGORY(lcMusic, "kestrin.music")

// The samples of a WAV file and their format; none when the file is not uncompressed audio.
struct Pcm {
    QAudioFormat format;
    QByteArray samples;
};

std::optional<Pcm> readWav(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto le16 = [](const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); };
    const auto le32
        = [&](const QByteArray& b, int at) { return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16; };
    QAudioFormat format;
    int blockAlign = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = le32(chunk, 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 16 || quint32(fmt.size()) != size)
                return std::nullopt;
            // WAVE_FORMAT_EXTENSIBLE names the real format at the start of its sub-format.
            const quint16 tag = le16(fmt, 0) == 0xFFFE && fmt.size() >= 26 ? le16(fmt, 24) : le16(fmt, 0);
            const int bits = le16(fmt, 14);
            format.setChannelCount(le16(fmt, 2));
            format.setSampleRate(int(le32(fmt, 4)));
            blockAlign = le16(fmt, 12);
            if (tag == 1 && bits == 8)
                format.setSampleFormat(QAudioFormat::UInt8);
            else if (tag == 1 && bits == 16)
                format.setSampleFormat(QAudioFormat::Int16);
            else if (tag == 1 && bits == 32)
                format.setSampleFormat(QAudioFormat::Int32);
            else if (tag == 3 && bits == 32)
                format.setSampleFormat(QAudioFormat::Float);
            else
                return std::nullopt;
            if (size % 2 != 0)
                f.read(1);
        } else if (chunk.startsWith("data")) {
            if (!format.isValid() || blockAlign != format.bytesPerFrame())
                return std::nullopt;
            QByteArray samples = f.read(size);
            samples.truncate(samples.size() - samples.size() % blockAlign);
            if (samples.isEmpty())
                return std::nullopt;
            return Pcm{format, samples};
        } else if (!f.seek(f.pos() + size + size % 2)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The samples over and over, for as long as they are read.
// Writes the samples over and over into the sound output, from a thread of its own that runs
// no event loop: it wakes only to top the output up, a few times a buffer. (With an event loop,
// the toolkit's output would wake it fifty times a second besides.)
class FeedThread final : public QThread {
public:
    // A fifth of a second ahead, topped up every 60 ms: the fades still follow the volume
    // closely.
    static constexpr int bufferedUs = 200000;
    static constexpr unsigned long refillMs = 60;

    FeedThread(QAudioDevice device, Pcm pcm, float volume, std::function<void()> lost)
        : m_device(std::move(device))
        , m_pcm(std::move(pcm))
        , m_volume(volume)
        , m_lost(std::move(lost))
    {
        setObjectName(QStringLiteral("focus music"));
    }
    void setVolume(float volume)
    {
        const QMutexLocker lock(&m_mutex);
        m_volume = volume;
        m_wake.wakeAll();
    }
    void finish()
    {
        {
            const QMutexLocker lock(&m_mutex);
            m_done = true;
            m_wake.wakeAll();
        }
        wait();
    }

protected:
    void run() override
    {
        QAudioSink out(m_device, m_pcm.format);
        out.setBufferSize(m_pcm.format.bytesForDuration(bufferedUs));
        float volume = -1;
        QIODevice* into = nullptr;
        qint64 at = 0;
        const int frame = m_pcm.format.bytesPerFrame();
        QMutexLocker lock(&m_mutex);
        while (!m_done) {
            if (volume != m_volume) {
                volume = m_volume;
                out.setVolume(volume);
            }
            if (!into) {
                into = out.start();
                if (!into)
                    break;
            }
            const QAudio::Error e = out.error();
            if (e != QAudio::NoError && e != QAudio::UnderrunError)
                break;
            lock.unlock();
            qint64 room = out.bytesFree();
            room -= room % frame;
            while (room > 0) {
                const qint64 n = std::min(room, qint64(m_pcm.samples.size()) - at);
                const qint64 written = into->write(m_pcm.samples.constData() + at, n);
                if (written <= 0)
                    break;
                at = (at + written) % m_pcm.samples.size();
                room -= written;
            }
            lock.relock();
            if (!m_done && volume == m_volume)
                m_wake.wait(&m_mutex, refillMs);
        }
        const bool failed = !m_done;
        lock.unlock();
        out.stop();
        if (failed)
            m_lost();
    }

private:
    const QAudioDevice m_device;
    const Pcm m_pcm;
    QMutex m_mutex;
    QWaitCondition m_wake;
    float m_volume;
    bool m_done = false;
    const std::function<void()> m_lost;
};

// The loops are plain samples, so they go straight to the sound server: no media pipeline runs
// beside them asking where the track is, and feeding the output never wakes the thread that
// paints.
class MediaSink final : public MusicSink {
public:
    MediaSink()
    {
        // The device the sound goes to can go away while it plays (unplugged, the sound
        // server ended): the player would go on decoding for no one.
        QObject::connect(&m_devices, &QMediaDevices::audioOutputsChanged, &m_context, [this] {
            if (m_feed && QMediaDevices::defaultAudioOutput().isNull() && onOutputLost)
                onOutputLost();
        });
    }
    ~MediaSink() override { stop(); }
    bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    bool open(const QString& path) override
    {
        // A file that is not uncompressed audio is refused here, so a broken file leaves
        // whatever plays alone.
        std::optional<Pcm> pcm = readWav(path);
        if (!pcm)
            return false;
        m_pcm = std::move(*pcm);
        return true;
    }
    void play() override
    {
        stop();
        if (m_pcm.samples.isEmpty())
            return;
        QPointer<QObject> context(&m_context);
        const auto lost = [this, context] {
            // Told on the main thread, and only while this sink still exists there.
            QMetaObject::invokeMethod(
                context,
                [this] {
                    if (onOutputLost)
                        onOutputLost();
                },
                Qt::QueuedConnection);
        };
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            lost();
            return;
        }
        m_feed = std::make_unique<FeedThread>(device, m_pcm, m_volume, lost);
        m_feed->start();
    }
    void stop() override
    {
        // The wait is the sound server's answer to closing the stream.
        if (m_feed)
            m_feed->finish();
        m_feed.reset();
    }
    void setVolume(float volume) override
    {
        m_volume = volume;
        if (m_feed)
            m_feed->setVolume(volume);
    }

private:
    QObject m_context; // lives on the main thread: what the output's thread reports to
    QMediaDevices m_devices;
    Pcm m_pcm;
    float m_volume = 1;
    std::unique_ptr<FeedThread> m_feed;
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
