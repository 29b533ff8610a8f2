#pragma once
// The Settings route: every general setting in one grouped form. Each control writes through
// AppSettings (or the object that owns its feature) at once and redraws when the settings
// change, so two screens open at once stay in step.
#include "store/Loc.h"
#include "ui/AppContext.h"

#include <QTime>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QVBoxLayout;

namespace kest {

class ToggleSwitch;

class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit SettingsScreen(const AppContext& ctx, QWidget* parent = nullptr);
    QString title() const;

    // The switch's view of launch at login; tests hand in their own.
    struct Login {
        std::function<bool()> isEnabled;
        std::function<bool(bool)> set;
    };
    void setLogin(Login login);

    // The about line: "Kestrin <version>", and the privacy note while the local coach answers.
    static QString versionLine(bool localProvider);

    // Reads the notification status again.
    void refreshNotifications();
    // Shown again after another route: every value read again, the page from its top.
    void revisit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void build();
    // The sections of the page that are more than one control, each under its header.
    QWidget* languageSection();
    QWidget* remindersSection(AppSettings& s);
    QWidget* bubbleSection(AppSettings& s);
    QWidget* feedSection();
    QWidget* generalSection();
    QWidget* aboutSection();
    void refresh();
    QWidget* section(const QString& header, QWidget* body, const QString& footer = {});
    QWidget* timeRow(const QString& label, int minutes, std::function<void(int)> set, const QString& name);
    // A labelled switch added to `into`; its changes go to `set`, except while refresh() shows the settings.
    ToggleSwitch* switchRow(QBoxLayout* into, const QString& label, const QString& name, std::function<void(bool)> set);
    QWidget* notificationsRow();
    void showNotificationState(bool on);

    AppContext m_ctx;
    Login m_login;
    QWidget* m_page = nullptr;
    QComboBox* m_language = nullptr;
    ToggleSwitch* m_bubbleOn = nullptr;
    ToggleSwitch* m_hideShare = nullptr;
    ToggleSwitch* m_loginSwitch = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_headline = nullptr;
    QTimeEdit* m_morning = nullptr;
    QTimeEdit* m_evening = nullptr;
    QTimeEdit* m_bubbleTime = nullptr;
    QWidget* m_notifOn = nullptr;
    QWidget* m_notifAsk = nullptr;
    QWidget* m_notifUnavailable = nullptr;
    bool m_notifAsked = false; // "Allow notifications" was pressed: its answer is shown
    QLabel* m_version = nullptr;
    bool m_refreshing = false;
    Lang m_builtFor = Lang::en;
};

} // namespace kest
