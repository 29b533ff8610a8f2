// The hot-key id table and dispatch, against a fake window-system backend.
#include "platform/HotKey.h"

#include <QCoreApplication>
#include <QTest>

#include <vector>

using namespace kest;

namespace {

struct FakeLog {
    int installs = 0;
    std::vector<std::uint32_t> grabbed;
    std::vector<std::uint32_t> released;
    std::function<void(std::uint32_t)> pressed;
};

class FakeBackend : public HotKeyBackend {
public:
    explicit FakeBackend(FakeLog& log) : m_log(log) {}
    bool available() const override { return true; }
    void install(std::function<void(std::uint32_t)> pressed) override
    {
        ++m_log.installs;
        m_log.pressed = std::move(pressed);
    }
    void grab(std::uint32_t id, std::uint32_t, std::uint32_t) override { m_log.grabbed.push_back(id); }
    void ungrab(std::uint32_t id) override { m_log.released.push_back(id); }

private:
    FakeLog& m_log;
};

} // namespace

class TestHotKey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void idsFilterAndDispatch()
    {
        FakeLog log;
        HotKey::setBackend(std::make_unique<FakeBackend>(log));
        int capture = 0, open = 0, third = 0;
        bool ranInsideFilter = false;

        auto a = std::make_unique<HotKey>(0x69, HotKeyMod::control | HotKeyMod::alt, [&] { ++capture; });
        QCOMPARE(log.installs, 1);
        QVERIFY(HotKey::filterInstalled());
        auto b = std::make_unique<HotKey>(0x73, HotKeyMod::control | HotKeyMod::alt, [&] { ++open; });
        QCOMPARE(log.installs, 1); // the filter is installed once
        auto c = std::make_unique<HotKey>(0x6e, HotKeyMod::control, [&] { ++third; });
        QCOMPARE(a->id(), 1u);
        QCOMPARE(b->id(), 2u);
        QCOMPARE(c->id(), 3u);
        QCOMPARE(log.grabbed, (std::vector<std::uint32_t>{1, 2, 3}));

        // The handler runs queued on the main thread, not inside the filter's call.
        log.pressed(1);
        ranInsideFilter = capture != 0;
        QVERIFY(!ranInsideFilter);
        QTRY_COMPARE(capture, 1);

        // Unknown ids and id 0 do nothing.
        log.pressed(0);
        log.pressed(42);
        log.pressed(2);
        QTRY_COMPARE(open, 1);
        QCOMPARE(capture, 1);
        QCOMPARE(third, 0);

        // A released hot key is inert at once, also for a press already queued; the others
        // keep working. Its id is never given again.
        log.pressed(2);
        b.reset();
        QCOMPARE(log.released, (std::vector<std::uint32_t>{2}));
        log.pressed(1);
        QTRY_COMPARE(capture, 2);
        QCOMPARE(open, 1);
        auto d = std::make_unique<HotKey>(0x73, HotKeyMod::control | HotKeyMod::alt, [&] { ++open; });
        QCOMPARE(d->id(), 4u);
        log.pressed(4);
        QTRY_COMPARE(open, 2);
    }

    void handlerMayReleaseItself()
    {
        FakeLog log;
        HotKey::setBackend(std::make_unique<FakeBackend>(log));
        std::unique_ptr<HotKey> self;
        int calls = 0;
        self = std::make_unique<HotKey>(0x69, HotKeyMod::alt, [&] {
            ++calls;
            self.reset();
        });
        const std::uint32_t id = self->id();
        log.pressed(id);
        QTRY_VERIFY(!self);
        QCOMPARE(calls, 1);
        log.pressed(id);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(TestHotKey)
#include "tst_HotKey.moc"
