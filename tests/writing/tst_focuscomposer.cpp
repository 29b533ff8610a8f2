// Focus mode's composer offscreen: the bar that hides while typing and comes back near the
// top, the translation, the word count, Publish and its sheet, the goal progress, the music
// that starts again, and a post that is gone.
#include "SilentMusicSink.h"
#include "StoreFixture.h"
#include "writing/DraftTabs.h"
#include "writing/SidePanel.h"

#include "store/Format.h"
#include "store/Loc.h"
#include "writing/PostEditor.h"
#include "store/Prefs.h"
#include "ui/PillButton.h"
#include "writing/PublishConfirmSheet.h"
#include "writing/FocusComposer.h"
#include "writing/FocusMusic.h"
#include "writing/MusicButton.h"
#include "tactics/SignatureStore.h"
#include "tactics/SignatureViews.h"
#include "tactics/TacticPicker.h"

#include <QClipboard>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

using namespace kest;
using namespace kest::test;

namespace {

// Work done in one pass can post more, such as a layout request after a resize, so the queue is
// drained four times. It waits for no timer; whatever takes time, like the bar's fade, needs a
// QTRY check instead.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The store, a folder of loops and a player that plays them silently.
struct Rig : StoreFixture {
    // The folder and the list must stay declared above the player. Its initialiser reads the
    // folder's path, its sinks write through a pointer to the list, and members are destroyed in
    // reverse order, so both outlive it.
    QTemporaryDir loops;
    QStringList loaded; // the loops the player opened
    // The factory captures this and hands out the address of the list, so a Rig has to stay where
    // it was built and must not be copied or moved.
    FocusMusic music{Prefs::shared(), loops.path(), [this] { return std::make_unique<SilentMusicSink>(&loaded); }};

    // Members are built before this body runs, so the player already holds the folder's path when
    // the files appear. The files stay empty; each is named after a built-in track's id, as in
    // music_forest.wav.
    Rig()
    {
        for (const auto& t : FocusMusic::builtInTracks()) {
            QFile f(loops.filePath(t.id + QStringLiteral(".wav")));
            f.open(QIODevice::WriteOnly);
        }
    }
    // The caller owns the window. It refers to this rig's store and player, so it has to go first;
    // the tests get that by declaring it after the Rig.
    std::unique_ptr<FocusComposer> composer(const QUuid& id, QSize size = QSize(1200, 760))
    {
        auto c = std::make_unique<FocusComposer>(ctx(), id, music);
        c->resize(size);
        c->show();
        // A timeout here does not fail the test by itself; the result is kept only to be ignored
        // knowingly. The checks that follow show whether the window came up.
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(c.get());
        settle();
        return c;
    }
};

// Saves a picture for people to look at and compares it with nothing. The result of save is
// dropped, so a picture that cannot be written fails no test.
void render(QWidget* w, const QString& name)
{
    settle();
    w->grab().save(outputDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// Each test builds its own Rig and so starts with a fresh store and player. Prefs, SignatureStore
// and the clipboard are shared by the whole run, and Qt Test calls the slots in the order they are
// declared, so a value set in one test is still there in the next. A test that depends on a
// preference sets it first.
class TestFocusComposer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. Isolation comes before the first write to Prefs, and music
    // is switched off because a composer starts it by itself when this preference is on.
    void initTestCase()
    {
        isolateSettings();
        Prefs::shared().set(PrefKeys::focusMusicOn, false);
    }

    void showsThePostUnderItsBar()
    {
        Rig f;
        const Post d = f.store->newDraft(QStringLiteral("One two three"), QStringLiteral("What did you learn this week?"));
        auto c = f.composer(d.id);
        QVERIFY(c->isChromeVisible());
        QVERIFY(c->topBar()->isVisible());
        QCOMPARE(c->editor()->text(), QStringLiteral("One two three"));
        QCOMPARE(c->editor()->fontSize(), 19.0);
        QCOMPARE(c->editor()->inset(), QSize(40, 24));
        QVERIFY(c->editor()->hasFocus());
        // The expected text is built with the same L and format calls the application uses, so the
        // check does not depend on the language in use.
        QCOMPARE(c->wordCount()->text(), format(L(QStringLiteral("%d words")), 3));
        QCOMPARE(c->wordCount()->textFormat(), Qt::PlainText);
        QVERIFY(c->promptLabel()->isVisible());
        QCOMPARE(c->promptLabel()->text(), QStringLiteral("What did you learn this week?"));
        // A QLabel left to choose its format treats text that looks like markup as rich text.
        // Plain text makes a stored prompt show exactly as it was written.
        QCOMPARE(c->promptLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!c->hint()->isVisible());
        QCOMPARE(c->exitButton()->toolTip(), L(QStringLiteral("Exit focus (Esc)")));
        // The text starts below the bar.
        QVERIFY(c->editor()->mapTo(c.get(), QPoint(0, 0)).y() >= FocusComposer::bandHeight);
        // Together with the check above this keeps the two apart: the bar is no taller than the
        // band, and the text starts no higher than the band's end.
        QVERIFY(c->topBar()->height() <= FocusComposer::bandHeight);
        render(c.get(), QStringLiteral("focus-composer"));
    }

    // The side panel, the draft tabs, and the coach and translate pills are the editor's own;
    // the panel follows focus mode's preference, not the editor's.
    void hostsTheSidePanelUnderItsOwnPreference()
    {
        Rig f;
        // The two preferences get opposite values, so a visible panel can only come from the focus
        // one. Equal values would let a mix-up pass.
        Prefs::shared().set(PrefKeys::focusShowPreview, true);
        Prefs::shared().set(PrefKeys::showPreview, false);
        const Post d = f.store->newDraft(QStringLiteral("One two three"));
        auto c = f.composer(d.id);
        auto* side = c->findChild<SidePanel*>();
        QVERIFY(side);
        QTRY_VERIFY(side->isVisible());
        QCOMPARE(side->width(), 440);
        QVERIFY(c->findChild<DraftTabs*>());
        QVERIFY(c->topBar()->findChild<QWidget*>(QStringLiteral("coachButton")));
        QVERIFY(c->topBar()->findChild<QWidget*>(QStringLiteral("translateButton")));
        auto* toggle = c->topBar()->findChild<QToolButton*>(QStringLiteral("focusPreviewToggle"));
        QVERIFY(toggle && toggle->isChecked());
        render(c.get(), QStringLiteral("focus-composer-panel"));
        toggle->click();
        QCOMPARE(Prefs::shared().get(PrefKeys::focusShowPreview), false);
        QTRY_VERIFY(!side->isVisible());
        QCOMPARE(Prefs::shared().get(PrefKeys::showPreview), false); // the editor's stays as it was
    }

    // The bar's items left to right, and a Preview switch that is a titled capsule like the
    // pills beside it, blue while the panel shows.
    void theBarKeepsItsOrderAndPreviewIsAPill()
    {
        Rig f;
        Prefs::shared().set(PrefKeys::focusShowPreview, true);
        const Post d = f.draft(QStringLiteral("Hello"));
        auto c = f.composer(d.id);
        auto* row = qobject_cast<QHBoxLayout*>(c->topBar()->layout());
        QVERIFY(row);
        QStringList order;
        // The order is read from the layout, not from positions on screen. Items without a widget
        // are spacers: one that stretches horizontally is noted as "space", a fixed gap is
        // skipped.
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem* item = row->itemAt(i);
            QWidget* w = item->widget();
            if (!w) {
                if (item->spacerItem() && item->expandingDirections() & Qt::Horizontal)
                    order << QStringLiteral("space");
                continue;
            }
            // The class name from the meta-object includes its namespace, hence the "kest::" in
            // the comparisons. Widgets known by an accessor are matched by pointer first, others
            // by object name or class. One that nothing matches adds its class name, so a new item
            // in the bar fails the comparison and names itself in the message.
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            if (w == c->exitButton())
                order << QStringLiteral("exit");
            else if (w == c->wordCount())
                order << QStringLiteral("words");
            else if (qobject_cast<QProgressBar*>(w))
                order << QStringLiteral("progress");
            else if (w->objectName() == QLatin1String("focusPreviewToggle"))
                order << QStringLiteral("preview");
            else if (cls == QLatin1String("kest::MusicButton"))
                order << QStringLiteral("music");
            else if (cls == QLatin1String("kest::TacticsButton"))
                order << QStringLiteral("tactics");
            else if (w->objectName() == QLatin1String("translateButton"))
                order << QStringLiteral("translate");
            else if (w->objectName() == QLatin1String("coachButton"))
                order << QStringLiteral("coach");
            else if (cls == QLatin1String("kest::SignaturePill"))
                order << QStringLiteral("signature");
            else if (w->objectName() == QLatin1String("focusPublish"))
                order << QStringLiteral("publish");
            else
                order << cls;
        }
        // Joined into one string, a mismatch prints the whole order at once. The two stretches
        // stand on either side of the word count and the progress.
        QCOMPARE(order.join(u' '), QStringLiteral("exit space words progress space preview music tactics translate coach "
                                                  "signature publish"));

        auto* preview = c->topBar()->findChild<PillButton*>(QStringLiteral("focusPreviewToggle"));
        QVERIFY(preview);
        QCOMPARE(preview->text(), L(QStringLiteral("Preview")));
        QCOMPARE(preview->symbol(), QStringLiteral("rectangle.righthalf.inset.filled"));
        QVERIFY(!preview->isCompact());
        QVERIFY(preview->isChecked());
        // Its title shows: it is as wide as its symbol and its title need.
        QVERIFY(preview->width() > preview->fontMetrics().horizontalAdvance(preview->text()) + 11 * 2);
        // It sits on the bar's centre line like its neighbours.
        QVERIFY(qAbs(preview->geometry().center().y() - c->musicButton()->geometry().center().y()) <= 1);
        // At the window's default size the bar makes room by dropping other titles first.
        c->resize(1120, 740);
        // The resize only takes full effect once its events and the new layout have run, so the
        // compact states must not be read before this.
        settle();
        QVERIFY(c->musicButton()->isCompact());
        QVERIFY(!preview->isCompact());
        QVERIFY(c->topBar()->sizeHint().width() <= c->width());
        // Grabbed while the switch is still on, because the click below changes its look. Images
        // are compared pixel by pixel, so a difference proves the state can be seen and is not
        // just stored.
        const QImage on = preview->grab().toImage();
        preview->click();
        QVERIFY(!preview->isChecked());
        QCOMPARE(Prefs::shared().get(PrefKeys::focusShowPreview), false);
        QVERIFY(preview->grab().toImage() != on); // off: the neutral capsule, not the blue one
    }

    void theBarHidesWhileTypingAndReturnsNearTheTop()
    {
        Rig f;
        const Post d = f.draft(QStringLiteral("Hello"));
        auto c = f.composer(d.id);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(c->topBar()->graphicsEffect());
        QVERIFY(effect);
        QTest::keyClick(c->editor(), Qt::Key_A);
        // Read straight after the key, with no events processed in between, so the edit has to
        // reach the store at once. "Helloa" also shows that the caret starts behind the existing
        // text.
        QCOMPARE(f.store->post(d.id)->text, QStringLiteral("Helloa"));
        QVERIFY(!c->isChromeVisible()); // at once, on the first keystroke
        // Hiding has two stages: the flag changes with the keystroke, while the widget goes only
        // later, so this one is polled. By then the opacity has to be 0.
        QTRY_VERIFY(!c->topBar()->isVisible());
        QCOMPARE(effect->opacity(), 0.0);
        render(c.get(), QStringLiteral("focus-composer-typing"));

        // The pointer low in the text does nothing; near the top it brings the bar back.
        QTest::mouseMove(c->editor()->viewport(), QPoint(200, 300));
        QVERIFY(!c->isChromeVisible());
        // In a scrolling text widget the mouse events go to the viewport, not to the editor around
        // it, so the moves are sent there.
        QWidget* viewport = c->editor()->viewport();
        // The band is measured from the composer's top edge, but the event wants viewport
        // coordinates, so a point 5 pixels inside the band is mapped across. The result is
        // negative if the viewport begins below that point.
        const int yInViewport = viewport->mapFrom(c.get(), QPoint(0, FocusComposer::revealBand - 5)).y();
        QTest::mouseMove(viewport, QPoint(200, yInViewport));
        QVERIFY(c->isChromeVisible());
        // Coming back runs the other way round from hiding: the widget is visible at once and its
        // opacity catches up afterwards.
        QVERIFY(c->topBar()->isVisible());
        QTRY_COMPARE(effect->opacity(), 1.0);
        // Leaving the band does not hide it again; the next keystroke does.
        QTest::mouseMove(viewport, QPoint(200, 400));
        QVERIFY(c->isChromeVisible());
        QTest::keyClick(c->editor(), Qt::Key_B);
        QVERIFY(!c->isChromeVisible());
    }

    void escAndExitLeaveFocusMode()
    {
        Rig f;
        const Post d = f.draft(QStringLiteral("Hello"));
        // Focus has to be on before the key is pressed; otherwise the check that no post is in
        // focus would pass without Escape doing anything. It is entered again below for the same
        // reason, with the same composer still open.
        f.nav.enterFocus(d.id);
        auto c = f.composer(d.id);
        QTest::keyClick(c->editor(), Qt::Key_Escape);
        QVERIFY(!f.nav.focusPost());
        f.nav.enterFocus(d.id);
        QTest::mouseClick(c->exitButton(), Qt::LeftButton);
        QVERIFY(!f.nav.focusPost());
    }

    // The first column is the language the translation has before the edit, the second the one
    // expected after it: "de" stays "de", and a missing one becomes "en".
    void theTranslationTabEditsTheTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::newRow("with a language") << QStringLiteral("de") << QStringLiteral("de");
        QTest::newRow("without a language") << QString() << QStringLiteral("en");
    }
    void theTranslationTabEditsTheTranslation()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        Rig f;
        const Post d = f.draft(QString());
        f.store->setTranslation(d.id, QStringLiteral("Ein zwei"), QStringLiteral("de"));
        if (language.isEmpty()) {
            // A translation without a language, as a file written by hand may hold it.
            QVERIFY(f.store->saveNow());
            f.store.reset(); // nothing may write the file behind the edit
            QFile file(f.dir.filePath(QStringLiteral("data.json")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString json = QString::fromUtf8(file.readAll());
            file.close();
            // The pattern takes the key, its value and the comma behind it, so the JSON stays
            // valid. Were the key the last in its object, there would be no comma and no match,
            // and the next check would stop the test.
            json.remove(QRegularExpression(QStringLiteral("\"translationLang\"\\s*:\\s*\"de\"\\s*,")));
            QVERIFY(!json.contains(QStringLiteral("translationLang")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(json.toUtf8());
            file.close();
            KestStore::Options o;
            o.dataDir = f.dir.path();
            o.clock = [&f] { return f.now; };
            // The new store reads the edited file from the same folder and follows the rig's clock
            // by reference. It is in place before the composer is made, so the composer opens on
            // the reloaded post.
            f.store = std::make_unique<KestStore>(*f.settings, o);
            // Confirms the starting point: the translation survived the edit of the file and only
            // its language is gone. Without this the row could pass while testing the ordinary
            // case.
            QVERIFY(f.store->post(d.id)->translation);
            QVERIFY(!f.store->post(d.id)->translationLang);
        }
        auto c = f.composer(d.id);
        QCOMPARE(c->editor()->objectName(), QStringLiteral("original"));
        QVERIFY(c->hint()->isVisible()); // the post's own text is empty
        QVERIFY(!c->publishButton()->isEnabled());
        c->setShowTranslation(true);
        settle();
        QCOMPARE(c->editor()->objectName(), QStringLiteral("translation"));
        QCOMPARE(c->editor()->text(), QStringLiteral("Ein zwei"));
        QCOMPARE(c->wordCount()->text(), format(L(QStringLiteral("%d words")), 2));
        // The button follows the text on show: it was off for the empty original and is on for the
        // translation, though the post's own text is still empty.
        QVERIFY(c->publishButton()->isEnabled());
        QVERIFY(c->hint()->isVisible()); // still about the post's own text
        // Typing goes in at the caret, so it is moved to the end first; " drei" then turns "Ein
        // zwei" into "Ein zwei drei", three words.
        c->editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(c->editor(), QStringLiteral(" drei"));
        const Post after = *f.store->post(d.id);
        QCOMPARE(after.translation, std::optional<QString>(QStringLiteral("Ein zwei drei")));
        QCOMPARE(after.translationLang.value_or(QString()), stored);
        QCOMPARE(after.text, QString());
        QCOMPARE(c->wordCount()->text(), format(L(QStringLiteral("%d words")), 3));
    }

    // The blank row holds a space, a newline and a tab: not an empty string, yet nothing to
    // publish. The published row has text and is refused for its status alone.
    void publishIsOfferedForTextThatCanGo_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("draft") << int(PostStatus::draft) << QStringLiteral("Ship it") << true;
        QTest::newRow("idea with text") << int(PostStatus::idea) << QStringLiteral("An idea") << true;
        QTest::newRow("blank draft") << int(PostStatus::draft) << QStringLiteral(" \n\t ") << false;
        QTest::newRow("published") << int(PostStatus::published) << QStringLiteral("Out there") << false;
    }
    void publishIsOfferedForTextThatCanGo()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Rig f;
        QUuid id;
        switch (PostStatus(status)) {
        case PostStatus::idea: id = f.store->addIdea(text).id; break;
        case PostStatus::draft: id = f.draft(text).id; break;
        case PostStatus::published: id = f.published(text, f.now, false).id; break;
        }
        auto c = f.composer(id);
        QCOMPARE(c->publishButton()->isEnabled(), enabled);
        // The signature is chosen for drafts only; the tactics pill is there for every post.
        QCOMPARE(c->signaturePill()->isVisibleTo(c.get()), PostStatus(status) == PostStatus::draft);
        QVERIFY(c->tacticsButton() && c->tacticsButton()->isVisibleTo(c.get()));
        QCOMPARE(c->publishButton()->text(), L(QStringLiteral("Publish on LinkedIn")));
        // Called directly because a disabled button would swallow a click, which would leave the
        // method's own refusal untested.
        c->publish(); // nothing happens where the button is off
        QCOMPARE(c->sheet() != nullptr, enabled);
        if (c->sheet())
            c->sheet()->reject();
    }

    void publishingFillsTheClipboardOpensLinkedInAndEndsFocusModeOnSave()
    {
        Rig f;
        // The text leaves with the draft's signature.
        Signature sig = Signature::blank();
        sig.text = QStringLiteral("Follow me for more");
        SignatureStore::shared().setItems({sig});
        SignatureStore::shared().setAddOnPublish(true);
        const Post d = f.draft(QStringLiteral("A post from focus mode"));
        // The expected text is worked out while the signature is still stored, since it is cleared
        // further down. The two checks below make sure the signature really is part of it;
        // otherwise the comparisons would prove less than they seem to.
        const QString final = SignatureStore::shared().finalText(d.text, d.id);
        QVERIFY(final.startsWith(d.text));
        QVERIFY(final.endsWith(QStringLiteral("Follow me for more")));
        f.nav.enterFocus(d.id);
        auto c = f.composer(d.id);
        QTest::mouseClick(c->publishButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), final);
        QCOMPARE(f.opened.size(), 1);
        // The text travels percent-encoded in the link's query. Decoding it fully lets spaces and
        // line breaks be compared with the text as written.
        QCOMPARE(QUrlQuery(f.opened.first()).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), final);
        SignatureStore::shared().setItems({});
        // The pointer turns null when the sheet is deleted, so the test can wait for that after
        // the reject. A plain pointer would be left dangling.
        QPointer<PublishConfirmSheet> sheet = c->sheet();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        // Cancelling keeps focus mode on.
        sheet->reject();
        QTRY_VERIFY(!sheet);
        QCOMPARE(f.nav.focusPost(), std::optional<QUuid>(d.id));

        // The first sheet is gone by now, so this also shows that cancelling leaves the button
        // ready to open another one.
        QTest::mouseClick(c->publishButton(), Qt::LeftButton);
        sheet = c->sheet();
        QVERIFY(sheet);
        sheet->save();
        // The status changes within save itself, while leaving focus mode may take a few turns of
        // the event loop and is therefore polled.
        QCOMPARE(f.store->post(d.id)->status, PostStatus::published);
        QTRY_VERIFY(!f.nav.focusPost());
        QCOMPARE(f.nav.section(), Navigator::Section::published);
        QCOMPARE(f.nav.selected(Navigator::Section::published), std::optional<QUuid>(d.id));
    }

    // Each further row changes one thing from the first, which is the only one that shows
    // progress. With a goal of 50, exactly 50 words already count as reached.
    void goalProgressShowsOnlyWhileTheDailyGoalIsOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("publishedToday");
        QTest::addColumn<bool>("shown");
        QTest::newRow("writing, below the goal") << int(GoalMode::writeDaily) << 20 << false << true;
        QTest::newRow("writing, goal reached") << int(GoalMode::writeDaily) << 50 << false << false;
        QTest::newRow("writing, published today") << int(GoalMode::writeDaily) << 20 << true << false;
        QTest::newRow("publishing") << int(GoalMode::publishDaily) << 20 << false << false;
    }
    void goalProgressShowsOnlyWhileTheDailyGoalIsOpen()
    {
        QFETCH(int, mode);
        QFETCH(int, words);
        QFETCH(bool, publishedToday);
        QFETCH(bool, shown);
        TodayStatus s;
        s.goalMode = GoalMode(mode);
        s.wordsToday = words;
        s.wordGoal = 50;
        s.publishedToday = publishedToday;
        // The rule is a static function of the status alone, so it is checked without a store or a
        // window.
        QCOMPARE(FocusComposer::showsGoalProgress(s), shown);
    }

    void goalProgressFollowsTodaysWords()
    {
        Rig f;
        f.settings->setGoalMode(GoalMode::writeDaily);
        const Post d = f.draft(QString());
        auto c = f.composer(d.id);
        QTest::keyClicks(c->editor(), QStringLiteral("one two three four"));
        const TodayStatus s = f.store->status();
        // Guards the checks below: if the goal were four words or fewer, the progress would
        // rightly be hidden and the test would fail for the wrong reason.
        QVERIFY(s.wordsToday < s.wordGoal);
        // Typing has just hidden the bar, so isVisible would be false for anything inside it.
        // isVisibleTo leaves that out as long as the composer is asked about the bar's own state.
        QVERIFY(c->goalProgress()->isVisibleTo(c.get()));
        QCOMPARE(c->goalProgress()->value(), int(s.wordsToday));
        QCOMPARE(c->goalProgress()->maximum(), int(s.wordGoal));
        QCOMPARE(c->goalProgress()->width(), 90);
        // The mode changes while the composer is open, and the check comes after another edit, so
        // the progress has to follow the new mode without the window being rebuilt.
        f.settings->setGoalMode(GoalMode::publishDaily);
        QTest::keyClicks(c->editor(), QStringLiteral(" five"));
        QVERIFY(!c->goalProgress()->isVisibleTo(c.get()));
    }

    void musicThatWasOnStartsAgain()
    {
        Rig f;
        const Post d = f.draft(QStringLiteral("Hello"));
        Prefs::shared().set(PrefKeys::musicTrack, QStringLiteral("music_forest"));
        Prefs::shared().set(PrefKeys::focusMusicOn, true);
        auto c = f.composer(d.id);
        QCOMPARE(f.music.playing(), std::optional<QString>(QStringLiteral("music_forest")));
        QVERIFY(f.loaded.last().endsWith(QStringLiteral("/music_forest.wav")));
        QCOMPARE(c->musicButton()->label(), L(QStringLiteral("Forest Morning")));
        QTest::mouseClick(c->musicButton(), Qt::LeftButton);
        QVERIFY(c->musicButton()->popup());
        QTRY_VERIFY(c->musicButton()->popup()->isVisible());
        render(c->musicButton()->popup(), QStringLiteral("focus-music-popup"));
        c->musicButton()->popup()->close();
        // The player belongs to the rig, not to the composer, so it would go on playing into the
        // second half and spoil the check for silence.
        f.music.stop();

        // Besides setting up the second half, this puts the shared preference back, so composers
        // in later tests open without music.
        Prefs::shared().set(PrefKeys::focusMusicOn, false);
        auto quiet = f.composer(d.id);
        QVERIFY(!f.music.isPlaying());
    }

    void aNarrowBarDropsTheTitles()
    {
        Rig f;
        const Post d = f.draft(QStringLiteral("Hello"));
        auto c = f.composer(d.id, QSize(420, 500));
        settle();
        QVERIFY(c->musicButton()->isCompact());
        QVERIFY(c->topBar()->sizeHint().width() <= 420 || c->musicButton()->isCompact());
        // The same window is widened, which shows that the titles come back and are not dropped
        // for good.
        c->resize(1400, 700);
        settle();
        QVERIFY(!c->musicButton()->isCompact());
    }

    void aPostThatIsGoneLeavesFocusMode()
    {
        Rig f;
        const Post d = f.draft(QStringLiteral("Hello"));
        f.nav.enterFocus(d.id);
        auto c = f.composer(d.id);
        f.store->deletePost(d.id);
        // The bar has to be gone as soon as the post is deleted, with no events processed in
        // between; leaving focus mode may follow a little later and is polled.
        QVERIFY(!c->topBar()->isVisible());
        QTRY_VERIFY(!f.nav.focusPost());

        // An id the store has never held. The composer has to cope with being built without a
        // post, which differs from losing one while it is open.
        const QUuid unknown = QUuid::createUuid();
        f.nav.enterFocus(unknown);
        auto empty = f.composer(unknown);
        QTRY_VERIFY(!f.nav.focusPost());
    }
};

// Supplies main with an application object and runs the slots. The class with Q_OBJECT is defined
// in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestFocusComposer)
#include "tst_focuscomposer.moc"
