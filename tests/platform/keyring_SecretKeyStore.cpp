// The key store against a real Secret Service (gnome-keyring on a private session bus; see
// tests/support/run-test.sh --keyring): storing, reading, replacing and deleting a key, and a locked
// collection making a write fail instead of losing the key.
#include "platform/SecretKeyStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDirIterator>
#include <QFile>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QTest>

using namespace kest;

namespace {

const QString service = QStringLiteral("com.quorvanlabs.kestrin.ai.test");
const QString secretA = QStringLiteral("sk-ant-test-AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
const QString secretB = QStringLiteral("sk-ant-test-BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");

// Does any file under HOME hold the text in the clear?
bool foundInClear(const QString& text)
{
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

QDBusObjectPath defaultCollection()
{
    QDBusInterface secrets(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"));
    QDBusReply<QDBusObjectPath> r = secrets.call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    return r.isValid() ? r.value() : QDBusObjectPath();
}

bool lockCollection()
{
    QDBusInterface secrets(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"));
    const QDBusObjectPath collection = defaultCollection();
    if (collection.path().isEmpty() || collection.path() == QLatin1String("/"))
        return false;
    const QDBusMessage reply
        = secrets.call(QStringLiteral("Lock"), QVariant::fromValue(QList<QDBusObjectPath>{collection}));
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The Secret Service's Unlock needs a password prompt, and there is no display here. The daemon's
// own interface takes the password directly, over a "plain" session (a private bus anyway).
struct MasterSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument& operator<<(QDBusArgument& a, const MasterSecret& s)
{
    a.beginStructure();
    a << s.session << s.parameters << s.value << s.contentType;
    a.endStructure();
    return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, MasterSecret& s)
{
    a.beginStructure();
    a >> s.session >> s.parameters >> s.value >> s.contentType;
    a.endStructure();
    return a;
}

bool unlockCollection()
{
    QDBusInterface secrets(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"));
    const QDBusMessage opened = secrets.call(QStringLiteral("OpenSession"), QStringLiteral("plain"),
                                             QVariant::fromValue(QDBusVariant(QString())));
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2)
        return false;
    MasterSecret secret{opened.arguments().at(1).value<QDBusObjectPath>(), {}, "throwaway-test-password",
                        QStringLiteral("text/plain")};
    QDBusInterface internal(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                            QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"));
    const QDBusMessage reply = internal.call(QStringLiteral("UnlockWithMasterPassword"),
                                             QVariant::fromValue(defaultCollection()), QVariant::fromValue(secret));
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning() << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

Q_DECLARE_METATYPE(MasterSecret)

class TestKeyring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "needs a session bus (run through run-test.sh --keyring)");
        // The daemon was started beside this test and claims its name on its own time; the bus
        // starts nothing by itself, so wait for the name rather than call into the void.
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")),
                                 60000);
        qDBusRegisterMetaType<MasterSecret>();
    }

    void storeReadReplaceDelete()
    {
        const QString account = QStringLiteral("ai-key-anthropic");
        {
            SecretKeyStore store(service);
            QCOMPARE(store.get(account), std::nullopt); // never set
            QVERIFY(store.set(account, secretA).ok);
            QCOMPARE(store.get(account), secretA);
            QVERIFY(store.set(account, secretB).ok); // replaces in place
            QCOMPARE(store.get(account), secretB);
        }
        {
            // A fresh store has no cache: this is what the keyring itself holds.
            SecretKeyStore fresh(service);
            QCOMPARE(fresh.get(account), secretB);
            QVERIFY(fresh.remove(account).ok);
            QCOMPARE(fresh.get(account), std::nullopt);
            QVERIFY(fresh.remove(account).ok); // deleting an absent item is fine
        }
        QCOMPARE(SecretKeyStore(service).get(account), std::nullopt);
        QVERIFY(!foundInClear(secretA));
        QVERIFY(!foundInClear(secretB));
    }

    void unicodeRoundTrip()
    {
        SecretKeyStore store(service);
        const QString odd = QStringLiteral("clé-🔑-ключ");
        QVERIFY(store.set(QStringLiteral("ai-key-openai"), odd).ok);
        QCOMPARE(SecretKeyStore(service).get(QStringLiteral("ai-key-openai")), odd);
        QVERIFY(store.remove(QStringLiteral("ai-key-openai")).ok);
    }

    void lockedCollectionFailsLoudly()
    {
        const QString account = QStringLiteral("ai-key-openai");
        SecretKeyStore store(service);
        QVERIFY(store.set(account, secretA).ok);
        QVERIFY2(lockCollection(), "could not lock the test collection");
        const KeyStoreResult r = store.set(account, secretB);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(!r.error.contains(secretB));
        // Nothing went anywhere else instead (no plain-text fallback).
        QVERIFY(!foundInClear(secretB));
        // The cache still says what the keyring holds.
        QCOMPARE(store.get(account), secretA);
        QVERIFY(unlockCollection());
        QCOMPARE(SecretKeyStore(service).get(account), secretA); // the old key survived
        QVERIFY(store.remove(account).ok);
    }
};

QTEST_GUILESS_MAIN(TestKeyring)
#include "keyring_SecretKeyStore.moc"
