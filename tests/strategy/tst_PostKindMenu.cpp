// The post-type pill: its label, colours and tooltip for each state of the post, and what each
// entry of its menu writes.
#include "IsolatedSettings.h"
#include "Shots.h"
#include "StoreFixture.h"
#include "store/Strategy.h"
#include "strategy/PostKindMenu.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QMenu>
#include <QTest>

using namespace kest;
using namespace kest::test;

namespace {
// Refills the menu before searching, so the lookup reflects the post as the store holds it at that
// moment. Returns null when no action carries that object name, which the tests use to show that
// an entry is absent; a caller that triggers the result directly needs the entry to exist.
QAction* entry(PostKindMenu& m, const QString& name)
{
    m.populate();
    for (QAction* a : m.kindMenu()->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}
// Flattens the freshly filled menu into strings that can be compared as one list. A separator
// becomes "--" and a checked entry gets " [x]" after its text, so order, wording and check marks
// are tested together.
QStringList entries(PostKindMenu& m)
{
    m.populate();
    QStringList out;
    for (QAction* a : m.kindMenu()->actions())
        out << (a->isSeparator() ? QStringLiteral("--") : a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString()));
    return out;
}
// Goal and audience are fixed and the last two answers stay empty, because the menu tests vary
// nothing but the pillars. An empty list gives a strategy that exists but has no pillars, which is
// a different case from having saved none.
Strategy withPillars(const QList<Pillar>& pillars)
{
    Strategy s(BrandGoal::clients, QStringLiteral("Founders"), QString(), QString());
    s.pillars = pillars;
    return s;
}
const QString neutralTip = QStringLiteral("Tag this post so Kestrin can track your content mix");
const QString suggestedTip = QStringLiteral("Suggested by your coach. Click to change.");
} // namespace

class TestPostKindMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }

    // An empty kind stands for an untagged post. Compact rows lose the title and the sparkle but
    // keep the full tooltip, so a compact pill still tells a suggestion from a choice there.
    void label_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("suggested");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tip");
        QTest::newRow("no kind") << "" << false << false << "🏷 Post type" << neutralTip;
        QTest::newRow("no kind, compact") << "" << false << true << "🏷" << neutralTip;
        QTest::newRow("suggested proof") << "proof" << true << false << "🏆 Proof ✨" << suggestedTip;
        QTest::newRow("suggested proof, compact") << "proof" << true << true << "🏆" << suggestedTip;
        QTest::newRow("chosen opinion") << "opinion" << false << false << "💬 Opinion" << neutralTip;
    }
    void label()
    {
        QFETCH(QString, kind);
        QFETCH(bool, suggested);
        QFETCH(bool, compact);
        QFETCH(QString, label);
        QFETCH(QString, tip);
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("A draft"));
        // The dereference needs a name that postKindFromRaw() knows, so a row with an empty kind
        // must leave suggested false.
        if (suggested)
            f.store->suggestKind(p.id, *postKindFromRaw(kind));
        else if (!kind.isEmpty())
            f.store->setKind(p.id, postKindFromRaw(kind));
        PostKindMenu m(*f.store, p.id);
        m.setCompact(compact);
        QCOMPARE(m.text(), label);
        QCOMPARE(m.toolTip(), tip);
        // The negation binds before the comparison: "no Clear entry" must equal "no kind".
        // Suggested and chosen kinds therefore both offer Clear.
        QVERIFY(!entry(m, QStringLiteral("clearKind")) == kind.isEmpty());
    }

    // Opinion's colour at 0.14 and 0.5; choosing a suggested kind keeps it and drops the mark.
    void choosingKinds()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("A draft"));
        f.store->suggestKind(p.id, PostKind::proof);
        PostKindMenu m(*f.store, p.id);
        // The first six entries are the heading and the five kinds. Proof is checked although it
        // is still a suggestion, and menu texts put two spaces after the emoji where the pill's
        // label has one.
        QCOMPARE(entries(m).mid(0, 6),
                 (QStringList{"What kind of post is this?", "🙋  Personal", "🧠  Value", "🏆  Proof [x]", "💬  Opinion",
                              "🎯  Offer"}));
        // Triggering the checked kind confirms it instead of toggling it off, unlike the pillar
        // entries below.
        entry(m, QStringLiteral("proof"))->trigger();
        QCOMPARE(f.store->post(p.id)->kind, std::optional<PostKind>(PostKind::proof));
        QVERIFY(!f.store->post(p.id)->isKindSuggested());
        QCOMPARE(m.text(), QStringLiteral("🏆 Proof"));
        QCOMPARE(m.toolTip(), neutralTip);

        entry(m, QStringLiteral("opinion"))->trigger();
        QCOMPARE(m.text(), QStringLiteral("💬 Opinion"));
        const QImage img = m.grab().toImage();
        // Sampled at half the width and near the top edge, to read the background rather than the
        // label. Opinion's 9B6BFF has blue 255 against green 107, so even a faint wash of it
        // leaves blue above green.
        const QColor mid = img.pixelColor(img.width() / 2, 2);
        QVERIFY2(mid.blue() > mid.green(), qPrintable(mid.name())); // a violet wash, not neutral
        QCOMPARE(colorFromHex(QStringLiteral("9B6BFF")), kindColor(PostKind::opinion));
    }

    // Pillars: none without a strategy or pillars; the current one toggles off; Clear removes all.
    void pillarsAndClear()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("A draft"));
        PostKindMenu m(*f.store, p.id);
        QVERIFY(!entries(m).contains(QStringLiteral("Pillar")));
        f.store->saveStrategy(withPillars({}));
        QVERIFY(!entries(m).contains(QStringLiteral("Pillar")));
        f.store->saveStrategy(withPillars({Pillar{"p1", "Hiring & teams", "", "🤝"}, Pillar{"p2", "Tools", "", "🛠"}}));
        QStringList e = entries(m);
        QVERIFY(e.contains(QStringLiteral("Pillar")));
        // Qt reads a single "&" in an action's text as a shortcut marker, so the name's ampersand
        // must be doubled to be shown.
        QVERIFY(e.contains(QStringLiteral("🤝  Hiring && teams")));
        QVERIFY(!e.contains(QStringLiteral("Clear"))); // no kind yet

        entry(m, QStringLiteral("pillar:p1"))->trigger();
        QCOMPARE(f.store->post(p.id)->pillar, std::optional<QString>("p1"));
        // A post holds one pillar, so picking p2 replaces p1 without clearing it first.
        entry(m, QStringLiteral("pillar:p2"))->trigger();
        QCOMPARE(f.store->post(p.id)->pillar, std::optional<QString>("p2"));
        QVERIFY(entry(m, QStringLiteral("pillar:p2"))->isChecked());
        // The same entry, now checked, is triggered again and removes the pillar.
        entry(m, QStringLiteral("pillar:p2"))->trigger();
        QVERIFY(!f.store->post(p.id)->pillar);
        QVERIFY(!entry(m, QStringLiteral("clearKind"))); // a pillar without a kind has no Clear

        // Pillar, kind and suggestion mark are all set first, so that one Clear has to empty the
        // three of them.
        entry(m, QStringLiteral("pillar:p1"))->trigger();
        f.store->suggestKind(p.id, PostKind::value);
        entry(m, QStringLiteral("clearKind"))->trigger();
        const Post after = *f.store->post(p.id);
        QVERIFY(!after.kind);
        QVERIFY(!after.kindSuggested.value_or(false));
        QVERIFY(!after.pillar);
        QCOMPARE(m.text(), QStringLiteral("🏷 Post type"));
    }

    // A vanished post: every choice does nothing.
    void vanishedPost()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("A draft"));
        PostKindMenu m(*f.store, p.id);
        // The action is taken while the post still exists, then triggered after the deletion, as
        // with a menu left open. The write must not bring the post back.
        QAction* value = entry(m, QStringLiteral("value"));
        f.store->deletePost(p.id);
        value->trigger();
        QVERIFY(!f.store->post(p.id));
    }

    void render()
    {
        StoreFixture f;
        const Post p = f.draft(QStringLiteral("A draft"));
        f.store->suggestKind(p.id, PostKind::proof);
        PostKindMenu m(*f.store, p.id);
        // No layout sizes this standalone widget, so it takes its own size hint; the width check
        // below then tests that hint.
        m.resize(m.sizeHint());
        m.show();
        // A suggested kind reads as the kind with a sparkle, and the pill is wide enough for it.
        QCOMPARE(m.text(), QStringLiteral("%1 %2 ✨").arg(emoji(PostKind::proof), title(PostKind::proof)));
        QVERIFY(m.width() >= m.fontMetrics().horizontalAdvance(m.text()));
        const QImage shot(shoot(&m, "post-kind-suggested"));
        // The image is in device pixels and the widget in logical ones: at a ratio of 2, a 120 by
        // 30 pill gives a 240 by 60 shot.
        QCOMPARE(shot.size(), m.size() * m.devicePixelRatio());
    }
};

QTEST_MAIN(TestPostKindMenu)
#include "tst_PostKindMenu.moc"
