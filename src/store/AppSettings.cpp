#include "store/AppSettings.h"

#include "store/Format.h"

#include <QMetaType>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <QTime>

namespace kest {

namespace {

int readInt(const QSettings& s, const QString& key, int fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return fallback;
    // Something that is no number reads as 0, as the platform's own conversion does.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return 0;
    return int(n);
}

// QVariant("abc").toBool() is true; here only a real true, "true", "yes" or a non-zero
// number count.
bool readBool(const QSettings& s, const QString& key, bool fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok && n != 0;
}

} // namespace

AppSettings::AppSettings(QSettings* settings, QObject* parent)
    : QObject(parent)
{
    if (!settings) {
        m_owned = std::make_unique<QSettings>(QStringLiteral("Kestrin"), QStringLiteral("Kestrin"));
        settings = m_owned.get();
    }
    m_settings = settings;
    const QSettings& s = *m_settings;

    m_language = langFromRaw(s.value(QStringLiteral("language")).toString()).value_or(systemLang());
    Loc::setLang(m_language);
    m_voice = voiceFromRaw(s.value(QStringLiteral("voice")).toString()).value_or(Voice::conversational);
    m_goalMode = s.value(QStringLiteral("goalMode")).toString() == QLatin1String("publishDaily")
                   ? GoalMode::publishDaily
                   : GoalMode::writeDaily;
    m_publishPerWeek = readInt(s, QStringLiteral("publishPerWeek"), 3);
    m_wordGoal = readInt(s, QStringLiteral("wordGoal"), 50);
    m_morningMinutes = readInt(s, QStringLiteral("morningMinutes"), 540);
    m_bubbleMinutes = readInt(s, QStringLiteral("bubbleMinutes"), 960);
    m_eveningMinutes = readInt(s, QStringLiteral("eveningMinutes"), 1230);
    m_bubbleEnabled = readBool(s, QStringLiteral("bubbleEnabled"), true);
    m_hideFromScreenShare = readBool(s, QStringLiteral("hideFromScreenShare"), true);
    m_name = s.value(QStringLiteral("profileName")).toString();
    m_headline = s.value(QStringLiteral("profileHeadline")).toString();
}

AppSettings::~AppSettings() = default;

void AppSettings::write(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
    // QSettings writes lazily; a stop by signal must not lose the last choice.
    m_settings->sync();
}

void AppSettings::setLanguage(Lang v)
{
    m_language = v;
    write(QStringLiteral("language"), rawValue(v));
    Loc::setLang(v);
    Q_EMIT changed();
}

void AppSettings::setVoice(Voice v)
{
    m_voice = v;
    write(QStringLiteral("voice"), rawValue(v));
    Q_EMIT changed();
}

void AppSettings::setGoalMode(GoalMode v)
{
    m_goalMode = v;
    write(QStringLiteral("goalMode"), rawValue(v));
    Q_EMIT changed();
}

#define KEST_INT_SETTER(fn, member, key)                                                     \
    void AppSettings::fn(int v)                                                              \
    {                                                                                        \
        member = v;                                                                          \
        write(QStringLiteral(key), v);                                                       \
        Q_EMIT changed();                                                                    \
    }

KEST_INT_SETTER(setPublishPerWeek, m_publishPerWeek, "publishPerWeek")
KEST_INT_SETTER(setWordGoal, m_wordGoal, "wordGoal")
KEST_INT_SETTER(setMorningMinutes, m_morningMinutes, "morningMinutes")
KEST_INT_SETTER(setBubbleMinutes, m_bubbleMinutes, "bubbleMinutes")
KEST_INT_SETTER(setEveningMinutes, m_eveningMinutes, "eveningMinutes")
#undef KEST_INT_SETTER

void AppSettings::setBubbleEnabled(bool v)
{
    m_bubbleEnabled = v;
    write(QStringLiteral("bubbleEnabled"), v);
    Q_EMIT changed();
}

void AppSettings::setHideFromScreenShare(bool v)
{
    m_hideFromScreenShare = v;
    write(QStringLiteral("hideFromScreenShare"), v);
    Q_EMIT changed();
}

void AppSettings::setName(const QString& v)
{
    m_name = v;
    write(QStringLiteral("profileName"), v);
    Q_EMIT changed();
}

void AppSettings::setHeadline(const QString& v)
{
    m_headline = v;
    write(QStringLiteral("profileHeadline"), v);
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
