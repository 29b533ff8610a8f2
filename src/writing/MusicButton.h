#pragma once
// The capsule that controls focus music, and the popup it opens: the tracks, the volume and a
// way to stop. It stands in the editor's pills and in focus mode's top bar.
#include "ui/KeptFrames.h"
#include "ui/CompactAware.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHash>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class QWindow;
class QSlider;
namespace kest {

class FocusMusic;
class OnScreenWatcher;

class MusicPopup : public QFrame {
    Q_OBJECT
public:
    MusicPopup(FocusMusic& music, QWidget* anchor);
    // Places the popup under the anchor, inside the anchor's screen, and shows it.
    void popUp();
    QAbstractButton* row(const QString& trackID) const;
    QSlider* volumeSlider() const { return m_slider; }
    QPushButton* stopButton() const { return m_stop; }
    // "No sound output", shown while the music has nowhere to sound.
    QLabel* noOutputNote() const { return m_noOutput; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void refresh();
    FocusMusic& m_music;
    QPointer<QWidget> m_anchor;
    QList<QAbstractButton*> m_rows;
    QSlider* m_slider;
    QPushButton* m_stop;
    QLabel* m_noOutput;
};

class MusicButton : public QAbstractButton, public CompactAware {
    Q_OBJECT
public:
    explicit MusicButton(FocusMusic& music, QWidget* parent = nullptr);
    ~MusicButton() override;
    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The label beside the icon: the playing track's title, else "Focus music".
    QString label() const;
    // The open popup, if any.
    MusicPopup* popup() const { return m_popup; }
    // Whether the icon breathes now: music plays and the button is on screen.
    bool isPulsing() const;
    // The icon's opacity at a moment (ms on the wall clock): 1 down to 0.4 and back every
    // 2.4 s, in four steps, so the pulse repaints a few times a second and only the icon.
    static qreal pulseOpacityAt(qint64 ms);
    static constexpr int pulsePeriodMs = 2400;
    static constexpr int pulseSteps = 4;
    // Repaints of the icon made by the pulse so far (tests and benchmarks).
    int pulseFrames() const { return m_pulseFrames; }
    // Of those, the ones the window system copied from a kept picture of the icon.
    int pulseFramesCopied() const { return m_kept.copies(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void toggle();
    void onPlayingChanged();
    void updatePulse();
    int pulseFrame(qint64 now); // a tick of the animation timeline; ms until the next is needed
    QRect iconRect() const;
    bool copyPulse(int step); // the icon at a step, copied onto the window by the X server
    void forgetPulse();
    FocusMusic& m_music;
    bool m_compact = false;
    QPointer<MusicPopup> m_popup;
    OnScreenWatcher* m_onScreen;
    int m_pulseStep = -1; // the step drawn now; -1 while the icon is at full strength
    int m_pulseFrames = 0;
    // The icon's area as the window shows it at each step of the breath, kept in the X server:
    // a step is then one small copy, not a repaint of the window's area and its round trip.
    // Any other repaint of the button (hover, a move, another label) forgets them.
    KeptFrames m_kept{this, [this] { update(iconRect()); }};
    bool m_grabbing = false;
};

} // namespace kest
