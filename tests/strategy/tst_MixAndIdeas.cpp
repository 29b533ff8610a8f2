// The content mix (chart, editor, next-up line) and the idea rows, on a real store.
#include "StrategyTestKit.h"
#include "strategy/IdeaRow.h"
#include "strategy/MixChart.h"
#include "strategy/MixEditor.h"
#include "ui/Brand.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// Drives the mix and idea widgets against a real store and checks both what they show and what
// they write. Each slot gets a fresh StoreFixture from init(), saves a strategy where it needs
// one, then clicks, types or calls the widgets' static functions and reads the result back from
// the store. Widgets hold a copy of the strategy they were given, so tests pass a changed one on
// with setStrategy(), setData() or setActual(). Time is the fixture's own and moves when later()
// is called.
Q_DECLARE_METATYPE(kest::MixActual)

using namespace kest;
using namespace kest::test;

namespace {

Strategy productMix(const QDateTime& now) { return Strategy(BrandGoal::product, {}, {}, {}, now); } // 15 40 20 10 15

// Takes (kind, count) pairs; a kind given twice keeps its last count. Untagged posts are held
// apart from the counts by kind.
MixActual actualOf(std::initializer_list<std::pair<PostKind, qint64>> counts, qint64 untagged = 0)
{
    MixActual a;
    for (const auto& [k, n] : counts)
        a.counts.insert(k, n);
    a.untagged = untagged;
    return a;
}

} // namespace

class TestMixAndIdeas : public QObject {
    Q_OBJECT
    std::unique_ptr<StoreFixture> f;

    void publishKind(std::optional<PostKind> kind)
    {
        // Dated two days before the fixture's present, well within the 30 days that nextUpLine()
        // asks for. With nullopt the post keeps no type and counts as untagged.
        const Post p = f->published(QStringLiteral("A post"), f->now.addDays(-2), false);
        if (kind)
            f->store->setKind(p.id, *kind);
    }

private Q_SLOTS:
    void initTestCase() { isolateSettings(); }
    // Runs before each slot and each data row, so no posts or strategy carry over.
    void init()
    {
        Loc::setLang(Lang::en);
        f = std::make_unique<StoreFixture>();
    }
    void cleanup() { f.reset(); }

    void chartScale_data()
    {
        QTest::addColumn<MixActual>("actual");
        QTest::addColumn<qint64>("scale");
        QTest::addColumn<qreal>("valueFill");
        QTest::addColumn<qreal>("valueMark");
        QTest::addColumn<bool>("strong");
        QTest::addColumn<QString>("valueFigures");
        // Without posts the bar shows the target itself: 40 on a scale of 55 fills about 0.73,
        // with the mark at the same place, the bar not strong and just one figure.
        QTest::newRow("no posts") << MixActual{} << qint64(55) << 40.0 / 55 << 40.0 / 55 << false << "40%";
        // One value post of one is 100%, which fills 100/105, about 0.95, while the mark stays at
        // the target, 40/105 or about 0.38. Actual and target are then shown side by side.
        QTest::newRow("one value post") << actualOf({{PostKind::value, 1}}) << qint64(105) << 100.0 / 105
                                        << 40.0 / 105 << true << "100% / 40%";
        // Same expectations as without posts: untagged ones do not enter the shares.
        QTest::newRow("only untagged") << actualOf({}, 3) << qint64(55) << 40.0 / 55 << 40.0 / 55 << false << "40%";
    }
    void chartScale()
    {
        QFETCH(MixActual, actual);
        QFETCH(qint64, scale);
        QFETCH(qreal, valueFill);
        QFETCH(qreal, valueMark);
        QFETCH(bool, strong);
        QFETCH(QString, valueFigures);
        const Strategy s = productMix(f->now);
        MixChart chart(s, actual);
        QCOMPARE(MixChart::scale(s, actual), scale);
        QCOMPARE(chart.bar(PostKind::value)->fill(), valueFill);
        QCOMPARE(chart.bar(PostKind::value)->mark(), valueMark);
        QCOMPARE(chart.bar(PostKind::value)->isStrong(), strong);
        QCOMPARE(chart.figures(PostKind::value)->text(), valueFigures);
        if (strong) // the other kinds show empty bars with their marks
            QCOMPARE(chart.bar(PostKind::proof)->fill(), 0.0);
    }

    void chartEdges()
    {
        // A target of 0 marks the leading edge; a hand-edited value above 100 still fits.
        Strategy s = productMix(f->now);
        // Writes into the map directly, past the clamping in MixEditor::writeTarget(), to get
        // values the editor would not store.
        s.mix.insert(QStringLiteral("offer"), 0);
        s.mix.insert(QStringLiteral("value"), 130);
        MixChart chart(s, {});
        QCOMPARE(MixChart::scale(s, {}), qint64(135));
        QCOMPARE(chart.bar(PostKind::offer)->fill(), 0.0);
        QCOMPARE(chart.bar(PostKind::offer)->mark(), 0.0);
        // 130 on a scale of 135 fills about 0.96, so even the largest bar stays short of the end.
        QVERIFY(chart.bar(PostKind::value)->fill() < 1.0);
        // A negative target must give an empty bar, not a negative width. It goes through
        // setData(), so the update path is covered as well as the constructor.
        s.mix.insert(QStringLiteral("proof"), -20);
        chart.setData(s, {});
        QCOMPARE(chart.bar(PostKind::proof)->fill(), 0.0);
    }

    void editorWritesTheStoredStrategy()
    {
        Strategy s = productMix(f->now);
        // Puts one kind at each end of the range, 100 and 0, so that one plus and one minus button
        // must be disabled.
        s.mix.insert(QStringLiteral("offer"), 100);
        s.mix.insert(QStringLiteral("personal"), 0);
        f->store->saveStrategy(s);
        MixEditor editor(*f->store, s);
        // The test passes store changes on to the editor. The label check after the click depends
        // on this connection, and the dereference on a strategy having been saved.
        connect(f->store.get(), &KestStore::changed, &editor, [&] { editor.setStrategy(*f->store->data().strategy); });
        // At the ends the steppers stop.
        QVERIFY(!editor.findChild<QToolButton*>("plus_offer")->isEnabled());
        QVERIFY(!editor.findChild<QToolButton*>("minus_personal")->isEnabled());
        // Moves the clock on, so that the time stamp checked below can only come from the click
        // and not from the strategy's creation.
        f->later();
        QTest::mouseClick(editor.findChild<QToolButton*>("minus_value"), Qt::LeftButton);
        // One click takes 5 points off: 40 becomes 35.
        QCOMPARE(f->store->data().strategy->target(PostKind::value), 35);
        QCOMPARE(f->store->data().strategy->updated, f->now);
        QCOMPARE(editor.findChild<QLabel*>("target_value")->text(), QStringLiteral("35%"));
        // Out-of-range writes are clamped before they are stored.
        MixEditor::writeTarget(*f->store, PostKind::proof, 140);
        QCOMPARE(f->store->data().strategy->target(PostKind::proof), 100);
        MixEditor::writeTarget(*f->store, PostKind::proof, -5);
        QCOMPARE(f->store->data().strategy->target(PostKind::proof), 0);
    }

    void editorTotalAndReset()
    {
        // Value drops from 40 to 35, so the sum is 25 + 35 + 20 + 15 + 0 = 95 and the editor has
        // to warn.
        Strategy s(BrandGoal::career, {}, {}, {}, f->now); // 25 40 20 15 0
        s.mix.insert(QStringLiteral("value"), 35);
        f->store->saveStrategy(s);
        MixEditor editor(*f->store, s);
        // isVisible() is false for any child of a window that is not shown, so without this the
        // warning could not be seen as visible.
        editor.show();
        QCOMPARE(editor.findChild<QLabel*>("mixTotal")->text(), QStringLiteral("Total: 95%"));
        QCOMPARE(editor.findChild<QLabel*>("mixTotal")->palette().color(QPalette::WindowText), Brand::flame());
        QVERIFY(editor.findChild<QLabel*>("mixWarning")->isVisible());
        // Changes the store alone. This editor is not connected to it, so the stored strategy is
        // handed over by hand further down.
        MixEditor::reset(*f->store);
        const Strategy r = *f->store->data().strategy;
        // The default of -1 tells a missing key from a stored 0: reset() must write the zero
        // target too.
        QCOMPARE(r.mix.value(QStringLiteral("offer"), -1), 0);
        QCOMPARE(r.mixTotal(), 100);
        editor.setStrategy(r);
        QCOMPARE(editor.findChild<QLabel*>("mixTotal")->text(), QStringLiteral("Total: 100%"));
        QCOMPARE(editor.findChild<QLabel*>("mixTotal")->palette().color(QPalette::WindowText), Brand::mint());
        QVERIFY(!editor.findChild<QLabel*>("mixWarning")->isVisible());

        // Without a strategy nothing is written.
        auto empty = std::make_unique<StoreFixture>();
        MixEditor::writeTarget(*empty->store, PostKind::value, 50);
        MixEditor::reset(*empty->store);
        QVERIFY(!empty->store->data().strategy);
    }

    void nextUpLine()
    {
        // No strategy: value.
        NextUpLine none(*f->store, f->store->mixActual(30));
        none.show();
        QCOMPARE(none.findChild<QLabel*>("nextUp")->text(), QStringLiteral("Next up: a 🧠 Value post."));
        QVERIFY(!none.findChild<QLabel*>("nextUpAt")->isVisible());

        // Only untagged posts: the note shows, "you're at" does not.
        f->store->saveStrategy(productMix(f->now));
        // Three posts give the note its number, and none of them has a type that could count
        // towards a share.
        for (int i = 0; i < 3; ++i)
            publishKind(std::nullopt);
        NextUpLine untagged(*f->store, f->store->mixActual(30));
        untagged.show();
        QCOMPARE(untagged.findChild<QLabel*>("untaggedNote")->text(), QStringLiteral("3 published posts have no type yet"));
        QVERIFY(untagged.findChild<QLabel*>("untaggedNote")->isVisible());
        QVERIFY(!untagged.findChild<QLabel*>("nextUpAt")->isVisible());

        // Value now stands at 100%, above its target of 40. Of the kinds still at 0%, proof has
        // the highest target, 20, so it comes next. The existing widget is updated with
        // setActual() and not built again.
        publishKind(PostKind::value);
        untagged.setActual(f->store->mixActual(30));
        QCOMPARE(untagged.findChild<QLabel*>("nextUp")->text(), QStringLiteral("Next up: a 🏆 Proof post."));
        QCOMPARE(untagged.findChild<QLabel*>("nextUpAt")->text(), QStringLiteral("You're at 0%, target 20%."));
        QVERIFY(untagged.findChild<QLabel*>("nextUpAt")->isVisible());
    }

    void writeOpensOneDraft()
    {
        const Strategy s = sampleStrategy(f->now);
        f->store->saveStrategy(s);
        // The row gets a copy of the idea, so whether it is marked as used must later be read from
        // the store and not from s.
        IdeaRow row(*f->store, f->nav, s.ideas[4]); // D, proof, not used
        row.show();
        QVERIFY(row.writeButton());
        QTest::mouseClick(row.writeButton(), Qt::LeftButton);
        const QList<Post> drafts = f->store->posts(PostStatus::draft);
        QCOMPARE(drafts.size(), 1);
        // The idea becomes the draft's prompt and not its text, so writing starts on an empty
        // page. Kind and pillar are carried over from the idea.
        QCOMPARE(drafts[0].text, QString());
        QCOMPARE(drafts[0].prompt, QStringLiteral("Idea D"));
        QCOMPARE(drafts[0].kind, PostKind::proof);
        QCOMPARE(drafts[0].pillar, QStringLiteral("P"));
        QVERIFY(f->store->data().strategy->ideas[4].used);
        QCOMPARE(f->nav.section(), Navigator::Section::drafts);
        // Writing also leads to the draft: the navigator shows the drafts section with the new
        // post selected.
        QCOMPARE(f->nav.selected(Navigator::Section::drafts), drafts[0].id);

        // A used idea shows the check instead of Write, struck through.
        IdeaRow used(*f->store, f->nav, f->store->data().strategy->ideas[4]);
        // For a used idea no button exists at all; writeButton() returns null.
        QVERIFY(!used.writeButton());
        QCOMPARE(used.findChild<QLabel*>("ideaUsed")->toolTip(), QStringLiteral("You wrote about this"));
        QVERIFY(used.findChild<QLabel*>("ideaText")->font().strikeOut());
    }

    void markTwiceAndDelete()
    {
        f->store->saveStrategy(sampleStrategy(f->now));
        // Kept before the clock moves, as the base for the time check after both toggles.
        const QDateTime start = f->now;
        f->later();
        IdeaRow::toggleUsed(*f->store, QStringLiteral("B"));
        QVERIFY(f->store->data().strategy->ideas[1].used);
        QCOMPARE(f->store->data().strategy->updated, f->now);
        f->later();
        IdeaRow::toggleUsed(*f->store, QStringLiteral("B"));
        QVERIFY(!f->store->data().strategy->ideas[1].used);
        // Each later() adds 60 seconds, so two make 120. Taking the mark off again therefore
        // updates the time stamp just as setting it does.
        QCOMPARE(f->store->data().strategy->updated, start.addSecs(120));

        IdeaRow::remove(*f->store, QStringLiteral("B"));
        QStringList ids;
        for (const StrategyIdea& i : f->store->data().strategy->ideas)
            ids << i.id;
        // The other ideas stay in their stored order, with X of pillar Q still between A and C.
        QCOMPARE(ids, (QStringList{"A", "X", "C", "D"}));

        // Without a strategy nothing is written.
        auto empty = std::make_unique<StoreFixture>();
        IdeaRow::toggleUsed(*empty->store, QStringLiteral("A"));
        IdeaRow::remove(*empty->store, QStringLiteral("A"));
        QVERIFY(!empty->store->data().strategy);
    }

    void addIdeaField()
    {
        const Strategy s = sampleStrategy(f->now);
        f->store->saveStrategy(s);
        // Holds the typed text and the open flag outside the field. It is declared first, so it is
        // destroyed after the field that points to it.
        AddIdeaState state;
        AddIdeaField field(*f->store, s.pillars[1], &state);
        field.show();
        // Button and input line take turns: closed, the button shows; after a click, the line
        // does.
        QVERIFY(field.button()->isVisible() && !field.field()->isVisible());
        QTest::mouseClick(field.button(), Qt::LeftButton);
        QVERIFY(field.field()->isVisible());

        // Esc closes and keeps the text for the next opening.
        QTest::keyClicks(field.field(), QStringLiteral("Half a thought"));
        QTest::keyClick(field.field(), Qt::Key_Escape);
        QVERIFY(!field.isAdding());
        QTest::mouseClick(field.button(), Qt::LeftButton);
        QCOMPARE(field.field()->text(), QStringLiteral("Half a thought"));

        // Return on spaces saves nothing, closes and empties.
        field.field()->setText(QStringLiteral("   "));
        QTest::keyClick(field.field(), Qt::Key_Return);
        QVERIFY(!field.isAdding());
        // The count in the store is unchanged, so blank input added nothing.
        QCOMPARE(f->store->data().strategy->ideas.size(), s.ideas.size());
        // Opening again shows that Return emptied the text, unlike Esc, which kept it.
        field.open();
        QCOMPARE(field.field()->text(), QString());

        // A real idea is trimmed, of kind value, not used, last.
        QTest::keyClicks(field.field(), QStringLiteral("  My own idea \t"));
        QTest::keyClick(field.field(), Qt::Key_Return);
        const StrategyIdea added = f->store->data().strategy->ideas.last();
        QCOMPARE(added.text, QStringLiteral("My own idea"));
        QCOMPARE(added.kind, PostKind::value);
        // The pillar comes from the field, which was built for s.pillars[1].
        QCOMPARE(added.pillarID, QStringLiteral("Q"));
        QVERIFY(!added.used);
        // After saving, the shared state is cleared as well, so a field built on it later would
        // start closed and empty.
        QVERIFY(!state.adding && state.text.isEmpty());
    }
};

// Widgets need a GUI application object, which this macro creates before the slots run.
QTEST_MAIN(TestMixAndIdeas)
#include "tst_MixAndIdeas.moc"
