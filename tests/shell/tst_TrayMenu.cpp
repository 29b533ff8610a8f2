// The tray item's look and its menu rows for each state the menu distinguishes.
#include "shell/StatusItem.h"
#include "shell/TrayMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace kest;

// Lets QFETCH and addColumn carry a TrayState. The macro has to stand outside any namespace, hence
// the full name.
Q_DECLARE_METATYPE(kest::TrayState)

namespace {

// The plain state the tests start from: a streak and a level, but no goal met, bubble, updater or
// unread note. Those fields keep their defaults, and each test sets just what it is about.
TrayState base()
{
    TrayState s;
    s.streak = 7;
    s.level = 3;
    s.rankName = QStringLiteral("Paper Plane");
    s.goalSummary = QStringLiteral("50 words a day");
    s.makerName = QStringLiteral("Sam");
    return s;
}

// What a user would read, top to bottom: hidden rows are left out and separators become "---". The
// same form is used for the real menu in menuFollowsState(), so the two can be compared directly.
QStringList shownTexts(const QList<TrayRow>& rows)
{
    QStringList out;
    for (const TrayRow& r : rows)
        if (r.visible)
            out << (r.separator ? QStringLiteral("---") : r.text);
    return out;
}

} // namespace

class TestTrayMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullMenu()
    {
        const QList<TrayRow> rows = menuModel(base());
        // 15 rows, of which 13 show in this state. The snooze row (6) and the update row (8) are
        // hidden but keep their places, so the row numbers used in these tests hold in every
        // state.
        QCOMPARE(rows.size(), 15);
        QCOMPARE(shownTexts(rows), (QStringList{
            QStringLiteral("🔥 7-day streak · Level 3 · Paper Plane"),
            QStringLiteral("Today: 50 words a day"),
            QStringLiteral("---"),
            QStringLiteral("Open Kestrin    Ctrl+Alt+S"),
            QStringLiteral("New Draft"),
            QStringLiteral("Capture Idea    Ctrl+Alt+I"),
            QStringLiteral("---"),
            QStringLiteral("Get update news: follow Sam on LinkedIn"),
            QStringLiteral("Read the note"),
            QStringLiteral("Send Feedback…"),
            QStringLiteral("Welcome Tour"),
            QStringLiteral("---"),
            QStringLiteral("Quit Kestrin"),
        }));
        // The two standing rows are labels; every other item runs its command.
        QVERIFY(!rows[0].enabled && rows[0].command == TrayCommand::none);
        QVERIFY(!rows[1].enabled && rows[1].command == TrayCommand::none);
        const QList<TrayCommand> commands{TrayCommand::openMain, TrayCommand::newDraft, TrayCommand::captureIdea,
                                          TrayCommand::snooze, TrayCommand::checkUpdates, TrayCommand::followMaker,
                                          TrayCommand::readNote, TrayCommand::openFeedback, TrayCommand::showTour,
                                          TrayCommand::quit};
        // Collected from all rows, hidden ones too: snooze and checkUpdates are in the expected
        // list although neither is visible here.
        QList<TrayCommand> got;
        for (const TrayRow& r : rows)
            if (!r.separator && r.command != TrayCommand::none) {
                QVERIFY(r.enabled);
                got << r.command;
            }
        QCOMPARE(got, commands);
    }

    void rowsByState_data()
    {
        QTest::addColumn<TrayState>("state");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");

        // Each newRow() stores a copy of s, so it can be changed and used again. Where s is not
        // reset with base(), a row builds on the one before it.
        TrayState s = base();
        s.goalMet = true;
        QTest::newRow("goal met") << s << 1 << true << QStringLiteral("✓ Today's goal done");
        s = base();
        s.streak = 0;
        QTest::newRow("no streak") << s << 0 << true << QStringLiteral("🔥 0-day streak · Level 3 · Paper Plane");

        s = base();
        QTest::newRow("bubble hidden: no snooze row") << s << 6 << false << QString();
        s.bubbleVisible = true;
        s.snoozesLeft = 2;
        QTest::newRow("two snoozes") << s << 6 << true << QStringLiteral("Snooze Bubble 30 min (2 left)");
        // The bubble is still visible from above, so the row stays and only its words change.
        s.snoozesLeft = 0;
        QTest::newRow("no snoozes") << s << 6 << true << QStringLiteral("No Snoozes Left Today");

        s = base();
        QTest::newRow("no updater, no update") << s << 8 << false << QString();
        // Either reason is enough to show row 8: an updater that can check, or a known update.
        // When both hold, the known version decides the text.
        s.updaterExists = true;
        QTest::newRow("updater") << s << 8 << true << QStringLiteral("Check for Updates…");
        s.updateAvailable = QStringLiteral("1.2");
        // U+FE0E after the arrow asks for its plain text form instead of the emoji.
        QTest::newRow("update known") << s << 8 << true << QStringLiteral("\u2B07\uFE0E Update to Kestrin 1.2…");
        s.updaterExists = false;
        QTest::newRow("update known, no updater") << s << 8 << true << QStringLiteral("\u2B07\uFE0E Update to Kestrin 1.2…");

        s = base();
        s.noteUnread = true;
        QTest::newRow("unread note") << s << 10 << true << QStringLiteral("Read the note  💌");
    }

    void rowsByState()
    {
        QFETCH(TrayState, state);
        QFETCH(int, row);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        const QList<TrayRow> rows = menuModel(state);
        // Checked first: a different count would shift the indexes below. The text is compared
        // only for visible rows, so the hidden cases above can leave it empty.
        QCOMPARE(rows.size(), 15);
        QCOMPARE(rows[row].visible, visible);
        if (visible)
            QCOMPARE(rows[row].text, text);
        // Even the "none left" snooze row stays enabled: choosing it simply does nothing.
        if (row == 6 && visible)
            QVERIFY(rows[row].enabled);
    }

    void look_data()
    {
        // The goal decides whether the icon is filled; the streak alone decides the badge and the
        // tooltip. A streak of 0 gives no badge and just the name.
        QTest::addColumn<bool>("goalMet");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("tip");
        // The streak is written as qint64 because the streamed type has to match the column's
        // exactly.
        QTest::newRow("nothing yet") << false << qint64(0) << false << QString() << QStringLiteral("Kestrin");
        QTest::newRow("streak 1") << false << qint64(1) << false << QStringLiteral("1") << QStringLiteral("Kestrin · 1-day streak");
        QTest::newRow("met, 12") << true << qint64(12) << true << QStringLiteral("12") << QStringLiteral("Kestrin · 12-day streak");
    }

    void look()
    {
        QFETCH(bool, goalMet);
        QFETCH(qint64, streak);
        QFETCH(bool, filled);
        QFETCH(QString, badge);
        QFETCH(QString, tip);
        const StatusLook l = statusLook(goalMet, streak);
        QCOMPARE(l.filled, filled);
        QCOMPARE(l.badge, badge);
        QCOMPARE(l.toolTip, tip);
        // A summary, when given, goes on a second line and leaves the first one unchanged.
        QCOMPARE(statusLook(goalMet, streak, QStringLiteral("Today: x")).toolTip, tip + QStringLiteral("\nToday: x"));
    }

    // The real menu follows every update (trays read it without asking), and its items run
    // their commands.
    void menuFollowsState()
    {
        TrayState state = base();
        // The function captures state by reference, so changes made to it further down are what
        // the item sees when it asks again.
        StatusItem item([&] { return state; });
        item.setup(false);
        QSignalSpy commands(&item, &StatusItem::command);
        // Reads the actions anew on each call, because an update may replace them.
        auto texts = [&] {
            QStringList t;
            for (QAction* a : item.menu()->actions())
                t << (a->isSeparator() ? QStringLiteral("---") : a->text());
            return t;
        };
        QCOMPARE(texts(), shownTexts(menuModel(state)));
        QVERIFY(!item.menu()->actions().at(0)->isEnabled());

        // Nothing changed: the menu is left as it is (trays are not told of a new layout).
        QPointer<QAction> first = item.menu()->actions().at(0);
        // The state is the same as at setup, so the first action must survive: the QPointer would
        // turn null if the rows had been made again.
        item.update();
        QVERIFY(first); // not deleted by a rebuild

        state.streak = 8;
        state.bubbleVisible = true;
        state.snoozesLeft = 1;
        // Streak, bubble and snoozes change together and take a single update, which must bring
        // both the menu and the icon's badge up to date.
        item.update();
        QCOMPARE(texts(), shownTexts(menuModel(state)));
        QCOMPARE(item.look().badge, QStringLiteral("8"));
        QVERIFY(texts().contains(QStringLiteral("Snooze Bubble 30 min (1 left)")));

        // Quit is the last row in every state, so this needs no index.
        item.menu()->actions().last()->trigger();
        // Waits, in case the command is sent through the event loop instead of straight from the
        // trigger.
        QTRY_COMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).value<TrayCommand>(), TrayCommand::quit);
    }

    // Drawn for a look: legible badge in the corner, at the sizes trays ask for.
    void iconIsDrawn()
    {
        // Drawn without a StatusItem or a tray, so this also runs where no tray exists.
        const QIcon icon = StatusItem::drawIcon(false, QStringLiteral("7"), QColor(Qt::black));
        const QImage img = icon.pixmap(22, 22).toImage();
        QCOMPARE(img.size(), QSize(22, 22));
        // The badge sits in the lower right corner and is opaque.
        QVERIFY(qAlpha(img.pixel(20, 19)) > 0);
        // Pictures are written only when a folder is named in the environment; otherwise the test
        // leaves no files behind.
        if (const QByteArray out = qgetenv("KESTRIN_TEST_OUTPUT"); !out.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(out));
            StatusItem::drawIcon(true, QStringLiteral("12"), QColor(Qt::black)).pixmap(64, 64).save(
                QString::fromLocal8Bit(out) + QStringLiteral("/tray-icon-filled-12.png"));
            icon.pixmap(64, 64).save(QString::fromLocal8Bit(out) + QStringLiteral("/tray-icon-outline-7.png"));
        }
    }
};

QTEST_MAIN(TestTrayMenu)
#include "tst_TrayMenu.moc"
