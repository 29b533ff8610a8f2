#pragma once
// Software updates. The release-feed checker is not there yet: start() records the running
// version and no updater exists, so the status menu offers no update item.
#include <QObject>
#include <QString>
#include <optional>

namespace kest {

class UpdateCenter : public QObject {
    Q_OBJECT
public:
    static UpdateCenter& shared();

    void start();
    // The version of an update that was found; none when no update is known.
    std::optional<QString> available() const { return m_available; }
    // The version this run was just updated to, for the update banner; none otherwise.
    std::optional<QString> justUpdated() const { return m_justUpdated; }
    // Whether an updater exists that can be asked to check.
    bool hasUpdater() const { return false; }
    // A check the user asked for; nothing happens without an updater.
    void checkForUpdates();

Q_SIGNALS:
    void changed();

private:
    UpdateCenter() = default;
    std::optional<QString> m_available;
    std::optional<QString> m_justUpdated;
};

} // namespace kest
