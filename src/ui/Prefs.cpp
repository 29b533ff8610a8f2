#include "ui/Prefs.h"

#include <QSettings>

namespace kest {

Prefs& Prefs::shared()
{
    // The same file and object as the application settings and the AI layer's, so every key
    // sits in one place.
    static Prefs* prefs = new Prefs(Pref::appSettings());
    return *prefs;
}

Prefs::Prefs(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_owned(std::move(settings)), m_settings(m_owned.get())
{
}

Prefs::Prefs(QSettings& settings, QObject* parent) : QObject(parent), m_settings(&settings) {}

Prefs::~Prefs() = default;

void Prefs::removeKey(const QString& key)
{
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    Q_EMIT changed(key);
}

bool Prefs::containsKey(const QString& key) const { return m_settings->contains(key); }

} // namespace kest
