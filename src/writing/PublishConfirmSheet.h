#pragma once
// The sheet that records when a post went live: publish mode ("Did it go live?") after the
// user published on LinkedIn, edit mode ("Post details") for a post already published. Only
// its answer marks a post published in the store.
#include "writing/PublishDates.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QUuid>

class QButtonGroup;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kest {

class AppSettings;
class KestStore;
class Navigator;
class ProminentButton;

class PublishConfirmSheet : public QDialog {
    Q_OBJECT
public:
    using When = PublishDates::When;

    // How the publish-mode sheet came up, which its text tells the user.
    enum class Intro {
        postedElsewhere, // "I posted it already"
        composerOpened,  // the text is on the clipboard and the system opened the composer
        composerFailed,  // the text is on the clipboard but no browser opened
    };

    // Window-modal over parent's window; show it with open(). It deletes itself once closed.
    PublishConfirmSheet(KestStore& store, Navigator* nav, AppSettings& settings, const QUuid& postID,
                        bool editing, Intro intro, QWidget* parent);

    QUuid postID() const { return m_postID; }
    bool isEditing() const { return m_editing; }
    Intro intro() const { return m_intro; }
    QString explanation() const; // empty in edit mode
    When when() const { return m_when; }
    QDateTime date() const { return m_date; }
    QString url() const;

    // What the user does, also for tests.
    void setWhen(When when);
    void setDate(const QDateTime& date);
    void setUrl(const QString& url);
    void save();

    static QDateTime tomorrowMorning(const QDateTime& now) { return PublishDates::tomorrowMorning(now); }

private:
    void build();
    void buildHeader(QVBoxLayout* v);
    void buildWhenPicker(QVBoxLayout* v);
    void buildDateRow(QVBoxLayout* v);
    void buildNotes(QVBoxLayout* v);
    void buildButtons(QVBoxLayout* v);
    void load();
    void refresh();

    KestStore& m_store;
    QPointer<Navigator> m_nav;
    AppSettings& m_settings;
    QUuid m_postID;
    bool m_editing;
    Intro m_intro;
    When m_when = When::now;
    QDateTime m_date;

    QButtonGroup* m_whenGroup = nullptr;
    QWidget* m_dateRow = nullptr;
    QLabel* m_dateCaption = nullptr;
    QDateTimeEdit* m_dateEdit = nullptr;
    QWidget* m_scheduledNote = nullptr;
    QWidget* m_linkBlock = nullptr;
    QLineEdit* m_link = nullptr;
    ProminentButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace kest
