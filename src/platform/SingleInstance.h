#pragma once
// One running copy per data folder. The first copy holds a lock on a file in the data folder
// (a lock the system drops when the copy ends, however it ends) and listens on a local socket; a later copy sends it the one request it understands, "reopen\n"
// (bring up the main window), and ends without touching the data. Two copies writing one
// data.json would lose whichever wrote first.
#include <QObject>
#include <QString>

class QLocalServer;

namespace kest {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        primary,    // this copy runs; reopenRequested() tells of later launches
        handedOver, // another copy runs and was asked to show itself; end this one
    };

    // dataDir: the folder whose data.json this copy would own.
    explicit SingleInstance(const QString& dataDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and starts listening, or hands over to the copy that holds it.
    Role start();

    // The socket's name for a data folder: per user (it lives in the user's runtime folder)
    // and per folder, so a test on a temporary folder never reaches the user's own copy.
    static QString serverName(const QString& dataDir);
    static QByteArray reopenRequest() { return QByteArrayLiteral("reopen\n"); }

Q_SIGNALS:
    void reopenRequested();

private:
    bool sendReopen() const;
    void listen();
    void onConnection();

    QString m_dataDir;
    int m_lockFd = -1; // the open lock file while this copy holds its lock
    QLocalServer* m_server = nullptr;
};

} // namespace kest
