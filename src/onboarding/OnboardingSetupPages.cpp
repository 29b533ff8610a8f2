/*
 * Builds the pages whose controls change the user's setup. The goal and voice pages hand the
 * settings to a picker, while the reminders and profile pages fill their controls from the current
 * values and connect them to setters. Notifications and the login item go through optional service
 * callbacks instead, and the view remembers their outcome in m_notif, m_notifAsked and
 * m_launchAtLogin. The reminders page chooses its widgets from those fields at the time it is
 * built.
 */
#include "onboarding/OnboardingView.h"

#include "onboarding/GoalPicker.h"
#include "onboarding/VoicePicker.h"
#include "store/AppSettings.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MarkdownBlock.h"
#include "ui/ProminentButton.h"
#include "ui/ToggleSwitch.h"
#include "ui/SymbolLabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

// The wizard's pages that set something up: the goal, the voice, the reminders and the profile
// the feed preview shows. Each control writes its setting at once.

namespace kest {

void OnboardingView::addGoalPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("Pick your pace")), host));
    col->addWidget(body(L(QStringLiteral("Consistency beats intensity. Choose a goal you can keep for months, not "
                                         "days. You can change it anytime.")),
                        host));
    col->addSpacing(4);
    // The picker works on the settings directly, so the page has nothing to connect.
    col->addWidget(new GoalPicker(m_settings, true, host));
}

void OnboardingView::addVoicePage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("What's your voice?")), host));
    col->addWidget(body(L(QStringLiteral("How do you want to sound on LinkedIn? Your AI coach will judge every draft "
                                         "against this voice, and talk to you in the same tone.")),
                        host));
    col->addSpacing(4);
    col->addWidget(VoicePicker::forSettings(m_settings, 2, host));
}

void OnboardingView::addRemindersPage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("I'll bug you (nicely)")), host));
    col->addWidget(body(L(QStringLiteral("If today's goal isn't done, I'll float over your screen as a little bubble until "
                                         "it is. Click me to jump straight into your draft.")),
                        host));

    auto* bubble = new ToggleSwitch(L(QStringLiteral("Show the bubble")), host);
    bubble->setObjectName(QStringLiteral("bubbleEnabled"));
    bubble->setTint(Brand::blue());
    // The stored value is set before the signal is connected, so building the page writes nothing
    // back. The comparison in the handler also skips a toggle that only matches what is stored.
    bubble->setChecked(m_settings.bubbleEnabled());
    connect(bubble, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_settings.bubbleEnabled())
            m_settings.setBubbleEnabled(on);
    });
    col->addWidget(bubble, 0, Qt::AlignLeft);

    // The time callbacks capture the settings and not the view, so the settings object has to
    // outlive these rows.
    AppSettings* s = &m_settings;
    col->addWidget(timeRow(L(QStringLiteral("Bubble shows up after")), [s] { return s->bubbleMinutes(); },
                           [s](int m) { s->setBubbleMinutes(m); }, host));
    col->addWidget(timeRow(L(QStringLiteral("Morning post idea")), [s] { return s->morningMinutes(); },
                           [s](int m) { s->setMorningMinutes(m); }, host));
    col->addWidget(timeRow(L(QStringLiteral("Streak-at-risk alert")), [s] { return s->eveningMinutes(); },
                           [s](int m) { s->setEveningMinutes(m); }, host));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(14);
    // The status line and the button are alternatives: once permission is granted there is nothing
    // left to ask for.
    if (m_notif == Reminders::Authorization::authorized) {
        auto* on = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), L(QStringLiteral("Notifications on")),
                                   Fonts::ui(13, QFont::DemiBold), host);
        on->setObjectName(QStringLiteral("notificationsOn"));
        on->setColor(Brand::mint());
        row->addWidget(on);
    } else {
        auto* allow = new ProminentButton(L(QStringLiteral("Allow notifications")), QString(),
                                          ProminentButton::Kind::prominent, Brand::blue(), host);
        allow->setObjectName(QStringLiteral("allowNotifications"));
        connect(allow, &QPushButton::clicked, this, [this] {
            // Without the service a click does nothing, and m_notifAsked stays false, so the note
            // about missing notifications does not appear either.
            if (!m_services.requestNotifications)
                return;
            // The answer may come after the wizard has closed. The guarded pointer turns null
            // then, and the callback returns without touching the view.
            QPointer<OnboardingView> self(this);
            m_services.requestNotifications([self] {
                if (!self)
                    return;
                // The answer is shown whatever it is, also when it has not changed.
                self->m_notifAsked = true;
                self->refreshNotif(true);
            });
        });
        row->addWidget(allow);
    }
    auto* login = new QCheckBox(L(QStringLiteral("Open Kestrin at login")), host);
    login->setObjectName(QStringLiteral("launchAtLogin"));
    login->setChecked(m_launchAtLogin);
    // Only the user's change reaches the system; afterwards the box shows what really holds,
    // so a change that failed does not pretend to have worked.
    connect(login, &QCheckBox::clicked, this, [this, login](bool on) {
        if (m_services.setLogin)
            m_services.setLogin(on);
        // If the user ticks the box but the system refuses, loginEnabled returns false and the box
        // is unticked again. Without that callback the requested value is taken as the result.
        m_launchAtLogin = m_services.loginEnabled ? m_services.loginEnabled() : on;
        login->setChecked(m_launchAtLogin);
    });
    row->addWidget(login);
    row->addStretch(1);
    col->addLayout(row);
    // Before the first request a missing permission is no news, so the note waits until an answer
    // has come. The button above stays next to it, so the user can ask again.
    if (m_notifAsked && m_notif != Reminders::Authorization::authorized) {
        auto* none = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
            L(QStringLiteral("Notifications unavailable")), Fonts::ui(13), host);
        none->setObjectName(QStringLiteral("notificationsUnavailable"));
        none->setColor(Colors::secondary(host));
        none->setToolTip(L(QStringLiteral("No notification service answers on this computer.")));
        col->addWidget(none);
    }
}

void OnboardingView::addProfilePage(QWidget* host, QVBoxLayout* col)
{
    col->addWidget(title(L(QStringLiteral("Make the preview yours")), host));
    col->addWidget(body(L(QStringLiteral("Your name and headline only power the feed preview, so you see your post "
                                         "the way your network will. Everything stays on this computer.")),
                        host));
    // Both fields differ only in their texts, value and setter, so the setter is passed as a
    // member pointer. The references captured by this helper are good only while the method runs.
    auto field = [&](const QString& object, const QString& placeholder, const QString& value,
                     void (AppSettings::*setter)(const QString&)) {
        auto* f = new QLineEdit(value, host);
        f->setObjectName(object);
        f->setPlaceholderText(placeholder);
        f->setMinimumHeight(32);
        f->setTextMargins(6, 0, 6, 0);
        f->setFont(Fonts::ui(14));
        // std::invoke, not ->*: GCC at -O1 with the sanitizers takes the member pointer's call
        // for a read of uninitialised memory.
        connect(f, &QLineEdit::textEdited, this, [this, setter](const QString& text) { std::invoke(setter, m_settings, text); });
        col->addWidget(f);
    };
    field(QStringLiteral("profileName"), L(QStringLiteral("Your name")), m_settings.name(), &AppSettings::setName);
    field(QStringLiteral("profileHeadline"), L(QStringLiteral("Your headline (e.g. Product designer · Helping teams ship)")),
          m_settings.headline(), &AppSettings::setHeadline);
}

} // namespace kest
