// The tactic catalogue: lookups, the coach note, the outline and the catalogue's shape.
#include "store/Loc.h"
#include "tactics/Tactic.h"

#include <QSet>
#include <QTest>

using namespace kest;

// These tests need no fixture: the catalogue is constant data, and what varies is the language,
// which cleanup() sets back after each test.
class TestTactic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Loc::setLang(Lang::en); }

    void coachNoteIsExactAndEnglish()
    {
        // Each step appears as its title with the guide in parentheses, joined by an arrow. The
        // guide keeps its own full stop, hence the ".)." before the last sentence.
        const QString expected = QStringLiteral(
            "The author is following the \"Takeaway Close\" tactic: Distill (If readers remember one sentence, what "
            "is it?) \u2192 Isolate (Put it alone on the last line.). Under the clarity & structure heading, comment "
            "on how well the draft follows this tactic.");
        QCOMPARE(Tactic::find(QStringLiteral("takeaway-close"))->coachNote(), expected);
        // The note must stay the same in any interface language, so it can't go through L() as the
        // outline does.
        Loc::setLang(Lang::de);
        QCOMPARE(Tactic::find(QStringLiteral("takeaway-close"))->coachNote(), expected);
    }

    void outline()
    {
        const Tactic two = *Tactic::find(QStringLiteral("takeaway-close"));
        QCOMPARE(two.outline(), QStringLiteral("[Distill] If readers remember one sentence, what is it?\n\n"
                                               "[Isolate] Put it alone on the last line."));
        const Tactic four = *Tactic::find(QStringLiteral("aida"));
        const QString en = four.outline();
        // Four steps need three separators.
        QCOMPARE(en.count(QStringLiteral("\n\n")), 3);
        // Three blank lines use two line breaks each, which makes 6, so there are none inside a
        // step or at the end.
        QCOMPARE(en.count(u'\n'), 6);
        QVERIFY(en.startsWith(QStringLiteral("[Attention] What line will stop the scroll?")));
        QVERIFY(en.endsWith(QStringLiteral("[Action] What exactly should they do next?")));

        Loc::setLang(Lang::de);
        // The same object gives German text now: its steps hold the English keys, and outline()
        // translates them on each call.
        const QString de = four.outline();
        QCOMPARE(de.count(QStringLiteral("\n\n")), 3);
        QCOMPARE_NE(de, en);
        QVERIFY(de.startsWith(u'[' + L(QStringLiteral("Attention")) + QStringLiteral("] ")
                              + L(QStringLiteral("What line will stop the scroll?"))));
        // A text the table lacks shows in English, inside the translated outline.
        Tactic partial = four;
        // four is a copy, so replacing its second step leaves the catalogue as it was.
        partial.steps[1] = {QStringLiteral("Not a key"), QStringLiteral("Nor this one?")};
        const QStringList lines = partial.outline().split(QStringLiteral("\n\n"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1], QStringLiteral("[Not a key] Nor this one?"));
        // The missing translation affects its own step only; the first one is still in German.
        QCOMPARE(lines[0], de.split(QStringLiteral("\n\n"))[0]);
    }

    void find_data()
    {
        // The id is optional, as a draft may have no tactic; none, empty and unknown ids all give
        // an empty result instead of an error.
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<QString>("found");
        QTest::newRow("none") << std::optional<QString>() << QString();
        QTest::newRow("empty") << std::optional<QString>(QString()) << QString();
        // Ids are compared exactly, including case. "AIDA" is the name of this tactic, not its id.
        QTest::newRow("other case") << std::optional<QString>(QStringLiteral("AIDA")) << QString();
        QTest::newRow("exact") << std::optional<QString>(QStringLiteral("aida")) << QStringLiteral("AIDA");
        QTest::newRow("unknown") << std::optional<QString>(QStringLiteral("old-tactic")) << QString();
    }
    void find()
    {
        QFETCH(std::optional<QString>, id);
        QFETCH(QString, found);
        const auto t = Tactic::find(id);
        QCOMPARE(t.has_value(), !found.isEmpty());
        if (t) {
            QCOMPARE(t->name, found);
            // Compares the whole tactic with the catalogue and pins its place: index 4, the fifth
            // entry.
            QCOMPARE(Tactic::all().indexOf(*t), 4);
        }
    }

    void categories()
    {
        QCOMPARE(TacticCategories::fromRaw(QStringLiteral("Story")), std::nullopt);
        QCOMPARE(TacticCategories::fromRaw(QStringLiteral("story")), TacticCategory::story);
        QCOMPARE(TacticCategories::title(TacticCategory::story), QStringLiteral("Storytelling"));
        QCOMPARE(TacticCategories::color(TacticCategory::story), QColor(0x8E, 0x6C, 0xEF));
        // Each raw value has to lead back to its own category, which also rules out two categories
        // sharing one.
        for (TacticCategory c : TacticCategories::all())
            QCOMPARE(TacticCategories::fromRaw(TacticCategories::rawValue(c)), c);
    }

    void catalogueShape()
    {
        const QList<Tactic>& all = Tactic::all();
        QCOMPARE(all.size(), 18);
        qsizetype steps = 0;
        QSet<QString> ids;
        int lastCategory = 0;
        for (const Tactic& t : all) {
            steps += t.steps.size();
            QVERIFY2(t.steps.size() >= 2 && t.steps.size() <= 5, qPrintable(t.id));
            ids.insert(t.id);
            // The category's number may stay or rise but never fall, so a category's tactics stand
            // together. Reordering the enum changes the order that is required here.
            QVERIFY2(int(t.category) >= lastCategory, "grouped by category in display order");
            lastCategory = int(t.category);
        }
        QCOMPARE(steps, 58);
        // A set drops duplicates, so 18 ids for 18 tactics means that none is used twice, which
        // find() needs to be unambiguous.
        QCOMPARE(ids.size(), 18);
        QStringList story;
        for (const Tactic& t : all)
            if (t.category == TacticCategory::story)
                story << t.id;
        QCOMPARE(story, (QStringList{"mini-journey", "star-story-solution", "zoom-in", "mistake-lesson"}));
        QCOMPARE(Tactic::find(QStringLiteral("star-story-solution"))->example,
                 QStringLiteral("Lena had 3 interviews and 0 offers. Then she changed one thing in her CV."));
        QVERIFY(Tactic::find(QStringLiteral("objection-flip"))->example.startsWith(u'"'));
        // Equality covers every field, steps included.
        Tactic changed = all.first();
        QCOMPARE(changed, all.first());
        // Needs a first tactic with at least four steps. The step list detaches when the copy is
        // changed, so the catalogue keeps its text.
        changed.steps[3].guide += u'!';
        QVERIFY(changed != all.first());
    }

    // Every text a view shows through L() has a translation in every language.
    void everyTextTranslated()
    {
        QStringList texts;
        for (TacticCategory c : TacticCategories::all())
            texts << TacticCategories::title(c);
        for (const Tactic& t : Tactic::all()) {
            texts << t.name << t.tagline << t.when << t.example;
            for (const TacticStep& s : t.steps)
                texts << s.title << s.guide;
        }
        // English is left out because the English texts are the keys themselves. The tables are
        // asked directly, as L() would hide a gap by showing English; an entry in either table is
        // enough, and the message names the language and the text.
        for (Lang lang : {Lang::es, Lang::pt, Lang::fr, Lang::de})
            for (const QString& text : std::as_const(texts))
                QVERIFY2(!lookup(lang, Table::tactics, text).isEmpty() || !lookup(lang, Table::main, text).isEmpty(),
                         qPrintable(rawValue(lang) + QStringLiteral(": ") + text));
    }
};

QTEST_GUILESS_MAIN(TestTactic)
#include "tst_Tactic.moc"
