// The voice menu and the score card, offscreen: what they show and what choosing does.
#include "Shots.h"
#include "StoreFixture.h"
#include "coach/ScoreCard.h"
#include "coach/VoiceMenu.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"

#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QtMath>

using namespace kest;
using namespace kest::test;

namespace {

// Adds up the differences of the three channels and ignores alpha. Three channels off by 13 each
// make 39 and pass; off by 14 each they make 42 and fail. The slack absorbs small shifts from
// blending when a painted pixel is compared with a pure colour.
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= tolerance;
}

// Reads the menu as a user would find it on opening, with disabled rows marked "(off) " so that
// one list comparison covers text, order and enabled state.
QStringList rows(VoiceMenu& m)
{
    // Emits the signal without popping the menu up. The direct connection type makes the call
    // finish before the next line, so whatever is hooked to opening has run when the actions are
    // read.
    QMetaObject::invokeMethod(m.menu(), "aboutToShow", Qt::DirectConnection);
    QStringList out;
    for (QAction* a : m.menu()->actions())
        out << (a->isEnabled() ? QString() : QStringLiteral("(off) ")) + a->text();
    return out;
}

// The colour at a point of the ring's arc, `turn` of the way round clockwise from 12 o'clock.
QColor ringAt(const QImage& img, const QRect& card, double turn)
{
    // The ring's box starts 14 in from the left and has a radius of 44, so its centre is at x =
    // 58, halfway down the card. This holds for the side-by-side layout only.
    const QPointF centre(14 + 44, card.height() / 2.0);
    const double a = turn * 2 * M_PI;
    // Aims at 39.5, inside the outer edge, to land on the stroke. Sine drives x and minus cosine
    // drives y because y grows downwards: a turn of 0.25 gives x = 58 + 39.5, the 3 o'clock point.
    const double r = 44 - 4.5;
    return img.pixelColor(QPoint(int(centre.x() + r * qSin(a)), int(centre.y() - r * qCos(a))));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table from which its namesake is run, once per row.
class TestCoachWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    // Runs after each test and each data row, also when a check failed and returned early. The
    // language is global, so a test that switched to German would otherwise change the texts the
    // next one compares.
    void cleanup() { Loc::setLang(Lang::en); }

    void voiceMenu()
    {
        StoreFixture f;
        f.settings->setVoice(Voice::storyteller);
        const Post p = f.draft("A draft");
        VoiceMenu menu(f.store.get(), p.id);
        QCOMPARE(menu.text(), QStringLiteral("📖  Voice: Storyteller"));
        QVERIFY(menu.showsMenuIndicator());
        // The disabled title takes index 0, so the voices start at index 1: at(1) is Professional
        // and at(3) is Funny in the triggers below. The default mark sits on Storyteller, set in
        // the settings above.
        QCOMPARE(rows(menu), (QStringList{"(off) Voice for this draft", "💼  Professional", "💬  Conversational",
                                          "😄  Funny", "🔥  Engaging", "📖  Storyteller  · default", "✨  Inspiring"}));

        // Another voice is the post's own and stays when the default changes.
        menu.menu()->actions().at(3)->trigger();
        QCOMPARE(f.store->post(p.id)->voice, Voice::funny);
        QCOMPARE(menu.text(), QStringLiteral("😄  Voice: Funny"));
        f.settings->setVoice(Voice::professional);
        QCOMPARE(menu.text(), QStringLiteral("😄  Voice: Funny"));

        // The default clears the post's own voice, so later defaults show.
        rows(menu);
        // Professional became the default a few lines up, so picking it must store no voice at all
        // rather than a copy of the default.
        menu.menu()->actions().at(1)->trigger();
        QCOMPARE(f.store->post(p.id)->voice, std::nullopt);
        QCOMPARE(menu.text(), QStringLiteral("💼  Voice: Professional"));
        // With no voice of its own, the post shows the new default at once; a stored Professional
        // would have kept the old label.
        f.settings->setVoice(Voice::inspiring);
        QCOMPARE(menu.text(), QStringLiteral("✨  Voice: Inspiring"));

        // The label follows the interface language.
        Loc::setLang(Lang::de);
        f.settings->setVoice(Voice::inspiring);
        // Inspiring is both the last row and the current default, so the last row must carry the
        // mark, now in German.
        QVERIFY(rows(menu).last().endsWith(QStringLiteral("  · ") + L("default")));

        // A post deleted meanwhile: choosing changes nothing.
        f.store->deletePost(p.id);
        // Counted after the deletion, so a choice that brought the post back would show as one
        // more.
        const int before = f.store->data().posts.size();
        menu.choose(Voice::funny);
        QCOMPARE(f.store->data().posts.size(), before);
        QVERIFY(!f.store->post(p.id));
    }

    void scoreColours_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("overall");
        QTest::addColumn<QColor>("colour");
        // The rows sit around the limits of the colour bands. The overall figure is the mean of
        // five whole scores and so moves in steps of 0.2: 5, 5, 5, 5, 4 add up to 24 and give 4.8,
        // the last value below 5.0.
        const QColor red = colorFromHex("E5484D");
        QTest::newRow("4.8 is red") << QList<int>{5, 5, 5, 5, 4} << "4.8" << red;
        QTest::newRow("5.0 is flame") << QList<int>{5, 5, 5, 5, 5} << "5.0" << Brand::flame();
        QTest::newRow("6.8 is flame") << QList<int>{7, 7, 7, 7, 6} << "6.8" << Brand::flame();
        QTest::newRow("7.0 is blue") << QList<int>{7, 7, 7, 7, 7} << "7.0" << Brand::blue();
        QTest::newRow("8.6 is blue") << QList<int>{9, 9, 9, 8, 8} << "8.6" << Brand::blue();
        QTest::newRow("9.0 is mint") << QList<int>{9, 9, 9, 9, 9} << "9.0" << Brand::mint();
        QTest::newRow("10.0 is mint") << QList<int>{10, 10, 10, 10, 10} << "10.0" << Brand::mint();
    }
    void scoreColours()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QString, overall);
        QFETCH(QColor, colour);
        Loc::setLang(Lang::de); // the figure keeps its full stop
        ScoreCard card(CoachScores{scores[0], scores[1], scores[2], scores[3], scores[4], std::nullopt});
        // Whole means keep their decimal, as in "5.0" and "10.0".
        QCOMPARE(card.overallText(), overall);
        QCOMPARE(ScoreCard::colorFor(card.overall()), colour);
    }

    // What the grown card shows: the ring filled to the overall figure, a bar for 4 red over
    // 40 % of its track, a bar for 10 full.
    void grownCard()
    {
        QWidget host;
        host.setAutoFillBackground(true);
        auto* lay = new QVBoxLayout(&host);
        auto* low = new ScoreCard(CoachScores{5, 5, 5, 5, 4, std::nullopt});
        auto* full = new ScoreCard(CoachScores{10, 10, 10, 10, 10, std::nullopt});
        auto* nine = new ScoreCard(CoachScores{9, 9, 9, 9, 9, std::nullopt});
        lay->addWidget(low);
        lay->addWidget(full);
        lay->addWidget(nine);
        host.resize(420, 420);
        // Growth is still 0 before the card is shown. The waits after show() keep the event loop
        // running, so it can reach 1 before pixels are read.
        QCOMPARE(low->growth(), 0.0);
        host.show();
        QTRY_COMPARE(low->growth(), 1.0);
        QTRY_COMPARE(nine->growth(), 1.0);

        const QImage img = low->grab().toImage();
        // Row 4 is the fifth score, the 4 out of 10. Its fill ends at 40 % of the track, so 37 %
        // must be red and 45 % must not.
        const QRectF bar = low->barTrack(4);
        const int y = int(bar.center().y());
        const QColor red = colorFromHex("E5484D");
        QVERIFY(near(img.pixelColor(int(bar.left() + bar.width() * 0.37), y), red));
        QVERIFY(!near(img.pixelColor(int(bar.left() + bar.width() * 0.45), y), red));
        // The first bar stands for a 5 and reaches 50 %, so the same 45 % is filled here, in the
        // colour of its own score and not of the overall figure.
        QVERIFY(near(img.pixelColor(int(bar.left() + bar.width() * 0.45), int(low->barTrack(0).center().y())),
                     Brand::flame()));
        // An overall of 4.8 fills 0.48 of the turn: 0.40 lies on the red arc, 0.60 beyond its end.
        QVERIFY(near(ringAt(img, low->rect(), 0.40), red));
        QVERIFY(!near(ringAt(img, low->rect(), 0.60), red));

        const QImage all = full->grab().toImage();
        const QRectF fb = full->barTrack(2);
        QVERIFY(near(all.pixelColor(int(fb.right() - 3), int(fb.center().y())), Brand::mint()));
        QVERIFY(near(ringAt(all, full->rect(), 0.97), Brand::mint())); // closed
        const QImage n = nine->grab().toImage();
        // An overall of 9.0 stops at 0.90 of the turn, so 0.97 is open and 0.85 is mint.
        QVERIFY(!near(ringAt(n, nine->rect(), 0.97), Brand::mint()));
        QVERIFY(near(ringAt(n, nine->rect(), 0.85), Brand::mint()));
    }

    // In a column narrower than the ring and the bars side by side (the editor's panel at its
    // narrowest, with its scroll bar), the card takes the column's width whole: the ring goes
    // above the bars, and the column grows to the card's new height.
    void narrowCardStacks()
    {
        Loc::setLang(Lang::de);
        QWidget host;
        host.setAutoFillBackground(true);
        auto* lay = new QVBoxLayout(&host);
        lay->setContentsMargins(18, 18, 18, 18);
        auto* card = new ScoreCard(CoachScores{10, 10, 10, 10, 10, std::nullopt});
        lay->addWidget(card);
        // The stretch takes the spare height of the 600 high host, leaving the card at the height
        // it asks for.
        lay->addStretch(1);
        // The margins take 18 on each side, so the card gets 230 and then 384. Going from narrow
        // to wide on one card also checks that it unstacks again.
        for (int width : {230 + 36, 420}) {
            host.resize(width, 600);
            host.show();
            QTRY_COMPARE(card->width(), width - 36);
            const bool narrow = width < 300;
            QCOMPARE(card->isStacked(), narrow);
            QCOMPARE(card->height(), card->heightForWidth(card->width()));
            for (int row = 0; row < 5; ++row) {
                const QRectF bar = card->barTrack(row);
                QVERIFY(QRectF(card->rect()).contains(bar));
                QVERIFY(bar.width() >= 120);
            }
            // The ring starts 14 down and is 88 across, so stacked bars must start below 102.
            if (narrow)
                QVERIFY(card->barTrack(0).top() > 14 + 88); // below the ring
        }
        QTRY_COMPARE(card->growth(), 1.0);
        const QImage img = card->grab().toImage();
        const QRectF bar = card->barTrack(4);
        QVERIFY(near(img.pixelColor(int(bar.right() - 3), int(bar.center().y())), Brand::mint()));
        shoot(&host, QStringLiteral("score-card-narrow"));
    }

    void render()
    {
        for (bool dark : {false, true}) {
            StoreFixture f;
            Loc::setLang(Lang::de);
            QWidget host;
            // The palette is set before the children are made, so they inherit it from the host.
            if (dark)
                host.setPalette(darkPalette());
            host.setAutoFillBackground(true);
            auto* lay = new QVBoxLayout(&host);
            lay->setContentsMargins(18, 18, 18, 18);
            lay->setSpacing(14);
            const Post p = f.draft("A draft");
            auto* menu = new VoiceMenu(f.store.get(), p.id);
            lay->addWidget(menu, 0, Qt::AlignLeft);
            auto* card = new ScoreCard(CoachScores{8, 5, 9, 4, 7, std::nullopt});
            lay->addWidget(card);
            host.resize(420, host.sizeHint().height());
            host.show();
            // Waits for the growth to end, so the picture shows full bars and not a moment on the
            // way.
            QTRY_COMPARE(card->growth(), 1.0);
            QVERIFY(!shoot(&host, dark ? "coach-scorecard-dark" : "coach-scorecard-light").isEmpty());
        }
    }
};

// Supplies main() with an application object. The .moc file is included below because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestCoachWidgets)
#include "tst_CoachWidgets.moc"
