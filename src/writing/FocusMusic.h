#pragma once
// Focus music: one of five calm loops, faded in and out, with the volume and the last track
// remembered. One player serves the whole application; leaving focus mode remembers whether
// music was on and stops it.
//
// Nothing runs while nothing sounds: a player exists from play() until its fade-out ends, and
// the only timer is the fade's own animation.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace kest {

class Prefs;

// One loaded track on its way to the speakers. The application's sink is Qt Multimedia; tests
// hand in their own, so they need no sound card.
class MusicSink {
public:
    virtual ~MusicSink() = default;
    // Loads the file; false when it cannot be played (and then nothing else happens).
    virtual bool open(const QString& path) = 0;
    // Starts playing from the beginning, looping forever.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(float volume) = 0;
    // Whether the sound has anywhere to go (an audio output device); asked before each track.
    virtual bool hasOutput() const { return true; }
    // Called when the file turns out to be unplayable after open() accepted it.
    std::function<void()> onFailed;
    // Called when the sound output goes away or fails while the track plays.
    std::function<void()> onOutputLost;
};

class FocusMusic : public QObject {
    Q_OBJECT
public:
    struct Track {
        QString id;    // the file's name without ".wav", and the stored track id
        QString title; // English; shown through L()
        QString icon;  // symbol name
    };
    using SinkFactory = std::function<std::unique_ptr<MusicSink>()>;

    static constexpr int fadeInMs = 1200;
    static constexpr int fadeOutMs = 600;
    static constexpr int stopAfterMs = 650; // the player really stops here, once the fade is done
    static constexpr double defaultVolume = 0.6;

    static FocusMusic& shared();
    // Every track of the application, in display order, whether its file exists or not.
    static const QList<Track>& builtInTracks();
    // Where the build puts the loops: share/kestrin/music beside the executable's bin/.
    static QString installedFolder();
    // The sink that plays through Qt Multimedia.
    static std::unique_ptr<MusicSink> mediaSink();

    // A player over the loops in `folder`, with its settings in `prefs`; `sinks` makes the
    // object that plays one track.
    FocusMusic(Prefs& prefs, const QString& folder, SinkFactory sinks, QObject* parent = nullptr);
    ~FocusMusic() override;

    // The built-in tracks whose file is there, listed once, on first use.
    const QList<Track>& tracks() const;
    QString pathOf(const QString& id) const;

    std::optional<QString> playing() const { return m_playing; }
    // The last track could not sound: there was no output device, or the output failed. Nothing
    // plays then; cleared once a track sounds again.
    bool noSoundOutput() const { return m_noOutput; }
    bool isPlaying() const { return m_playing.has_value(); }
    // The localised title of the playing track; none when nothing plays.
    std::optional<QString> playingTitle() const;
    // The stored last track, else the first available one, else "music_lofi".
    QString lastTrack() const;

    float volume() const { return m_volume; }
    // Applied at once (no fade) and stored; clamped to 0..1.
    void setVolume(double volume);

    // Starts the track with a fade-in, replacing whatever plays (that stops at once). A track
    // whose file is missing or cannot be opened changes nothing. With no sound output nothing
    // plays (whatever played stops) and noSoundOutput() says so.
    void play(const QString& id);
    // Fades the current track out; it stops once the fade is over unless another track was
    // started meanwhile.
    void stop();
    // Focus mode is ending: remember whether music played, so the next focus session can
    // start it again, then stop it.
    void focusEnding();

    // The sink that still sounds (also while it fades out), none when silent.
    MusicSink* sink() const;
    // The fade that is changing its volume, none when the volume holds still.
    QVariantAnimation* fade() const;

Q_SIGNALS:
    void playingChanged();
    void volumeChanged(float volume);
    void soundOutputChanged();

private:
    struct Voice;
    void drop();
    void onVoiceFailed(quint64 serial, bool outputLost);
    void silence(bool noOutput);

    Prefs& m_prefs;
    QString m_folder;
    SinkFactory m_sinks;
    mutable std::optional<QList<Track>> m_tracks;
    std::optional<QString> m_playing;
    float m_volume;
    std::unique_ptr<Voice> m_voice;
    quint64 m_serial = 0;
    bool m_noOutput = false;
};

} // namespace kest
