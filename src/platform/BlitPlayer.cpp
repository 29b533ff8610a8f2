#include "platform/BlitPlayer.h"

#include "platform/FloatingWindow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace kest {

namespace {

std::atomic<qint64> shiftUs{0};

qint64 wallMicros()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000 + shiftUs;
}

BlitPlayer* player = nullptr;
bool tried = false;

// Whether two connections reach one server: a name made up here, interned through the
// toolkit's connection, is known through the other.
bool sameServer(xcb_connection_t* toolkit, xcb_connection_t* own)
{
    const QByteArray name = "_KESTRIN_BLIT_PLAYER_" + QByteArray::number(QCoreApplication::applicationPid());
    xcb_intern_atom_reply_t* made
        = xcb_intern_atom_reply(toolkit, xcb_intern_atom(toolkit, 0, std::uint16_t(name.size()), name.constData()), nullptr);
    xcb_intern_atom_reply_t* found
        = xcb_intern_atom_reply(own, xcb_intern_atom(own, 1, std::uint16_t(name.size()), name.constData()), nullptr);
    const bool same = made && found && made->atom != XCB_ATOM_NONE && made->atom == found->atom;
    std::free(made);
    std::free(found);
    return same;
}

} // namespace

struct BlitPlayer::State {
    struct Playing {
        int id;
        std::uint32_t gc;
        Loop loop;
        std::size_t shown = 0; // the step on screen
        qint64 dueUs = 0;      // when the next one is
        int copies = 0;
    };

    xcb_connection_t* c = nullptr;
    int wake = -1; // eventfd: the loops changed, or the thread must end
    mutable std::mutex lock;
    std::vector<Playing> playing;
    bool quit = false;
    int nextId = 1;
    std::atomic<int> wakeups{0};
    std::thread thread;

    static qint64 cycleStartUs(const Loop& l, qint64 nowUs)
    {
        const qint64 periodUs = qint64(l.periodMs) * 1000;
        const qint64 since = nowUs - l.epochMs * 1000;
        const qint64 into = (since % periodUs + periodUs) % periodUs;
        return nowUs - into;
    }

    // The step showing at nowUs, and when the one after it is due.
    static void place(Playing& p, qint64 nowUs)
    {
        const Loop& l = p.loop;
        const qint64 start = cycleStartUs(l, nowUs);
        const qint64 into = nowUs - start;
        std::size_t i = 0;
        while (i + 1 < l.steps.size() && qint64(l.steps[i + 1].offsetMs) * 1000 <= into)
            ++i;
        p.shown = i;
        p.dueUs = i + 1 < l.steps.size() ? start + qint64(l.steps[i + 1].offsetMs) * 1000
                                          : start + qint64(l.periodMs) * 1000;
    }

    void draw(Playing& p, qint64 nowUs)
    {
        // The next step, drawn a little early when due shortly; when late, the step of now.
        place(p, std::max(nowUs, p.dueUs));
        const Step& s = p.loop.steps[p.shown];
        xcb_copy_area(c, s.pixmap, xcb_window_t(p.loop.window), p.gc, 0, 0, std::int16_t(p.loop.at.x()),
                      std::int16_t(p.loop.at.y()), std::uint16_t(s.width), std::uint16_t(s.height));
        ++p.copies;
    }

    void run()
    {
        pollfd fds[2] = {{wake, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
        qint64 lastWakeUs = 0;
        for (;;) {
            qint64 nextUs = std::numeric_limits<qint64>::max();
            {
                std::lock_guard<std::mutex> g(lock);
                if (quit)
                    return;
                for (const Playing& p : playing)
                    nextUs = std::min(nextUs, p.dueUs);
            }
            if (nextUs != std::numeric_limits<qint64>::max())
                nextUs = std::max(nextUs, lastWakeUs + qint64(intervalMs) * 1000);
            const qint64 nowUs = wallMicros();
            timespec wait{};
            timespec* timeout = nullptr;
            if (nextUs != std::numeric_limits<qint64>::max()) {
                // Never longer than a second at a time: a wall clock set back is noticed.
                const qint64 us = std::clamp<qint64>(nextUs - nowUs, 0, 1000000);
                wait.tv_sec = us / 1000000;
                wait.tv_nsec = (us % 1000000) * 1000;
                timeout = &wait;
            }
            if (ppoll(fds, 2, timeout, nullptr) < 0)
                continue;
            if (fds[0].revents & POLLIN) {
                std::uint64_t n;
                [[maybe_unused]] const auto r = ::read(wake, &n, sizeof n);
            }
            if (fds[1].revents) {
                // Only errors come back (a window gone before its loop stopped): nobody waits for them.
                while (xcb_generic_event_t* e = xcb_poll_for_event(c))
                    std::free(e);
                if (xcb_connection_has_error(c)) {
                    std::lock_guard<std::mutex> g(lock);
                    playing.clear();
                    return;
                }
            }
            const qint64 now = wallMicros();
            std::lock_guard<std::mutex> g(lock);
            bool drew = false;
            for (Playing& p : playing) {
                // A wall clock set back: the loop takes up where it is now, not a cycle later.
                if (p.dueUs - now > qint64(p.loop.periodMs + earlyMs) * 1000)
                    place(p, now);
                if (p.dueUs > now + qint64(earlyMs) * 1000)
                    continue;
                draw(p, now);
                drew = true;
            }
            if (drew) {
                xcb_flush(c);
                lastWakeUs = now;
                ++wakeups;
            }
        }
    }
};

bool BlitPlayer::enabled()
{
    // Read each time: a test turns it off and on again.
    const QByteArray v = qgetenv("KESTRIN_FRAME_PLAYER").trimmed().toLower();
    return !(v == "off" || v == "0" || v == "no" || v == "false");
}

BlitPlayer* BlitPlayer::shared()
{
    if (player || tried || !qGuiApp || !FloatingWindow::isX11() || !enabled())
        return player;
    tried = true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* toolkit = x11 ? x11->connection() : nullptr;
    if (!toolkit)
        return nullptr;
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(own) || !sameServer(toolkit, own)) {
        xcb_disconnect(own);
        return nullptr;
    }
    auto* s = new State;
    s->c = own;
    s->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (s->wake < 0) {
        xcb_disconnect(own);
        delete s;
        return nullptr;
    }
    s->thread = std::thread([s] { s->run(); });
    // Named, so it can be told apart in top, a debugger or a profile (at most 15 characters).
    pthread_setname_np(s->thread.native_handle(), "kestrin-frames");
    player = new BlitPlayer(s);
    // Ended with the application, before its connection to the server goes; none after it.
    qAddPostRoutine([] {
        delete player;
        player = nullptr;
    });
    return player;
}

BlitPlayer::BlitPlayer(State* state) : d(state) {}

BlitPlayer::~BlitPlayer()
{
    {
        std::lock_guard<std::mutex> g(d->lock);
        d->quit = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto w = ::write(d->wake, &one, sizeof one);
    d->thread.join();
    ::close(d->wake);
    xcb_disconnect(d->c);
    delete d;
}

int BlitPlayer::play(const Loop& loop)
{
    if (loop.steps.empty() || loop.periodMs <= 0 || loop.steps.front().offsetMs != 0 || loop.clip.isEmpty()
        || xcb_connection_has_error(d->c))
        return 0;
    for (std::size_t i = 1; i < loop.steps.size(); ++i)
        if (loop.steps[i].offsetMs <= loop.steps[i - 1].offsetMs || loop.steps[i].offsetMs >= loop.periodMs)
            return 0;
    State::Playing p{0, xcb_generate_id(d->c), loop};
    const std::uint32_t noExposures = 0;
    xcb_create_gc(d->c, p.gc, xcb_window_t(loop.window), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : loop.clip)
        rects.push_back({std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height())});
    xcb_set_clip_rectangles(d->c, XCB_CLIP_ORDERING_UNSORTED, p.gc, 0, 0, std::uint32_t(rects.size()), rects.data());
    State::place(p, wallMicros());
    int id;
    {
        std::lock_guard<std::mutex> g(d->lock);
        id = p.id = d->nextId++;
        d->playing.push_back(std::move(p));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto w = ::write(d->wake, &one, sizeof one);
    return id;
}

int BlitPlayer::stop(int loop)
{
    int copies = 0;
    {
        std::lock_guard<std::mutex> g(d->lock);
        auto it = std::find_if(d->playing.begin(), d->playing.end(), [loop](const State::Playing& p) { return p.id == loop; });
        if (it == d->playing.end())
            return 0;
        copies = it->copies;
        xcb_free_gc(d->c, it->gc);
        // The thread finds out at its next wakeup: a loop gone sooner only shortens its wait.
        d->playing.erase(it);
    }
    // The server takes each connection's requests in turn: its last copy, already sent, could
    // otherwise land after what the toolkit draws next and stay on screen. One round trip, and
    // the server has done them all.
    std::free(xcb_get_input_focus_reply(d->c, xcb_get_input_focus(d->c), nullptr));
    return copies;
}

int BlitPlayer::copies(int loop) const
{
    std::lock_guard<std::mutex> g(d->lock);
    for (const State::Playing& p : d->playing)
        if (p.id == loop)
            return p.copies;
    return 0;
}

int BlitPlayer::loops() const
{
    std::lock_guard<std::mutex> g(d->lock);
    return int(d->playing.size());
}

int BlitPlayer::wakeups() const { return d->wakeups; }

void BlitPlayer::shiftClock(qint64 offsetMs) { shiftUs = offsetMs * 1000; }

} // namespace kest
