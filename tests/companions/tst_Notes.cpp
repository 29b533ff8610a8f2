// The motivation notes: the envelope while a note is unread, the reader, and reading it.
#include "CompanionsFixture.h"

#include "companions/NoteCenter.h"
#include "companions/NoteViews.h"
#include "store/Loc.h"
#include "ui/AnimationTimeline.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace kest;
using namespace kest::test;

class TestNotes : public QObject {
    Q_OBJECT
public:
    static void initMain() { isolateSettings(); }

private:
    NoteCenter& nc = NoteCenter::shared();
    std::unique_ptr<CompanionsFixture> f;
    qint64 clockMs = 0; // the envelope's clock in tests that hold it

    // Counts one kind of event a widget receives.
    struct EventCounter : QObject {
        EventCounter(QObject* target, QEvent::Type type, int* count) : type(type), count(count)
        {
            target->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == type)
                ++*count;
            return false;
        }
        QEvent::Type type;
        int* count;
    };

    void save(QWidget* w, const QString& name, bool masked)
    {
        const QRegion mask = w->mask();
        w->clearMask();
        QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(90, 110, 130));
        w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        if (masked && !mask.isEmpty()) {
            QPainter p(&img);
            p.setClipRegion(QRegion(w->rect()) - mask);
            p.fillRect(w->rect(), QColor(90, 110, 130));
        }
        w->setMask(mask);
        QVERIFY(img.save(companionsOutput() + QLatin1Char('/') + name));
    }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    void init()
    {
        useScreens();
        f = std::make_unique<CompanionsFixture>();
    }
    void cleanup()
    {
        Loc::setLang(Lang::en);
        if (auto* env = dynamic_cast<EnvelopePanel*>(nc.envelope()))
            env->setClock({});
        if (nc.reader())
            nc.reader()->close();
        if (nc.envelope())
            nc.envelope()->hide();
        QTRY_VERIFY(!nc.reader());
    }

    void theBuiltInNote()
    {
        const auto& all = MotivationNote::all();
        QCOMPARE(all.size(), qsizetype(1));
        QCOMPARE(all.first().id, QStringLiteral("post-more"));
        QCOMPARE(all.first().paragraphs.size(), qsizetype(3));
        QVERIFY(MotivationNote::find(QStringLiteral("post-more")));
        QVERIFY(!MotivationNote::find(QStringLiteral("nope")));
    }

    // Unread before onboarding, but silent.
    void silentBeforeOnboarding()
    {
        f = std::make_unique<CompanionsFixture>(false);
        nc.evaluate();
        QCOMPARE(nc.unread(), std::optional<QString>(QStringLiteral("post-more")));
        QVERIFY(!nc.envelope() || !nc.envelope()->isVisible());
        Prefs::shared().set(PrefKeys::onboardingDone, true);
        nc.evaluate();
        QVERIFY(nc.envelope() && nc.envelope()->isVisible());
        QCOMPARE(nc.envelope()->size(), QSize(190, 110));
        QCOMPARE(nc.envelope()->pos(), QPoint(1440 - 190 - 24, 900 - 240 - 110));
    }

    void shownEnvelopeIsNotMoved()
    {
        nc.evaluate();
        QWidget* env = nc.envelope();
        QVERIFY(env->isVisible());
        useScreens({QRect(0, 0, 1920, 1080)});
        nc.evaluate();
        QCOMPARE(env->pos(), QPoint(1440 - 214, 550));
    }

    void readingTheNote()
    {
        nc.evaluate();
        QSignalSpy unread(&nc, &NoteCenter::unreadChanged);
        nc.open();
        QWidget* reader = nc.reader();
        QVERIFY(reader && reader->isVisible());
        QCOMPARE(reader->size(), QSize(560, 640));
        QVERIFY(!nc.envelope()->isVisible());
        QCOMPARE(reader->findChild<QLabel*>(QStringLiteral("NoteTitle"))->text(),
                 QStringLiteral("Post more than feels comfortable"));
        // Without an author the attribution and the credit stay hidden.
        if (MotivationNote::all().first().quoteAuthor.isEmpty()) {
            QVERIFY(!reader->findChild<QLabel*>(QStringLiteral("NoteAuthor")));
            QVERIFY(!reader->findChild<QLabel*>(QStringLiteral("NoteCredit")));
        }
        auto* done = reader->findChild<QPushButton*>(QStringLiteral("NoteDone"));
        QCOMPARE(done->text(), QStringLiteral("Got it, let's post more"));
        QTest::mouseClick(done, Qt::LeftButton);
        QCOMPARE(NoteCenter::readIds(), QStringList{QStringLiteral("post-more")});
        QCOMPARE(nc.unread(), std::nullopt);
        QCOMPARE(unread.count(), 1);
        QTRY_VERIFY(!nc.reader());
        QVERIFY(!nc.envelope()->isVisible());
        nc.evaluate();
        QVERIFY(!nc.envelope()->isVisible());
        // The menu still opens the last note.
        nc.open();
        QVERIFY(nc.reader());
    }

    void returnIsTheDefaultAction()
    {
        nc.evaluate();
        nc.open();
        QWidget* reader = nc.reader();
        QApplication::setActiveWindow(reader);
        QTest::keyClick(reader, Qt::Key_Return);
        QCOMPARE(NoteCenter::readIds(), QStringList{QStringLiteral("post-more")});
    }

    void closingTheReaderLeavesItUnread()
    {
        nc.evaluate();
        nc.open();
        nc.reader()->close();
        QTRY_VERIFY(!nc.reader());
        QVERIFY(NoteCenter::readIds().isEmpty());
        nc.evaluate();
        QVERIFY(nc.envelope()->isVisible());
    }

    void oneReaderAfterTwoOpens()
    {
        nc.evaluate();
        nc.open();
        QPointer<QWidget> first = nc.reader();
        nc.open();
        QTRY_VERIFY(!first);
        QVERIFY(nc.reader());
        int readers = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("NoteReader") && w->isVisible())
                ++readers;
        QCOMPARE(readers, 1);
    }

    void markReadKeepsUnknownIds()
    {
        Prefs::shared().set(PrefKeys::readNotes, QStringList{QStringLiteral("from-a-later-version")});
        nc.evaluate();
        QCOMPARE(nc.unread(), std::optional<QString>(QStringLiteral("post-more")));
        nc.markRead(QStringLiteral("post-more"));
        nc.markRead(QStringLiteral("post-more"));
        QStringList ids = NoteCenter::readIds();
        ids.sort();
        QCOMPARE(ids, (QStringList{QStringLiteral("from-a-later-version"), QStringLiteral("post-more")}));
        QCOMPARE(nc.unread(), std::nullopt);
    }

    void nonListValueReadsAsEmpty_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a number") << QVariant(7);
        QTest::newRow("a map") << QVariant(QVariantMap{{QStringLiteral("post-more"), true}});
        QTest::newRow("a list of numbers") << QVariant(QVariantList{1, 2});
    }
    void nonListValueReadsAsEmpty()
    {
        QFETCH(QVariant, stored);
        // Through a settings object of its own kind, as a hand-edited file would be read.
        QSettings s(f->dir.filePath(QStringLiteral("notes.ini")), QSettings::IniFormat);
        s.setValue(PrefKeys::readNotes.key(), stored);
        const QStringList ids = Pref::read(s, PrefKeys::readNotes);
        QVERIFY2(ids.isEmpty() || !ids.contains(QStringLiteral("post-more")), qPrintable(ids.join(u',')));
        Prefs::shared().settings().setValue(PrefKeys::readNotes.key(), stored);
        nc.evaluate();
        QCOMPARE(nc.unread(), std::optional<QString>(QStringLiteral("post-more")));
    }

    // While on screen the envelope draws on the shared timeline; hidden (the reader took its
    // place) it leaves it, and shown again it rejoins.
    void envelopeAnimatesOnlyWhileShown()
    {
        AnimationTimeline& timeline = AnimationTimeline::shared();
        nc.evaluate();
        auto* env = dynamic_cast<EnvelopePanel*>(nc.envelope());
        QVERIFY(env);
        QTRY_VERIFY(env->isAnimating());
        QVERIFY(timeline.isRunning());
        QVERIFY(!env->findChild<QTimer*>()); // no clock of its own
        nc.open();
        QVERIFY(!env->isVisible());
        QVERIFY(!env->isAnimating());
        nc.reader()->close();
        QTRY_VERIFY(!nc.reader());
        nc.evaluate();
        QVERIFY(env->isVisible());
        QTRY_VERIFY(env->isAnimating());
    }

    // The envelope (a bob of 2.6 s) and a mascot (3.2 s) step at their own pace; the timeline
    // reads the clock once a wakeup and draws a step due shortly after another on that one's
    // wakeup, as it looks at its own moment. Over 21 s, run as the timer would, neither view
    // skips or repeats a position, none is drawn late or much early, and the application wakes
    // far less often than the two views step.
    void bobbingViewsShareWakeups()
    {
        nc.evaluate();
        auto* env = dynamic_cast<EnvelopePanel*>(nc.envelope());
        QVERIFY(env);
        QWidget window;
        auto* mascot = new MascotView(Mascot::happy, 130, true, &window);
        window.resize(mascot->sizeHint() + QSize(20, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(env->isAnimating() && mascot->isBobbing());
        AnimationTimeline& timeline = AnimationTimeline::shared();
        qint64 now = timeline.now();
        timeline.setClock([&now] { return now; });
        const auto envAt = [env](qint64 ms) {
            return env->positionAt(std::sin(2 * M_PI * double((ms % 2600 + 2600) % 2600) / 2600));
        };
        const auto mascotAt = [mascot](qint64 ms) {
            return mascot->stepAt(MascotView::phaseAt(double(ms - 978307200000) / 1000.0));
        };
        timeline.tickNow();
        int wakeups = 0, envSteps = 0, mascotSteps = 0;
        int envWas = env->drawnPosition(), mascotWas = mascot->drawnPosition();
        for (const qint64 end = now + 20800; now < end;) {
            now = timeline.nextTick();
            timeline.tickNow();
            ++wakeups;
            const int e = env->drawnPosition(), m = mascot->drawnPosition();
            QVERIFY(qAbs(e - envWas) <= 1 && qAbs(m - mascotWas) <= 1);
            QVERIFY(e == envAt(now) || e == envAt(now + AnimationTimeline::earlyMs));
            QVERIFY(m == mascotAt(now) || m == mascotAt(now + AnimationTimeline::earlyMs));
            envSteps += e != envWas;
            mascotSteps += m != mascotWas;
            envWas = e;
            mascotWas = m;
        }
        timeline.setClock({});
        // Every pixel of travel, up and down: 8 cycles of 16 steps, 6.5 cycles of 14.
        QVERIFY2(envSteps >= 127 && mascotSteps >= 90, qPrintable(QStringLiteral("%1 %2").arg(envSteps).arg(mascotSteps)));
        QVERIFY2(wakeups < 0.9 * (envSteps + mascotSteps), qPrintable(QString::number(wakeups)));
    }

    // The bob moves in whole pixels: a tick that moves it less repaints nothing, the timeline
    // sleeps until the next step, and each step's frame is rendered once.
    void envelopeRepaintsOnlyWhenItMoves()
    {
        nc.evaluate();
        auto* env = dynamic_cast<EnvelopePanel*>(nc.envelope());
        QVERIFY(env);
        QTRY_VERIFY(env->isAnimating());
        qint64& now = clockMs = 0; // the middle of the bob, going up
        env->setClock([this] { return clockMs; });
        int paints = 0;
        EventCounter counter(env, QEvent::Paint, &paints);
        const auto tick = [env] {
            const int sleep = env->frame();
            QCoreApplication::sendPostedEvents(env, QEvent::UpdateRequest);
            return sleep;
        };
        tick();
        const int n = env->positions();
        QCOMPARE(n, 9); // 8 px of travel at pixel ratio 1
        QCOMPARE(env->positionAt(0), 4);
        QTRY_VERIFY(paints > 0); // once the window is up
        const int painted = paints;
        const int rendered = env->framesRendered();
        const int sleep = tick();
        QCOMPARE(paints, painted);
        // The middle step lasts while |sin| < 1/8: asin(1/8) of the 2.6 s cycle, and the wait
        // ends at least half a millisecond past it.
        QCOMPARE(sleep, int(std::asin(0.125) / (2 * M_PI) * 2600 + 0.5) + 1);
        now += sleep - 2;
        tick();
        QCOMPARE(paints, painted);
        now += 2;
        tick();
        QCOMPARE(paints, painted + 1);
        // A whole cycle in 10 ms ticks: a repaint per step, each frame rendered once.
        for (now += 10; now <= 2600 + sleep; now += 10)
            tick();
        QCOMPARE(paints, painted + 1 + 2 * (n - 1));
        const int cycle = env->framesRendered();
        QVERIFY(cycle - rendered <= n);
        for (now = 2600; now < 5200; now += 10)
            tick();
        QCOMPARE(env->framesRendered(), cycle);

        // Under the pointer the spring is drawn live every tick; settled, the steps are cached
        // frames again, at the new size.
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QCoreApplication::sendEvent(env, &enter);
        now += 100;
        const int live = paints;
        QCOMPARE(tick(), 0);
        QCOMPARE(tick(), 0);
        QCOMPARE(paints, live + 2);
        now += 2000;
        QVERIFY(tick() > 0);
        const int settled = paints;
        QCOMPARE(settled, live + 3);
        QVERIFY(tick() > 0);
        QCOMPARE(paints, settled);
    }

    // The texts are drawn into the envelope's kept pictures once: a change of language (a
    // translator installed or removed sends it to every window) draws them again, and the
    // capsule and its shape follow the new texts' width.
    void envelopeFollowsTheLanguage()
    {
        nc.evaluate();
        auto* env = dynamic_cast<EnvelopePanel*>(nc.envelope());
        QVERIFY(env);
        env->setClock([] { return qint64(0); });
        const QImage english = env->grab().toImage();
        const QRegion englishMask = env->mask();
        const auto switchTo = [this](Lang lang) {
            f->settings->setLanguage(lang);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(qApp, &change);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        };
        switchTo(Lang::de);
        QCOMPARE(env->windowTitle(), QStringLiteral("Eine Notiz für dich"));
        QCOMPARE(env->toolTip(), QStringLiteral("Eine Notiz für dich"));
        EnvelopePanel german({});
        german.setClock([] { return qint64(0); });
        const QImage shown = env->grab().toImage();
        QVERIFY(shown != english);
        QCOMPARE(shown, german.grab().toImage());
        QCOMPARE(env->mask(), german.mask());
        QVERIFY(env->mask() != englishMask);

        switchTo(Lang::en);
        QCOMPARE(env->grab().toImage(), english);
        QCOMPARE(env->mask(), englishMask);
    }

    void renders_data()
    {
        QTest::addColumn<bool>("compositing");
        QTest::newRow("translucent") << true;
        QTest::newRow("opaque") << false;
    }
    void renders()
    {
        QFETCH(bool, compositing);
        useScreens({QRect(0, 0, 1440, 900)}, compositing);
        // A fresh envelope in this mode: the shared one was made earlier.
        nc.evaluate();
        dynamic_cast<EnvelopePanel*>(nc.envelope())->setClock([] { return qint64(0); }); // mid-bob
        save(nc.envelope(), QStringLiteral("envelope-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())), !compositing);
        nc.open();
        save(nc.reader(), QStringLiteral("reader.png"), false);
    }
};

QTEST_MAIN(TestNotes)
#include "tst_Notes.moc"
