#include "platform/WindowBlit.h"

#include "platform/BlitPlayer.h"
#include "platform/FloatingWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace kest {

namespace {

xcb_connection_t* conn(void* c) { return static_cast<xcb_connection_t*>(c); }

// The connection that holds copies not yet sent (the application has one).
xcb_connection_t* unsent = nullptr;

// Whether a 32-bit QImage::Format_RGB32 (or, at depth 32, Format_ARGB32_Premultiplied) scan
// line is what the server expects for this visual: 8 bits per channel in the usual places, 32
// bits per pixel, in this machine's byte order.
bool takesRgb32(xcb_connection_t* c, xcb_visualid_t visualId, std::uint8_t depth)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const auto hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder)
        return false;
    bool bpp32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            bpp32 = f.data->bits_per_pixel == 32;
    if (!bpp32)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != depth)
                continue;
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visualId)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000
                        && v.data->green_mask == 0x00ff00 && v.data->blue_mask == 0x0000ff;
        }
    return false;
}

} // namespace

WindowBlit::WindowBlit(QWindow* window)
{
    if (!window || !window->handle() || !FloatingWindow::isX11() || !BlitPlayer::enabled())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto win = xcb_window_t(window->winId());
    const auto geometry = xcb_get_geometry(c, win);
    const auto attributes = xcb_get_window_attributes(c, win);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometry, nullptr);
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributes, nullptr);
    // An opaque 24-bit window, or a see-through 32-bit one whose pixels are premultiplied
    // ARGB: a compositor blends those with what lies behind, so a copy replaces them exactly.
    const bool usable = g && a && (g->depth == 24 || g->depth == 32) && takesRgb32(c, a->visual, g->depth);
    const std::uint8_t depth = g ? g->depth : 0;
    std::free(g);
    std::free(a);
    if (!usable)
        return;
    m_connection = c;
    m_window = win;
    m_depth = depth;
    m_gc = xcb_generate_id(c);
    // No exposure events for parts of a copy that fall outside the window: nobody waits for them.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, m_gc, win, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

WindowBlit::~WindowBlit()
{
    stop();
    if (!m_gc || !qGuiApp)
        return; // without the application its connection, and all it held, is gone
    xcb_connection_t* c = conn(m_connection);
    for (const Kept& k : m_frames)
        xcb_free_pixmap(c, k.pixmap);
    xcb_free_gc(c, m_gc);
    xcb_flush(c);
    if (unsent == c)
        unsent = nullptr;
}

int WindowBlit::add(const QImage& frame, const QColor& behind)
{
    if (!m_gc || frame.isNull())
        return -1;
    QImage rgb;
    if (m_depth == 24 && frame.hasAlphaChannel()) {
        // A conversion alone would drop the alpha and leave see-through pixels black.
        rgb = QImage(frame.size(), QImage::Format_RGB32);
        rgb.fill(behind.rgb());
        QImage over = frame;
        over.setDevicePixelRatio(1); // pixel for pixel
        QPainter p(&rgb);
        p.drawImage(0, 0, over);
    } else {
        rgb = frame.convertToFormat(m_depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    xcb_connection_t* c = conn(m_connection);
    Kept k{xcb_generate_id(c), rgb.width(), rgb.height()};
    xcb_create_pixmap(c, m_depth, k.pixmap, xcb_window_t(m_window), std::uint16_t(k.width), std::uint16_t(k.height));
    // The last draw's clip is in the window's coordinates: the whole frame must be written.
    const std::uint32_t noClip = XCB_NONE;
    xcb_change_gc(c, m_gc, XCB_GC_CLIP_MASK, &noClip);
    // In bands that each fit in one request, whatever the server's request limit.
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int line = int(rgb.bytesPerLine());
    const int rowsPerBand = std::max(1, int(maxBytes / std::size_t(line)));
    for (int y = 0; y < k.height; y += rowsPerBand) {
        const int rows = std::min(rowsPerBand, k.height - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, k.pixmap, m_gc, std::uint16_t(k.width), std::uint16_t(rows), 0,
                      std::int16_t(y), 0, m_depth, std::uint32_t(line * rows), rgb.constScanLine(y));
    }
    m_frames.push_back(k);
    m_synced = false;
    return int(m_frames.size()) - 1;
}

void WindowBlit::draw(int frame, QPoint at, const QRegion& clip)
{
    if (!m_gc || frame < 0 || frame >= int(m_frames.size()) || clip.isEmpty())
        return;
    xcb_connection_t* c = conn(m_connection);
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(std::size_t(clip.rectCount()));
    for (const QRect& r : clip)
        rects.push_back({std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height())});
    xcb_set_clip_rectangles(c, XCB_CLIP_ORDERING_UNSORTED, m_gc, 0, 0, std::uint32_t(rects.size()), rects.data());
    const Kept& k = m_frames[std::size_t(frame)];
    xcb_copy_area(c, k.pixmap, xcb_window_t(m_window), m_gc, 0, 0, std::int16_t(at.x()), std::int16_t(at.y()),
                  std::uint16_t(k.width), std::uint16_t(k.height));
    unsent = c;
}

void WindowBlit::flushAll()
{
    if (!unsent)
        return;
    if (qGuiApp) // without the application its connection is gone
        xcb_flush(unsent);
    unsent = nullptr;
}

bool WindowBlit::play(const std::vector<Step>& steps, qint64 epochMs, int periodMs, QPoint at, const QRegion& clip)
{
    stop();
    BlitPlayer* player = m_gc ? BlitPlayer::shared() : nullptr;
    if (!player || steps.empty())
        return false;
    BlitPlayer::Loop loop{m_window, at, clip, epochMs, periodMs, {}};
    for (const Step& s : steps) {
        if (s.frame < 0 || s.frame >= int(m_frames.size()))
            return false;
        const Kept& k = m_frames[std::size_t(s.frame)];
        loop.steps.push_back({s.offsetMs, k.pixmap, k.width, k.height});
    }
    xcb_connection_t* c = conn(m_connection);
    if (!m_synced) {
        // The frames were made through the toolkit's connection, the player copies through its
        // own: the server must have made them before its first copy arrives.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        m_synced = true;
    }
    m_loop = player->play(loop);
    return m_loop != 0;
}

void WindowBlit::stop()
{
    if (!m_loop)
        return;
    if (BlitPlayer* player = BlitPlayer::shared())
        m_played += player->stop(m_loop);
    m_loop = 0;
}

int WindowBlit::played() const
{
    BlitPlayer* player = m_loop ? BlitPlayer::shared() : nullptr;
    return m_played + (player ? player->copies(m_loop) : 0);
}

BlitExposures::BlitExposures(std::function<void()> repaint, std::function<void()> interrupt, QObject* parent)
    : QObject(parent), m_repaint(std::move(repaint)), m_interrupt(std::move(interrupt))
{
}

BlitExposures::~BlitExposures()
{
    if (m_window)
        m_window->removeEventFilter(this);
    stopped();
}

void BlitExposures::playing(QWindow* handle, QObject* top)
{
    follow(handle);
    if (m_top != top) {
        stopped();
        m_top = top;
        top->installEventFilter(this);
    }
}

void BlitExposures::stopped()
{
    if (m_top)
        m_top->removeEventFilter(this);
    m_top = nullptr;
}

void BlitExposures::copied(QWindow* handle)
{
    follow(handle);
    ++m_copies;
}

void BlitExposures::follow(QWindow* handle)
{
    if (m_window != handle) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = handle;
        handle->installEventFilter(this);
    }
    m_behind = true;
}

QPoint BlitExposures::toDevice(QPoint p, qreal dpr)
{
    return QPoint(qRound(p.x() * dpr), qRound(p.y() * dpr));
}

QRegion BlitExposures::toDevice(const QRegion& region, qreal dpr)
{
    if (dpr == 1.0)
        return region;
    // Each rectangle from the device pixel of its first corner to the one before that of the
    // corner past its last pixel: neighbours stay neighbours, without a gap or an overlap.
    QRegion out;
    for (const QRect& r : region)
        out += QRect(toDevice(r.topLeft(), dpr), toDevice(r.bottomRight() + QPoint(1, 1), dpr) - QPoint(1, 1));
    return out;
}

bool BlitExposures::eventFilter(QObject* watched, QEvent* e)
{
    // A widget of the window repaints (the request reaches the window's widget before anything
    // is painted), or the server asks for a part of the window again.
    if (m_top && ((watched == m_top && e->type() == QEvent::UpdateRequest) || (watched == m_window && e->type() == QEvent::Expose))) {
        stopped();
        if (m_interrupt)
            m_interrupt();
    }
    if (watched == m_window && e->type() == QEvent::Expose && m_behind) {
        m_behind = false;
        m_repaint();
    }
    return QObject::eventFilter(watched, e);
}

} // namespace kest
