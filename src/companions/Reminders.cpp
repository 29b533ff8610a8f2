#include "companions/Reminders.h"

#include "platform/DesktopNotifier.h"
#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prompts.h"

#include <QPointer>
#include <QTimeZone>

namespace kest::Reminders {

namespace {

// That day at the given minutes after midnight, moved forward past a daylight-saving gap the
// way today's times are. None for a value that is no time of day.
std::optional<QDateTime> timeOn(const QDate& day, int minutes)
{
    if (minutes < 0 || minutes >= 24 * 60 || !day.isValid())
        return std::nullopt;
    QTime t(minutes / 60, minutes % 60);
    QDateTime dt(day, t);
    for (int step = 0; !dt.isValid() && step < 180; ++step) {
        t = t.addSecs(60);
        dt = QDateTime(day, t);
    }
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

QString eveningTitle(qint64 streak)
{
    if (streak >= 2)
        return QStringLiteral("🔥 ") + format(L(QStringLiteral("Your %d-day streak is at risk")), streak);
    return QStringLiteral("✈️ ") + L(QStringLiteral("Still time to ship today"));
}

QString eveningBody(const AppSettings& settings)
{
    if (settings.goalMode() == GoalMode::publishDaily)
        return L(QStringLiteral("One post keeps it alive. Even three honest lines count."));
    return format(L(QStringLiteral("Write %d words to keep your streak going.")), settings.wordGoal());
}

// The store the schedule was last made from: a waiting reminder asks it whether it still applies.
QPointer<KestStore>& remindersStore()
{
    static QPointer<KestStore> store;
    return store;
}

} // namespace

QList<ScheduledNotification> schedule(const KestStore& store, const AppSettings& settings)
{
    const QDateTime now = store.now();
    const bool goalMet = store.status().goalMet();
    const qint64 streak = store.currentStreak();
    const int minutesNow = Day::minutesNow(now);
    const int morning = settings.morningMinutes();
    const int evening = settings.eveningMinutes();

    QList<ScheduledNotification> out;
    for (int i = 0; i < 7; ++i) {
        const QString day = Day::add(store.today(), i, now);
        if (i == 0 && goalMet)
            continue;
        const QDate date = Day::parse(day);
        if (i > 0 || minutesNow < morning) {
            if (const auto due = timeOn(date, morning))
                out.append({QStringLiteral("morning-") + day, *due,
                            QStringLiteral("☀️ ") + L(QStringLiteral("Today's post idea")), Prompts::forDay(day)});
        }
        if (i > 0 || minutesNow < evening) {
            // The streak warning is only ever today's: later evenings cannot know it yet.
            if (const auto due = timeOn(date, evening))
                out.append({QStringLiteral("evening-") + day, *due, eveningTitle(i == 0 ? streak : 0),
                            eveningBody(settings)});
        }
    }
    return out;
}

bool stillDue(const KestStore& store, const ScheduledNotification& reminder)
{
    const QString day = reminder.identifier.section(u'-', 1);
    return day != store.today() || !store.status().goalMet();
}

NotificationScheduler& scheduler()
{
    static NotificationScheduler* s = [] {
        auto* sched = new NotificationScheduler;
        sched->setDeliver([](const ScheduledNotification& r) {
            // A reminder that cannot be shown now is still worth showing later the same day,
            // unless the day's goal is met by then.
            const QDateTime dayEnd(r.due.date().addDays(1), QTime(0, 0), r.due.timeZone());
            notifier().notify({r.title, r.body, L(QStringLiteral("Open Kestrin")), dayEnd,
                               [r, store = remindersStore()] { return !store || stillDue(*store, r); }});
        });
        return sched;
    }();
    return *s;
}

DesktopNotifier& notifier()
{
    static DesktopNotifier* n = new DesktopNotifier;
    return *n;
}

void reschedule(KestStore& store, AppSettings& settings)
{
    remindersStore() = &store;
    NotificationScheduler& s = scheduler();
    s.setClock([p = QPointer<KestStore>(&store)] { return p ? p->now() : QDateTime::currentDateTime(); });
    s.replaceAll(schedule(store, settings));
}

void recheck() { scheduler().recheck(); }

void authorizationStatus(std::function<void(Authorization)> done)
{
    notifier().checkAvailable([done = std::move(done)](bool available) {
        done(available ? Authorization::authorized : Authorization::notDetermined);
    });
}

void requestAuthorization(std::function<void()> done)
{
    // Nothing to grant: looking again is all that asking can do.
    authorizationStatus([done = std::move(done)](Authorization) {
        if (done)
            done();
    });
}

void requestIfUndetermined(std::function<void()> done)
{
    authorizationStatus([done = std::move(done)](Authorization status) mutable {
        if (status == Authorization::notDetermined) {
            requestAuthorization(std::move(done));
            return;
        }
        if (done)
            done();
    });
}

} // namespace kest::Reminders
