#pragma once
// The settings of the settings screen and onboarding, typed, over the preferences
// (~/.config/Kestrin/Kestrin.conf). Its setters write through Prefs, which announces each key
// with Prefs::changed(key); covers(key) tells which keys are these.
#include "store/KestData.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "store/Voice.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

class QSettings;

namespace kest {

class AppSettings : public QObject {
    Q_OBJECT
public:
    // Reads every key once; writes nothing. With no QSettings given, the user's own
    // (Prefs::shared()); a given one is not owned and must outlive this object.
    explicit AppSettings(QSettings* settings = nullptr, QObject* parent = nullptr);
    // Over preferences someone else owns; they must outlive this object.
    explicit AppSettings(Prefs& prefs, QObject* parent = nullptr);
    ~AppSettings() override;

    // Whether `key` is one of the keys below (for listeners of Prefs::changed).
    static bool covers(const QString& key);
    // Calls `onChange` (in `context`'s thread and lifetime) after each change of one of them.
    template <typename F>
    QMetaObject::Connection whenChanged(const QObject* context, F onChange) const
    {
        return connect(m_prefs, &Prefs::changed, context, [onChange](const QString& key) {
            if (covers(key))
                onChange();
        });
    }

    Lang language() const { return m_language; }
    Voice voice() const { return m_voice; }
    GoalMode goalMode() const { return m_goalMode; }
    int publishPerWeek() const { return m_publishPerWeek; }
    int wordGoal() const { return m_wordGoal; }
    int morningMinutes() const { return m_morningMinutes; }
    int bubbleMinutes() const { return m_bubbleMinutes; }
    int eveningMinutes() const { return m_eveningMinutes; }
    bool bubbleEnabled() const { return m_bubbleEnabled; }
    // Kept for the file's sake; no window can be hidden from screen sharing on X11 or
    // Wayland, so nothing honours it on Linux.
    bool hideFromScreenShare() const { return m_hideFromScreenShare; }
    QString name() const { return m_name; }
    QString headline() const { return m_headline; }

    // The goals as the rules use them: a hand-edited value below 1 counts as 1.
    int effectivePublishPerWeek() const { return m_publishPerWeek < 1 ? 1 : m_publishPerWeek; }
    int effectiveWordGoal() const { return m_wordGoal < 1 ? 1 : m_wordGoal; }

    // Each setter stores the value and writes its key through prefs(), which announces it
    // unless it was stored already; none clamps.
    void setLanguage(Lang v); // also the current UI language
    void setVoice(Voice v);
    void setGoalMode(GoalMode v);
    void setPublishPerWeek(int v);
    void setWordGoal(int v);
    void setMorningMinutes(int v);
    void setBubbleMinutes(int v);
    void setEveningMinutes(int v);
    void setBubbleEnabled(bool v);
    void setHideFromScreenShare(bool v);
    void setName(const QString& v);
    void setHeadline(const QString& v);

    QString goalSummary() const; // one line for the status menu
    QString displayName() const; // "You" when the name is blank
    QString initials() const;    // two letters at most; "ME" when none

    Prefs& prefs() const { return *m_prefs; }

private:
    void follow();
    void read();

    std::unique_ptr<Prefs> m_owned;
    Prefs* m_prefs = nullptr;
    Lang m_language = Lang::en;
    Voice m_voice = Voice::conversational;
    GoalMode m_goalMode = GoalMode::writeDaily;
    int m_publishPerWeek = 3;
    int m_wordGoal = 50;
    int m_morningMinutes = 540;
    int m_bubbleMinutes = 960;
    int m_eveningMinutes = 1230;
    bool m_bubbleEnabled = true;
    bool m_hideFromScreenShare = true;
    QString m_name;
    QString m_headline;
};

// Minutes after midnight as a moment today (searching forward past a daylight-saving gap);
// `now` when the value is no time of day.
QDateTime asTimeToday(int minutes, const QDateTime& now = QDateTime::currentDateTime());
// Hour * 60 + minute of a moment in local time.
int minutesFrom(const QDateTime& moment);

} // namespace kest
