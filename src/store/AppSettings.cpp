#include "store/AppSettings.h"

#include "store/Format.h"
#include "store/PrefKeys.h"
#include "store/SettingsFile.h"

#include <QMetaType>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <QTime>

namespace kest {

AppSettings::AppSettings(QSettings* settings, QObject* parent)
    : QObject(parent)
{
    if (!settings)
        settings = &Pref::appSettings();
    m_settings = settings;
    const QSettings& s = *m_settings;

    namespace K = PrefKeys;
    m_language = langFromRaw(Pref::read(s, K::language)).value_or(systemLang());
    Loc::setLang(m_language);
    m_voice = voiceFromRaw(Pref::read(s, K::voice)).value_or(Voice::conversational);
    m_goalMode = Pref::read(s, K::goalMode) == QLatin1String("publishDaily") ? GoalMode::publishDaily
                                                                           : GoalMode::writeDaily;
    m_publishPerWeek = Pref::read(s, K::publishPerWeek);
    m_wordGoal = Pref::read(s, K::wordGoal);
    m_morningMinutes = Pref::read(s, K::morningMinutes);
    m_bubbleMinutes = Pref::read(s, K::bubbleMinutes);
    m_eveningMinutes = Pref::read(s, K::eveningMinutes);
    m_bubbleEnabled = Pref::read(s, K::bubbleEnabled);
    m_hideFromScreenShare = Pref::read(s, K::hideFromScreenShare);
    m_name = Pref::read(s, K::profileName);
    m_headline = Pref::read(s, K::profileHeadline);
}

AppSettings::~AppSettings() = default;

template <typename K, typename V>
void AppSettings::write(const K& key, const V& value)
{
    Pref::write(*m_settings, key, value);
    // QSettings writes lazily; a stop by signal must not lose the last choice.
    SettingsFile::save(*m_settings);
}

void AppSettings::setLanguage(Lang v)
{
    m_language = v;
    write(PrefKeys::language, rawValue(v));
    Loc::setLang(v);
    Q_EMIT changed();
}

void AppSettings::setVoice(Voice v)
{
    m_voice = v;
    write(PrefKeys::voice, rawValue(v));
    Q_EMIT changed();
}

void AppSettings::setGoalMode(GoalMode v)
{
    m_goalMode = v;
    write(PrefKeys::goalMode, rawValue(v));
    Q_EMIT changed();
}

#define KEST_INT_SETTER(fn, member, key)                                                     \
    void AppSettings::fn(int v)                                                              \
    {                                                                                        \
        member = v;                                                                          \
        write(PrefKeys::key, v);                                                       \
        Q_EMIT changed();                                                                    \
    }

KEST_INT_SETTER(setPublishPerWeek, m_publishPerWeek, publishPerWeek)
KEST_INT_SETTER(setWordGoal, m_wordGoal, wordGoal)
KEST_INT_SETTER(setMorningMinutes, m_morningMinutes, morningMinutes)
KEST_INT_SETTER(setBubbleMinutes, m_bubbleMinutes, bubbleMinutes)
KEST_INT_SETTER(setEveningMinutes, m_eveningMinutes, eveningMinutes)
#undef KEST_INT_SETTER

void AppSettings::setBubbleEnabled(bool v)
{
    m_bubbleEnabled = v;
    write(PrefKeys::bubbleEnabled, v);
    Q_EMIT changed();
}

void AppSettings::setHideFromScreenShare(bool v)
{
    m_hideFromScreenShare = v;
    write(PrefKeys::hideFromScreenShare, v);
    Q_EMIT changed();
}

void AppSettings::setName(const QString& v)
{
    m_name = v;
    write(PrefKeys::profileName, v);
    Q_EMIT changed();
}

void AppSettings::setHeadline(const QString& v)
{
    m_headline = v;
    write(PrefKeys::profileHeadline, v);
    Q_EMIT changed();
}

QString AppSettings::goalSummary() const
{
    if (m_goalMode == GoalMode::publishDaily)
        return L(QStringLiteral("Publish every day"));
    return format(L(QStringLiteral("Write %d words daily · publish %d× a week")), m_wordGoal,
                  m_publishPerWeek);
}

QString AppSettings::displayName() const
{
    if (trimHorizontal(m_name).isEmpty())
        return L(QStringLiteral("You"));
    return m_name;
}

QString AppSettings::initials() const
{
    QString letters;
    int taken = 0;
    for (const QString& word : m_name.split(u' ', Qt::SkipEmptyParts)) {
        if (taken == 2)
            break;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
        const qsizetype end = finder.toNextBoundary();
        letters += word.left(end > 0 ? end : word.size());
        ++taken;
    }
    letters = letters.toUpper();
    return letters.isEmpty() ? L(QStringLiteral("ME")) : letters;
}

QDateTime asTimeToday(int minutes, const QDateTime& now)
{
    if (minutes < 0)
        return now;
    const int h = minutes / 60, m = minutes % 60;
    if (h > 23)
        return now;
    const QDate today = now.toLocalTime().date();
    QTime t(h, m);
    QDateTime dt(today, t);
    // Inside a daylight-saving gap the local time does not exist: move forward to the first
    // minute that does, as the platform calendar's "next time" policy does.
    for (int step = 0; !dt.isValid() && step < 180; ++step) {
        t = t.addSecs(60);
        dt = QDateTime(today, t);
    }
    return dt.isValid() ? dt : now;
}

int minutesFrom(const QDateTime& moment)
{
    const QTime t = moment.toLocalTime().time();
    return t.hour() * 60 + t.minute();
}

} // namespace kest
