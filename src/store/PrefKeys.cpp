/*
 * Turns stored settings values into typed ones and back, with a read() and a write() overload for
 * each value type. An unset key gives its declared fallback in every read(); a stored value of the
 * wrong form is handled by the rule of its type, which may be the fallback, zero or false. write()
 * changes only the settings object, so its caller saves afterwards, as Prefs::set() does.
 */
#include "store/PrefKeys.h"

#include "store/SettingsFile.h"
#include <QMetaType>
#include <QSettings>

#include <cmath>
#include <limits>

namespace kest::Pref {

// Made on first use and never deleted, so the reference Prefs::shared() keeps stays valid until
// the process ends.
QSettings& appSettings()
{
    // Every save of it, QSettings' own ones included, leaves a whole file or the old one.
    static QSettings* settings = new SafeSettings(QStringLiteral("Kestrin"), QStringLiteral("Kestrin"));
    return *settings;
}

bool read(const QSettings& s, const PrefKey<bool>& k)
{
    const QVariant v = s.value(k.key());
    if (!v.isValid())
        return k.fallback;
    // QVariant("abc").toBool() is true; a hand-edited file must not switch things on by accident.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Settings read from a text file come back as strings, so words are tried first, then a whole
    // number: "On" and "2" are true, while "0", "off" and "abc" are false whatever the fallback.
    const QString text = v.toString().trimmed();
    for (const char* yes : {"true", "yes", "on"})
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok && n != 0;
}

int read(const QSettings& s, const PrefKey<int>& k)
{
    const QVariant v = s.value(k.key());
    if (!v.isValid())
        return k.fallback;
    // Something that is no number reads as 0, as the platform's own conversion does.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // A number outside int also gives 0: a stored 3000000000 is not cut down to its low 32 bits.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return 0;
    return int(n);
}

QString read(const QSettings& s, const PrefKey<QString>& k)
{
    const QVariant v = s.value(k.key());
    return v.isValid() ? v.toString() : k.fallback;
}

QByteArray read(const QSettings& s, const PrefKey<QByteArray>& k)
{
    const QVariant v = s.value(k.key());
    return v.isValid() ? v.toByteArray() : k.fallback;
}

QStringList read(const QSettings& s, const PrefKey<QStringList>& k)
{
    const QVariant v = s.value(k.key());
    switch (v.typeId()) {
    case QMetaType::QStringList:
        return v.toStringList();
    // QSettings' INI format gives a list of one entry back as a plain string.
    case QMetaType::QString:
        return {v.toString()};
    case QMetaType::QVariantList: {
        QStringList out;
        for (const QVariant& e : v.toList()) {
            // One entry that is not a string rejects the whole list, so no shortened list is
            // returned.
            if (e.typeId() != QMetaType::QString)
                return k.fallback;
            out << e.toString();
        }
        return out;
    }
    default:
        return k.fallback;
    }
}

QVariantMap read(const QSettings& s, const PrefKey<QVariantMap>& k)
{
    const QVariant v = s.value(k.key());
    return v.typeId() == QMetaType::QVariantMap ? v.toMap() : k.fallback;
}

double read(const QSettings& s, const PrefKey<double>& k)
{
    const QVariant v = s.value(k.key());
    if (!v.isValid())
        return k.fallback;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : k.fallback;
}

void write(QSettings& s, const PrefKey<bool>& k, bool v) { s.setValue(k.key(), v); }
void write(QSettings& s, const PrefKey<int>& k, int v) { s.setValue(k.key(), v); }
void write(QSettings& s, const PrefKey<QString>& k, const QString& v) { s.setValue(k.key(), v); }
void write(QSettings& s, const PrefKey<QByteArray>& k, const QByteArray& v) { s.setValue(k.key(), v); }
void write(QSettings& s, const PrefKey<QStringList>& k, const QStringList& v) { s.setValue(k.key(), v); }
void write(QSettings& s, const PrefKey<QVariantMap>& k, const QVariantMap& v) { s.setValue(k.key(), v); }
void write(QSettings& s, const PrefKey<double>& k, double v) { s.setValue(k.key(), v); }

} // namespace kest::Pref
