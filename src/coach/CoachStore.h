#pragma once
// The writing coach's review threads. Until the coach lands it holds no thread, so
// persistAll() has nothing to write; the application already calls it on every stop path.
#include <QObject>
#include <QPointer>

namespace kest {

class KestStore;

class CoachStore : public QObject {
    Q_OBJECT
public:
    static CoachStore& shared();

    // The one store; set by the application at launch. The coach reaches posts only through it.
    QPointer<KestStore> kestStore;

    // Writes every review thread held in memory into its post through the store.
    void persistAll();

private:
    CoachStore() = default;
};

} // namespace kest
