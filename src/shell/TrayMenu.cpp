/*
 * Turns the tray's state into menu rows and an icon description, and turns rows into the entries
 * of a real QMenu. menuModel decides each row's text, visibility and command, while fillMenu only
 * carries these out, so a new rule for a row belongs in the former. Hidden rows stay in the list,
 * which keeps every row at the same index whatever the state.
 */
#include "shell/TrayMenu.h"

#include "store/Format.h"
#include "store/Loc.h"

#include <QAction>
#include <QMenu>

namespace kest {

namespace {

TrayRow item(const QString& text, TrayCommand command, bool visible = true)
{
    TrayRow r;
    r.text = text;
    r.command = command;
    r.visible = visible;
    return r;
}

// Disabled and without a command, so fillMenu greys it out and connects nothing to it.
TrayRow label(const QString& text)
{
    TrayRow r;
    r.text = text;
    r.enabled = false;
    return r;
}

TrayRow separator()
{
    TrayRow r;
    r.separator = true;
    r.enabled = false;
    return r;
}

// The hint is plain text inside the row, not a QAction shortcut, so showing it registers no key.
const QString kHotKeyGap = QStringLiteral("    ");

} // namespace

// The state changes a row's text or its visible flag but not the number of rows: both arms of the
// update choice add exactly one, and without a found update that row shows only when an updater
// exists.
QList<TrayRow> menuModel(const TrayState& s)
{
    QList<TrayRow> rows;
    rows.reserve(15);
    // 1-2: the day's standing, not clickable.
    rows << label(QStringLiteral("🔥 ") + format(L(QStringLiteral("%d-day streak")), s.streak)
                  + QStringLiteral(" · ")
                  + format(L(QStringLiteral("Level %d · %@")), s.level, L(s.rankName)));
    rows << label(s.goalMet ? QStringLiteral("✓ ") + L(QStringLiteral("Today's goal done"))
                            : format(L(QStringLiteral("Today: %@")), s.goalSummary));
    rows << separator();
    // 4-7: everyday commands.
    rows << item(L(QStringLiteral("Open Kestrin")) + kHotKeyGap + QString::fromUtf16(kOpenHotKeyHint),
                 TrayCommand::openMain);
    rows << item(L(QStringLiteral("New Draft")), TrayCommand::newDraft);
    rows << item(L(QStringLiteral("Capture Idea")) + kHotKeyGap + QString::fromUtf16(kCaptureHotKeyHint),
                 TrayCommand::captureIdea);
    // Enabled even with none left: choosing it then simply does nothing.
    rows << item(s.snoozesLeft > 0 ? format(L(QStringLiteral("Snooze Bubble 30 min (%d left)")), s.snoozesLeft)
                                   : L(QStringLiteral("No Snoozes Left Today")),
                 TrayCommand::snooze, s.bubbleVisible);
    rows << separator();
    // 9-13: the application.
    if (s.updateAvailable)
        rows << item(QStringLiteral("\u2B07\uFE0E ") + format(L(QStringLiteral("Update to Kestrin %@…")), *s.updateAvailable),
                     TrayCommand::checkUpdates);
    else
        rows << item(L(QStringLiteral("Check for Updates…")), TrayCommand::checkUpdates, s.updaterExists);
    rows << item(format(L(QStringLiteral("Get update news: follow %@ on LinkedIn")), s.makerName),
                 TrayCommand::followMaker, s.makerProfile);
    rows << item(L(QStringLiteral("Read the note")) + (s.noteUnread ? QStringLiteral("  💌") : QString()),
                 TrayCommand::readNote);
    rows << item(L(QStringLiteral("Send Feedback…")), TrayCommand::openFeedback);
    rows << item(L(QStringLiteral("Welcome Tour")), TrayCommand::showTour);
    rows << separator();
    rows << item(L(QStringLiteral("Quit Kestrin")), TrayCommand::quit);
    return rows;
}

// With a streak of 3 the badge is "3" and the English tooltip begins "Kestrin · 3-day streak";
// with 0 the badge stays empty and the tooltip begins with the bare name. The line for today, if
// given, goes below.
StatusLook statusLook(bool goalMet, qint64 streak, const QString& todayLine)
{
    StatusLook look;
    look.filled = goalMet;
    if (streak >= 1)
        look.badge = QString::number(streak);
    look.toolTip = QStringLiteral("Kestrin");
    if (streak >= 1)
        look.toolTip += QStringLiteral(" · ") + format(L(QStringLiteral("%d-day streak")), streak);
    if (!todayLine.isEmpty())
        look.toolTip += QLatin1Char('\n') + todayLine;
    return look;
}

void fillMenu(QMenu& menu, const QList<TrayRow>& rows, const std::function<void(TrayCommand)>& run)
{
    menu.clear();
    for (const TrayRow& r : rows) {
        if (!r.visible)
            continue;
        if (r.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(r.text);
        a->setEnabled(r.enabled);
        if (r.command != TrayCommand::none) {
            // The lambda holds its own copies of the command and of `run`, since both the row and
            // the caller's function may be gone when the item is chosen.
            const TrayCommand c = r.command;
            // Queued: a command may rebuild this very menu.
            QObject::connect(a, &QAction::triggered, &menu, [run, c] { run(c); }, Qt::QueuedConnection);
        }
    }
}

} // namespace kest
