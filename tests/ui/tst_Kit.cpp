// The small widgets the coach, strategy and second-brain screens share.
#include "store/Prefs.h"
#include "ui/AnimationTimeline.h"
#include "ui/FlowChips.h"
#include "ui/FontWarmUp.h"
#include "ui/Fonts.h"
#include "ui/GrowingTextEdit.h"
#include "ui/PillButton.h"
#include "ui/SideTab.h"
#include "ui/Spinner.h"
#include "ui/TimeOfDayEdit.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <ctime>
#include <memory>

using namespace kest;

class TestKit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    // A bob sleeps until its sine leaves the step it is in. Woken after that wait it is in
    // another step, never still in this one (which would make it sleep half a cycle more), and
    // the wait is never more than 2 ms longer than needed. Swept over whole milliseconds of a
    // cycle, as the clock gives them, for the step counts the views use.
    void bobWaitsEndInTheNextStep()
    {
        for (const int n : {8, 9, 14, 17}) {
            for (const double period : {2600.0, 3200.0}) {
                const auto step = [n, period](qint64 ms) {
                    const double s = std::sin(2 * M_PI * double(ms) / period);
                    return std::clamp(int(std::lround((s + 1) / 2 * (n - 1))), 0, n - 1);
                };
                for (qint64 ms = 0; ms < qint64(period) * 2; ++ms) {
                    const int at = step(ms);
                    const double theta = std::fmod(2 * M_PI * double(ms) / period, 2 * M_PI);
                    const int wait = AnimationTimeline::msUntilStepChange(at, n, theta, period);
                    QVERIFY2(step(ms + wait) != at, qPrintable(QStringLiteral("n %1, %2 ms: still step %3 after %4 ms")
                                                                  .arg(n).arg(ms).arg(at).arg(wait)));
                    QVERIFY2(wait <= 2 || step(ms + wait - 3) == at,
                             qPrintable(QStringLiteral("n %1, %2 ms: waited %3 ms").arg(n).arg(ms).arg(wait)));
                }
            }
        }
    }

    // A cycle's plan, played by the window system, shows at every millisecond the step the
    // bob is in then, or the one just before for at most the 2 ms the waits may run over.
    void bobCycleFollowsTheSine()
    {
        for (const int n : {8, 14}) {
            for (const int period : {2600, 3200}) {
                const auto positionAt = [n](double s) {
                    return std::clamp(int(std::lround((s + 1) / 2 * (n - 1))), 0, n - 1);
                };
                const auto step = [&](qint64 ms) { return positionAt(std::sin(2 * M_PI * double(ms) / period)); };
                const auto plan = AnimationTimeline::bobCycle(n, period, positionAt);
                QCOMPARE(plan.front().first, 0);
                std::size_t i = 0;
                for (int ms = 0; ms < period; ++ms) {
                    while (i + 1 < plan.size() && plan[i + 1].first <= ms)
                        ++i;
                    const int shown = plan[i].second;
                    QVERIFY2(shown == step(ms) || shown == step(ms - 1) || shown == step(ms - 2),
                             qPrintable(QStringLiteral("n %1, %2 ms: plan shows %3, the bob is at %4").arg(n).arg(ms).arg(shown).arg(step(ms))));
                    if (i > 0)
                        QVERIFY(plan[i].second != plan[i - 1].second);
                }
            }
        }
    }

    // A listener whose steps play by themselves no longer wakes the timeline, until woken.
    void playedStepsSleepUntilWoken()
    {
        qint64 now = 1000;
        AnimationTimeline& t = AnimationTimeline::shared();
        t.setClock([&now] { return now; });
        QObject view;
        int frames = 0;
        int answer = AnimationTimeline::played;
        t.add(&view, [&](qint64) {
            ++frames;
            return answer;
        });
        t.tickNow();
        QCOMPARE(frames, 1);
        QVERIFY(t.contains(&view));
        QVERIFY(!t.isRunning());
        now += 60000;
        t.tickNow();
        QCOMPARE(frames, 1);
        answer = 100;
        t.wake(&view);
        QVERIFY(t.isRunning());
        t.tickNow();
        QCOMPARE(frames, 2);
        QVERIFY(t.isRunning());
        t.remove(&view);
        t.setClock({});
    }

    // The warm-up draws in slices across event-loop turns, says once when it is done, and is
    // gone then; gone with its owner first, it says nothing.
    void fontWarmUpEndsOnceAndStays()
    {
        QObject owner;
        int asked = 0;
        int done = 0;
        QList<FontWarmUp::Text> texts;
        for (int px = 10; px < 60; ++px)
            texts << FontWarmUp::Text{Fonts::ui(px), FontWarmUp::sample().repeated(4)};
        FontWarmUp::start([&] { ++asked; return texts; }, 0, &owner, [&] { ++done; });
        QCOMPARE(asked, 0); // not before the delay
        QTRY_COMPARE(done, 1);
        QCOMPARE(asked, 1);
        QTest::qWait(20);
        QCOMPARE(done, 1);
        // It stays with its owner, holding the fonts it opened, and goes with it.
        QCOMPARE(owner.children().size(), 1);

        {
            QObject shortLived;
            FontWarmUp::start([&] { ++asked; return texts; }, 0, &shortLived, [&] { ++done; });
        }
        QTest::qWait(20);
        QCOMPARE(asked, 1);
        QCOMPARE(done, 1);
    }

    void growingTextEdit()
    {
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        auto* field = new GrowingTextEdit(1, 5);
        lay->addWidget(field);
        lay->addStretch(1);
        host.resize(300, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const int one = field->height();
        QSignalSpy submitted(field, &GrowingTextEdit::submitted);
        field->setFocus();
        QTest::keyClicks(field, "first");
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(field, "second");
        QCOMPARE(field->toPlainText(), "first\nsecond");
        QCOMPARE(field->visualLines(), 2);
        QVERIFY(field->height() > one);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(field->toPlainText(), "first\nsecond"); // submitting leaves the text to the host

        // Five lines at most; the rest scrolls.
        field->setPlainText("1\n2\n3\n4\n5");
        const int five = field->height();
        field->setPlainText("1\n2\n3\n4\n5\n6\n7\n8");
        QCOMPARE(field->height(), five);
        field->setPlainText(QString(400, u'w')); // one long word wraps
        QVERIFY(field->visualLines() > 1);

        // Submitting switched off: Return breaks the line.
        field->clear();
        field->setSubmitOnReturn(false);
        QTest::keyClicks(field, "a");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->toPlainText(), "a\n");
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(field->height(), heightOf(field, 2));
    }

    void spinnerTurnsOnlyOnScreen()
    {
        QWidget host;
        auto* s = new Spinner(16, &host);
        QVERIFY(!s->isSpinning());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(s->isSpinning());
        s->hide();
        QVERIFY(!s->isSpinning());
        s->show();
        QVERIFY(s->isSpinning());
        host.hide();
        QVERIFY(!s->isSpinning());
    }

    void pill()
    {
        PillButton pill(QStringLiteral("Voice: <b>Funny</b>"));
        pill.setSymbol(QStringLiteral("sparkles"));
        QMenu menu;
        menu.addAction(QStringLiteral("One"));
        pill.setMenu(&menu);
        pill.setShowsMenuIndicator(true);
        QCOMPARE(pill.popupMode(), QToolButton::InstantPopup);
        const int full = pill.sizeHint().width();
        applyCompact(&pill, true);
        QVERIFY(pill.isCompact());
        QVERIFY(pill.sizeHint().width() < full - 40);
        applyCompact(&pill, false);
        QCOMPARE(pill.sizeHint().width(), full);
    }

    void chips()
    {
        FlowChips chips({QStringLiteral("Why?"), QStringLiteral("<i>How</i>?")});
        QSignalSpy chosen(&chips, &FlowChips::chosen);
        QCOMPARE(chips.chips().size(), 2);
        chips.chips().at(1)->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("<i>How</i>?"));
    }

    void sideTab_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<SideTab>("tab");
        QTest::newRow("missing") << QVariant() << SideTab::preview;
        QTest::newRow("coach") << QVariant("coach") << SideTab::coach;
        QTest::newRow("tactic") << QVariant("tactic") << SideTab::tactic;
        QTest::newRow("unknown") << QVariant("Coach") << SideTab::preview;
    }
    void sideTab()
    {
        QFETCH(QVariant, stored);
        QFETCH(SideTab, tab);
        QTemporaryDir dir;
        Prefs prefs(std::make_unique<QSettings>(dir.filePath("p.ini"), QSettings::IniFormat));
        if (stored.isValid())
            prefs.settings().setValue("sideTab", stored);
        QCOMPARE(SideTabs::read(prefs), tab);
        QSignalSpy changed(&prefs, &Prefs::changed);
        SideTabs::write(prefs, SideTab::coach);
        QCOMPARE(prefs.settings().value("sideTab").toString(), QStringLiteral("coach"));
        QCOMPARE(changed.size(), stored == QVariant("coach") ? 0 : 1);
    }

    // A reminder's field on an ordinary day and on the day the clocks spring forward in Berlin,
    // where 02:00-02:59 does not exist: it shows the first minute that does, and a picked time
    // in the gap is still stored as that time of day.
    void timeOfDayEdit_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QTime>("shown");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<int>("minutes");
        QTest::newRow("ordinary day") << QDate(2026, 3, 4) << 150 << QTime(2, 30) << QTime(7, 5, 42) << 425;
        QTest::newRow("last minute") << QDate(2026, 3, 4) << 540 << QTime(9, 0) << QTime(23, 59, 59) << 1439;
        QTest::newRow("gap shown") << QDate(2026, 3, 29) << 150 << QTime(3, 0) << QTime(9, 0) << 540;
        QTest::newRow("gap picked") << QDate(2026, 3, 29) << 540 << QTime(9, 0) << QTime(2, 30) << 150;
    }
    void timeOfDayEdit()
    {
        QFETCH(QDate, day);
        QFETCH(int, stored);
        QFETCH(QTime, shown);
        QFETCH(QTime, picked);
        QFETCH(int, minutes);
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QList<int> reported;
        std::unique_ptr<QTimeEdit> edit(kest::timeOfDayEdit(stored, QDateTime(day, QTime(12, 0)),
                                                            QStringLiteral("HH:mm"),
                                                            [&reported](int m) { reported.append(m); }));
        QCOMPARE(edit->time(), shown);
        QVERIFY(reported.isEmpty());
        edit->setTime(picked);
        QCOMPARE(reported, QList<int>{minutes});
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

private:
    static int heightOf(GrowingTextEdit* f, int lines)
    {
        const QMargins m = f->contentsMargins();
        return lines * f->fontMetrics().lineSpacing() + m.top() + m.bottom() + 2;
    }
};

QTEST_MAIN(TestKit)
#include "tst_Kit.moc"
