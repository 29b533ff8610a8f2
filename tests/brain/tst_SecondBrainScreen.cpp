// The Second Brain screen on a real store: which card shows, the voice card's parts, the
// ideas offered, the topic field, and a build that fails or outlives the screen.
#include "BrainFixture.h"
#include "Shots.h"
#include "brain/DraftController.h"
#include "brain/DraftSheet.h"
#include "brain/SecondBrainScreen.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Prefs.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <limits>

using namespace kest;
using namespace kest::test;

namespace {

// A missing widget counts as not shown, so a card that is never built and one that is hidden look
// alike. isVisibleTo asks about the widgets up to root, so the answer doesn't depend on root's own
// window being on screen.
bool shows(QWidget* root, const QString& name)
{
    QWidget* w = root->findChild<QWidget*>(name);
    return w && w->isVisibleTo(root);
}

// The match is on the whole text, not a part of it, and hidden labels are passed over: a message
// left in a hidden label doesn't count as shown.
bool showsText(QWidget* root, const QString& text)
{
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && l->text() == text)
            return true;
    return false;
}

QStringList texts(QWidget* root, const QString& name)
{
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>(name))
        if (l->isVisibleTo(root))
            out << l->text();
    return out;
}

// Members are destroyed from the last to the first, so the screen goes before the provider and the
// store it works on. Keep it declared last.
struct Screen {
    StoreFixture f;
    ReadyAI ai;
    std::unique_ptr<SecondBrainScreen> screen;

    // The posts and the profile are in the store before any screen exists; show() is a separate
    // step so that a test can change the store first.
    Screen(int samples, bool profile, bool ready = true) : ai(ready)
    {
        publishSamples(f, samples);
        if (profile)
            f.store->saveSecondBrain(sampleProfile());
    }
    // Calling it again replaces the screen, as coming back to the page would. The pointer is not
    // owned by the caller and is dead after the next show() or a reset of the member.
    SecondBrainScreen* show()
    {
        screen = std::make_unique<SecondBrainScreen>(f.ctx());
        screen->resize(900, 1100);
        screen->show();
        return screen.get();
    }
    // Looked up on each call, so it finds the button of whichever screen is current. It needs one:
    // call show() first.
    QPushButton* buildButton() const { return screen->findChild<QPushButton*>(QStringLiteral("buildButton")); }
};

const QByteArray learned = R"({"summary":"Short and sharp.","tone":["dry"],"hooks":["A number first"],
"structure":"Hook, story, lesson.","signatures":["Ship it"],"formatting":"Short lines.","themes":["Cost"],
"avoid":["Emojis"],"language":"English"})";

} // namespace

class TestSecondBrainScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots, so it is done before the first store or
    // screen is made.
    void initTestCase() { isolateSettings(); }

    void cardChoice_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("card");
        // Ten posts are needed, so nine is the last count that stays locked. The coach is ready
        // here, which shows that the lock depends on the posts alone.
        QTest::newRow("9: locked") << 9 << false << true << "lockedCard";
        QTest::newRow("0: locked") << 0 << false << true << "lockedCard";
        // A coach that isn't ready comes before a saved profile: the voice stays hidden until it
        // is set up.
        QTest::newRow("10, not ready, with a profile") << 10 << true << false << "needsCoachCard";
        QTest::newRow("10, ready, no profile") << 10 << false << true << "buildCard";
        QTest::newRow("10, ready, a profile") << 10 << true << true << "voiceCard";
    }
    void cardChoice()
    {
        QFETCH(int, samples);
        QFETCH(bool, profile);
        QFETCH(bool, ready);
        QFETCH(QString, card);
        Screen s(samples, profile, ready);
        SecondBrainScreen* w = s.show();
        const QStringList cards{"lockedCard", "needsCoachCard", "buildCard", "voiceCard", "draftCard"};
        // One card shows at a time, except that the draft card comes with the voice card. Going
        // through all the names also catches a second card left visible.
        for (const QString& c : cards)
            QCOMPARE(shows(w, c), c == card || (card == "voiceCard" && c == "draftCard"));
        if (card == "lockedCard") {
            QCOMPARE(w->findChild<QProgressBar*>()->value(), samples);
            // Two wordings are checked: with nine posts 10 - 9 = 1 takes the singular, with none
            // 10 - 0 = 10 the plural.
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("unlockHint"))->text(),
                     samples == 9 ? L("Publish 1 more post to unlock it. It needs real posts to learn how you write.")
                                  : QStringLiteral("Publish 10 more posts to unlock it. It needs real posts to learn "
                                                   "how you write."));
        }
        if (card == "buildCard")
            QVERIFY(!shows(w, "localHint")); // a cloud provider
        if (card == "needsCoachCard") {
            w->findChild<QPushButton*>(QStringLiteral("setUpCoach"))->click();
            QCOMPARE(s.f.nav.section(), Navigator::Section::coach);
        }
        const QString name = QStringLiteral("brain-screen-") + card + QStringLiteral("-%1").arg(samples);
        shoot(w, name);
        // The palette changes on a screen that is already built, so the second picture shows
        // whether it follows a switch to dark while open.
        w->setPalette(darkPalette());
        shoot(w, name + QStringLiteral("-dark"));
    }

    void newPosts_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("builtFrom");
        QTest::addColumn<QString>("label"); // empty: none
        // Two new posts, 14 - 12, are too few to mention; the label starts at three, as the next
        // row shows.
        QTest::newRow("12 of 14: none") << 14 << 12 << "";
        QTest::newRow("12 of 15: three") << 15 << 12 << "3 new posts since it last learned";
        // Posts can be deleted after the profile was built. 10 - 12 counts as none, not as minus
        // two.
        QTest::newRow("fewer than built from") << 10 << 12 << "";
    }
    void newPosts()
    {
        QFETCH(int, samples);
        QFETCH(int, builtFrom);
        QFETCH(QString, label);
        Screen s(samples, false);
        // The profile is saved here and not by Screen, because its count of posts has to come from
        // the row.
        s.f.store->saveSecondBrain(sampleProfile(builtFrom));
        SecondBrainScreen* w = s.show();
        QCOMPARE(shows(w, "newPosts"), !label.isEmpty());
        QVERIFY(s.buildButton()->isVisibleTo(w)); // "Update my voice" is always there
        QCOMPARE(s.buildButton()->text(), L("Update my voice"));
        if (!label.isEmpty())
            QVERIFY(showsText(w, label));
        QCOMPARE(SecondBrainScreen::newPosts(samples, builtFrom), qint64(std::max(0, samples - builtFrom)));
    }

    // A hand-edited count of posts the profile was built from, however large or small, gives
    // a count of new posts in range; below zero it counts as none.
    void newPostsFromAHandEditedCount_data()
    {
        QTest::addColumn<qint64>("builtFrom");
        QTest::addColumn<qint64>("expected");
        // 15 minus the smallest qint64 would overflow, so the count has to be raised to zero
        // before the subtraction; all 15 posts are then new.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << qint64(15);
        QTest::newRow("below zero") << qint64(-1) << qint64(15);
        // Here the subtraction itself stays in range and gives a large negative number, which is
        // then held at zero.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << qint64(0);
    }
    void newPostsFromAHandEditedCount()
    {
        QFETCH(qint64, builtFrom);
        QFETCH(qint64, expected);
        QCOMPARE(SecondBrainScreen::newPosts(15, builtFrom), expected);
    }

    void sections_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("shown");
        // Tabs count as blank just as spaces do.
        QTest::newRow("blank dropped") << QStringList{"  ", "\t", "A"} << QStringList{"A"};
        // Trimming is used to judge an item, not to change it: what is shown is what the profile
        // holds.
        QTest::newRow("kept untrimmed") << QStringList{" A ", "B"} << QStringList{" A ", "B"};
        QTest::newRow("a line break is not blank") << QStringList{"\n"} << QStringList{"\n"};
        QTest::newRow("all blank") << QStringList{" ", ""} << QStringList{};
    }
    void sections()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, shown);
        QCOMPARE(SecondBrainScreen::sectionItems(items), shown);
    }

    void voiceCard()
    {
        Screen s(10, false);
        SecondBrain b = sampleProfile();
        // A structure of three spaces is blank, so its section must go, title included. That is
        // why the list below has five titles and none for the structure.
        b.structure = QStringLiteral("   ");
        s.f.store->saveSecondBrain(b);
        SecondBrainScreen* w = s.show();
        QStringList titles;
        for (QWidget* sec : w->findChildren<QWidget*>(QStringLiteral("voiceSection")))
            titles << sec->accessibleName();
        QCOMPARE(titles, (QStringList{L("How you open"), L("Your words"), L("Formatting"), L("Themes"),
                                      L("What you never do")}));
        const QStringList items = texts(w, QStringLiteral("sectionItem"));
        QVERIFY(items.contains(b.hooks[0])); // one item left: no bullet
        QVERIFY(items.contains(QStringLiteral("• Ship it")));
        QVERIFY(items.contains(QStringLiteral("• Here's the thing")));
        QCOMPARE(texts(w, QStringLiteral("toneChip")), b.tone);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("learnedFrom"))->text(),
                 format(L("Learned from %d posts · %@"), 10,
                        QLocale::system().toString(QDate(2026, 3, 1), QLocale::ShortFormat)));
        // A QLabel left to itself guesses whether its text is markup. The summary is written by a
        // model, so it has to be shown letter for letter.
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("voiceSummary"))->textFormat(), Qt::PlainText);
    }

    // Many long tone words take further lines: the page stays as narrow as the window allows
    // and "Draft it" stays whole.
    void longToneWordsWrap()
    {
        Screen s(10, false);
        SecondBrain b = sampleProfile();
        b.tone = {QStringLiteral("conversational and self-deprecating"), QStringLiteral("relentlessly practical"),
                  QStringLiteral("warm but never sentimental"), QStringLiteral("numbers before adjectives"),
                  QStringLiteral("quietly confident"), QStringLiteral("allergic to buzzwords")};
        s.f.store->saveSecondBrain(b);
        SecondBrainScreen* w = s.show();
        w->resize(640, 1100);
        // The resize leaves layout requests in the event queue. They have to be handled before
        // anything is measured, or the sizes below would be those of the old width.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(texts(w, QStringLiteral("toneChip")), b.tone);
        // If the page needed more than the viewport's width, its right side would be cut off or
        // need scrolling; the actual width is printed on failure.
        QVERIFY2(w->widget()->minimumSizeHint().width() <= w->viewport()->width(),
                 qPrintable(QString::number(w->widget()->minimumSizeHint().width())));
        QCOMPARE(w->widget()->width(), w->viewport()->width());
        const QRect viewport = w->viewport()->rect();
        auto* go = w->findChild<QPushButton*>(QStringLiteral("draftIt"));
        QVERIFY(go);
        QVERIFY(viewport.contains(QRect(go->mapTo(w->viewport(), QPoint(0, 0)), go->size())));
        // The chips wrap, each whole inside the card.
        QWidget* chipRow = w->findChild<QWidget*>(QStringLiteral("toneChips"));
        QVERIFY(chipRow);
        // Chips on one line share a y, so the number of different values is the number of lines.
        QSet<int> lines;
        for (QLabel* chip : chipRow->findChildren<QLabel*>(QStringLiteral("toneChip"))) {
            QVERIFY(chipRow->rect().contains(chip->geometry()));
            // A chip narrower than its size hint would have its text cut, which would also let a
            // row fit without wrapping.
            QCOMPARE(chip->width(), chip->sizeHint().width());
            lines << chip->y();
        }
        QVERIFY(lines.size() > 1);
        shoot(w, QStringLiteral("brain-screen-long-tones"));
    }

    void strategyIdeas()
    {
        Screen s(10, true);
        Strategy st = sampleStrategy(8);
        st.ideas[1].used = true;
        st.ideas[2].pillarID = QStringLiteral("gone");
        s.f.store->saveStrategy(st);
        SecondBrainScreen* w = s.show();
        // Of eight ideas the second is used, and the first five of the rest are shown; 7 and 8
        // have to wait.
        QCOMPARE(texts(w, QStringLiteral("ideaText")),
                 (QStringList{"Idea number 1", "Idea number 3", "Idea number 4", "Idea number 5", "Idea number 6"}));
        QCOMPARE(texts(w, QStringLiteral("ideaPillar")).size(), 4); // idea 3's pillar is gone
        shoot(w, QStringLiteral("brain-screen-ideas"));

        // Opening the sheet starts a draft, so an answer must be waiting. An error will do, since
        // the test looks at the request and not at the text.
        s.ai.queueJson(ReadyAI::errorAnswer(500, QStringLiteral("later")));
        const QList<QPushButton*> drafts = w->findChildren<QPushButton*>(QStringLiteral("draftIdea"));
        // The rows skip the used idea, so index 1 is the second row shown, not the second idea of
        // the strategy.
        drafts[1]->click(); // idea 3
        QVERIFY(w->draftSheet());
        const DraftRequest r = w->draftSheet()->controller()->request();
        QCOMPARE(r.topic, QStringLiteral("Idea number 3"));
        QCOMPARE(r.kind, std::optional<PostKind>(st.ideas[2].kind));
        // The idea names a pillar that no longer exists; the draft goes ahead without one.
        QVERIFY(!r.pillar);
        QCOMPARE(r.ideaID, std::optional<QString>(QStringLiteral("i3")));
        w->draftSheet()->reject();
        QVERIFY(!w->draftSheet());

        // All used: neither the title nor rows.
        for (StrategyIdea& i : st.ideas)
            i.used = true;
        // No new show() here: the open screen has to notice the change in the store by itself.
        s.f.store->saveStrategy(st);
        QVERIFY(texts(w, QStringLiteral("ideaText")).isEmpty());
        QVERIFY(!showsText(w, L("From your strategy")));
    }

    void noStrategyLink()
    {
        Screen s(10, true);
        SecondBrainScreen* w = s.show();
        w->findChild<QWidget*>(QStringLiteral("buildStrategy"))->metaObject();
        // Called by name through the meta-object, so the test doesn't depend on which class of
        // button the link is.
        QMetaObject::invokeMethod(w->findChild<QObject*>(QStringLiteral("buildStrategy")), "click");
        QCOMPARE(s.f.nav.section(), Navigator::Section::strategy);
    }

    void topicField()
    {
        Screen s(10, true);
        SecondBrainScreen* w = s.show();
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("topicField"));
        auto* go = w->findChild<QPushButton*>(QStringLiteral("draftIt"));
        // Seven characters are typed but three remain after trimming, and four are needed. Return
        // has to obey the same rule as the button, or it would be a way round it.
        QTest::keyClicks(field, QStringLiteral("  abc  "));
        QVERIFY(!go->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!w->draftSheet());
        field->setText(QStringLiteral("abcd"));
        QVERIFY(go->isEnabled());
        s.ai.queueJson(ReadyAI::errorAnswer(500, QStringLiteral("later")));
        go->click();
        QVERIFY(w->draftSheet());
        const DraftRequest r = w->draftSheet()->controller()->request();
        QCOMPARE(r.topic, QStringLiteral("abcd"));
        // A typed topic carries nothing from the strategy, unlike the ideas' own buttons.
        QVERIFY(!r.kind && !r.pillar && !r.ideaID);
        QVERIFY(field->text().isEmpty());
        w->draftSheet()->reject();
    }

    void failedBuildThenRetry()
    {
        Screen s(10, false);
        SecondBrainScreen* w = s.show();
        s.ai.queueJson(ReadyAI::jsonAnswer(R"({"summary":"only this"})"));
        s.buildButton()->click();
        // Checked without running the event loop, so the button has to be disabled within the
        // click itself; a second click can't start a second build.
        QVERIFY(!s.buildButton()->isEnabled());
        QVERIFY(showsText(w, L("Reading your posts…")));
        shoot(w, QStringLiteral("brain-screen-building"));
        QTRY_VERIFY(shows(w, "buildError"));
        QVERIFY(showsText(w, L("The coach couldn't read your posts. Try again.")));
        QVERIFY(s.buildButton()->isEnabled());
        // A failed build saves nothing, not even the one field that did arrive.
        QVERIFY(!s.f.store->data().secondBrain);
        shoot(w, QStringLiteral("brain-screen-build-failed"));

        s.ai.queueJson(ReadyAI::jsonAnswer(learned));
        s.buildButton()->click();
        // The old error goes as soon as the retry starts, not when it succeeds.
        QVERIFY(!shows(w, "buildError"));
        QTRY_VERIFY(s.f.store->data().secondBrain);
        QCOMPARE(s.f.store->data().secondBrain->builtFrom, 10);
        // Saving the profile also updates the shared current one, so the two never disagree after
        // a build.
        QCOMPARE(SecondBrainContext::current(), s.f.store->data().secondBrain);
        QTRY_VERIFY(shows(w, "voiceCard"));
        // Index 1 is the retry. It carries all ten posts, so the failed attempt left nothing
        // behind that shortens the next.
        QVERIFY(s.ai.jsonRequests().value(1).body.contains("--- Post 10 ---"));
    }

    void buildOutlivesTheScreen()
    {
        Screen s(10, false);
        s.show();
        s.ai.queueJson(ReadyAI::jsonAnswer(learned));
        s.buildButton()->click();
        // The screen is destroyed while the request is still running, so the build must not belong
        // to it or call back into it. The profile reaches the store all the same.
        s.screen.reset();
        QTRY_VERIFY(s.f.store->data().secondBrain);
        QCOMPARE(s.f.store->data().secondBrain->summary, QStringLiteral("Short and sharp."));
        // Coming back, nothing is running any more.
        SecondBrainScreen* w = s.show();
        // A new screen takes its state from what is running now, so a build that ended while no
        // screen was there leaves no disabled button.
        QVERIFY(s.buildButton()->isEnabled());
        QVERIFY(shows(w, "voiceCard"));
    }
};

QTEST_MAIN(TestSecondBrainScreen)
#include "tst_SecondBrainScreen.moc"
