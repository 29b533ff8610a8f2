/*
 * Builds the settings form and keeps it in step with AppSettings in both directions. Handlers on
 * the controls write to the settings, a change of the settings calls refresh(), and refresh()
 * writes the values back into the controls while m_refreshing is set, so that the handlers ignore
 * it. A change of language makes refresh() queue a new build() of the whole page, since the texts
 * are fixed when the controls are made. Login state and notification state are not taken from the
 * settings: they are asked of the system, the latter through callbacks.
 */
#include "settings/SettingsScreen.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "companions/BubbleController.h"
#include "companions/Reminders.h"
#include "companions/UpdateCenter.h"
#include "companions/UpdateSettings.h"
#include "onboarding/GoalPicker.h"
#include "onboarding/OnboardingWindow.h"
#include "onboarding/VoicePicker.h"
#include "platform/DesktopNotifier.h"
#include "platform/LaunchAtLogin.h"
#include "store/AppSettings.h"
#include "tactics/SignatureStore.h"
#include "tactics/SignatureViews.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/MakerCard.h"
#include "ui/OpenLink.h"
#include "ui/Symbols.h"
#include "ui/TimeOfDayEdit.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace kest {

namespace {

// A labelled row: the label on the left, the control on the right.
QWidget* row(const QString& label, QWidget* control)
{
    // Widgets are made without a parent throughout; the layout they are added to gives them one,
    // and with it an owner.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 2, 0, 2);
    h->addWidget(PlainText::newLabel(label, Fonts::style(TextStyle::body)));
    h->addStretch(1);
    h->addWidget(control);
    return w;
}

} // namespace

SettingsScreen::SettingsScreen(const AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("settingsScreen"));
    setAccessibleName(title());
    // Both functions must be set before build(), which ends in refresh() and there calls
    // isEnabled.
    m_login.isEnabled = [] { return LaunchAtLogin::isEnabled(); };
    m_login.set = [](bool on) { return LaunchAtLogin::set(on); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // build() finds the scroll area by this name, so it has to exist and be named before the first
    // call.
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(scroll);
    build();
    // Registered here and not in build(), which runs again for each new language and would add
    // another listener every time.
    if (m_ctx.settings)
        m_ctx.settings->whenChanged(this, [this] { refresh(); });
}

QString SettingsScreen::title() const { return L(QStringLiteral("Settings")); }

// Replaces how the login setting is read and written, then shows the new source's answer at once.
// Both functions must be callable: refresh() uses one and the switch uses the other.
void SettingsScreen::setLogin(Login login)
{
    m_login = std::move(login);
    refresh();
}

// Static and given the provider as a flag, so the line depends only on its argument, the
// application version and the current language.
QString SettingsScreen::versionLine(bool localProvider)
{
    QString line = QStringLiteral("Kestrin ") + QCoreApplication::applicationVersion();
    if (localProvider)
        line += QStringLiteral(" · ") + L(QStringLiteral("Your drafts stay on this computer."));
    return line;
}

// Wraps a body in a card with an optional heading and note. An empty header or footer adds no
// label at all, so it leaves no blank space; the signature editor is placed without a heading this
// way.
QWidget* SettingsScreen::section(const QString& header, QWidget* body, const QString& footer)
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    if (!header.isEmpty()) {
        QFont f = Fonts::style(TextStyle::headline);
        auto* h = PlainText::newLabel(header, f);
        h->setContentsMargins(4, 0, 0, 0);
        v->addWidget(h);
    }
    auto* card = new Card(14);
    card->content()->addWidget(body);
    v->addWidget(card);
    if (!footer.isEmpty()) {
        auto* foot = PlainText::newLabel(footer, Fonts::style(TextStyle::caption));
        foot->setWordWrap(true);
        foot->setContentsMargins(4, 0, 4, 0);
        Colors::setText(foot, Colors::secondary(foot));
        v->addWidget(foot);
    }
    return box;
}

// Appends a labelled switch to the given layout and returns the switch, which the caller keeps so
// that refresh() can set it.
ToggleSwitch* SettingsScreen::switchRow(
    QBoxLayout* into, const QString& label, const QString& name, std::function<void(bool)> set)
{
    auto* toggle = new ToggleSwitch;
    toggle->setObjectName(name);
    connect(toggle, &ToggleSwitch::toggled, this, [this, set = std::move(set)](bool on) {
        if (!m_refreshing) // the page showing the settings is no change by the user
            set(on);
    });
    into->addWidget(row(label, toggle));
    return toggle;
}

// The name is more than a label for lookups: refresh() finds the three time edits by it, so it
// must match the names used there. The handler has the same guard as the switches, because
// refresh() sets the times too.
QWidget* SettingsScreen::timeRow(const QString& label, int minutes, std::function<void(int)> set, const QString& name)
{
    // The seconds are cut from the locale's short format where it has them, so "HH:mm:ss" becomes
    // "HH:mm".
    auto* edit = timeOfDayEdit(minutes, QDateTime::currentDateTime(),
                               Loc::locale().timeFormat(QLocale::ShortFormat).remove(QStringLiteral(":ss")),
                               [this, set](int picked) {
                                   if (!m_refreshing)
                                       set(picked);
                               });
    edit->setObjectName(name);
    return row(label, edit);
}

// Puts all the possible answers in one row: the "On" mark, the "unavailable" text and the button.
// showNotificationState() then decides which are visible.
QWidget* SettingsScreen::notificationsRow()
{
    auto* right = new QWidget;
    auto* h = new QHBoxLayout(right);
    h->setContentsMargins(0, 0, 0, 0);
    m_notifOn = new QWidget;
    m_notifOn->setObjectName(QStringLiteral("notificationsOn"));
    auto* onRow = new QHBoxLayout(m_notifOn);
    onRow->setContentsMargins(0, 0, 0, 0);
    onRow->setSpacing(4);
    auto* icon = new QLabel;
    icon->setPixmap(Symbols::pixmap(QStringLiteral("checkmark.circle.fill"), 14, Brand::mint(), devicePixelRatioF()));
    onRow->addWidget(icon);
    auto* on = PlainText::newLabel(L(QStringLiteral("On")), Fonts::style(TextStyle::body));
    Colors::setText(on, Brand::mint());
    onRow->addWidget(on);
    h->addWidget(m_notifOn);
    auto* ask = new QPushButton(L(QStringLiteral("Allow notifications")));
    ask->setObjectName(QStringLiteral("allowNotifications"));
    m_notifAsk = ask;
    connect(ask, &QPushButton::clicked, this, [this] {
        // Set before the request, so that an answer of "not authorized" is shown as unavailable
        // and not just as the button again.
        m_notifAsked = true;
        // The answer may come after the screen is gone. The guarded pointer turns null then, and
        // the callback does nothing.
        QPointer<SettingsScreen> self(this);
        Reminders::requestAuthorization([self] {
            if (self)
                self->refreshNotifications();
        });
    });
    // Reminders were due but no notification server could show them (said so until one goes
    // through), or the button was pressed and no server answered.
    m_notifUnavailable = PlainText::newLabel(L(QStringLiteral("Notifications unavailable")), Fonts::style(TextStyle::body));
    m_notifUnavailable->setObjectName(QStringLiteral("notificationsUnavailable"));
    Colors::setText(m_notifUnavailable, Colors::secondary(this));
    h->addWidget(m_notifUnavailable);
    h->addWidget(ask);
    // Bound to the label: a rebuilt page brings its own.
    connect(&Reminders::notifier(), &DesktopNotifier::failingChanged, m_notifUnavailable, [this] { refreshNotifications(); });
    showNotificationState(false); // until the first answer
    return row(L(QStringLiteral("Notifications")), right);
}

// Failing wins over everything and shows only the unavailable text. Otherwise, authorized shows
// only "On", and not authorized shows the button, joined by the unavailable text once the user has
// pressed it.
void SettingsScreen::showNotificationState(bool on)
{
    const bool failing = Reminders::notifier().failing();
    if (m_notifOn)
        m_notifOn->setVisible(on && !failing);
    if (m_notifAsk)
        m_notifAsk->setVisible(!on && !failing); // pressed again, it looks again
    if (m_notifUnavailable) {
        // Reminders were due and could not be shown, or the user asked and nothing answered.
        m_notifUnavailable->setVisible(failing || (m_notifAsked && !on));
        // The tip tells the two causes apart: a reminder that could not be delivered, or no
        // service answering a request.
        m_notifUnavailable->setToolTip(failing
                ? L(QStringLiteral("No notification service could show your reminders. Kestrin tries again while "
                                   "a reminder is due."))
                : L(QStringLiteral("No notification service answers on this computer.")));
    }
}

// Asks for the current status and shows it when the answer arrives; until then the row keeps its
// previous state.
void SettingsScreen::refreshNotifications()
{
    QPointer<SettingsScreen> self(this);
    Reminders::authorizationStatus([self](Reminders::Authorization status) {
        if (self)
            self->showNotificationState(status == Reminders::Authorization::authorized);
    });
}

void SettingsScreen::build()
{
    // Recorded first, because the refresh() at the end compares it with the current language. Left
    // at the old value, it would queue another build instead of filling in the controls.
    m_builtFor = Loc::lang();
    AppSettings* s = m_ctx.settings;
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("settingsScroll"));
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(28, 24, 28, 28);
    outer->addStretch(1);
    auto* column = new QWidget;
    column->setMaximumWidth(720);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(20);
    outer->addWidget(column, 1000);
    outer->addStretch(1);

    // The section functions use the settings without a check, so they may be called only inside
    // this block. Without settings the page stays empty, and refresh() returns early to match.
    if (s) {
        v->addWidget(languageSection());
        auto* voice = VoicePicker::forSettings(*s, 2);
        voice->setContentsMargins(0, 4, 0, 4);
        v->addWidget(section(L(QStringLiteral("Your voice")), voice,
                             L(QStringLiteral("The AI coach judges your drafts against this voice. You can change it "
                                              "for a single draft in the coach panel."))));
        v->addWidget(section(L(QStringLiteral("Goal")), new GoalPicker(*s, false)));
        v->addWidget(remindersSection(*s));
        v->addWidget(bubbleSection(*s));
        auto* signatures = new SignatureEditor(SignatureStore::shared(), false);
        signatures->setContentsMargins(0, 4, 0, 4);
        v->addWidget(section({}, signatures));
        v->addWidget(feedSection());
        v->addWidget(generalSection());
        v->addWidget(section(L(QStringLiteral("Updates")), new UpdateSettings(UpdateCenter::shared())));
        v->addWidget(aboutSection());
        // build() can run many times for one screen, and the unique connection keeps refresh()
        // from being attached again on each run. The signal matters for the version line, which
        // depends on the provider.
        if (AI* ai = AI::shared())
            connect(ai, &AI::changed, this, &SettingsScreen::refresh, Qt::UniqueConnection);
    }
    v->addStretch(1);
    // The old page and its controls are destroyed here. By now the control members already point
    // to the new ones, which the section functions assigned.
    delete scroll->takeWidget();
    scroll->setWidget(page);
    m_page = page;
    // Has to follow setWidget(): the time edits are found by searching this screen's children, and
    // the new page is among them only once it is installed. The old page must be gone too, or its
    // edits could be found instead.
    refresh();
}

QWidget* SettingsScreen::languageSection()
{
    // Language: flags and names as each language calls itself, the same in every language.
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    // Each item carries the language's number as its data. Both the handler and refresh() go by
    // that value, so the order of the menu is free to change.
    for (Lang lang : allLangs())
        m_language->addItem(languageFlag(lang) + QStringLiteral("  ") + nativeName(lang), int(lang));
    // activated is sent only when the user picks an entry, not by setCurrentIndex(), so this
    // handler needs no m_refreshing check.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        m_ctx.settings->setLanguage(Lang(m_language->itemData(index).toInt()));
    });
    return section(L(QStringLiteral("Language")), row(L(QStringLiteral("Language")), m_language));
}

QWidget* SettingsScreen::remindersSection(AppSettings& s)
{
    auto* reminders = new QWidget;
    auto* rv = new QVBoxLayout(reminders);
    rv->setContentsMargins(0, 0, 0, 0);
    // The handlers hold the settings by reference, so the settings must outlive the page.
    rv->addWidget(timeRow(L(QStringLiteral("Morning prompt")), s.morningMinutes(),
                          [&s](int m) { s.setMorningMinutes(m); }, QStringLiteral("morning")));
    rv->addWidget(timeRow(L(QStringLiteral("Streak-at-risk alert")), s.eveningMinutes(),
                          [&s](int m) { s.setEveningMinutes(m); }, QStringLiteral("evening")));
    rv->addWidget(notificationsRow());
    return section(L(QStringLiteral("Reminders")), reminders);
}

QWidget* SettingsScreen::bubbleSection(AppSettings& s)
{
    auto* bubble = new QWidget;
    auto* bv = new QVBoxLayout(bubble);
    bv->setContentsMargins(0, 0, 0, 0);
    m_bubbleOn = switchRow(bv, L(QStringLiteral("Show the bubble until I hit my goal")),
        QStringLiteral("bubbleEnabled"), [this](bool on) { m_ctx.settings->setBubbleEnabled(on); });
    bv->addWidget(timeRow(L(QStringLiteral("Bubble appears after")), s.bubbleMinutes(),
                          [&s](int m) { s.setBubbleMinutes(m); }, QStringLiteral("bubbleTime")));
    m_hideShare = switchRow(bv, L(QStringLiteral("Hide the bubble when sharing my screen")),
        QStringLiteral("hideFromScreenShare"), [this](bool on) { m_ctx.settings->setHideFromScreenShare(on); });
    // The setting is kept for the data file's sake, but nothing here can act on it.
    m_hideShare->setEnabled(false);
    auto* shareNote = PlainText::newLabel(L(QStringLiteral("Linux offers no way to hide a window from screen sharing.")),
                            Fonts::style(TextStyle::caption));
    shareNote->setObjectName(QStringLiteral("hideFromScreenShareNote"));
    shareNote->setWordWrap(true);
    Colors::setText(shareNote, Colors::secondary(shareNote));
    bv->addWidget(shareNote);
    auto* buttons = new QHBoxLayout;
    auto* preview = new QPushButton(L(QStringLiteral("Show bubble now")));
    preview->setObjectName(QStringLiteral("showBubble"));
    // The controller is looked up at each click, and without one the button does nothing. The
    // reset button works the same way.
    connect(preview, &QPushButton::clicked, this, [this] {
        if (m_ctx.bubble)
            m_ctx.bubble->preview();
    });
    auto* reset = new QPushButton(L(QStringLiteral("Reset bubble position")));
    reset->setObjectName(QStringLiteral("resetBubble"));
    connect(reset, &QPushButton::clicked, this, [this] {
        if (m_ctx.bubble)
            m_ctx.bubble->resetPosition();
    });
    buttons->addWidget(preview);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    bv->addLayout(buttons);
    return section(L(QStringLiteral("Bubble")), bubble,
                   L(QStringLiteral("A paper plane that floats over every app until today's goal is done. "
                                    "You can snooze it twice a day.")));
}

QWidget* SettingsScreen::feedSection()
{
    auto* feed = new QWidget;
    auto* fl = new QFormLayout(feed);
    fl->setContentsMargins(0, 0, 0, 0);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("profileName"));
    // textEdited is sent for typing but not for setText(), so refresh() cannot trigger it. Each
    // keystroke goes to the settings at once; there is no apply step.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) { m_ctx.settings->setName(t); });
    m_headline = new QLineEdit;
    m_headline->setObjectName(QStringLiteral("profileHeadline"));
    connect(m_headline, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_ctx.settings->setHeadline(t); });
    fl->addRow(PlainText::newLabel(L(QStringLiteral("Your name")), Fonts::style(TextStyle::body)), m_name);
    fl->addRow(PlainText::newLabel(L(QStringLiteral("Your headline")), Fonts::style(TextStyle::body)), m_headline);
    return section(L(QStringLiteral("Feed preview")), feed);
}

QWidget* SettingsScreen::generalSection()
{
    auto* general = new QWidget;
    auto* gv = new QVBoxLayout(general);
    gv->setContentsMargins(0, 0, 0, 0);
    m_loginSwitch = new ToggleSwitch;
    m_loginSwitch->setObjectName(QStringLiteral("launchAtLogin"));
    connect(m_loginSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        if (m_refreshing)
            return;
        // The result of the call is not used; the state is read back instead. If the user switches
        // on and the system refuses, real is false, so the switch is turned back.
        m_login.set(on);
        // The switch shows what really holds, so a refused change is not shown as done.
        const bool real = m_login.isEnabled();
        if (real != on) {
            // Turning the switch back emits toggled again. With the flag set, that second signal
            // returns at the top and does not call set() with the opposite value.
            m_refreshing = true;
            m_loginSwitch->setChecked(real);
            m_refreshing = false;
        }
    });
    gv->addWidget(row(L(QStringLiteral("Open Kestrin at login")), m_loginSwitch));
    auto* tour = new QPushButton(L(QStringLiteral("Show welcome tour")));
    tour->setObjectName(QStringLiteral("welcomeTour"));
    connect(tour, &QPushButton::clicked, this, [] { OnboardingWindow::shared().show(); });
    auto* licenses = new QPushButton(L(QStringLiteral("Open-source licenses")));
    licenses->setObjectName(QStringLiteral("licenses"));
    connect(licenses, &QPushButton::clicked, this, [this] {
        // The licences folder itself, not the one holding it among the app's other files.
        const QString folder = CoachEngine::shared()->licensesFolder();
        // Opens the folder only if it is named and exists as a directory; otherwise the click has
        // no effect. The path is made absolute because a relative one would not give a complete
        // file URL.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            openLink(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()), this);
    });
    auto* gb = new QHBoxLayout;
    gb->addWidget(tour);
    gb->addWidget(licenses);
    gb->addStretch(1);
    gv->addLayout(gb);
    return section(L(QStringLiteral("General")), general);
}

QWidget* SettingsScreen::aboutSection()
{
    auto* about = new QWidget;
    auto* av = new QVBoxLayout(about);
    av->setContentsMargins(0, 4, 0, 4);
    av->addWidget(new MakerCard(false, 48));
    // Left empty here; refresh() writes the text, and does so again when the AI provider changes.
    m_version = PlainText::newLabel({}, Fonts::style(TextStyle::caption));
    m_version->setObjectName(QStringLiteral("versionLine"));
    Colors::setText(m_version, Colors::secondary(m_version));
    av->addWidget(m_version);
    return section(L(QStringLiteral("About")), about);
}

// Copies the current settings into the controls. It runs after every change, including those made
// on this form, so it must be harmless to call when nothing differs.
void SettingsScreen::refresh()
{
    AppSettings* s = m_ctx.settings;
    if (!s)
        return;
    if (Loc::lang() != m_builtFor) {
        // Every text of the form follows the new language; the language menu keeps its names.
        // Made again on the next turn of the event loop: the change usually comes from the
        // language menu on this very form, which is still inside its own signal now.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because several calls may be queued before the first one runs. The
                // first build updates m_builtFor and the others find nothing to do, as they do
                // when the language was switched back in the meantime.
                if (Loc::lang() != m_builtFor)
                    build();
            },
            Qt::QueuedConnection);
        return;
    }
    // Set only after both early returns, so the flag can't be left on and silence the user's later
    // changes.
    m_refreshing = true;
    m_language->setCurrentIndex(m_language->findData(int(s->language())));
    m_bubbleOn->setChecked(s->bubbleEnabled());
    m_hideShare->setChecked(s->hideFromScreenShare());
    // Setting the text moves the cursor to the end. Typing a letter in the middle of a name stores
    // it and leads back here with equal texts, and skipping the call leaves the cursor where the
    // user is typing.
    if (m_name->text() != s->name())
        m_name->setText(s->name());
    if (m_headline->text() != s->headline())
        m_headline->setText(s->headline());
    const QDateTime now = QDateTime::currentDateTime();
    // Looked up each time because timeRow() returns the row and not the edit, and because a
    // rebuilt page has new ones. All three exist whenever there are settings, so they are used
    // below without a check.
    m_morning = findChild<QTimeEdit*>(QStringLiteral("morning"));
    m_evening = findChild<QTimeEdit*>(QStringLiteral("evening"));
    m_bubbleTime = findChild<QTimeEdit*>(QStringLiteral("bubbleTime"));
    m_morning->setTime(asTimeToday(s->morningMinutes(), now).time());
    m_evening->setTime(asTimeToday(s->eveningMinutes(), now).time());
    m_bubbleTime->setTime(asTimeToday(s->bubbleMinutes(), now).time());
    // Asked afresh on each refresh, so a change made outside the app shows up here.
    m_loginSwitch->setChecked(m_login.isEnabled());
    const AI* ai = AI::shared();
    // With no AI object the line gives only the version and makes no promise about where drafts
    // are kept.
    m_version->setText(versionLine(ai && ai->provider() == AIProvider::local));
    m_refreshing = false;
}

// Brings the form up to date and back to its top left corner, so a returning user does not land
// halfway down the page.
void SettingsScreen::revisit()
{
    refresh();
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("settingsScroll"))) {
        scroll->verticalScrollBar()->setValue(0);
        scroll->horizontalScrollBar()->setValue(0);
    }
}

void SettingsScreen::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The status is asked each time the screen appears, because permission can change while it is
    // hidden. This also replaces the provisional "not on" state that the row starts with.
    refreshNotifications();
}

} // namespace kest
