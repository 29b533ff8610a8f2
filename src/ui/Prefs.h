#pragma once
// The view preferences (user-defaults keys such as "showPreview" or "sideTab"), observable:
// several widgets bound to one key stay in step through changed(key).
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

namespace kest {

class Prefs : public QObject {
    Q_OBJECT
public:
    // The application's preferences, in the user's Kestrin settings file.
    static Prefs& shared();
    // Preferences kept in the given settings (tests hand in one over a temporary file).
    explicit Prefs(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    ~Prefs() override;

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    bool boolValue(const QString& key, bool fallback) const;
    QString stringValue(const QString& key, const QString& fallback = {}) const;
    // Writes and announces the key; writing the value already stored announces nothing.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    QSettings& settings() const { return *m_settings; }

Q_SIGNALS:
    void changed(const QString& key);

private:
    std::unique_ptr<QSettings> m_settings;
};

// Keys this layer owns.
namespace PrefKeys {
inline const QString showPreview = QStringLiteral("showPreview");
inline const QString strategyCardDismissed = QStringLiteral("strategyCardDismissed");
inline const QString sideTab = QStringLiteral("sideTab");
inline const QString onboardingDone = QStringLiteral("onboardingDone");
inline const QString focusShowPreview = QStringLiteral("focusShowPreview");
inline const QString focusMusicOn = QStringLiteral("focusMusicOn");
inline const QString mainWindowGeometry = QStringLiteral("KestrinMain/geometry");
} // namespace PrefKeys

} // namespace kest
