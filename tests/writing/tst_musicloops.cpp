// The focus-music loops our sound tool makes at build time: real WAV files of the right shape,
// the same bytes on every run, nothing clipped, and a seam that is no rougher than the music.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

struct Wav {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QByteArray data;
};

// Reads the canonical 44-byte header our tool writes, and the samples.
std::optional<Wav> readWav(const QByteArray& b)
{
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || b.mid(36, 4) != "data")
        return std::nullopt;
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    if (u32(4) != quint32(b.size() - 8) || u32(40) != quint32(b.size() - 44))
        return std::nullopt;
    Wav w;
    w.format = u16(20);
    w.channels = u16(22);
    w.rate = u32(24);
    w.bits = u16(34);
    w.data = b.mid(44);
    return w;
}

QVector<qint16> samples(const Wav& w)
{
    QVector<qint16> s(w.data.size() / 2);
    for (int i = 0; i < s.size(); ++i)
        s[i] = qFromLittleEndian<qint16>(w.data.constData() + 2 * i);
    return s;
}

QByteArray runTool(const QString& name, const QString& out)
{
    QProcess p;
    p.start(QStringLiteral(KESTRIN_SOUNDGEN), {name, out});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList loops{QStringLiteral("music_lofi"), QStringLiteral("music_piano"), QStringLiteral("music_deep"),
                        QStringLiteral("music_cafe"), QStringLiteral("music_forest")};

} // namespace

class TestMusicLoops : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachLoop_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& n : loops)
            QTest::newRow(qPrintable(n)) << n;
    }
    void eachLoop()
    {
        QFETCH(QString, name);
        // The file the build made, where the application looks for it.
        QFile built(QStringLiteral(KESTRIN_MUSIC_DIR "/") + name + QStringLiteral(".wav"));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        const QByteArray bytes = built.readAll();
        const auto wav = readWav(bytes);
        QVERIFY(wav);
        QCOMPARE(wav->format, quint16(1));
        QCOMPARE(wav->channels, quint16(1));
        QCOMPARE(wav->bits, quint16(16));
        QCOMPARE(wav->rate, quint32(32000));
        const double seconds = double(wav->data.size() / 2) / wav->rate;
        QVERIFY2(seconds >= 40 && seconds <= 48, qPrintable(QString::number(seconds)));

        // Made again, it is the same file.
        QTemporaryDir dir;
        QCOMPARE(runTool(name, dir.filePath(QStringLiteral("again.wav"))), bytes);

        const QVector<qint16> s = samples(*wav);
        int largestStep = 0;
        qint16 peak = 0;
        for (int i = 0; i < s.size(); ++i) {
            QVERIFY2(s[i] > -32767 && s[i] < 32767, qPrintable(QStringLiteral("clipped at %1").arg(i)));
            peak = qMax<qint16>(peak, qAbs(s[i]));
            if (i > 0)
                largestStep = qMax(largestStep, qAbs(int(s[i]) - int(s[i - 1])));
        }
        QVERIFY2(peak > 3000, "a loop is audible"); // not silence
        // Played end to start, the jump is one the music makes anyway: no click at the seam.
        const int seam = qAbs(int(s.last()) - int(s.first()));
        QVERIFY2(seam <= largestStep, qPrintable(QStringLiteral("seam %1, largest step %2").arg(seam).arg(largestStep)));
    }

    void unknownNamesAreRefused()
    {
        QTemporaryDir dir;
        QProcess p;
        p.start(QStringLiteral(KESTRIN_SOUNDGEN), {QStringLiteral("music_nothing"), dir.filePath(QStringLiteral("x.wav"))});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.wav"))));
    }
};

QTEST_GUILESS_MAIN(TestMusicLoops)
#include "tst_musicloops.moc"
