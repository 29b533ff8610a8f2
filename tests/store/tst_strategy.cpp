// Strategy records: default mixes, targets, coach facts, shares and strict decoding.
#include "store/DataCodec.h"
#include "store/Strategy.h"

#include <QJsonArray>
#include <QTest>
#include <limits>

using namespace kest;

namespace {
// A small strategy whose details the tests rely on: both ideas belong to "p1", so "p2" is a pillar
// without ideas, and the positioning is empty. The mix is not set here, as the constructor fills
// it in from the goal.
Strategy sample()
{
    Strategy s(BrandGoal::career, QStringLiteral("Recruiters"), QStringLiteral(""),
               QStringLiteral("Data"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    s.pillars = {{QStringLiteral("p1"), QStringLiteral("Wins"), QStringLiteral("Proof"),
                  QStringLiteral("🏆")},
                 {QStringLiteral("p2"), QStringLiteral("Empty"), QStringLiteral("-"),
                  QStringLiteral("🫙")}};
    s.ideas = {{QStringLiteral("i1"), QStringLiteral("p1"), PostKind::proof, QStringLiteral("A"), true},
               {QStringLiteral("i2"), QStringLiteral("p1"), PostKind::value, QStringLiteral("B"), true}};
    return s;
}
} // namespace

class TestStrategy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The career mix is 25 + 40 + 20 + 15 + 0 = 100. Offer is stored with a 0, not left out. Each
    // goal's default mix must name five kinds and add up to 100, so a change to one share needs a
    // matching change to another.
    void newStrategyTakesTheGoalsMix()
    {
        const Strategy s = sample();
        QCOMPARE(s.mix, (QMap<QString, qint64>{{"personal", 25}, {"value", 40}, {"proof", 20},
                                               {"opinion", 15}, {"offer", 0}}));
        QCOMPARE(s.target(PostKind::offer), 0);
        QCOMPARE(s.mixTotal(), 100);
        QCOMPARE(s.positioning, QString());
        for (BrandGoal g : allBrandGoals()) {
            qint64 sum = 0;
            for (qint64 v : defaultMix(g))
                sum += v;
            QCOMPARE(sum, 100);
            QCOMPARE(defaultMix(g).size(), 5);
        }
        QCOMPARE(emoji(BrandGoal::authority), QStringLiteral("🎤"));
    }

    // A kind missing from the mix has a target of 0. A key that is no known kind does not count
    // towards the total, which is 50 here and not 80, but it survives saving and loading.
    void partialAndUnknownMix()
    {
        Strategy s = sample();
        s.mix = {{QStringLiteral("value"), 50}, {QStringLiteral("rants"), 30}};
        QCOMPARE(s.target(PostKind::personal), 0);
        QCOMPARE(s.target(PostKind::value), 50);
        QCOMPARE(s.mixTotal(), 50);
        const auto back = Strategy::fromJson(s.toJson());
        QVERIFY(back);
        QCOMPARE(back->mix.value(QStringLiteral("rants")), 30); // kept, though ignored
    }

    // A hand-edited mix may hold any integer: each target is held to a million either way, so
    // the total and every difference drawn from it stay in range.
    void handEditedTargetsStayInRange_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("target");
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << qint64(1'000'000);
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << qint64(-1'000'000);
        QTest::newRow("above 100, shown as it is") << qint64(130) << qint64(130);
        QTest::newRow("in range") << qint64(35) << qint64(35);
    }
    void handEditedTargetsStayInRange()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, target);
        Strategy s = sample();
        // The new strategy already has a value for each kind; insert() replaces it, so the mix
        // holds the stored number five times.
        for (PostKind k : allPostKinds())
            s.mix.insert(rawValue(k), stored);
        const auto back = Strategy::fromJson(s.toJson());
        QVERIFY(back);
        // The limit applies when a target is read, not when the mix is loaded. The largest 64-bit
        // value comes back exact only if it travels through JSON as an integer, since a double
        // cannot hold it.
        QCOMPARE(back->mix.value(QStringLiteral("value")), stored); // kept as written
        for (PostKind k : allPostKinds())
            QCOMPARE(back->target(k), target);
        // Each target is limited before the sum is taken: the largest value gives 5 × 1,000,000,
        // whereas adding the five stored numbers would overflow. The 130 row gives 650, so a total
        // may pass 100.
        QCOMPARE(back->mixTotal(), target * 5);
    }

    // pillar() finds a pillar by its id and gives an empty result for an unknown id or for none,
    // so callers have to check before using it. ideasFor() picks the ideas that carry the pillar's
    // id.
    void lookups()
    {
        const Strategy s = sample();
        QCOMPARE(s.pillar(QStringLiteral("p2"))->name, QStringLiteral("Empty"));
        QVERIFY(!s.pillar(QStringLiteral("gone")));
        QVERIFY(!s.pillar(std::nullopt));
        QCOMPARE(s.ideasFor(s.pillars[0]).size(), 2); // used ones too
        QVERIFY(s.ideasFor(s.pillars[1]).isEmpty());
    }

    // The text starts with the goal and adds a sentence for the positioning and then one for the
    // audience, each only if its field is not empty. The full stop is always added, so "Data
    // person." ends in two. A single space counts as text and gets its sentence.
    void coachFacts()
    {
        Strategy s = sample();
        const QString goal = QStringLiteral("The author's LinkedIn goal: ") + goalSentence(BrandGoal::career);
        s.audience.clear();
        QCOMPARE(s.coachFacts(), goal);
        s.positioning = QStringLiteral("Data person.");
        QCOMPARE(s.coachFacts(), goal + QStringLiteral(" Their positioning: Data person.."));
        s.positioning = QStringLiteral(" ");
        s.audience = QStringLiteral("CTOs");
        QCOMPARE(s.coachFacts(),
                 goal + QStringLiteral(" Their positioning:  . They want to reach: CTOs."));
    }

    // Shares are whole percentages, each rounded on its own, so they need not add up to 100: 1 of
    // 8 is 12.5 and gives 13, 7 of 8 is 87.5 and gives 88, together 101. With 1 of 200 the 0.5
    // goes up to 1.
    void shares_data()
    {
        QTest::addColumn<qint64>("personal");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("untagged");
        QTest::addColumn<qint64>("sharePersonal");
        QTest::addColumn<qint64>("shareValue");
        QTest::newRow("1 of 8, 7 of 8") << qint64(1) << qint64(7) << qint64(0) << qint64(13) << qint64(88);
        QTest::newRow("1 of 3, 2 of 3") << qint64(1) << qint64(2) << qint64(0) << qint64(33) << qint64(67);
        QTest::newRow("half rounds away from zero") << qint64(1) << qint64(199) << qint64(0) << qint64(1) << qint64(100);
        QTest::newRow("nothing tagged") << qint64(0) << qint64(0) << qint64(4) << qint64(0) << qint64(0);
    }

    void shares()
    {
        QFETCH(qint64, personal);
        QFETCH(qint64, value);
        QFETCH(qint64, untagged);
        QFETCH(qint64, sharePersonal);
        QFETCH(qint64, shareValue);
        MixActual m;
        // A count of 0 is left out of the map, so share() also has to cope with a kind that is
        // absent. In the last row the map stays empty.
        if (personal)
            m.counts[PostKind::personal] = personal;
        if (value)
            m.counts[PostKind::value] = value;
        m.untagged = untagged;
        // Untagged posts are not part of the total. With 4 untagged posts and nothing else the
        // total is 0, and the shares must be 0 instead of a division by zero.
        QCOMPARE(m.total(), personal + value);
        QCOMPARE(m.share(PostKind::personal), sharePersonal);
        QCOMPARE(m.share(PostKind::value), shareValue);
        QCOMPARE(m.share(PostKind::offer), 0);
    }

    void roundTrip()
    {
        const Strategy s = sample();
        const auto back = Strategy::fromJson(s.toJson());
        QVERIFY(back);
        QCOMPARE(*back, s);
    }

    // The keys come from toJson() itself, so a field added there is tested with no change here. It
    // also means that fromJson() must require each key that toJson() writes for this sample: an
    // optional one would fail this test.
    void anyMissingKeyMakesItUnreadable()
    {
        const QJsonObject full = sample().toJson();
        for (const QString& key : full.keys()) {
            QJsonObject o = full;
            o.remove(key);
            QVERIFY2(!Strategy::fromJson(o), qPrintable(key));
        }
        const QJsonObject pillar = full.value(QLatin1String("pillars")).toArray().at(0).toObject();
        for (const QString& key : pillar.keys()) {
            QJsonObject o = full, p = pillar;
            p.remove(key);
            // The list now holds only the damaged pillar. One incomplete entry makes the whole
            // strategy unreadable; it is not skipped. The same goes for the ideas below.
            o.insert(QLatin1String("pillars"), QJsonArray{p});
            QVERIFY2(!Strategy::fromJson(o), qPrintable("pillar " + key));
        }
        const QJsonObject idea = full.value(QLatin1String("ideas")).toArray().at(0).toObject();
        for (const QString& key : idea.keys()) {
            QJsonObject o = full, i = idea;
            i.remove(key);
            o.insert(QLatin1String("ideas"), QJsonArray{i});
            QVERIFY2(!Strategy::fromJson(o), qPrintable("idea " + key));
        }
        // Goal names are matched with their case, so "Career" is not accepted for "career".
        QJsonObject badGoal = full;
        badGoal.insert(QLatin1String("goal"), QLatin1String("Career"));
        QVERIFY(!Strategy::fromJson(badGoal));
        // An unknown kind in an idea makes the strategy unreadable, unlike an unknown key in the
        // mix, which is kept and ignored.
        QJsonObject badKind = full, i = idea;
        i.insert(QLatin1String("kind"), QLatin1String("rant"));
        badKind.insert(QLatin1String("ideas"), QJsonArray{i});
        QVERIFY(!Strategy::fromJson(badKind));
    }
};

QTEST_GUILESS_MAIN(TestStrategy)
#include "tst_strategy.moc"
