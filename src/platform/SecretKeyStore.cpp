#include "platform/SecretKeyStore.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace kest {
namespace {

Q_LOGGING_CATEGORY(lcKeys, "kestrin.keyring")

struct JobOutcome {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
};

// Runs one job to its end in a local loop. The job is ours until it finishes; if the keyring
// never answers we stop waiting and let the job delete itself whenever it does finish.
JobOutcome runJob(QKeychain::Job* job, int timeoutMs)
{
    JobOutcome out;
    bool done = false;
    QEventLoop loop;
    job->setAutoDelete(false);
    // Never let qtkeychain fall back to storing secrets in a plain settings file.
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        out.error = j->error();
        out.errorString = j->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j); read && out.error == QKeychain::NoError)
            out.text = read->textData();
        done = true;
        loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(timeoutMs);
    job->start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        out.error = QKeychain::OtherError;
        out.errorString = QStringLiteral("The keyring did not answer in time");
    } else {
        job->deleteLater();
    }
    return out;
}

} // namespace

SecretKeyStore::SecretKeyStore(const QString& service) : m_service(service) {}

std::optional<QString> SecretKeyStore::get(const QString& account)
{
    auto it = m_cache.constFind(account);
    if (it != m_cache.cend())
        return *it;
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(account);
    JobOutcome r = runJob(job, m_jobTimeoutMs);
    std::optional<QString> value;
    if (r.error == QKeychain::NoError)
        value = r.text;
    else if (r.error != QKeychain::EntryNotFound)
        qCWarning(lcKeys) << "reading" << account << "from the keyring failed:" << r.errorString;
    // A failed read is remembered as "no key" too: asking again on every redraw could raise an
    // unlock prompt each time. set()/remove() and forget() refresh it.
    m_cache.insert(account, value);
    return value;
}

KeyStoreResult SecretKeyStore::set(const QString& account, const QString& value)
{
    // The macOS keychain item is readable "after first unlock"; the Secret Service has no such
    // attribute: the collection's lock, held per login session, decides instead.
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(account);
    job->setTextData(value);
    JobOutcome r = runJob(job, m_jobTimeoutMs);
    if (r.error != QKeychain::NoError) {
        qCWarning(lcKeys) << "storing" << account << "in the keyring failed:" << r.errorString;
        // The cache keeps what the keyring still holds: a failed write replaced nothing.
        return KeyStoreResult::failure(r.errorString);
    }
    m_cache.insert(account, value);
    return KeyStoreResult::success();
}

KeyStoreResult SecretKeyStore::remove(const QString& account)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(account);
    JobOutcome r = runJob(job, m_jobTimeoutMs);
    if (r.error != QKeychain::NoError && r.error != QKeychain::EntryNotFound) {
        qCWarning(lcKeys) << "removing" << account << "from the keyring failed:" << r.errorString;
        m_cache.remove(account); // unknown now: read again next time
        return KeyStoreResult::failure(r.errorString);
    }
    m_cache.insert(account, std::nullopt);
    return KeyStoreResult::success();
}

void SecretKeyStore::preload(const QStringList& accounts)
{
    for (const QString& a : accounts)
        get(a);
}

void SecretKeyStore::forget() { m_cache.clear(); }

} // namespace kest
