#pragma once
// The tray item's look and menu as plain values, so they can be checked without a tray.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QMenu;

namespace kest {

enum class TrayCommand {
    none,
    openMain,
    newDraft,
    captureIdea,
    snooze,
    checkUpdates,
    followMaker,
    readNote,
    openFeedback,
    showTour,
    quit,
};

// Everything the menu shows, read from the store, the settings and the companions.
struct TrayState {
    qint64 streak = 0;
    qint64 level = 1;
    QString rankName;    // translation key of the rank
    bool goalMet = false;
    QString goalSummary; // the settings' one-line goal
    bool bubbleVisible = false;
    int snoozesLeft = 0;
    std::optional<QString> updateAvailable; // version of a found update
    bool updaterExists = false;
    bool noteUnread = false;
    QString makerName;
    bool makerProfile = true; // the build names the maker's profile page, so following can work
};

struct TrayRow {
    QString text;
    bool enabled = true;
    bool visible = true;
    TrayCommand command = TrayCommand::none;
    bool separator = false;
    bool operator==(const TrayRow&) const = default;
};

// The fifteen rows, in menu order; rows that are not shown have visible = false.
QList<TrayRow> menuModel(const TrayState& state);

struct StatusLook {
    bool filled = false; // "paperplane.fill" when today's goal is met, else the outline
    QString badge;       // the streak in digits; empty without a streak
    QString toolTip;
};
StatusLook statusLook(bool goalMet, qint64 streak, const QString& todayLine = {});

// The hint that names a global hot key beside its menu text.
inline constexpr auto kOpenHotKeyHint = u"Ctrl+Alt+S";
inline constexpr auto kCaptureHotKeyHint = u"Ctrl+Alt+I";

// Empties the menu and fills it from the rows; choosing an item calls `run` with its command.
void fillMenu(QMenu& menu, const QList<TrayRow>& rows, const std::function<void(TrayCommand)>& run);

} // namespace kest
