#include "store/SettingsFile.h"

#include "store/Loc.h"
#include "store/SafeWrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kest {

namespace {

// Main thread only, like every QSettings object Kestrin saves.
struct State {
    QMap<QString, QString> failures; // settings file -> why its last save failed
    QMap<int, std::function<void()>> watchers;
    int nextId = 1;
};

State& state()
{
    static State s;
    return s;
}

QString unescapeKey(const QByteArray& raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '\\') {
            out += u'/';
        } else if (c == '%' && i + 5 < raw.size() && raw.at(i + 1) == 'U') {
            bool ok = false;
            const uint code = raw.mid(i + 2, 4).toUInt(&ok, 16);
            out += ok ? QChar(char16_t(code)) : QChar(u'%');
            if (ok)
                i += 5;
        } else if (c == '%' && i + 2 < raw.size()) {
            bool ok = false;
            const uint code = raw.mid(i + 1, 2).toUInt(&ok, 16);
            out += ok ? QChar(char16_t(code)) : QChar(u'%');
            if (ok)
                i += 2;
        } else {
            out += QLatin1Char(c);
        }
    }
    return out;
}

// The keys of a settings file as QSettings wrote it, lower-cased ("section/key"), or nothing
// when the file does not end with a whole line.
std::optional<QSet<QString>> keysOf(const QByteArray& bytes)
{
    QSet<QString> keys;
    if (bytes.isEmpty())
        return keys;
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    QString section;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const QByteArray name = line.mid(1, line.indexOf(']') - 1);
            if (name.compare("General", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%General", Qt::CaseInsensitive) == 0)
                section = QStringLiteral("general/");
            else
                section = unescapeKey(name).toLower() + u'/';
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        keys.insert(section + unescapeKey(line.left(eq).trimmed()).toLower());
    }
    return keys;
}

// A key whose value QSettings writes back as it read it (any valid value; an unreadable one
// would come back as "@Invalid()"): setting it again makes QSettings write the file.
QString plainKey(const QSettings& settings)
{
    for (const QString& key : settings.allKeys())
        if (settings.value(key).isValid())
            return key;
    return {};
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the disk of `folder` lacks the room for a copy of `bytes` beside the lock file
// QSettings writes next to it: QSettings itself never says a write came up short for want
// of room, so the disk is asked.
bool diskFull(const QString& folder, qint64 bytes)
{
    struct statvfs fs;
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    const qint64 block = qint64(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
    if (block <= 0)
        return false;
    const qint64 needed = (std::max<qint64>(bytes, 1) + block - 1) / block + 1;
    return qint64(fs.f_bavail) < needed;
}

void note(const QString& path, const QString& failure)
{
    State& s = state();
    const QString before = s.failures.value(path);
    const bool wasFailing = s.failures.contains(path);
    if (failure.isEmpty())
        s.failures.remove(path);
    else
        s.failures.insert(path, failure);
    if (wasFailing == !failure.isEmpty() && before == failure)
        return;
    if (failure.isEmpty())
        qInfo("Kestrin: the settings file is written again");
    else
        qWarning("Kestrin: could not write the settings file %s: %s", qUtf8Printable(path),
                 qUtf8Printable(failure));
    // A copy: a watcher may stop watching while it is told.
    const QList<std::function<void()>> watchers = s.watchers.values();
    for (const auto& w : watchers)
        w();
}

} // namespace

namespace SettingsFile {

QString keptCopyName(const QString& path) { return path + QStringLiteral(".kestrin-kept"); }

bool save(QSettings& settings)
{
    const QString path = settings.fileName();
    if (path.isEmpty()
        || (settings.format() != QSettings::NativeFormat && settings.format() != QSettings::IniFormat)) {
        settings.sync();
        return settings.status() == QSettings::NoError;
    }
    const QByteArray name = QFile::encodeName(path);
    const QString keptPath = keptCopyName(path);
    const QByteArray kept = QFile::encodeName(keptPath);

    // QSettings tells of a write it could not make, but only of its first: its status stays at
    // that error. After one, the file is written on every save (a value is set again as it is),
    // and a save that did not replace it failed. A write that replaced it with less than every
    // key, which QSettings never notices, failed too.
    const bool statusSaysNothing = settings.status() != QSettings::NoError;
    QString touched;
    if (statusSaysNothing) {
        touched = plainKey(settings);
        if (!touched.isEmpty())
            settings.setValue(touched, settings.value(touched));
    }
    struct stat before;
    const bool hadFile = ::stat(name.constData(), &before) == 0;
    // The file as it is, under a second name: a hard link needs no room on the disk. Where
    // there is none, its bytes are kept instead.
    ::unlink(kept.constData());
    const bool linked = hadFile && ::link(name.constData(), kept.constData()) == 0;
    std::optional<QByteArray> oldBytes;
    if (hadFile && !linked) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            oldBytes = f.readAll();
    }

    settings.sync();

    QString failure;
    struct stat after;
    const bool hasFile = ::stat(name.constData(), &after) == 0;
    const QStringList keys = settings.allKeys();
    const bool replaced = hasFile && (!hadFile || !sameFile(before, after));
    if (statusSaysNothing ? !touched.isEmpty() && !replaced : settings.status() != QSettings::NoError) {
        failure = L(QStringLiteral("the settings could not be written"));
    } else if (replaced) {
        QFile f(path);
        const std::optional<QSet<QString>> onDisk =
            f.open(QIODevice::ReadOnly) ? keysOf(f.readAll()) : std::nullopt;
        QSet<QString> expected;
        for (const QString& k : keys)
            expected.insert(k.toLower());
        if (!onDisk || *onDisk != expected)
            failure = L(QStringLiteral("the new copy came out short"));
    }
    // A full disk is said as the system says it, as it is for the data file.
    if (!failure.isEmpty() && diskFull(QFileInfo(path).absolutePath(), hadFile ? qint64(before.st_size) : 0))
        failure = QString::fromLocal8Bit(std::strerror(ENOSPC));
    if (failure.isEmpty()) {
        if (linked)
            ::unlink(kept.constData());
        note(path, {});
        QCoreApplication::removePostedEvents(&settings, QEvent::UpdateRequest);
        return true;
    }

    if (replaced) {
        // QSettings now takes the short copy for the file: what it holds is noted, the file
        // it replaced is put back, and once QSettings has read that again the values are set
        // once more, so the next save writes them.
        QMap<QString, QVariant> values;
        for (const QString& k : keys)
            values.insert(k, settings.value(k));
        bool restored = false;
        if (linked) {
            restored = ::rename(kept.constData(), name.constData()) == 0;
        } else if (oldBytes) {
            restored = writeWholeFile(path, *oldBytes);
        } else if (!hadFile) {
            restored = ::unlink(name.constData()) == 0;
        }
        if (!restored)
            qWarning("Kestrin: the settings file %s could not be put back", qUtf8Printable(path));
        settings.sync(); // nothing to write: reads the file put back
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        for (const QString& k : settings.allKeys())
            if (!values.contains(k))
                settings.remove(k);
    } else if (linked) {
        ::unlink(kept.constData());
    }
    note(path, failure);
    // The values set above asked QSettings for a save of its own on the next turn of the event
    // loop: not wanted, this was it (and while saves fail, the store tries again on its timer).
    QCoreApplication::removePostedEvents(&settings, QEvent::UpdateRequest);
    return false;
}

bool failing() { return !state().failures.isEmpty(); }

QString error() { return state().failures.isEmpty() ? QString() : state().failures.first(); }

QString folder()
{
    return state().failures.isEmpty() ? QString() : QFileInfo(state().failures.firstKey()).absolutePath();
}

int watch(std::function<void()> onChange)
{
    State& s = state();
    const int id = s.nextId++;
    s.watchers.insert(id, std::move(onChange));
    return id;
}

void unwatch(int id) { state().watchers.remove(id); }

} // namespace SettingsFile

SafeSettings::~SafeSettings() { SettingsFile::save(*this); }

bool SafeSettings::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        // While saves fail, the store's retry and the next change try again; not every turn
        // of the event loop.
        if (!state().failures.contains(fileName()))
            SettingsFile::save(*this);
        return true;
    }
    return QSettings::event(event);
}

} // namespace kest
