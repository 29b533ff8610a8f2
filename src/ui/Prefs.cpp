#include "ui/Prefs.h"

#include <QCoreApplication>
#include <QSettings>

namespace kest {

Prefs& Prefs::shared()
{
    static Prefs* prefs = new Prefs(
        // The same file as the application settings, so every user-defaults key sits in one place.
        std::make_unique<QSettings>(QStringLiteral("Kestrin"), QStringLiteral("Kestrin")));
    return *prefs;
}

Prefs::Prefs(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

Prefs::~Prefs() = default;

QVariant Prefs::value(const QString& key, const QVariant& fallback) const
{
    return m_settings->value(key, fallback);
}

bool Prefs::boolValue(const QString& key, bool fallback) const
{
    const QVariant v = m_settings->value(key);
    return v.isValid() ? v.toBool() : fallback;
}

QString Prefs::stringValue(const QString& key, const QString& fallback) const
{
    const QVariant v = m_settings->value(key);
    return v.isValid() ? v.toString() : fallback;
}

void Prefs::setValue(const QString& key, const QVariant& value)
{
    if (m_settings->contains(key)) {
        const QVariant old = m_settings->value(key);
        // Settings files give simple values back as text, so compare in that form too.
        if (old == value || (!old.toString().isEmpty() && old.toString() == value.toString()))
            return;
    }
    m_settings->setValue(key, value);
    Q_EMIT changed(key);
}

void Prefs::remove(const QString& key)
{
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    Q_EMIT changed(key);
}

bool Prefs::contains(const QString& key) const { return m_settings->contains(key); }

} // namespace kest
