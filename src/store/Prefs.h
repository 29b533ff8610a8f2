#pragma once
// The preferences, observable, and the one way to read or write them. Every key is an entry of
// the table in store/PrefKeys.h; get() reads it by that entry's rule, set() and remove() write
// it, save the file and announce the key through changed(key). Typed views over some keys
// (AppSettings, the AI layer, the signature store) write through here too, so whoever shows a
// preference follows changed(key) whatever changed it.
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
    // Writes the entry, saves the file at once (the application may be stopped by a signal
    // before the settings object gets to it) and announces the key. Writing the value already
    // stored writes and announces nothing. A save that fails is kept for the save warning and
    // tried again by the store; the value stays here meanwhile.
    template <typename T>
    void set(const PrefKey<T>& key, const T& value)
    {
        if (m_settings->contains(key.key()) && get(key) == value)
            return;
        Pref::write(*m_settings, key, value);
        written(key.key());
    }
    template <typename T>
    void remove(const PrefKey<T>& key) { removeKey(key.key()); }
    template <typename T>
    bool contains(const PrefKey<T>& key) const { return containsKey(key.key()); }

    // Writes what the settings hold to the file now; false when that failed.
    bool save();
    QSettings& settings() const { return *m_settings; }

Q_SIGNALS:
    void changed(const QString& key);

private:
    void written(const QString& key);
    void removeKey(const QString& key);
    bool containsKey(const QString& key) const;
    std::unique_ptr<QSettings> m_owned;
    QSettings* m_settings;
};

} // namespace kest
