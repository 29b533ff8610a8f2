/*
 * Decides when the bubble is on screen, what it says and where it sits. Outside calls, snooze(),
 * preview(), open() and the wake timer all end in evaluate(), which recounts the snoozes, gathers
 * a Situation, refreshes the text and then calls present() or hide(). A snooze and a preview are
 * end times on the store's clock; starting one clears the other, so they share a single timer. The
 * snooze count and the dragged corner are kept in Prefs, the end times only in memory.
 */
#include "companions/BubbleController.h"

#include "companions/BubbleView.h"
#include "companions/FloatingPanel.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prefs.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <QRegularExpression>

namespace kest {

namespace {

constexpr int kLate = 22 * 60;
constexpr int kSnoozeSeconds = 30 * 60;
constexpr int kPreviewSeconds = 60;
constexpr int kFadeInMs = 350;
constexpr int kFadeOutMs = 250;
constexpr int kSnoozesPerDay = 2;
// The point inside the panel that must lie on some screen for a saved corner to be used.
const QPoint kAnchor(130, 160);

} // namespace

BubbleController::BubbleController(KestStore& store, AppSettings& settings, QObject* parent)
    : QObject(parent), m_store(store), m_settings(settings)
{
    pick = [](int n) { return n > 0 ? int(QRandomGenerator::global()->bounded(n)) : 0; };
    // The shell's 30-second tick would end a preview or a snooze up to half a minute late.
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &BubbleController::evaluate);
}

// The panel was made with a reference to this controller, so it is deleted here, while the members
// are still alive.
BubbleController::~BubbleController() { delete m_panel; }

QWidget* BubbleController::panel() const { return m_panel; }

bool BubbleController::isShowing() const { return m_panel && m_panel->isVisible(); }

void BubbleController::evaluate()
{
    refreshSnoozes();
    const TodayStatus status = m_store.status();
    const QDateTime now = m_store.now();
    Situation s;
    s.status = status;
    s.enabled = m_settings.bubbleEnabled();
    s.minutes = minutesFrom(now);
    s.bubbleMinutes = m_settings.bubbleMinutes();
    // An end time that has passed counts as none, so it need not be cleared when it runs out.
    s.snoozed = m_snoozedUntil && *m_snoozedUntil > now;
    s.mainFocused = isMainFocused && isMainFocused();
    s.onboardingDone = Prefs::shared().get(PrefKeys::onboardingDone);
    s.previewing = m_previewUntil && *m_previewUntil > now;
    updateContent(status);
    if (shouldShow(s))
        present();
    else
        hide();
}

bool BubbleController::shouldShow(const Situation& s)
{
    if (s.previewing)
        return true;
    // A nudge that started goes on until midnight or until the goal is met.
    bool show = s.enabled && !s.status.goalMet() && s.minutes >= s.bubbleMinutes;
    // These veto a nudge that is due, but not a preview, which has returned above. With a start of
    // 960, minute 959 stays hidden and 960 shows.
    if (s.snoozed || s.mainFocused || !s.onboardingDone)
        show = false;
    return show;
}

void BubbleController::refreshSnoozes()
{
    const Prefs& d = Prefs::shared();
    // Another day's count (or none) is no count; unreadable numbers read as 0.
    // A hand-edited count is held to what a day can have, so the difference cannot overflow.
    const int used = d.get(PrefKeys::snoozeDay) == m_store.today()
                         ? std::clamp(d.get(PrefKeys::snoozesUsed), 0, kSnoozesPerDay)
                         : 0;
    const int left = kSnoozesPerDay - used;
    if (left != m_snoozesLeft) {
        m_snoozesLeft = left;
        Q_EMIT snoozesLeftChanged();
    }
}

void BubbleController::snooze()
{
    // The count may be yesterday's: recount before spending one.
    refreshSnoozes();
    if (m_snoozesLeft < 1)
        return;
    Prefs& d = Prefs::shared();
    d.set(PrefKeys::snoozeDay, m_store.today());
    // m_snoozesLeft still holds the count before this snooze: with 2 left, 1 is stored as used;
    // with 1 left, 2.
    d.set(PrefKeys::snoozesUsed, kSnoozesPerDay + 1 - m_snoozesLeft);
    m_snoozedUntil = m_store.now().addSecs(kSnoozeSeconds);
    m_previewUntil.reset();
    // The extra 100 ms aims the wake just past the end time. Starting the timer again also
    // replaces the wake of a preview.
    m_wake.start(kSnoozeSeconds * 1000 + 100);
    evaluate();
}

void BubbleController::preview()
{
    m_previewUntil = m_store.now().addSecs(kPreviewSeconds);
    m_snoozedUntil.reset();
    m_wake.start(kPreviewSeconds * 1000 + 100);
    evaluate();
}

void BubbleController::resetPosition()
{
    // The key must go first, or placePanel() would use the saved corner again.
    Prefs::shared().remove(PrefKeys::bubbleOrigin);
    if (m_panel)
        placePanel(m_panel);
}

void BubbleController::open()
{
    m_previewUntil.reset();
    // The wake may belong to a snooze, which still needs it.
    if (!m_snoozedUntil)
        m_wake.stop();
    if (onOpen)
        onOpen();
    evaluate();
}

void BubbleController::dragMoved(const QPoint& mouse)
{
    if (!m_panel)
        return;
    // The first call of a drag only records the start; each later position is measured from there,
    // so skipped moves do not add up to an error. With the mouse starting at (500, 400) and the
    // panel at (300, 200), a mouse at (520, 390) puts the panel at (320, 190).
    if (!m_dragStartMouse) {
        m_dragStartMouse = mouse;
        m_dragStartOrigin = m_panel->pos();
    }
    m_panel->move(*m_dragStartOrigin + (mouse - *m_dragStartMouse));
}

void BubbleController::dragEnded()
{
    m_dragStartMouse.reset();
    m_dragStartOrigin.reset();
    if (m_panel)
        Prefs::shared().set(PrefKeys::bubbleOrigin, originText(m_panel->pos()));
}

// The first matching row wins and the clock comes before today's work: from 22:00 on, even a ready
// draft gets the last call. An evening time of 22:00 or later therefore never gets its own row.
// Any number filled into a row is in its first text, which updateContent() relies on to notice a
// change.
BubbleController::Content BubbleController::contentFor(const TodayStatus& s, int t, int evening, qint64 streak,
                                                       bool hasReadyDraft)
{
    if (t >= kLate) {
        if (streak < 2)
            return {Mascot::sad, {L(QStringLiteral("Last call for today ✈️")), L(QStringLiteral("Even three lines count. Please?"))}};
        return {Mascot::sad,
                {format(L(QStringLiteral("Don't let %d days fall… 🥺")), streak), L(QStringLiteral("Even three lines count. Please?")),
                 L(QStringLiteral("Last call for today ✈️"))}};
    }
    if (t >= evening) {
        if (streak < 2)
            return {Mascot::worried, {L(QStringLiteral("Still time to ship today!")), L(QStringLiteral("Tick tock… quick post?"))}};
        return {Mascot::worried,
                {format(L(QStringLiteral("Your %d-day streak is at risk!")), streak), L(QStringLiteral("Tick tock… still time to ship.")),
                 L(QStringLiteral("Quick post before bed?"))}};
    }
    if (s.wordsToday <= 0) {
        if (hasReadyDraft)
            return {Mascot::celebrate,
                    {L(QStringLiteral("Your post is ready. Just hit publish! 🚀")), L(QStringLiteral("It's ready! One click and it's live."))}};
        if (s.mustPublishToday)
            return {Mascot::nudge,
                    {format(L(QStringLiteral("Publish today to hit %d this week!")), s.publishPerWeek),
                     L(QStringLiteral("Your week needs one more post!"))}};
        if (s.goalMode == GoalMode::writeDaily)
            return {Mascot::nudge,
                    {format(L(QStringLiteral("Just %d words today. Easy!")), s.wordGoal), L(QStringLiteral("Today's prompt is a good one…")),
                     L(QStringLiteral("Got 10 minutes? Let's write."))}};
        return {Mascot::nudge,
                {L(QStringLiteral("Ready to ship today's post?")), L(QStringLiteral("One post. That's it. Let's go!")),
                 L(QStringLiteral("Got 15 minutes? Let's write."))}};
    }
    if (s.wordsToday >= s.wordGoal || s.publishedToday)
        return {Mascot::writing, {L(QStringLiteral("So close. Hit publish!")), L(QStringLiteral("Draft's warm. Ship it!"))}};
    // Here wordsToday is below wordGoal, so the difference is at least 1. It is passed once to
    // choose the word form and once to fill the text: 149 of 150 leaves 1.
    return {Mascot::writing,
            {format(Lp(QStringLiteral("%d more word. You've got this!"), QStringLiteral("%d more words. You've got this!"),
                       s.wordGoal - s.wordsToday),
                    s.wordGoal - s.wordsToday),
             L(QStringLiteral("Draft's warm. Let's finish it!"))}};
}

void BubbleController::updateContent(const TodayStatus& status)
{
    const Content c = contentFor(status, minutesFrom(m_store.now()), m_settings.eveningMinutes(),
                                 m_store.currentStreak(), !m_store.readyDrafts().isEmpty());
    // The key names the row by its first text, not by the text picked, so repeated evaluations
    // keep the message instead of drawing a new one. Going from 100 to 120 of 150 words turns 50
    // more words into 30, which changes the key and picks again.
    const QString key = rawValue(Loc::lang()) + QLatin1Char('|') + rawValue(c.mood) + QLatin1Char('|')
                        + (c.texts.isEmpty() ? QString() : c.texts.first());
    if (key == m_moodKey)
        return;
    m_moodKey = key;
    m_mood = c.mood;
    m_message = c.texts.isEmpty() ? QString() : c.texts.at(std::clamp(pick(int(c.texts.size())), 0, int(c.texts.size()) - 1));
    Q_EMIT contentChanged();
}

void BubbleController::present()
{
    FloatingPanel* panel = m_panel ? m_panel.data() : makePanel();
    // Hiding from screen sharing would be applied here on every call; no Linux window system
    // offers it, so the setting has no effect. What is looked at again on every call instead:
    // a compositor that started after the bubble showed (one started at login after us) makes
    // it see-through from the next evaluation on.
    if (panel->isVisible()) {
        panel->followCompositor();
        return;
    }
    // Only a hidden panel is placed, so an evaluation during a drag does not pull the bubble back.
    placePanel(panel);
    panel->present(kFadeInMs);
}

void BubbleController::hide()
{
    if (!m_panel || !m_panel->isVisible())
        return;
    m_panel->fadeOut(kFadeOutMs);
}

FloatingPanel* BubbleController::makePanel()
{
    m_panel = makeBubblePanel(*this);
    return m_panel;
}

void BubbleController::placePanel(FloatingPanel* panel)
{
    if (Prefs::shared().contains(PrefKeys::bubbleOrigin)) {
        const QPoint p = parseOrigin(Prefs::shared().get(PrefKeys::bubbleOrigin));
        for (const QRect& area : ScreenAreas::all()) {
            // A saved corner that fails this test stays saved and works again once its screen is
            // back. On a single 1920 × 1080 screen at (0, 0), a corner at (1900, 500) has its
            // anchor at (2030, 660), outside, so the default corner is used.
            if (area.contains(p + kAnchor)) {
                panel->move(p);
                return;
            }
        }
    }
    if (const auto area = ScreenAreas::main())
        panel->move(defaultOrigin(*area));
}

QPoint BubbleController::parseOrigin(const QString& text)
{
    // "{x, y}": the numbers are read leniently, each one that does not read as a number is 0.
    static const QRegularExpression re(QStringLiteral("^\\s*\\{\\s*([^,}]*)\\s*,\\s*([^}]*)\\s*\\}\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return QPoint(0, 0);
    auto num = [](const QString& s) {
        bool ok = false;
        const double v = s.trimmed().toDouble(&ok);
        // The bound keeps the rounding and the later addition of kAnchor within int. "{12.6, abc}"
        // gives (13, 0).
        return ok && std::isfinite(v) && std::abs(v) < 1e7 ? qRound(v) : 0;
    };
    return QPoint(num(m.captured(1)), num(m.captured(2)));
}

QString BubbleController::originText(const QPoint& p)
{
    return QStringLiteral("{%1, %2}").arg(p.x()).arg(p.y());
}

QPoint BubbleController::defaultOrigin(const QRect& area)
{
    // QRect::right() would be one less than x plus width. An area of 1920 × 1080 at (0, 0) gives
    // (1638, 848).
    return QPoint(area.x() + area.width() - kWidth - 12, area.y() + area.height() - kHeight - 12);
}

} // namespace kest
