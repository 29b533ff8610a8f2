#pragma once
// The capsule that controls focus music, and the popup it opens: the tracks, the volume and a
// way to stop. It stands in the editor's pills and in focus mode's top bar.
#include "ui/CompactAware.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

class QLabel;
class QPushButton;
class QSlider;
class QVariantAnimation;

namespace kest {

class FocusMusic;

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
    bool isPulsing() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void toggle();
    void onPlayingChanged();
    void updatePulse();
    FocusMusic& m_music;
    bool m_compact = false;
    QPointer<MusicPopup> m_popup;
    QVariantAnimation* m_pulse = nullptr;
    int m_pulseStep = 20; // the icon's opacity in twentieths, so a frame repaints only on a change
};

} // namespace kest
