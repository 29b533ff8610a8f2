#pragma once
// Frames kept in the X server and copied onto a window by the server itself. A small view that
// changes a few times a second (the bobbing mascot) then costs one copy request per change,
// instead of the toolkit's repaint: painting into the shared-memory back buffer, waiting for
// the server to finish reading it, and sending it again. Only X11 windows of the usual 24-bit
// true-colour visual, or of the 32-bit one with alpha that see-through windows get, take part;
// anywhere else, and with kept frames turned off (BlitPlayer::enabled()), isValid() is false and
// the caller paints as usual. Views use it through ui/KeptFrames.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

class QWindow;

namespace kest {

class WindowBlit {
public:
    explicit WindowBlit(QWindow* window);
    ~WindowBlit();
    WindowBlit(const WindowBlit&) = delete;
    WindowBlit& operator=(const WindowBlit&) = delete;

    bool isValid() const { return m_gc != 0; }
    // The native window it draws on (0 when invalid): a window made again needs a new one.
    quintptr window() const { return m_window; }

    // Keeps a frame in the server; returns its number, or -1 when it cannot be kept. A window
    // without alpha shows it opaque: its see-through pixels are blended over `behind` first.
    int add(const QImage& frame, const QColor& behind);
    // Copies frame onto the window with its top left corner at at, drawing only inside clip.
    // Both are in the window's device pixels. The request waits in the connection's buffer
    // until flushAll(), so the copies of one animation tick reach the server in one write.
    void draw(int frame, QPoint at, const QRegion& clip);
    // Sends every copy drawn since the last call; nothing when none was.
    static void flushAll();

    // Leaves the kept frames to play on by themselves, without waking the application: from a
    // cycle that begins at epochMs on the wall clock, one cycle of periodMs after another, the
    // frame of steps[i] shows from its offset until the next step's. The frame showing now must
    // be on the window already. Replaces the loop playing before; false when it cannot be
    // played (no player here), and the caller goes on drawing each step.
    struct Step {
        int offsetMs;
        int frame;
    };
    bool play(const std::vector<Step>& steps, qint64 epochMs, int periodMs, QPoint at, const QRegion& clip);
    // After this no copy of the loop reaches the server: called before the toolkit draws on the window.
    void stop();
    bool isPlaying() const { return m_loop != 0; }
    // The copies the loops have sent so far.
    int played() const;

private:
    struct Kept {
        std::uint32_t pixmap;
        int width;
        int height;
    };
    void* m_connection = nullptr; // xcb_connection_t
    quintptr m_window = 0;
    std::uint32_t m_gc = 0;
    std::uint8_t m_depth = 0;
    std::vector<Kept> m_frames;
    bool m_synced = true; // the server has made every kept frame: another connection may use them
    int m_loop = 0;
    int m_played = 0; // by loops stopped
};

// The toolkit's side of a view whose frames a WindowBlit copies: after a copy the toolkit's
// back buffer holds an older picture than the screen, and the toolkit answers an expose of
// the window from that buffer. The first expose after a copy asks the view to repaint, so the
// buffer holds the frame on screen again.
//
// While the frames play by themselves (WindowBlit::play), the toolkit must not draw on the
// window under them: the first repaint of any of its widgets, or an expose, interrupts the
// play before the toolkit draws.
class BlitExposures : public QObject {
public:
    explicit BlitExposures(std::function<void()> repaint, std::function<void()> interrupt = {},
                           QObject* parent = nullptr);
    ~BlitExposures() override;

    // A copy went onto handle's window: follow its exposes from now on.
    void copied(QWindow* handle);
    int copies() const { return m_copies; }
    // The frames play on handle's window, whose widgets top holds.
    void playing(QWindow* handle, QObject* top);
    // They stopped for another reason.
    void stopped();

    // A point or region in a window's logical pixels, in whole device pixels for draw().
    static QPoint toDevice(QPoint p, qreal devicePixelRatio);
    static QRegion toDevice(const QRegion& region, qreal devicePixelRatio);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void follow(QWindow* handle);

    std::function<void()> m_repaint;
    std::function<void()> m_interrupt;
    QPointer<QWindow> m_window;
    QPointer<QObject> m_top; // while playing
    bool m_behind = false;
    int m_copies = 0;
};

} // namespace kest
