// Which platform the application asks for before Qt starts, and the floating-window helpers
// where there is no X server.
#include "platform/FloatingWindow.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

using namespace kest;

class TestFloatingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void preferXWayland_data()
    {
        // The first four columns are handed to preferXWayland() in this order, and xcb is the
        // answer expected from it. The function takes its inputs as arguments, so no row has to
        // change the environment of the test process.
        QTest::addColumn<QString>("qpa");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("xcb");
        const QString w = QStringLiteral("wayland-0");
        const QString d = QStringLiteral(":0");
        QTest::newRow("wayland with XWayland") << QString() << w << QStringLiteral("wayland") << d << true;
        QTest::newRow("only the session type says wayland") << QString() << QString() << QStringLiteral("wayland") << d << true;
        QTest::newRow("user chose wayland") << QStringLiteral("wayland") << w << QStringLiteral("wayland") << d << false;
        QTest::newRow("user chose offscreen") << QStringLiteral("offscreen") << w << QString() << d << false;
        QTest::newRow("no X server") << QString() << w << QStringLiteral("wayland") << QString() << false;
        // An X display alone is not enough: with ":0" set but neither a Wayland display nor a
        // Wayland session type, the answer stays false.
        QTest::newRow("plain X11") << QString() << QString() << QStringLiteral("x11") << d << false;
    }
    void preferXWayland()
    {
        QFETCH(QString, qpa);
        QFETCH(QString, wayland);
        QFETCH(QString, session);
        QFETCH(QString, display);
        QFETCH(bool, xcb);
        QCOMPARE(FloatingWindow::preferXWayland(qpa, wayland, session, display), xcb);
    }

    // Offscreen: no X server, no compositor, and the hints do nothing.
    void withoutX11NothingHappens()
    {
        // These two checks hold only when the run uses a platform other than X11; on a real X
        // server the test stops here.
        QVERIFY(!FloatingWindow::isX11());
        QVERIFY(!FloatingWindow::compositorRunning());
        QWindow w;
        // Creates the native window without showing it, so the hints are set before any mapping.
        w.create();
        FloatingWindow::setHintsBeforeMap(&w);
        FloatingWindow::requestHintsAfterMap(&w);
        // A null window must be tolerated too; these calls return nothing to compare, so getting
        // through them is the check.
        FloatingWindow::setHintsBeforeMap(nullptr);
    }
};

QTEST_MAIN(TestFloatingWindow)
#include "tst_FloatingWindow.moc"
