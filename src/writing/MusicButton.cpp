/*
 * Offers focus music as a button with a popup of tracks and volume, and makes the button's icon
 * breathe while music plays. Clicks and slider moves go to FocusMusic, and what is playing is
 * redrawn when its signals come back, so button and popup agree without talking to each other. The
 * pulse runs from updatePulse(), which joins or leaves the shared timeline, to pulseFrame(), which
 * picks a step and shows it by copying a kept picture or, failing that, by a repaint. paintEvent()
 * reads the same step from m_pulseStep, and an ordinary repaint throws the kept pictures away.
 */
#include "writing/MusicButton.h"

#include "writing/FocusMusic.h"
#include "store/Loc.h"
#include "ui/AnimationTimeline.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/OnScreen.h"
#include "ui/Symbols.h"

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace kest {
namespace {
constexpr int iconPx = 13;
constexpr int chevronPx = 10;
constexpr int gap = 6;
constexpr int padX = 11;
constexpr int padY = 6;
constexpr int popupWidth = 260;
// QSlider holds whole numbers, so a volume of 0..1 is spread over 0..100: 0.6 stands at 60.
constexpr int sliderSteps = 100;
constexpr qreal pulseLow = 0.4; // the icon's opacity at the bottom of a breath

// The breath as a sine: its phase (0 to 2π) at a moment, starting at full strength.
double pulsePhase(qint64 ms)
{
    // The second modulo keeps the result in 0..2399 for a negative time too: -100 gives -100, then
    // 2300. The quarter turn added below puts the sine at its top at time 0.
    const qint64 inCycle = (ms % MusicButton::pulsePeriodMs + MusicButton::pulsePeriodMs) % MusicButton::pulsePeriodMs;
    return std::fmod(2 * M_PI * double(inCycle) / MusicButton::pulsePeriodMs + M_PI / 2, 2 * M_PI);
}

// Scales the sine from -1..1 to the nearest of the steps 0..3. At 400 ms the phase is 150°, the
// sine 0.5, and 0.75 * 3 = 2.25 gives step 2.
int pulseStepAt(double phase)
{
    const int n = MusicButton::pulseSteps;
    return std::clamp(int(std::lround((std::sin(phase) + 1) / 2 * (n - 1))), 0, n - 1);
}

// Spreads the steps evenly from pulseLow to 1: 0.4, 0.6, 0.8 and 1.0. The product is floating
// point before the division, so nothing is truncated.
qreal pulseOpacityOfStep(int step)
{
    return pulseLow + (1.0 - pulseLow) * step / (MusicButton::pulseSteps - 1);
}

using Colors::withAlpha;

// One track in the popup: its icon, its title and, while it plays, a pause mark.
class TrackRow : public QAbstractButton {
public:
    TrackRow(const FocusMusic::Track& track, QWidget* parent) : QAbstractButton(parent), m_icon(track.icon)
    {
        // The object name carries the track id; MusicPopup::row() and refresh() find and compare
        // rows by it.
        setObjectName(track.id);
        setText(L(track.title));
        setFont(Fonts::ui(13));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    void setCurrent(bool current)
    {
        if (current == m_current)
            return;
        m_current = current;
        update();
    }
    bool isCurrent() const { return m_current; }
    // 28 is the popup's 14 px layout margin on both sides, which leaves 232 px for a row; change
    // the two together.
    QSize sizeHint() const override { return QSize(popupWidth - 28, qMax(fontMetrics().height(), 18) + 12); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        // The playing row's tint wins over the hover tint, so the two are not laid over each
        // other.
        if (m_current)
            p.fillPath(rounded(r), withAlpha(Brand::blue(), 0.12));
        else if (underMouse())
            p.fillPath(rounded(r), Colors::primaryAt(this, 0.05));
        qreal x = 8;
        Symbols::paint(p, QRectF(x + 1, (height() - 18) / 2.0, 18, 18), m_icon, Brand::blue());
        x += 20 + 10;
        // The title gives up room for the pause mark while the track plays: in a row 232 px wide
        // it runs from 38 to 196, otherwise to 224. Longer titles are elided to that width.
        const qreal right = m_current ? width() - 8 - 18 - 10 : width() - 8;
        p.setPen(Colors::label(this));
        p.setFont(font());
        p.drawText(QRectF(x, 0, right - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text(), Qt::ElideRight, int(right - x)));
        if (m_current)
            Symbols::paint(p, QRectF(width() - 8 - 18, (height() - 18) / 2.0, 18, 18),
                           QStringLiteral("pause.circle.fill"), Brand::blue());
    }

private:
    static QPainterPath rounded(const QRectF& r)
    {
        QPainterPath path;
        path.addRoundedRect(r, 8, 8);
        return path;
    }
    QString m_icon;
    bool m_current = false;
};

} // namespace

MusicPopup::MusicPopup(FocusMusic& music, QWidget* anchor)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint), m_music(music), m_anchor(anchor)
{
    setObjectName(QStringLiteral("musicPopup"));
    // Closing the popup also deletes it, so each opening builds a fresh one; MusicButton holds it
    // through a QPointer, which then turns null.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(popupWidth);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(14, 14, 14, 14);
    v->setSpacing(4);

    auto* title = new QLabel(L(QStringLiteral("Focus music")), this);
    title->setFont(Fonts::style(TextStyle::headline));
    v->addWidget(title);
    v->addSpacing(4);

    for (const FocusMusic::Track& t : m_music.tracks()) {
        auto* row = new TrackRow(t, this);
        const QString id = t.id;
        // The row does not mark itself here: playingChanged brings refresh(), which marks the rows
        // from what FocusMusic really plays. A track that could not be opened is thus not shown as
        // playing.
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            if (m_music.playing() == id)
                m_music.stop();
            else
                m_music.play(id);
        });
        m_rows.append(row);
        v->addWidget(row);
    }

    v->addSpacing(4);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("color: rgba(127,127,127,0.25);"));
    v->addWidget(divider);
    v->addSpacing(4);

    auto* volume = new QHBoxLayout;
    volume->setSpacing(8);
    auto speaker = [this](const QString& symbol) {
        auto* l = new QLabel(this);
        l->setPixmap(Symbols::pixmap(symbol, 14, Colors::secondary(this)));
        return l;
    };
    volume->addWidget(speaker(QStringLiteral("speaker.fill")));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("volumeSlider"));
    // The range comes before the value, because a slider clamps to its range and the default one
    // ends at 99. The signal is connected after both, so opening the popup does not write the
    // volume back.
    m_slider->setRange(0, sliderSteps);
    m_slider->setValue(qRound(m_music.volume() * sliderSteps));
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) { m_music.setVolume(double(v) / sliderSteps); });
    volume->addWidget(m_slider, 1);
    volume->addWidget(speaker(QStringLiteral("speaker.wave.3.fill")));
    v->addLayout(volume);

    m_noOutput = new QLabel(L(QStringLiteral("No sound output. Connect speakers or headphones, then pick a track again.")), this);
    m_noOutput->setObjectName(QStringLiteral("noSoundOutput"));
    m_noOutput->setWordWrap(true);
    m_noOutput->setFont(Fonts::style(TextStyle::caption));
    Colors::setText(m_noOutput, Colors::secondary(this));
    v->addSpacing(4);
    v->addWidget(m_noOutput);

    m_stop = new QPushButton(L(QStringLiteral("Stop music")), this);
    m_stop->setObjectName(QStringLiteral("stopMusic"));
    m_stop->setFlat(true);
    m_stop->setCursor(Qt::PointingHandCursor);
    m_stop->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0;text-align:left;color:%1;}")
                              .arg(Brand::blue().name()));
    connect(m_stop, &QPushButton::clicked, this, [this] { m_music.stop(); });
    v->addSpacing(4);
    v->addWidget(m_stop, 0, Qt::AlignLeft);

    connect(&m_music, &FocusMusic::playingChanged, this, &MusicPopup::refresh);
    connect(&m_music, &FocusMusic::soundOutputChanged, this, &MusicPopup::refresh);
    connect(&m_music, &FocusMusic::volumeChanged, this, [this](float v) {
        // Without the blocker the slider would answer with setVolume() and store its own rounded
        // value: a volume of 0.604 set elsewhere would stand at 60 and come back as 0.6.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(qRound(v * sliderSteps));
    });
    // Comes last, as it uses the rows, the stop button and the note created above.
    refresh();
}

// Null for a track without a row, such as a built-in one whose file is absent.
QAbstractButton* MusicPopup::row(const QString& trackID) const
{
    for (QAbstractButton* r : m_rows)
        if (r->objectName() == trackID)
            return r;
    return nullptr;
}

void MusicPopup::refresh()
{
    // The cast holds because the constructor puts nothing but TrackRow objects into m_rows. When
    // nothing plays, the empty optional equals no name and every row is cleared.
    for (QAbstractButton* r : m_rows)
        static_cast<TrackRow*>(r)->setCurrent(m_music.playing() == r->objectName());
    m_stop->setVisible(m_music.isPlaying());
    m_noOutput->setVisible(m_music.noSoundOutput());
    // Showing or hiding the stop button and the note changes the height. Activating the layout now
    // lets adjustSize() measure the new content instead of waiting for a later layout event.
    if (QLayout* l = layout())
        l->activate();
    adjustSize();
}

void MusicPopup::popUp()
{
    // The size must be settled first, since centring and the screen checks below use width() and
    // height().
    adjustSize();
    if (m_anchor) {
        const QPoint below = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, m_anchor->height() + 4));
        QPoint at(below.x() - width() / 2, below.y());
        if (QScreen* screen = m_anchor->screen()) {
            const QRect area = screen->availableGeometry();
            // Keeps 4 px free at both sides. On a screen spanning 0 to 1919, a 260 px popup
            // centred on 1900 would start at 1770 and is moved to 1655. The qMax keeps the upper
            // bound from falling below the lower one on a very narrow screen, which qBound
            // requires.
            at.setX(qBound(area.left() + 4, at.x(), qMax(area.left() + 4, area.right() - width() - 4)));
            // Too little room below: the popup goes above the anchor with the same 4 px gap.
            if (at.y() + height() > area.bottom())
                at.setY(m_anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 4);
        }
        move(at);
    }
    show();
}

void MusicPopup::mousePressEvent(QMouseEvent* e)
{
    // A click on the button that opened the popup only closes it; replayed, it would open it again.
    if (m_anchor && !rect().contains(e->position().toPoint())) {
        // An open popup also receives presses outside itself, in its own coordinates, so the point
        // goes through global coordinates to be tested against the button.
        const QPoint inAnchor = m_anchor->mapFromGlobal(e->globalPosition().toPoint());
        if (m_anchor->rect().contains(inAnchor))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(e);
}

MusicButton::MusicButton(FocusMusic& music, QWidget* parent) : QAbstractButton(parent), m_music(music)
{
    setObjectName(QStringLiteral("musicButton"));
    setFont(Fonts::ui(12, QFont::DemiBold));
    setToolTip(L(QStringLiteral("Play calm music while you write")));
    setCursor(Qt::PointingHandCursor);
    // The layout gives the button exactly its sizeHint(), so whatever alters the label, font or
    // compact form has to call updateGeometry().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, &MusicButton::toggle);
    connect(&m_music, &FocusMusic::playingChanged, this, &MusicButton::onPlayingChanged);
    // The icon breathes only where it can be seen: hidden, minimised or covered, it rests.
    m_onScreen = new OnScreenWatcher(this);
    connect(m_onScreen, &OnScreenWatcher::onScreenChanged, this, &MusicButton::updatePulse);
}

MusicButton::~MusicButton()
{
    delete m_onScreen; // see OnScreenWatcher
    if (m_popup)
        m_popup->close();
}

void MusicButton::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    updateGeometry();
    update();
}

QString MusicButton::label() const
{
    if (const auto title = m_music.playingTitle())
        return *title;
    return L(QStringLiteral("Focus music"));
}

// Must add up to what paintEvent() draws: 35 px when compact, otherwise the label's width plus 57.
// A label of 70 px makes a button 127 px wide.
QSize MusicButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // The compact form is the symbol alone: the row it sits in is short of room.
    int w = padX + iconPx + padX;
    if (!m_compact)
        w += gap + fm.horizontalAdvance(label()) + gap + chevronPx;
    return QSize(w, qMax(fm.height(), iconPx) + 2 * padY);
}

// Being registered with the timeline is the pulse's on/off state; there is no separate flag to
// keep in step.
bool MusicButton::isPulsing() const { return AnimationTimeline::shared().contains(this); }

qreal MusicButton::pulseOpacityAt(qint64 ms) { return pulseOpacityOfStep(pulseStepAt(pulsePhase(ms))); }

QRect MusicButton::iconRect() const
{
    // Whole pixels around the icon, antialiasing included.
    return QRectF(padX, (height() - iconPx) / 2.0, iconPx, iconPx).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The popup deletes itself on closing, so a new one can be created here without freeing the last.
void MusicButton::toggle()
{
    if (m_popup) {
        m_popup->close();
        return;
    }
    m_popup = new MusicPopup(m_music, this);
    m_popup->popUp();
}

void MusicButton::onPlayingChanged()
{
    updateGeometry();
    update();
    updatePulse();
}

void MusicButton::updatePulse()
{
    // On the shared animation clock, which sleeps between the few steps of a breath: a
    // breath costs a handful of small repaints, not an animation running at full rate.
    const bool want = m_music.isPlaying() && m_onScreen->isOnScreen();
    // Both playing and visibility changes lead here. Going on only when the state differs avoids
    // registering twice, for instance when one track replaces another.
    if (want == isPulsing())
        return;
    if (want) {
        AnimationTimeline::shared().add(this, [this](qint64 now) { return pulseFrame(now); });
        return;
    }
    AnimationTimeline::shared().remove(this);
    forgetPulse();
    // Back to -1 so that paintEvent() draws the icon at full strength; without the repaint it
    // would stay at the dimmed step it stopped on. If no frame ran yet, there is nothing to undo.
    if (m_pulseStep >= 0) {
        m_pulseStep = -1;
        update(iconRect());
    }
}

int MusicButton::pulseFrame(qint64 now)
{
    const double phase = pulsePhase(now);
    const int at = pulseStepAt(phase);
    if (at != m_pulseStep) {
        // Set before the picture is shown, because a repaint takes its opacity from m_pulseStep.
        m_pulseStep = at;
        ++m_pulseFrames;
        if (!copyPulse(at))
            update(iconRect());
    }
    // The steps last unequal times, as a sine lingers at its ends: from full strength, step 3
    // lasts about 321 ms, step 2 until 600 and step 1 until about 879. So the wait follows from
    // the phase, not from a fixed interval.
    return AnimationTimeline::msUntilStepChange(at, pulseSteps, phase, pulsePeriodMs);
}

void MusicButton::forgetPulse() { m_kept.forget(); }

// False means nothing was copied, and pulseFrame() then asks for a repaint.
bool MusicButton::copyPulse(int step)
{
    QWidget* win = window();
    if (!isVisible() || !m_kept.available())
        return false;
    const QRect icon = iconRect().translated(mapTo(win, QPoint(0, 0)));
    // Limited to the visible part of the icon, so a copy does not draw over whatever covers the
    // button. Both areas are in window coordinates, as the picture is taken from the window.
    const QRegion clip = (visibleRegion() & iconRect()).translated(mapTo(win, QPoint(0, 0)));
    return m_kept.copy(
        step,
        [this, win, icon, step] {
            // The window's own picture of the icon's area at this step, the bar and the capsule
            // under it included: what a repaint would put there.
            const int shown = m_pulseStep;
            // The grab runs paintEvent(), which draws the step in m_pulseStep, so the wanted step
            // is put there for its duration. m_grabbing keeps that same paint from discarding the
            // kept pictures.
            m_pulseStep = step;
            m_grabbing = true;
            const QImage picture = win->grab(icon).toImage();
            m_grabbing = false;
            m_pulseStep = shown;
            return picture;
        },
        icon.topLeft(), clip);
}

void MusicButton::changeEvent(QEvent* e)
{
    // The label is translated and measured in the current font, so either change can alter the
    // button's width.
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::LanguageChange || e->type() == QEvent::FontChange)
        updateGeometry();
}

void MusicButton::paintEvent(QPaintEvent*)
{
    // Repainted for another reason than a step (the pointer, a move, another label): the kept
    // pictures of the icon may no longer be what the window shows.
    if (!m_grabbing)
        forgetPulse();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool playing = m_music.isPlaying();
    // Half a pixel in, so the 1 px outline covers whole pixels and stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, playing ? withAlpha(Brand::blue(), 0.16) : Colors::primaryAt(this, 0.07));
    if (underMouse() || isDown())
        p.fillPath(capsule, Colors::primaryAt(this, isDown() ? 0.08 : 0.04));
    p.setPen(QPen(playing ? withAlpha(Brand::blue(), 0.5) : Colors::primaryAt(this, 0.1), 1));
    p.drawPath(capsule);

    const QColor ink = playing ? Brand::blue() : Colors::label(this);
    qreal x = padX;
    // Between the start of the music and the first frame the step is still -1, and the icon is
    // drawn at full strength.
    const qreal iconAlpha = playing && m_pulseStep >= 0 ? pulseOpacityOfStep(m_pulseStep) : 1.0;
    Symbols::paint(p, QRectF(x, (height() - iconPx) / 2.0, iconPx, iconPx),
                   playing ? QStringLiteral("speaker.wave.2.fill") : QStringLiteral("headphones"),
                   withAlpha(ink, iconAlpha));
    if (m_compact)
        return;
    x += iconPx + gap;
    const QString text = label();
    p.setPen(ink);
    p.setFont(font());
    const int w = fontMetrics().horizontalAdvance(text);
    p.drawText(QRectF(x, 0, w + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    x += w + gap;
    Symbols::paint(p, QRectF(x, (height() - chevronPx) / 2.0, chevronPx, chevronPx), QStringLiteral("chevron.down"),
                   withAlpha(ink, 0.6));
}

} // namespace kest
