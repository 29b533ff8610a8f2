// The ways into the coach: the side panel and its tabs, the coach pill of the editor, the
// sidebar row's badge and the Today banner, on a real store and the loopback provider.
#include "CoachFixture.h"
#include "IsolatedSettings.h"
#include "Shots.h"
#include "writing/CoachButton.h"
#include "coach/CoachPanel.h"
#include "coach/CoachSidebarRow.h"
#include "coach/PostPreview.h"
#include "writing/SidePanel.h"
#include "today/TodayCoachCard.h"
#include "store/Prefs.h"
#include "tactics/SignatureStore.h"
#include "tactics/TacticPicker.h"
#include "ui/ElidedLabel.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/SideTab.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace kest;
using namespace kest::test;

namespace {
// Lends the fixture's store and settings to a widget without passing on ownership, so the fixture
// must outlive each widget built from this context. The navigator stays null unless a test checks
// where a click leads.
AppContext ctxOf(CoachFixture& f, Navigator* nav = nullptr)
{
    return AppContext{f.store.get(), f.settings.get(), nav, nullptr};
}
// Exactly 25 characters, spaces included. coachButton_data() also cuts it to 19 to get a draft
// that is too short for a review.
const QString longDraft = QStringLiteral("Twenty-five characters ok");
} // namespace

// Each test builds its own CoachFixture or ReadyAI, while Prefs and SignatureStore are shared by
// the whole run. What a test leaves in those two can reach the next one.
class TestEntryPoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    // Runs before each test and each data row. Clicks and SideTabs::write() leave a tab behind,
    // and the hide button leaves a dismissal; a leftover one would keep the set-up banner from
    // showing in dismissalsAreIndependent().
    void init()
    {
        Prefs::shared().remove(PrefKeys::sideTab);
        Prefs::shared().remove(PrefKeys::coachCardDismissed);
        Prefs::shared().remove(PrefKeys::coachReadyCardDismissed);
    }

    // --- The side panel ---------------------------------------------------------------------

    void sideTabFollowsThePreference_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tab");
        // A null string stands for a preference that was never written, which is a different case
        // from a stored value that names no tab. Both must fall back to the preview.
        QTest::newRow("missing") << QString() << int(SideTab::preview);
        QTest::newRow("unreadable") << QStringLiteral("Coach!") << int(SideTab::preview);
        QTest::newRow("coach") << QStringLiteral("coach") << int(SideTab::coach);
        QTest::newRow("tactic") << QStringLiteral("tactic") << int(SideTab::tactic);
    }
    void sideTabFollowsThePreference()
    {
        QFETCH(QString, stored);
        QFETCH(int, tab);
        CoachFixture f;
        const Post p = f.draft();
        // Written before the panel is built, because this part checks the tab the panel opens
        // with. The checks further down cover changes made while it is open.
        if (!stored.isNull())
            Prefs::shared().set(PrefKeys::sideTab, stored);
        SidePanel panel(ctxOf(f), p.id, 0, nullptr, f.coach.get());
        panel.resize(400, 700);
        panel.show();
        QCOMPARE(int(panel.tab()), tab);
        if (SideTab(tab) == SideTab::tactic)
            QVERIFY(panel.tacticPanel() && panel.tacticPanel()->isVisibleTo(&panel));
        QVERIFY(panel.tabButton(SideTab(tab))->isChecked());

        // Another entry point writes the tab: the panel follows; a click writes it.
        SideTabs::write(SideTab::coach);
        // Checked straight after the write, with no wait, so the panel has to switch within the
        // call. isVisibleTo() asks about the page's own state inside the panel and does not depend
        // on the window being on screen.
        QVERIFY(panel.coachPanel() && panel.coachPanel()->isVisibleTo(&panel));
        QVERIFY(panel.tabButton(SideTab::coach)->isChecked());
        // The click is checked in both directions: the preference takes the new tab, and the pages
        // swap, with the coach page hidden and not just covered.
        QTest::mouseClick(panel.tabButton(SideTab::preview), Qt::LeftButton);
        QCOMPARE(SideTabs::read(), SideTab::preview);
        QVERIFY(panel.preview()->isVisibleTo(&panel));
        QVERIFY(!panel.coachPanel()->isVisibleTo(&panel));
    }

    // A draft's preview is the text as it will be published; an idea's is its text alone; the
    // preview follows the translation while the host shows it.
    void previewShowsWhatIsPublished()
    {
        CoachFixture f;
        f.settings->setName(QStringLiteral("Ada Lovelace"));
        // The draft and the signature both carry outer spaces. The expected text shows that each
        // is trimmed and that one blank line joins them.
        const Post draft = f.draft(QStringLiteral("  My draft.  "));
        const Post idea = f.store->addIdea(QStringLiteral("An idea"));
        Signature sig = Signature::blank();
        sig.text = QStringLiteral(" Follow me ");
        // Adding on publish is switched on for all posts, so the idea's bare text below shows that
        // the kind of post decides, not the setting.
        SignatureStore::shared().setAddOnPublish(true);
        SignatureStore::shared().setItems({sig});
        SidePanel dp(ctxOf(f), draft.id, 0, nullptr, f.coach.get());
        SidePanel ip(ctxOf(f), idea.id, 0, nullptr, f.coach.get());
        QCOMPARE(dp.preview()->shownText(), QStringLiteral("My draft.\n\nFollow me"));
        QCOMPARE(ip.preview()->shownText(), QStringLiteral("An idea"));
        // The preview follows the signatures, once control is back in the event loop.
        SignatureStore::shared().setItems({});
        // The change arrives through the event loop, hence the wait. Emptying the list also keeps
        // this signature out of the translation checks below and out of later tests.
        QTRY_COMPARE(dp.preview()->shownText(), QStringLiteral("My draft."));

        f.store->setTranslation(draft.id, QStringLiteral("Mi borrador."), QStringLiteral("es"));
        dp.setShowTranslation(true);
        QCOMPARE(dp.preview()->shownText(), QStringLiteral("Mi borrador."));
        // Edits the original while the translation is on show: the preview must not jump back to
        // it. Once the translation is switched off, the edited text appears, not the one from
        // before.
        f.store->updateText(draft.id, QStringLiteral("Changed original"));
        QCOMPARE(dp.preview()->shownText(), QStringLiteral("Mi borrador."));
        dp.setShowTranslation(false);
        QCOMPARE(dp.preview()->shownText(), QStringLiteral("Changed original"));
        QCOMPARE(dp.findChild<ElidedLabel*>(QStringLiteral("previewName"))->text(), QStringLiteral("Ada Lovelace"));
    }

    void renderPanel()
    {
        CoachFixture f;
        f.settings->setName(QStringLiteral("Ada Lovelace"));
        f.settings->setHeadline(QStringLiteral("Founder at Analytical Engines"));
        const Post p = f.draft(QStringLiteral("I almost quit my first job in week two.\n\nHere is what changed my mind, "
                                              "and why I now tell every new hire the same thing.\nIt starts with one "
                                              "question.\nAnd a long pause."));
        for (bool dark : {false, true}) {
            for (SideTab t : {SideTab::preview, SideTab::coach, SideTab::tactic}) {
                // The tab is written first because the panel reads it when it is built. A new
                // panel per pass gives six pictures, three tabs in two palettes.
                SideTabs::write(t);
                SidePanel panel(ctxOf(f), p.id, 0, nullptr, f.coach.get());
                if (dark)
                    panel.setPalette(darkPalette());
                panel.resize(400, 760);
                panel.show();
                // A window has to be exposed before its picture is worth taking; until then its
                // layout and first paint may be outstanding.
                QVERIFY(QTest::qWaitForWindowExposed(&panel));
                shoot(&panel, QStringLiteral("side-panel-%1-%2").arg(rawValue(t), dark ? "dark" : "light"));
            }
        }
    }

    // --- The coach pill --------------------------------------------------------------------

    void coachButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("state"); // "", "running", "reviewed"
        // Tells whether the first click may start a review. It is true in one row only: long
        // enough text, a provider that is ready, and no review running or stored.
        QTest::addColumn<bool>("starts");
        QTest::newRow("25 characters") << longDraft << true << QString() << true;
        // The padding brings the raw length back to 25 (3 + 19 + 3), the same as the row above.
        // Only a count that leaves out the outer white space finds 19 and refuses.
        QTest::newRow("19 plus spaces") << QStringLiteral("  \n") + longDraft.left(19) + QStringLiteral(" \n ") << true
                                        << QString() << false;
        QTest::newRow("not ready") << longDraft << false << QString() << false;
        QTest::newRow("running") << longDraft << true << QStringLiteral("running") << false;
        QTest::newRow("reviewed") << longDraft << true << QStringLiteral("reviewed") << false;
    }
    void coachButton()
    {
        QFETCH(QString, text);
        QFETCH(bool, ready);
        QFETCH(QString, state);
        QFETCH(bool, starts);
        CoachFixture f;
        const Post p = f.draft(text);
        if (!ready)
            f.ai.setReady(false);
        if (state == QLatin1String("running")) {
            // Answers are queued before the review begins, so the loopback provider has them at
            // hand when the requests come in: one JSON answer for the scores and one stream for
            // the text.
            f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(7, 7, 7, 7, 7)));
            f.ai.queueStream(ReadyAI::streamAnswer({"Review"}, true));
            f.coach->review(p, *f.settings);
            // Waits until the first request has arrived, so that it is part of the count taken
            // below and cannot be mistaken for one caused by the click.
            QTRY_COMPARE(f.ai.jsonRequests().size(), 1);
        } else if (state == QLatin1String("reviewed")) {
            SavedCoach saved;
            saved.messages << SavedCoach::Message{"assistant", "Stored", std::nullopt};
            // The stored review belongs to the very text the post has now, so the row stands for
            // an up-to-date review that a click should only show.
            saved.draftSent = p.text;
            f.store->setCoach(p.id, saved);
        } else if (starts) {
            f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(7, 7, 7, 7, 7)));
            f.ai.queueStream(ReadyAI::streamAnswer({"Review"}, true));
        }
        // This is 1 in the running row and 0 in the others. The later checks compare against it,
        // so a running review's own request does not count as a new one.
        const int before = int(f.ai.jsonRequests().size());
        int shown = 0;
        CoachButton b(ctxOf(f), p.id, [&] { ++shown; }, nullptr, f.coach.get());
        QCOMPARE(b.text(), QStringLiteral("AI Coach"));
        QCOMPARE(b.toolTip(), QStringLiteral("Get feedback on this draft"));
        QTest::mouseClick(&b, Qt::LeftButton);
        // The callback fires in every row, also where no review can start: the pill always opens
        // the coach, and starting a review comes on top.
        QCOMPARE(shown, 1);
        QCOMPARE(SideTabs::read(), SideTab::coach);
        // Checked right after the click. A started review must be marked as running at once, since
        // that is what can stop a quick second press from starting another.
        QCOMPARE(f.coach->running() == p.id, starts || state == QLatin1String("running"));
        if (starts)
            QTRY_COMPARE(f.ai.jsonRequests().size(), before + 1);
        // Pressed again (while the review runs, or after it): nothing more starts.
        QTest::mouseClick(&b, Qt::LeftButton);
        // A fixed wait, because the count is already right and a retrying check would pass at
        // once. The 50 ms give an unwanted second request time to arrive.
        QTest::qWait(50);
        QCOMPARE(f.ai.jsonRequests().size(), before + (starts ? 1 : 0));
        // Ends a review that may still be running, before the button and the fixture go out of
        // scope.
        f.coach->stop();
    }

    // With the translation on show, the pill and the panel both review the author's own text:
    // a review the pill starts is not at once marked as made on another draft.
    void panelAndPillReviewTheOriginal()
    {
        CoachFixture f;
        const Post p = f.draft(longDraft);
        // The translation shares no words with the original, so the request bodies examined below
        // show clearly which of the two was sent.
        f.store->setTranslation(p.id, QStringLiteral("Veinticinco caracteres aquí"), QStringLiteral("es"));
        SidePanel panel(ctxOf(f), p.id, 0, nullptr, f.coach.get());
        panel.setShowTranslation(true);
        panel.resize(400, 700);
        panel.show();
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(7, 7, 7, 7, 7)));
        f.ai.queueStream(ReadyAI::streamAnswer({"Review"}, false));
        CoachButton b(ctxOf(f), p.id, {}, nullptr, f.coach.get());
        QTest::mouseClick(&b, Qt::LeftButton);
        // Both conditions are needed: not running is also true if the click did nothing, and a
        // stream request alone would not mean that the review has finished.
        QTRY_VERIFY(f.ai.streamRequests().size() == 1 && !f.coach->running());
        QCOMPARE(f.coach->draftSeen(p.id), std::optional<QString>(longDraft));
        CoachPanel* coach = panel.coachPanel();
        QVERIFY(coach && coach->isVisibleTo(&panel));
        QWidget* changed = coach->findChild<QWidget*>(QStringLiteral("draftChanged"));
        // Passes if the notice was never created or if it exists but is hidden; both mean that the
        // user is not told the draft has changed.
        QVERIFY(!changed || !changed->isVisibleTo(coach));

        // The panel's own review button sends the same text.
        f.ai.queueJson(ReadyAI::jsonAnswer(scoresJson(6, 6, 6, 6, 6)));
        f.ai.queueStream(ReadyAI::streamAnswer({"Again"}, false));
        // Looked up after the first review has finished, when the panel must offer a visible
        // button for another one.
        auto* again = coach->findChild<QPushButton*>(QStringLiteral("reviewButton"));
        QVERIFY(again && again->isVisibleTo(coach));
        QTest::mouseClick(again, Qt::LeftButton);
        QTRY_VERIFY(f.ai.streamRequests().size() == 2 && !f.coach->running());
        // Goes through both requests, the pill's and the panel's. The draft is plain ASCII without
        // quotes or backslashes, so it stands unchanged in the JSON text and a simple search finds
        // it.
        for (const Request& r : f.ai.streamRequests()) {
            const QString sent = QString::fromUtf8(QJsonDocument(r.json()).toJson());
            QVERIFY(sent.contains(longDraft));
            QVERIFY(!sent.contains(QStringLiteral("Veinticinco")));
        }
        QCOMPARE(f.coach->draftSeen(p.id), std::optional<QString>(longDraft));
        QVERIFY(!changed || !changed->isVisibleTo(coach));
    }

    void coachButtonCompact()
    {
        CoachFixture f;
        const Post p = f.draft();
        CoachButton b(ctxOf(f), p.id, {}, nullptr, f.coach.get());
        const int full = b.sizeHint().width();
        b.setCompact(true);
        // Compact must save more than 30 pixels: a pill 110 wide would have to drop below 80. The
        // tooltip stays the same, so the small form still explains itself.
        QVERIFY(b.sizeHint().width() < full - 30);
        QCOMPARE(b.toolTip(), QStringLiteral("Get feedback on this draft"));
    }

    // --- The sidebar row -------------------------------------------------------------------

    void sidebarBadge_data()
    {
        // The first two columns pick the provider and whether it has a model, the next two
        // describe the local engine. Kind and tone travel as int and are cast in the test.
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("cloudReady");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("tone");
        using K = EngineState::Kind;
        using T = CoachSidebarRow::Badge::Tone;
        // Progress is cut off, not rounded: 0.999 gives 99%, so the badge does not claim 100%
        // while the download is still going on.
        QTest::newRow("0.999") << false << false << int(K::downloading) << 0.999 << "99%" << int(T::plain);
        QTest::newRow("0.42") << false << false << int(K::downloading) << 0.42 << "42%" << int(T::plain);
        QTest::newRow("new") << false << false << int(K::notInstalled) << 0.0 << "New" << int(T::gold);
        QTest::newRow("local ready") << false << false << int(K::ready) << 0.0 << "●" << int(T::mint);
        QTest::newRow("failed") << false << false << int(K::failed) << 0.0 << "" << int(T::plain);
        QTest::newRow("unknown") << false << false << int(K::unknown) << 0.0 << "" << int(T::plain);
        // With a cloud provider that is ready, the engine's state does not matter: the mint dot
        // shows even while the engine has failed or is downloading.
        QTest::newRow("cloud ready, engine failed") << true << true << int(K::failed) << 0.0 << "●" << int(T::mint);
        QTest::newRow("cloud ready, downloading") << true << true << int(K::downloading) << 0.5 << "●" << int(T::mint);
        // The reverse case: the engine is ready, but the chosen provider is a cloud one without a
        // model, so there is no dot.
        QTest::newRow("cloud without model") << true << false << int(K::ready) << 0.0 << "" << int(T::plain);
    }
    void sidebarBadge()
    {
        QFETCH(bool, cloud);
        QFETCH(bool, cloudReady);
        QFETCH(int, kind);
        QFETCH(double, progress);
        QFETCH(QString, badge);
        QFETCH(int, tone);
        ReadyAI ai(true);
        // The fixture starts out ready in the cloud. A local row switches the provider, a cloud
        // row that is not ready empties the model, and a ready cloud row needs no change.
        if (!cloud)
            ai.ai->setProvider(AIProvider::local);
        else if (!cloudReady)
            ai.ai->setOpenaiModel(QString());
        EngineState s;
        s.kind = EngineState::Kind(kind);
        s.progress = progress;
        if (s.kind == EngineState::Kind::failed)
            s.message = QStringLiteral("Broken");
        CoachSidebarRow row;
        // Set after the row was made, so the badge has to reflect a change and not just the state
        // at construction.
        ai.engine.setState(s);
        QCOMPARE(row.badge().text, badge);
        QCOMPARE(int(row.badge().tone), tone);
    }

    // On screen with the state unknown, the row asks the engine to look; other states stay.
    void sidebarChecksTheEngine()
    {
        ReadyAI ai(false);
        // Guards the starting point: if the engine already knew its state, the wait below would
        // pass without the row having done anything.
        QCOMPARE(ai.engine.state().kind, EngineState::Kind::unknown);
        CoachSidebarRow row;
        row.resize(220, 28);
        row.show();
        QTRY_VERIFY(!ai.engine.state().is(EngineState::Kind::unknown));
        for (bool dark : {false, true}) {
            // From here the states are set by hand, replacing whatever the check found, so the
            // pictures do not depend on the machine. The dark palette stays on the row once set,
            // which is why light comes first.
            ai.engine.setState(EngineState::downloading(0.42));
            if (dark)
                row.setPalette(darkPalette());
            shoot(&row, dark ? "sidebar-row-downloading-dark" : "sidebar-row-downloading-light");
            ai.engine.setState(EngineState::notInstalled());
            shoot(&row, dark ? "sidebar-row-new-dark" : "sidebar-row-new-light");
        }
    }

    // --- The Today banner ------------------------------------------------------------------

    void todayBanner()
    {
        using S = TodayCoachCard::Shows;
        CoachFixture f;
        Navigator nav;
        // Local coach unsupported, no cloud key: the set-up banner that leads to the choice of
        // a cloud provider.
        f.ai.setReady(false);
        f.ai.engine.setState(EngineState::unsupported());
        QWidget host; // as on Today: the card hides itself inside its page
        auto* layout = new QVBoxLayout(&host);
        // Made on the heap with the host as parent, which deletes it; the reference only saves
        // writing a pointer. The host is declared after the fixture and the navigator and so is
        // destroyed before them.
        TodayCoachCard& card = *new TodayCoachCard(ctxOf(f, &nav), &host);
        layout->addWidget(&card);
        host.resize(640, 100);
        host.show();
        QCOMPARE(card.shown(), S::setupCloud);
        QVERIFY(card.isVisible());
        shoot(&card, "today-coach-setup-cloud-light");

        // The same card lives through all the states that follow, and each is checked right after
        // the change, so the banner must update itself without being rebuilt.
        f.ai.engine.setState(EngineState::notInstalled());
        QCOMPARE(card.shown(), S::setup);
        QVERIFY(card.isVisible());
        shoot(&card, "today-coach-setup-light");
        f.ai.engine.setState(EngineState::downloading(0.3));
        QCOMPARE(card.shown(), S::download);
        shoot(&card, "today-coach-download-light");
        // A failed engine brings back the set-up banner instead of a card of its own, and its
        // button leads to the coach section.
        f.ai.engine.setState(EngineState::failed(QStringLiteral("No network")));
        QCOMPARE(card.shown(), S::setup);
        QTest::mouseClick(card.findChild<QPushButton*>(QStringLiteral("bannerAction")), Qt::LeftButton);
        QCOMPARE(nav.section(), Navigator::Section::coach);

        // Hiding the set-up banner leaves the download card and the ready banner.
        QTest::mouseClick(card.findChild<QToolButton*>(QStringLiteral("bannerHide")), Qt::LeftButton);
        QCOMPARE(card.shown(), S::nothing);
        QVERIFY(Prefs::shared().get(PrefKeys::coachCardDismissed));
        // The dismissal is now stored, yet a running download must still be shown: hiding the
        // offer to set up does not hide progress.
        f.ai.engine.setState(EngineState::downloading(0.5));
        QCOMPARE(card.shown(), S::download);

        // Ready: no drafts, an empty first draft, then a ready draft and a newer unmarked one.
        f.ai.setReady(true);
        QCOMPARE(card.shown(), S::nothing);
        // A draft without text gives nothing to review, so the ready banner stays away. It is
        // deleted next so that it cannot affect the choice of draft below.
        const Post empty = f.draft(QString());
        QCOMPARE(card.shown(), S::nothing);
        f.store->deletePost(empty.id);
        const Post ready = f.draft(QStringLiteral("The ready one"));
        f.store->setReady(ready.id, true);
        // Moves the fixture's clock on by a minute, so the next draft is clearly the newer one.
        // The choice then rests on the ready mark and not on a tie in time.
        f.now = f.now.addSecs(60);
        f.draft(QStringLiteral("Newer, not ready"));
        QCOMPARE(card.shown(), S::ready);
        // Its action has room around its title, as every button of the app has.
        auto* action = card.findChild<QPushButton*>(QStringLiteral("bannerAction"));
        QCOMPARE(action->text(), L(QStringLiteral("Review today's draft")));
        // Asks for at least 9 pixels on each side of the title and 6 above and below. A title 120
        // wide needs a button of 138 or more.
        QVERIFY(action->width() >= action->fontMetrics().horizontalAdvance(action->text()) + 2 * 9);
        QVERIFY(action->height() >= action->fontMetrics().height() + 2 * 6);
        for (bool dark : {false, true}) {
            // The light pass sets an empty palette, which leaves the card with the inherited
            // colours.
            card.setPalette(dark ? darkPalette() : QPalette());
            shoot(&card, dark ? "today-coach-ready-dark" : "today-coach-ready-light");
        }
        // The action opens the draft marked ready, not the newer one, and turns to the coach tab.
        // It only leads there: no review may start before the user asks for it.
        QTest::mouseClick(card.findChild<QPushButton*>(QStringLiteral("bannerAction")), Qt::LeftButton);
        QCOMPARE(SideTabs::read(), SideTab::coach);
        QCOMPARE(nav.section(), Navigator::Section::drafts);
        QCOMPARE(nav.selected(Navigator::Section::drafts), std::optional<QUuid>(ready.id));
        QVERIFY(!f.coach->running());

        QTest::mouseClick(card.findChild<QToolButton*>(QStringLiteral("bannerHide")), Qt::LeftButton);
        QTRY_COMPARE(card.shown(), S::nothing);
        QVERIFY(Prefs::shared().get(PrefKeys::coachReadyCardDismissed));
    }

    // Each dismissal hides its own banner only.
    void dismissalsAreIndependent()
    {
        using S = TodayCoachCard::Shows;
        CoachFixture f;
        f.draft(QStringLiteral("A draft"));
        // Stored before the card is built, so the card meets this dismissal from the start. The
        // set-up banner must show all the same.
        Prefs::shared().set(PrefKeys::coachReadyCardDismissed, true);
        f.ai.setReady(false);
        f.ai.engine.setState(EngineState::notInstalled());
        TodayCoachCard card(ctxOf(f));
        QCOMPARE(card.shown(), S::setup);
        f.ai.setReady(true);
        // The provider is ready and a draft with text exists, so the set-up banner has no more
        // reason to show and the ready banner is held back by its own dismissal.
        QCOMPARE(card.shown(), S::nothing);
    }
};

// The main() made here runs one TestEntryPoints object for the whole program, so initTestCase()
// prepares the settings and fonts once for all tests.
QTEST_MAIN(TestEntryPoints)
#include "tst_EntryPoints.moc"
