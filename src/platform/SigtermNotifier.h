#pragma once
// Turns the stop signals (SIGTERM, and SIGINT and SIGHUP, which would otherwise end the
// process without saving) into a Qt signal on the main thread. The handler only writes the
// signal number to a socket pair; everything else happens in the event loop.
//
// The dispositions are real handlers, never "ignore": an ignored signal stays ignored across
// exec, so a child started later (the local model server) could not be stopped with SIGTERM.
#include <QList>
#include <QObject>

class QSocketNotifier;

namespace kest {

class SigtermNotifier : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. One instance per process.
    explicit SigtermNotifier(const QList<int>& signalNumbers, QObject* parent = nullptr);
    explicit SigtermNotifier(QObject* parent = nullptr); // SIGTERM, SIGINT, SIGHUP
    ~SigtermNotifier() override; // restores the default dispositions

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    QList<int> m_signals;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace kest
