#pragma once
// The floating panels of the desktop companions: frameless, always-on-top tool windows on
// every desktop, out of the task bar. The bubble and the envelope never take the focus; quick
// capture is shown, raised and activated; the reward pop-up is shown and raised only.
//
// Our panels keep an order among themselves: after every show the visible ones are raised by
// level, lowest first (bubble and envelope 4, reward pop-up 5, quick capture 6).
//
// Translucency and fades need a compositing manager. Without one a panel paints an opaque
// backdrop clipped by a mask to its shape (shape()), and its fades are instant.
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include <QVariantAnimation>

namespace kest {

// Where panels go: the screens' usable areas, in Qt's top-left coordinates.
struct ScreenAreas {
    // The screen of the active window, else the one under the pointer, else the primary one.
    static std::optional<QRect> main();
    // The usable area of every screen.
    static QList<QRect> all();
    // Tests hand in screens of their own; an empty function restores the real ones.
    static void setOverride(std::function<std::optional<QRect>()> main, std::function<QList<QRect>()> all);
};

class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    // never: the panel is never focused (bubble, envelope). onClick: shown without taking
    // the focus, focusable once clicked (the reward pop-up). takes: shown, raised and
    // activated (quick capture).
    enum class Focus { never, onClick, takes };
    FloatingPanel(int level, Focus focus, QWidget* parent = nullptr);
    ~FloatingPanel() override;

    int level() const { return m_level; }
    bool takesFocus() const { return m_focus == Focus::takes; }
    // Decided when the panel is made and again at each show while it is hidden.
    bool isTranslucent() const { return m_translucent; }

    // Shows the panel (at opacity 0 when it fades in), sets the window-manager hints, raises
    // our panels in level order and, for a focus-taking panel, activates it. fadeMs 0: at once.
    void present(int fadeMs = 0);
    // Fades out and hides, but only if the opacity is still 0 when the fade ends (a show that
    // began meanwhile keeps it). fadeMs 0: hides at once.
    void fadeOut(int fadeMs);
    bool isFading() const;
    // While shown: when a compositor started or stopped since the show, the panel is shown
    // again at once in the other mode (a native window with or without alpha); one that was
    // fading out is hidden instead. True if the mode changed. Panels on show follow by
    // themselves when the compositor comes or goes.
    bool followCompositor();

    // The panel's outline; the opaque fallback masks the window to it.
    virtual QPainterPath shape() const;
    // Where a translucent panel takes the pointer: its outline and a little around it (its
    // shadow), so clicks on the empty rest of the window reach the windows below.
    virtual QPainterPath inputShape() const;
    // Re-applies the mask after the outline changed.
    void updateShape();

    // Raises every visible panel in level order.
    static void restack();
    // Whether a compositing manager runs. Injectable for tests; an empty function restores the
    // real check.
    static bool compositing();
    static void setCompositingCheck(std::function<bool()> check);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Fills the outline with the backdrop; subclasses that draw their own call it or not.
    void paintBackdrop(QPainter& p, const QColor& translucentFill, const QColor& opaqueFill) const;
    // After the mode changed (not when the panel is made): what is drawn differently follows.
    virtual void translucencyChanged() {}

private:
    void applyMode(bool translucent);
    void stopFade();
    void restateOpacity();

    int m_level;
    Focus m_focus;
    bool m_translucent = false;
    quintptr m_frame = 0; // the window manager's frame the compositor's shadow was turned off on
    bool m_exposedSinceShow = false;
    int m_restateTries = 0;
    QPointer<QVariantAnimation> m_fade;
};

// The forms that can hold the keyboard focus: quick capture (activated when shown) and the
// reward pop-up (focusable, but shown without taking the focus from what the user types in).
class KeyPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit KeyPanel(int level, bool activateOnShow = true, QWidget* parent = nullptr)
        : FloatingPanel(level, activateOnShow ? Focus::takes : Focus::onClick, parent)
    {
    }
};

} // namespace kest
