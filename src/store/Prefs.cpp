/*
 * Keeps every change to a preference in one order: the settings object first, then the file, then
 * changed(key), so a listener that reads the key back finds the new value.
 */
#include "store/Prefs.h"

#include "store/SettingsFile.h"

#include <QSettings>

namespace kest {

Prefs& Prefs::shared()
{
    // Over the application's one settings object, so every key sits in one file.
    static Prefs* prefs = new Prefs(Pref::appSettings());
    return *prefs;
}

// m_settings is taken from m_owned, which works because m_owned is declared, and so initialised,
// first.
Prefs::Prefs(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_owned(std::move(settings)), m_settings(m_owned.get())
{
}

Prefs::Prefs(QSettings& settings, QObject* parent) : QObject(parent), m_settings(&settings) {}

Prefs::~Prefs() = default;

bool Prefs::save() { return SettingsFile::save(*m_settings); }

void Prefs::written(const QString& key)
{
    save();
    Q_EMIT changed(key);
}

void Prefs::removeKey(const QString& key)
{
    // Removing an absent key neither saves nor announces.
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    written(key);
}

bool Prefs::containsKey(const QString& key) const { return m_settings->contains(key); }

} // namespace kest
