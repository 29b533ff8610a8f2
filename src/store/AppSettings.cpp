/*
 * Keeps a typed copy of the settings in memory over a Prefs store. Construction ends in follow(),
 * which fills the copy, applies the language and then listens for changed keys, so a write made
 * elsewhere reaches the copy too. The setters go the other way, from the copy to the store. The
 * free functions at the end convert between minutes after midnight and a moment in local time.
 */
#include "store/AppSettings.h"

#include "store/Format.h"
#include "store/PrefKeys.h"
#include "store/Prefs.h"

#include <QTextBoundaryFinder>
#include <QTime>

namespace kest {

namespace K = PrefKeys;

AppSettings::AppSettings(QSettings* settings, QObject* parent)
    : QObject(parent)
{
    // Only the Prefs wrapper made here is owned; m_prefs points at whichever store is in use, and
    // the rest of the class goes through that pointer alone.
    if (settings) {
        m_owned = std::make_unique<Prefs>(*settings);
        m_prefs = m_owned.get();
    } else {
        m_prefs = &Prefs::shared();
    }
    follow();
}

AppSettings::AppSettings(Prefs& prefs, QObject* parent) : QObject(parent), m_prefs(&prefs) { follow(); }

void AppSettings::follow()
{
    read();
    Loc::setLang(m_language);
    // A key of these written past the setters (another view over the same preferences) is
    // read again, so this copy never disagrees with the file.
    connect(m_prefs, &Prefs::changed, this, [this](const QString& key) {
        if (!covers(key))
            return;
        read();
        if (K::language.is(key))
            Loc::setLang(m_language);
    });
}

AppSettings::~AppSettings() = default;

// A setting added to read() needs its key here as well: without it a write from elsewhere would
// not refresh the copy, and whenChanged() would stay silent.
bool AppSettings::covers(const QString& key)
{
    for (const auto* k : {&K::language, &K::voice, &K::goalMode, &K::profileName, &K::profileHeadline})
        if (k->is(key))
            return true;
    for (const auto* k : {&K::publishPerWeek, &K::wordGoal, &K::morningMinutes, &K::bubbleMinutes, &K::eveningMinutes})
        if (k->is(key))
            return true;
    return K::bubbleEnabled.is(key) || K::hideFromScreenShare.is(key);
}

void AppSettings::read()
{
    const Prefs& p = *m_prefs;
    // A stored language or voice that cannot be recognised falls back to the system language or
    // the conversational voice, and any goal mode other than "publishDaily" counts as writeDaily.
    // The fallbacks live in the copy only; nothing is written back.
    m_language = langFromRaw(p.get(K::language)).value_or(systemLang());
    m_voice = voiceFromRaw(p.get(K::voice)).value_or(Voice::conversational);
    m_goalMode = p.get(K::goalMode) == QLatin1String("publishDaily") ? GoalMode::publishDaily : GoalMode::writeDaily;
    m_publishPerWeek = p.get(K::publishPerWeek);
    m_wordGoal = p.get(K::wordGoal);
    m_morningMinutes = p.get(K::morningMinutes);
    m_bubbleMinutes = p.get(K::bubbleMinutes);
    m_eveningMinutes = p.get(K::eveningMinutes);
    m_bubbleEnabled = p.get(K::bubbleEnabled);
    m_hideFromScreenShare = p.get(K::hideFromScreenShare);
    m_name = p.get(K::profileName);
    m_headline = p.get(K::profileHeadline);
}

// Each value is taken before the write, so the listeners of its key read the new one.
void AppSettings::setLanguage(Lang v)
{
    m_language = v;
    // Loc switches before the write, so a listener that rebuilds its texts on this key already
    // gets the new language.
    Loc::setLang(v);
    m_prefs->set(K::language, rawValue(v));
}

void AppSettings::setVoice(Voice v)
{
    m_voice = v;
    m_prefs->set(K::voice, rawValue(v));
}

void AppSettings::setGoalMode(GoalMode v)
{
    m_goalMode = v;
    m_prefs->set(K::goalMode, rawValue(v));
}

void AppSettings::setPublishPerWeek(int v)
{
    m_publishPerWeek = v;
    m_prefs->set(K::publishPerWeek, v);
}

void AppSettings::setWordGoal(int v)
{
    m_wordGoal = v;
    m_prefs->set(K::wordGoal, v);
}

void AppSettings::setMorningMinutes(int v)
{
    m_morningMinutes = v;
    m_prefs->set(K::morningMinutes, v);
}

void AppSettings::setBubbleMinutes(int v)
{
    m_bubbleMinutes = v;
    m_prefs->set(K::bubbleMinutes, v);
}

void AppSettings::setEveningMinutes(int v)
{
    m_eveningMinutes = v;
    m_prefs->set(K::eveningMinutes, v);
}

void AppSettings::setBubbleEnabled(bool v)
{
    m_bubbleEnabled = v;
    m_prefs->set(K::bubbleEnabled, v);
}

void AppSettings::setHideFromScreenShare(bool v)
{
    m_hideFromScreenShare = v;
    m_prefs->set(K::hideFromScreenShare, v);
}

void AppSettings::setName(const QString& v)
{
    m_name = v;
    m_prefs->set(K::profileName, v);
}

void AppSettings::setHeadline(const QString& v)
{
    m_headline = v;
    m_prefs->set(K::profileHeadline, v);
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
    // Trimming serves the test only: a name with spaces around it is returned as stored.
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
        // Takes a whole grapheme, so a letter with a combining mark or a surrogate pair is not
        // split. A name of three words such as "one two three" gives "OT".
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
    // 540 gives 09:00, while 1500 gives hour 25 and so returns `now`.
    const int h = minutes / 60, m = minutes % 60;
    if (h > 23)
        return now;
    const QDate today = now.toLocalTime().date();
    QTime t(h, m);
    QDateTime dt(today, t);
    // Inside a daylight-saving gap the local time does not exist: move forward to the first
    // minute that does, as the platform calendar's "next time" policy does.
    for (int step = 0; !dt.isValid() && step < 180; ++step) {
        // If 02:30 is reported invalid because the clock jumps from 02:00 to 03:00, thirty of
        // these steps reach 03:00. The loop gives up after 180 steps.
        t = t.addSecs(60);
        dt = QDateTime(today, t);
    }
    return dt.isValid() ? dt : now;
}

int minutesFrom(const QDateTime& moment)
{
    // Seconds are dropped: 20:30:45 gives 1230.
    const QTime t = moment.toLocalTime().time();
    return t.hour() * 60 + t.minute();
}

} // namespace kest
