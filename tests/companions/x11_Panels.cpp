// The floating panels on a real X server (Xvfb, no window manager and no compositor): the
// window-manager and compositor hints they carry, the order they stack in, who gets the focus, and the
// opaque masked fallback.
#include "CompanionsFixture.h"

#include "companions/BubbleController.h"
#include "companions/CelebrationWindow.h"
#include "companions/NoteCenter.h"
#include "companions/NoteViews.h"
#include "companions/QuickCapture.h"
#include "platform/FloatingWindow.h"
#include "store/KestData.h"
#include "ui/AnimationTimeline.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace kest;
using namespace kest::test;

namespace {

xcb_connection_t* conn()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name)
{
    auto* r = xcb_intern_atom_reply(conn(), xcb_intern_atom(conn(), 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

QList<xcb_atom_t> states(QWidget* w)
{
    QList<xcb_atom_t> out;
    auto cookie = xcb_get_property(conn(), 0, xcb_window_t(w->winId()), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
    if (auto* r = xcb_get_property_reply(conn(), cookie, nullptr)) {
        const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
            out << a[i];
        std::free(r);
    }
    return out;
}

std::optional<std::uint32_t> desktop(QWidget* w)
{
    auto cookie = xcb_get_property(conn(), 0, xcb_window_t(w->winId()), atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1);
    std::optional<std::uint32_t> d;
    if (auto* r = xcb_get_property_reply(conn(), cookie, nullptr)) {
        if (xcb_get_property_value_length(r) == 4)
            d = *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        std::free(r);
    }
    return d;
}

// A window's _COMPTON_SHADOW: 0 asks compositors that draw shadows to draw none around it.
std::optional<std::uint32_t> compositorShadow(QWidget* w)
{
    auto cookie
        = xcb_get_property(conn(), 0, xcb_window_t(w->winId()), atom("_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, 0, 1);
    std::optional<std::uint32_t> v;
    if (auto* r = xcb_get_property_reply(conn(), cookie, nullptr)) {
        if (xcb_get_property_value_length(r) == 4)
            v = *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        std::free(r);
    }
    return v;
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(conn())).data->root; }

// The depth of a panel's native window: 32 has an alpha channel, which compositors draw
// see-through and without a shadow of their own.
int depth(QWidget* w)
{
    int d = 0;
    if (auto* r = xcb_get_geometry_reply(conn(), xcb_get_geometry(conn(), xcb_window_t(w->winId())), nullptr)) {
        d = r->depth;
        std::free(r);
    }
    return d;
}

// Claims _NET_WM_CM_S0 as a compositing manager does, until destroyed.
struct StandInCompositor {
    xcb_window_t owner = xcb_generate_id(conn());
    StandInCompositor()
    {
        xcb_create_window(conn(), XCB_COPY_FROM_PARENT, owner, rootWindow(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(conn(), owner, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        xcb_flush(conn());
    }
    ~StandInCompositor()
    {
        xcb_destroy_window(conn(), owner);
        xcb_flush(conn());
    }
};

// The root's children, bottom to top.
QList<xcb_window_t> stacking()
{
    QList<xcb_window_t> out;
    xcb_flush(conn());
    if (auto* r = xcb_query_tree_reply(conn(), xcb_query_tree(conn(), rootWindow()), nullptr)) {
        const xcb_window_t* c = xcb_query_tree_children(r);
        for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
            out << c[i];
        std::free(r);
    }
    return out;
}

xcb_window_t inputFocus()
{
    xcb_window_t f = XCB_WINDOW_NONE;
    if (auto* r = xcb_get_input_focus_reply(conn(), xcb_get_input_focus(conn()), nullptr)) {
        f = r->focus;
        std::free(r);
    }
    return f;
}

} // namespace

class TestPanelsX11 : public QObject {
    Q_OBJECT
public:
    static void initMain() { isolateSettings(); }

private:
    std::unique_ptr<CompanionsFixture> f;
    std::unique_ptr<BubbleController> bubble;

    QWidget* capture() const { return QuickCapture::shared().panel(); }
    QWidget* reward() const { return CelebrationWindow::shared().panel(); }

    void showAll(const QString& order)
    {
        for (QChar c : order) {
            if (c == u'b')
                bubble->evaluate();
            else if (c == u'r')
                CelebrationWindow::shared().show(Reward{Reward::Kind::published, 50, 3, false, {}, {}});
            else if (c == u'c')
                QuickCapture::shared().show();
            else if (c == u'e')
                NoteCenter::shared().evaluate();
        }
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Fonts::install();
        ScreenAreas::setOverride({}, {});
        FloatingPanel::setCompositingCheck({}); // the real check, on a server without a compositor
    }
    void init()
    {
        f = std::make_unique<CompanionsFixture>();
        QuickCapture::shared().store = f->store.get();
        bubble = std::make_unique<BubbleController>(*f->store, *f->settings);
    }
    void cleanup()
    {
        qunsetenv("KESTRIN_FRAME_PLAYER");
        QuickCapture::shared().close();
        CelebrationWindow::shared().close();
        bubble.reset();
        QCoreApplication::processEvents();
    }

    void noCompositorHereUntilOneClaimsTheSelection()
    {
        QVERIFY(!FloatingWindow::compositorRunning());
        {
            StandInCompositor compositor;
            QVERIFY(FloatingWindow::compositorRunning());
        }
        QTRY_VERIFY(!FloatingWindow::compositorRunning());
    }

    // A compositor that starts while the panels are on show (one started at login after the
    // app): each turns see-through at once, on a native window with alpha, without waiting for
    // its next evaluation (the envelope's may be hours away); opaque again once it stops.
    // Compositors that draw shadows give a window without alpha a box-shaped one.
    void panelsOnShowFollowTheCompositor()
    {
        showAll(QStringLiteral("berc"));
        const QList<QPointer<QWidget>> panels{bubble->panel(), NoteCenter::shared().envelope(), reward(), capture()};
        const auto all = [&](bool translucent) {
            for (const QPointer<QWidget>& p : panels) {
                auto* panel = qobject_cast<FloatingPanel*>(p.data());
                if (!panel || !panel->isVisible() || panel->isTranslucent() != translucent
                    || depth(panel) != (translucent ? 32 : 24))
                    return false;
            }
            return true;
        };
        QVERIFY(all(false));
        {
            StandInCompositor compositor;
            QTRY_VERIFY(all(true));
            for (const QPointer<QWidget>& p : panels)
                QVERIFY2(states(p).contains(atom("_NET_WM_STATE_ABOVE")), qPrintable(p->objectName()));
        }
        QTRY_VERIFY(all(false));
    }

    void everyPanelCarriesTheHints()
    {
        showAll(QStringLiteral("berc"));
        const QList<QWidget*> panels{bubble->panel(), NoteCenter::shared().envelope(), reward(), capture()};
        const xcb_atom_t wanted[] = {atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                     atom("_NET_WM_STATE_SKIP_PAGER"), atom("_NET_WM_STATE_ABOVE")};
        for (QWidget* p : panels) {
            QVERIFY(p);
            QVERIFY(p->isVisible());
            const QList<xcb_atom_t> s = states(p);
            for (xcb_atom_t a : wanted)
                QVERIFY2(s.contains(a), qPrintable(p->objectName()));
            QCOMPARE(desktop(p), std::optional<std::uint32_t>(0xFFFFFFFF));
            // Each panel draws its own shadow, if any: a compositor's would be a box the size
            // of the window around a panel that is mostly see-through.
            QVERIFY(QTest::qWaitForWindowExposed(p));
            QTRY_COMPARE(compositorShadow(p), std::optional<std::uint32_t>(0));
        }
    }

    void stackingFollowsTheLevels_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("in level order") << QStringLiteral("brc");
        QTest::newRow("capture first") << QStringLiteral("crb");
        QTest::newRow("reward last") << QStringLiteral("cbr");
        QTest::newRow("bubble between") << QStringLiteral("rbc");
    }
    void stackingFollowsTheLevels()
    {
        QFETCH(QString, order);
        showAll(order);
        const QList<xcb_window_t> stack = stacking();
        const qsizetype b = stack.indexOf(xcb_window_t(bubble->panel()->winId()));
        const qsizetype r = stack.indexOf(xcb_window_t(reward()->winId()));
        const qsizetype c = stack.indexOf(xcb_window_t(capture()->winId()));
        QVERIFY(b >= 0 && r >= 0 && c >= 0);
        QVERIFY2(b < r && r < c, qPrintable(QStringLiteral("bubble %1, reward %2, capture %3").arg(b).arg(r).arg(c)));
    }

    void bubbleEnvelopeAndRewardLeaveTheFocusCaptureTakesIt()
    {
        QWidget other;
        other.setWindowTitle(QStringLiteral("another window"));
        other.resize(300, 200);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        const xcb_window_t before = inputFocus();
        showAll(QStringLiteral("ber"));
        QTest::qWait(100); // nothing should happen: give it the chance to
        QCOMPARE(QGuiApplication::focusWindow(), other.windowHandle());
        QCOMPARE(inputFocus(), before);

        showAll(QStringLiteral("c"));
        QTRY_COMPARE(QGuiApplication::focusWindow(), capture()->windowHandle());
        auto* edit = capture()->findChild<QPlainTextEdit*>(QStringLiteral("QuickCaptureEdit"));
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("typed"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("typed"));
    }

    // A compositor that starts while the bubble is hidden: its next show is translucent and
    // fades in, on a new native window that carries the hints again; and back.
    void compositorComingAndGoing()
    {
        showAll(QStringLiteral("b"));
        QWidget* p = bubble->panel();
        QVERIFY(!p->testAttribute(Qt::WA_TranslucentBackground));
        bubble->snooze();
        QVERIFY(!p->isVisible());
        FloatingPanel::setCompositingCheck([] { return true; });
        bubble->preview();
        QVERIFY(p->isVisible());
        QVERIFY(p->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(states(p).contains(atom("_NET_WM_STATE_ABOVE")));
        QTRY_COMPARE(p->windowOpacity(), 1.0);
        // Faded out, then opaque again without a compositor.
        f->now = f->now.addSecs(61);
        bubble->snooze();
        QTRY_VERIFY(!p->isVisible());
        FloatingPanel::setCompositingCheck({});
        bubble->preview();
        QVERIFY(p->isVisible());
        QVERIFY(!p->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(p->windowOpacity(), 1.0);
    }

    // A compositor that takes a new window's properties into account only from its map on
    // (xcompmgr guesses its shadow before and keeps the guess until the opacity changes) hears
    // the opacity again after the map, also from a panel shown at once at full opacity.
    void opacityIsStatedAgainOnceMapped()
    {
        FloatingPanel::setCompositingCheck([] { return true; });
        const auto realCheck = qScopeGuard([] { FloatingPanel::setCompositingCheck({}); });
        xcb_connection_t* compositor = xcb_connect(nullptr, nullptr);
        const auto disconnect = qScopeGuard([compositor] { xcb_disconnect(compositor); });
        QVERIFY(!xcb_connection_has_error(compositor));
        FloatingPanel panel(6, FloatingPanel::Focus::takes);
        panel.setGeometry(100, 100, 300, 80);
        const auto win = xcb_window_t(panel.winId());
        const xcb_atom_t opacity = atom("_NET_WM_WINDOW_OPACITY");
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(compositor, win, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(compositor);
        std::free(xcb_get_input_focus_reply(compositor, xcb_get_input_focus(compositor), nullptr));
        bool mapped = false;
        bool heardAfterMap = false;
        const auto listen = [&] {
            while (xcb_generic_event_t* e = xcb_poll_for_event(compositor)) {
                const int type = e->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY)
                    mapped = true;
                else if (type == XCB_UNMAP_NOTIFY)
                    mapped = false;
                else if (type == XCB_PROPERTY_NOTIFY && mapped
                    && reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == opacity)
                    heardAfterMap = true;
                std::free(e);
            }
            return heardAfterMap;
        };
        panel.present();
        QVERIFY(panel.isTranslucent());
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(listen());
        QCOMPARE(panel.windowOpacity(), 1.0);
    }

    // Xvfb has no compositor: each panel is opaque and cut to its shape by a mask.
    void opaqueMaskedFallback()
    {
        showAll(QStringLiteral("berc"));
        const QList<QWidget*> panels{bubble->panel(), NoteCenter::shared().envelope(), reward(), capture()};
        for (QWidget* p : panels) {
            QVERIFY(!p->testAttribute(Qt::WA_TranslucentBackground));
            QVERIFY(!p->mask().isEmpty());
            QVERIFY2(p->mask() != QRegion(p->rect()), qPrintable(p->objectName()));
            QCOMPARE(p->windowOpacity(), 1.0);
        }
        // The pointer over the bubble brings its snooze pill, inside the shape.
        QEnterEvent enter(QPointF(200, 150), QPointF(200, 150), QPointF(bubble->panel()->pos() + QPoint(200, 150)));
        QApplication::sendEvent(bubble->panel(), &enter);
        QTest::qWait(150);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(screen.save(companionsOutput() + QStringLiteral("/x11-panels.png")));
        // The bubble's top-left corner is outside its shape: the desktop shows through.
        QWidget* b = bubble->panel();
        const QColor desk = screen.pixelColor(b->x() - 5, b->y() - 5);
        QCOMPARE(screen.pixelColor(b->x() + 1, b->y() + 1), desk);
        // Inside the speech bubble it is white.
        const QWidget* speech = b->findChild<QWidget*>(QStringLiteral("BubbleSpeech"));
        const QPoint inSpeech = b->pos() + speech->geometry().center() + QPoint(0, -speech->height() / 2 + 4);
        QCOMPARE(screen.pixelColor(inSpeech), QColor(Qt::white));
    }

    // The envelope's bob reaches the screen as copies of frames the server keeps, played on
    // without waking the application, not as repaints of the panel; what shows is what the panel paints, also after an expose.
    void envelopeStepsAreCopies()
    {
        showAll(QStringLiteral("e"));
        auto* env = dynamic_cast<EnvelopePanel*>(NoteCenter::shared().envelope());
        QVERIFY(env);
        QVERIFY(QTest::qWaitForWindowExposed(env));
        QTRY_VERIFY(env->isAnimating());
        int paints = 0;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                *count += e->type() == QEvent::Paint;
                return false;
            }
        } counter(&paints);
        env->installEventFilter(&counter);
        const int copied = env->framesCopied();
        QTRY_VERIFY_WITH_TIMEOUT(env->framesCopied() >= copied + 3, 10000);
        QCOMPARE(paints, 0);
        QVERIFY(env->isPlaying()); // by themselves: the application does not wake for them
        const auto onScreen = [env] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, env->x(), env->y(), env->width(), env->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto painted = [env] {
            QImage i(env->size(), QImage::Format_RGB32);
            i.fill(Qt::black);
            // A masked widget renders the mask's bounding rectangle at the offset given.
            env->render(&i, env->mask().boundingRect().topLeft(), QRegion(), QWidget::DrawChildren);
            return i;
        };
        // Held still, then uncovered: the toolkit's buffer had an older frame.
        AnimationTimeline::shared().remove(env);
        QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        cover.setGeometry(env->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        // Inside the capsule, clear of its rounded ends: outside the shape the screen shows the desktop.
        const QRect c = env->capsule().toAlignedRect();
        const QRect capsule = c.adjusted(c.height() / 2, 6, -c.height() / 2, -6);
        QTRY_COMPARE(onScreen().copy(capsule), painted().copy(capsule));

        // The pointer comes: the spring is drawn live, then the frames at the hover size are
        // made and play by themselves.
        const int rendered = env->framesRendered();
        QTest::mouseMove(env, env->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(env->isPlaying(), 10000);
        QVERIFY(env->framesRendered() > rendered);
    }

    // A frame the server copies shows what the toolkit paints for that step, pixel for pixel,
    // the capsule's antialiased outline included. Also run on desktops scaled by 1.25, 1.5 and
    // 2, where the window's shape lets through pixels the capsule only partly covers.
    void envelopeCopiesShowWhatTheToolkitPaints()
    {
        showAll(QStringLiteral("e"));
        auto* env = dynamic_cast<EnvelopePanel*>(NoteCenter::shared().envelope());
        QVERIFY(env);
        QVERIFY(QTest::qWaitForWindowExposed(env));
        QTRY_VERIFY(env->isAnimating());
        static qint64 now = 0; // the middle of the bob
        env->setClock([] { return now; }); // no loop plays on a clock of its own
        QTRY_VERIFY(env->drawnPosition() >= 0); // painted by the toolkit at that step
        const auto onScreen = [env] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, env->x(), env->y(), env->width(), env->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const int copied = env->framesCopied();
        now = 650; // the top of the bob: another step, which a tick copies
        AnimationTimeline::shared().wake(env);
        AnimationTimeline::shared().tickNow();
        QCOMPARE(env->framesCopied(), copied + 1);
        const QImage copy = onScreen();
        env->repaint(); // the same step, painted (and sent) by the toolkit now
        const QImage paint = onScreen();
        QVERIFY(copy.save(companionsOutput() + QStringLiteral("/x11-envelope-copy.png")));
        QVERIFY(paint.save(companionsOutput() + QStringLiteral("/x11-envelope-paint.png")));
        QCOMPARE(copy, paint);
        env->setClock({});
    }

    // Kept frames turned off: nothing is copied and no loop plays; the envelope still bobs,
    // painted by the toolkit on the timeline's ticks.
    void withKeptFramesOffTheEnvelopeTicksOnTheTimeline()
    {
        qputenv("KESTRIN_FRAME_PLAYER", "off");
        EnvelopePanel env({});
        env.move(100, 100);
        env.present();
        QVERIFY(QTest::qWaitForWindowExposed(&env));
        QTRY_VERIFY(env.isAnimating());
        int paints = 0;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c)
                : count(c)
            {
            }
            bool eventFilter(QObject*, QEvent* e) override
            {
                *count += e->type() == QEvent::Paint;
                return false;
            }
        } counter(&paints);
        env.installEventFilter(&counter);
        QTRY_VERIFY_WITH_TIMEOUT(paints >= 3, 10000);
        QVERIFY(AnimationTimeline::shared().isRunning());
        QVERIFY(!env.isPlaying());
        QCOMPARE(env.framesCopied(), 0);
        qunsetenv("KESTRIN_FRAME_PLAYER");
    }
};

QTEST_MAIN(TestPanelsX11)
#include "x11_Panels.moc"
