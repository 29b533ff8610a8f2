#pragma once
// The preferences, observable: several widgets bound to one key stay in step through
// changed(key). Every key is an entry of the table in store/PrefKeys.h.
#include "store/PrefKeys.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <memory>

namespace kest {

class Prefs : public QObject {
    Q_OBJECT
public:
    // The application's preferences, in the user's Kestrin settings file.
    static Prefs& shared();
    // Preferences kept in the given settings (tests hand in one over a temporary file).
    explicit Prefs(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    // Preferences kept in settings someone else owns.
    explicit Prefs(QSettings& settings, QObject* parent = nullptr);
    ~Prefs() override;

    // The stored value of an entry of the table, or its declared default.
    template <typename T>
    T get(const PrefKey<T>& key) const { return Pref::read(*m_settings, key); }
    // Writes and announces the entry; writing the value already stored announces nothing.
    template <typename T>
    void set(const PrefKey<T>& key, const T& value)
    {
        if (m_settings->contains(key.key()) && get(key) == value)
            return;
        Pref::write(*m_settings, key, value);
        Q_EMIT changed(key.key());
    }
    template <typename T>
    void remove(const PrefKey<T>& key) { removeKey(key.key()); }
    template <typename T>
    bool contains(const PrefKey<T>& key) const { return containsKey(key.key()); }
    QSettings& settings() const { return *m_settings; }

Q_SIGNALS:
    void changed(const QString& key);

private:
    void removeKey(const QString& key);
    bool containsKey(const QString& key) const;
    std::unique_ptr<QSettings> m_owned;
    QSettings* m_settings;
};


} // namespace kest
