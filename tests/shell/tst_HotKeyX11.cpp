// The global hot keys through a real X server: key presses sent with xdotool reach the
// application whichever window has the focus.
#include "companions/QuickCapture.h"
#include "platform/HotKey.h"
#include "shell/Application.h"
#include "store/Prefs.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractNativeEventFilter>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace kest;

namespace {

// Counts every key press the X server sends, repeats included.
struct RawPresses : QAbstractNativeEventFilter {
    int presses = 0;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t"
            && (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_KEY_PRESS)
            ++presses;
        return false;
    }
};

// Watches the root window, as a window manager would, for requests to activate a window.
class ActivationWatch {
public:
    ActivationWatch() : m_conn(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_conn))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        auto cookie = xcb_intern_atom(m_conn, 0, 18, "_NET_ACTIVE_WINDOW");
        if (auto* r = xcb_intern_atom_reply(m_conn, cookie, nullptr)) {
            m_atom = r->atom;
            free(r);
        }
        xcb_flush(m_conn);
    }
    ~ActivationWatch() { xcb_disconnect(m_conn); }
    bool ok() const { return m_atom != XCB_ATOM_NONE; }

    // Whether a request with a real timestamp arrived for the window.
    bool activated(xcb_window_t window)
    {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(m_conn)) {
            if ((ev->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
                if (cm->type == m_atom && cm->window == window && cm->data.data32[1] != 0)
                    m_seen = true;
            }
            free(ev);
        }
        return m_seen;
    }

private:
    xcb_connection_t* m_conn;
    xcb_window_t m_root = 0;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    bool m_seen = false;
};

bool xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

} // namespace

class TestHotKeyX11 : public QObject {
    Q_OBJECT
public:
    QTemporaryDir home;

private Q_SLOTS:
    void initTestCase()
    {
        // On a developer's machine without them the test steps aside; in CI it must run.
        const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            if (ci)
                QFAIL("CI needs an X server here (xvfb-run)");
            QSKIP("needs an X server (run under xvfb-run)");
        }
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            if (ci)
                QFAIL("CI needs xdotool here");
            QSKIP("needs xdotool");
        }
        Prefs::shared().set(PrefKeys::onboardingDone, true);
    }

    void keysWorkEndToEnd()
    {
        QTemporaryDir data;
        QSettings settings(data.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        Application::Options o;
        o.dataDir = data.path();
        o.settings = &settings;
        o.trayIcon = false;
        o.stopSignals = false;
        o.quit = [] {};
        Application app(o);
        app.launch();
        QVERIFY(HotKey::backend()->available());
        QVERIFY(app.window()->isVisible());
        app.window()->hide();

        // Ctrl+Alt+S brings the main window back.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")}));
        QTRY_VERIFY(app.window()->isVisible());

        // The window is brought forward as the user's own act: with the press's time, which a
        // window manager that prevents focus stealing honours.
        app.window()->hide();
        ActivationWatch watch;
        QVERIFY(watch.ok());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")}));
        QTRY_VERIFY(app.window()->isVisible());
        QTRY_VERIFY(watch.activated(xcb_window_t(app.window()->winId())));

        // Ctrl+Alt+I opens quick capture, and again closes it.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+i")}));
        QTRY_VERIFY(QuickCapture::shared().panel() && QuickCapture::shared().panel()->isVisible());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+i")}));
        QTRY_VERIFY(!QuickCapture::shared().panel());

        // Typed into the panel, Return saves the idea into data.json.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+i")}));
        QTRY_VERIFY(QuickCapture::shared().panel());
        auto* edit = QuickCapture::shared().panel()->findChild<QPlainTextEdit*>(QStringLiteral("QuickCaptureEdit"));
        QVERIFY(edit);
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                         QStringLiteral("Typed from anywhere")}));
        QTRY_COMPARE(edit->toPlainText(), QStringLiteral("Typed from anywhere"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY(!QuickCapture::shared().panel());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile f(data.filePath(QStringLiteral("data.json")));
                return f.open(QIODevice::ReadOnly) && f.readAll().contains("Typed from anywhere");
            }(),
            5000);

        // With Num Lock on the keys still fire.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")}));
        app.window()->hide();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")}));
        QTRY_VERIFY(app.window()->isVisible());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")}));
    }

    // A released combination is inert at once; the other one keeps working.
    void releasedKeyIsInert()
    {
        int n = 0, s = 0;
        auto keyN = std::make_unique<HotKey>(0x6e /* XK_n */, HotKeyMod::control | HotKeyMod::alt, [&] { ++n; });
        auto keyS = std::make_unique<HotKey>(0x73, HotKeyMod::control | HotKeyMod::alt, [&] { ++s; });
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")}));
        QTRY_COMPARE(s, 1);
        keyS.reset();
        // X delivers events in order: once the later press of N has arrived, an S press sent
        // before it would have arrived too.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+n")}));
        QTRY_COMPARE(n, 1);
        QCOMPARE(s, 1);
    }

    // Holding the keys down repeats them; only the first press of a hold counts.
    void heldKeyFiresOnce()
    {
        int n = 0;
        auto keyN = std::make_unique<HotKey>(0x6e, HotKeyMod::control | HotKeyMod::alt, [&] { ++n; });
        RawPresses raw;
        qApp->installNativeEventFilter(&raw);
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+n")}));
        // Wait for the server's own repeats to arrive.
        const bool repeated = QTest::qWaitFor([&] { return raw.presses >= 4; }, 5000);
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+n")}));
        qApp->removeNativeEventFilter(&raw);
        if (!repeated)
            QSKIP("this X server does not repeat held keys");
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+n")}));
        QTRY_COMPARE(n, 2);
    }
};

int main(int argc, char* argv[])
{
    TestHotKeyX11 tc;
    qputenv("XDG_CONFIG_HOME", tc.home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", tc.home.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", tc.home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrin"));
    QApplication::setOrganizationName(QStringLiteral("Kestrin"));
    QApplication::setQuitOnLastWindowClosed(false);
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_HotKeyX11.moc"
