// Reading and writing cover the same records: a file that loads is written back, unchanged,
// byte for byte as a fresh save of the same records; a file holding something the writer could
// not write back does not load at all. Checked over generated files, with the dates in every
// zone offset and up to both ends of the writable range.
#include "store/DataCodec.h"
#include "store/KestData.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace kest;

namespace {

class Generator {
public:
    explicit Generator(quint32 seed) : m_rng(seed) {}

    int upTo(int n) { return int(m_rng.bounded(n + 1)); }
    bool coin() { return m_rng.bounded(2) == 0; }

    QString text()
    {
        static const QStringList pieces{
            QStringLiteral("Hello"), QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("\"quoted\""),
            QStringLiteral("back\\slash"), QStringLiteral("✨"), QStringLiteral("𝗯𝗼𝗹𝗱"), QStringLiteral("é"),
            QStringLiteral("\t"), QStringLiteral("<b>tag</b>"), QStringLiteral("\u2028"), QStringLiteral("/")};
        QString s;
        for (int i = upTo(8); i > 0; --i)
            s += pieces.at(upTo(int(pieces.size()) - 1));
        return s;
    }

    // Any whole second from 0001-01-01 to 9999-12-31, UTC; often near either end.
    QDateTime date()
    {
        static const qint64 first = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        static const qint64 last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
        qint64 s;
        switch (upTo(3)) {
        case 0: s = first + qint64(m_rng.bounded(100000)); break;
        case 1: s = last - qint64(m_rng.bounded(100000)); break;
        default: s = first + qint64(m_rng.bounded(quint64(last - first + 1))); break;
        }
        return QDateTime::fromSecsSinceEpoch(s, Qt::UTC);
    }

    qint64 integer()
    {
        switch (upTo(3)) {
        case 0: return qint64(m_rng.bounded(100));
        case 1: return std::numeric_limits<qint64>::max() - qint64(m_rng.bounded(3));
        case 2: return std::numeric_limits<qint64>::min() + qint64(m_rng.bounded(3));
        default: return qint64(m_rng.generate64() >> 1) * (coin() ? 1 : -1);
        }
    }

    Post post()
    {
        Post p;
        p.id = QUuid::createUuidV5(QUuid(), QString::number(m_rng.generate64()));
        p.text = text();
        p.status = allPostStatuses().at(upTo(2));
        p.created = date();
        p.updated = date();
        if (p.status == PostStatus::published && coin())
            p.published = date();
        if (coin())
            p.url = text();
        if (coin())
            p.prompt = text();
        if (coin()) {
            p.translation = text();
            p.translationLang = QStringLiteral("es");
        }
        if (coin())
            p.voice = allVoices().at(upTo(int(allVoices().size()) - 1));
        if (coin())
            p.tacticSteps = QSet<qint64>{integer(), qint64(upTo(5))};
        if (coin())
            p.ready = coin();
        if (coin())
            p.kind = allPostKinds().at(upTo(int(allPostKinds().size()) - 1));
        if (coin())
            p.pillar = text();
        if (coin())
            p.scheduled = coin();
        return p;
    }

    KestData data()
    {
        KestData d;
        for (int i = upTo(6); i > 0; --i)
            d.posts.append(post());
        d.xp = integer();
        for (int i = upTo(3); i > 0; --i)
            d.dailyWords.insert(QStringLiteral("2026-03-%1").arg(10 + i), integer());
        d.freezes = qint64(upTo(3));
        if (coin())
            d.frozenDays.insert(QStringLiteral("2026-02-27"));
        if (coin())
            d.lastProcessedDay = QStringLiteral("2026-03-03");
        d.bestStreak = integer();
        return d;
    }

    // The same moment written with a zone offset (of either sign, up to 23:59); the text
    // stays "Z" when the local date would leave the four-digit years.
    QString withOffset(const QString& utcText)
    {
        const QDateTime utc = *parseDate(utcText);
        const int minutes = upTo(23 * 60 + 59) * (coin() ? 1 : -1);
        const QDateTime local = utc.addSecs(qint64(minutes) * 60);
        if (minutes == 0 || local.date().year() < 1 || local.date().year() > 9999)
            return utcText;
        QString s = dateText(local); // local wall time, still marked Z
        s.chop(1);
        const int m = std::abs(minutes);
        return s + (minutes < 0 ? u'-' : u'+') + QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
    }

    // A moment just past either end of the range, written as a local time inside it.
    QString pastTheEnd()
    {
        const int minutes = 1 + upTo(600);
        if (coin()) {
            // 0001-01-01 at local hh:mm, +offset > local time: before year 1 in UTC.
            const int at = upTo(minutes - 1);
            return QStringLiteral("0001-01-01T%1:%2:00+%3:%4")
                .arg(at / 60, 2, 10, QLatin1Char('0')).arg(at % 60, 2, 10, QLatin1Char('0'))
                .arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        }
        const int at = 24 * 60 - 1 - upTo(minutes - 1);
        return QStringLiteral("9999-12-31T%1:%2:59-%3:%4")
            .arg(at / 60, 2, 10, QLatin1Char('0')).arg(at % 60, 2, 10, QLatin1Char('0'))
            .arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }

private:
    QRandomGenerator m_rng;
};

} // namespace

class TestRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadedFileIsWrittenBackUnchanged()
    {
        static const QRegularExpression dateRx(QStringLiteral("\"(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ)\""));
        Generator g(20261216);
        int outOfRange = 0;
        for (int round = 0; round < 400; ++round) {
            const KestData records = g.data();
            const QByteArray fresh = encodeData(records);
            // Every date in another zone's notation; now and then one just past an end.
            QString text = QString::fromUtf8(fresh);
            bool past = false;
            QString out;
            qsizetype at = 0;
            for (auto it = dateRx.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                out += text.mid(at, m.capturedStart(1) - at);
                if (g.upTo(40) == 0) {
                    out += g.pastTheEnd();
                    past = true;
                } else {
                    out += g.withOffset(m.captured(1));
                }
                at = m.capturedEnd(1);
            }
            out += text.mid(at);
            QByteArray file = out.toUtf8();
            if (g.coin()) // the writer's own layout is not the only one read
                file = QJsonDocument::fromJson(file).toJson(QJsonDocument::Indented);

            const DecodedData loaded = decodeData(file);
            if (past) {
                ++outOfRange;
                QVERIFY2(!loaded.data, file.constData());
                continue;
            }
            QVERIFY2(loaded.data, qPrintable(loaded.error + u'\n' + QString::fromUtf8(file)));
            QCOMPARE(*loaded.data, records);
            QCOMPARE(encodeData(*loaded.data), fresh);
        }
        QVERIFY(outOfRange > 0);
    }
};

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
