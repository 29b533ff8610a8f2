// The chime: made by our own synthesizer at build time, the same bytes every time, a short
// 44.1 kHz 16-bit mono WAV that QSoundEffect can play.
#include "companions/Chime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace kest;

namespace {

int runTool(const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(KESTRIN_SOUNDGEN), args);
    if (!p.waitForFinished(30000))
        return -1;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

} // namespace

class TestChime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameBytesEveryTime()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.wav"));
        const QString b = dir.filePath(QStringLiteral("b.wav"));
        QCOMPARE(runTool({QStringLiteral("chime"), a}), 0);
        QCOMPARE(runTool({QStringLiteral("chime"), b}), 0);
        const QByteArray first = readAll(a);
        QVERIFY(!first.isEmpty());
        QCOMPARE(readAll(b), first);
        // And the build made the same.
        QCOMPARE(readAll(QStringLiteral(KESTRIN_BUILT_CHIME)), first);
    }

    void aShortCleanWav()
    {
        const QByteArray w = readAll(QStringLiteral(KESTRIN_BUILT_CHIME));
        QVERIFY(w.size() > 44);
        QCOMPARE(w.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(w, 4), quint32(w.size() - 8));
        QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u16(w, 20), quint16(1));     // PCM
        QCOMPARE(u16(w, 22), quint16(1));     // mono
        QCOMPARE(u32(w, 24), quint32(44100)); // rate
        QCOMPARE(u16(w, 34), quint16(16));    // bits
        QCOMPARE(w.mid(36, 4), QByteArray("data"));
        const int samples = int(u32(w, 40) / 2);
        QCOMPARE(samples, 26460); // 0.6 s
        int peak = 0;
        for (int i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(qint16(u16(w, 44 + 2 * i)))));
        // Loud enough to hear, with headroom: never clipped.
        QVERIFY(peak > 16000 && peak < 32000);
        // No click at either end.
        QVERIFY(std::abs(int(qint16(u16(w, 44)))) < 200);
        QCOMPARE(int(qint16(u16(w, 44 + 2 * (samples - 1)))), 0);
    }

    void unknownSoundIsAnError()
    {
        QTemporaryDir dir;
        QCOMPARE(runTool({QStringLiteral("no-such-sound"), dir.filePath(QStringLiteral("x.wav"))}), 2);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.wav"))));
        QByteArray list;
        QCOMPARE(runTool({QStringLiteral("--list")}, &list), 0);
        QVERIFY(list.split('\n').contains("chime"));
    }

    void foundBesideTheExecutable()
    {
        QCOMPARE(Chime::file(), QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                + QStringLiteral("/../share/kestrin/sounds/chime.wav")));
    }

    // The test's own folder has no share/kestrin: the real sink stays silent, without an error.
    void missingFileIsSilent()
    {
        QVERIFY(!QFile::exists(Chime::file()));
        Chime::setSink(nullptr);
        Chime::play();
        Chime::play();
    }
};

QTEST_MAIN(TestChime)
#include "tst_Chime.moc"
