// The feedback composer offscreen: the exact message on the clipboard, the send button, the
// steps card, the maker's page through the caught browser, and a render before and after.
#include "feedback/Feedback.h"
#include "feedback/FeedbackScreen.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"

#include "FakeOpener.h"
#include "StoreFixture.h"
#include "ui/LinkedIn.h"
#include "ui/OpenLink.h"

#include <QLabel>

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

using namespace kest;
using Kind = Feedback::Kind;

// QtTest stores each data column as a QVariant, so the optional link used as a column by
// pageToOpen_data has to be a declared meta type. The macro specialises a Qt template, which is
// why it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<QUrl>)

namespace {

// Gives each test a new screen over a clean start. The stored draft and the clipboard belong to
// the whole process and would carry over from the test before, so both are emptied before open():
// a new screen fills its editor from the stored draft, and an old one would otherwise show up in
// it.
struct Fixture : kest::test::StoreFixture {
    std::unique_ptr<FeedbackScreen> screen;
    Fixture()
    {
        Prefs::shared().remove(PrefKeys::feedbackDraft);
        QGuiApplication::clipboard()->clear();
        open();
    }
    // Replaces the screen, as leaving the page and coming back would. The draft survives because
    // it lives in Prefs; pointers and references taken from the earlier screen are dead
    // afterwards. The fixed size keeps the renders comparable.
    FeedbackScreen& open()
    {
        screen = std::make_unique<FeedbackScreen>(ctx());
        screen->resize(900, 760);
        return *screen;
    }
    // Sends real key events, one per character, so the text takes the path of a user's typing and
    // lands at the cursor. Tests that only need a text in place use setPlainText instead.
    void type(const QString& text) { QTest::keyClicks(screen->editor(), text); }
};

// The picture is for people to look at: nothing compares it, and the result of writing it does not
// decide a test.
void save(QWidget* w, const QString& name)
{
    w->grab().save(kest::test::outputDir() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

} // namespace

// Drives the real screen through its chips, editor and buttons and reads the effects where they
// end up: the clipboard, the list of opened pages, the steps card and the stored draft. Most tests
// build their own Fixture, choose a kind or enter a text, send, and compare. The language, the
// application version, the maker and the preferences are shared by the whole process, so a test
// that changes one relies on cleanup(), on the Fixture or on its own last line to put it back.
class TestFeedbackScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. The settings are isolated first so that nothing after it
    // reads or writes the user's own. Fusion and the installed fonts keep the look independent of
    // the desktop's style.
    void initTestCase()
    {
        kest::test::isolateSettings();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
        // A build that names its maker; the one that does not is tried on its own below.
        Maker::setConfig(Maker::Config{QStringLiteral("Ada Lovelace"), QStringLiteral("https://www.linkedin.com/in/ada")});
    }
    // Runs after every test and every data row, also when a check failed, so German or a version
    // number cannot leak into the next one.
    void cleanup()
    {
        Loc::setLang(Lang::en);
        QCoreApplication::setApplicationVersion(QString());
    }

    // The version is placed right behind the "v": "1.4.2" gives "(v1.4.2, Deutsch)", and a build
    // without one keeps the bare "v".
    void germanBugMessage_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("bracket");
        QTest::newRow("with a version") << "1.4.2" << " (v1.4.2, Deutsch)";
        QTest::newRow("without a version") << "" << " (v, Deutsch)";
    }
    void germanBugMessage()
    {
        QFETCH(QString, version);
        QFETCH(QString, bracket);
        QCoreApplication::setApplicationVersion(version);
        Fixture f;
        f.settings->setLanguage(Lang::de);
        // The fixture has already built an English screen, so a second one is opened under the new
        // language.
        f.open();
        f.screen->chip(Kind::bug)->click();
        QCOMPARE(f.screen->kind(), Kind::bug);
        // The blanks around the text and the line break inside it are there on purpose: the
        // message must lose the outer ones and keep the inner one, ending in "Fehler: Speichern
        // stürzt ab.\nZweite Zeile".
        f.screen->editor()->setPlainText(QStringLiteral("   Speichern stürzt ab.\nZweite Zeile\n"));
        f.screen->sendButton()->click();
        const QString first = Feedback::firstName(Maker::name());
        const QString expected = QStringLiteral("Hi ") + first + QStringLiteral("! Feedback zu Kestrin") + bracket
            + QStringLiteral("\n\n🐞 Fehler: Speichern stürzt ab.\nZweite Zeile");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // Comparing the whole list also proves that one click opens one page, not two.
        QCOMPARE(f.opened, QList<QUrl>{Maker::linkedIn()});
        QVERIFY(!f.screen->stepsCard()->isHidden());
        // The text stays, in the editor and in the settings.
        QCOMPARE(Prefs::shared().get(PrefKeys::feedbackDraft), QStringLiteral("   Speichern stürzt ab.\nZweite Zeile\n"));
    }

    void kinds()
    {
        // U+2764 alone may be drawn as a plain text glyph; the variation selector U+FE0F asks for
        // the emoji form.
        QCOMPARE(Feedback::emoji(Kind::love), QStringLiteral("\u2764\uFE0F"));
        QCOMPARE(Feedback::firstName(QStringLiteral("  Ada   Lovelace ")), QStringLiteral("Ada"));
        QCOMPARE(Feedback::firstName(QStringLiteral("Ada")), QStringLiteral("Ada"));
        // With no word to pick, the name comes back as it was, blanks included, instead of as an
        // empty string.
        QCOMPARE(Feedback::firstName(QStringLiteral("   ")), QStringLiteral("   "));
        Fixture f;
        QCOMPARE(f.screen->kind(), Kind::idea);
        QVERIFY(f.screen->chip(Kind::idea)->isChecked());
        QCOMPARE(f.screen->editor()->placeholderText(), QStringLiteral("What would make Kestrin better for you?"));
        QTest::mouseClick(f.screen->chip(Kind::love), Qt::LeftButton);
        QCOMPARE(f.screen->kind(), Kind::love);
        QCOMPARE(f.screen->editor()->placeholderText(), QStringLiteral("What do you like most about Kestrin?"));
        f.screen->editor()->setPlainText(QStringLiteral("The streaks"));
        // Calls send() directly; it builds the same message as a click on the button.
        f.screen->send();
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\n\n\u2764\uFE0F Love it: The streaks")));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral(", English)\n\n")));
    }

    // The heart of "Love it" is red like the emoji of the other chips, not a black text glyph.
    void loveChipHeartIsInColour()
    {
        Fixture f;
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        QAbstractButton* chip = f.screen->chip(Kind::love);
        // A fixed pixel format makes the colour reading below independent of the format the
        // platform grabs in.
        const QImage img = chip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        save(chip, QStringLiteral("feedback-love-chip"));
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Adds one for each clearly red pixel. White passes the red limit but fails on
                // green and blue, black fails on red, so neither text nor background counts.
                red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY2(red >= 10, "the heart must be drawn from the colour emoji font");
    }

    void blankTextCannotBeSent()
    {
        Fixture f;
        QVERIFY(f.screen->placeholderShown());
        QVERIFY(!f.screen->sendButton()->isEnabled());
        f.type(QStringLiteral("   "));
        // Adds a tab and a further line break in a new paragraph, so every usual kind of blank is
        // covered, not only spaces.
        f.screen->editor()->appendPlainText(QStringLiteral("\t\n"));
        // Not empty, so the hint is gone; only blanks, so nothing to send.
        QVERIFY(!f.screen->placeholderShown());
        QVERIFY(!f.screen->sendButton()->isEnabled());
        // A disabled button only stops clicks. Calling send() directly shows that it refuses blank
        // text itself and leaves the clipboard, the browser and the card alone.
        f.screen->send();
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(f.opened.isEmpty());
        QVERIFY(f.screen->stepsCard()->isHidden());
        f.type(QStringLiteral("x"));
        QVERIFY(f.screen->sendButton()->isEnabled());
    }

    void sendAndClear()
    {
        Fixture f;
        f.screen->show();
        f.type(QStringLiteral("Dark mode for the editor, please."));
        save(f.screen.get(), QStringLiteral("feedback-before"));
        QTest::mouseClick(f.screen->sendButton(), Qt::LeftButton);
        QVERIFY(f.screen->stepsCard()->isVisible());
        // The card fades in through a graphics effect that is removed at the end. Without the wait
        // the picture would catch it half transparent.
        QTRY_VERIFY(!f.screen->stepsCard()->graphicsEffect()); // the fade has ended
        save(f.screen.get(), QStringLiteral("feedback-sent"));
        // Opening again touches nothing but the browser.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        f.screen->openAgainButton()->click();
        // One page from sending and one from opening again.
        QCOMPARE(f.opened.size(), 2);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("something else"));
        // Sending again repeats it all.
        f.screen->sendButton()->click();
        QCOMPARE(f.opened.size(), 3);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Dark mode for the editor, please.")));

        // Clearing has to undo everything at once: the text, the card, the sent state and the
        // stored draft. A draft left behind would return with the next screen.
        f.screen->clearButton()->click();
        QVERIFY(f.screen->editor()->toPlainText().isEmpty());
        QVERIFY(f.screen->placeholderShown());
        QVERIFY(f.screen->stepsCard()->isHidden());
        QVERIFY(!f.screen->isSent());
        QCOMPARE(Prefs::shared().get(PrefKeys::feedbackDraft), QString());
    }

    // The steps lead through the maker's page, so they come only once it opened; when the
    // desktop could not open it, the dialog offers the address instead.
    void aFailedBrowserShowsTheAddressNotTheSteps()
    {
        Fixture f;
        // Takes away the fixture's catching opener, so the address goes on to the desktop's
        // opener, which FakeOpener stands in for.
        LinkedIn::setUrlOpener({});
        setOpenerGrace(60 * 1000);
        test::FakeOpener opener(test::FakeOpener::Ends::status, 3);
        f.screen->show();
        f.screen->editor()->setPlainText(QStringLiteral("Hello"));
        f.screen->send();
        // Checked without waiting: the message is copied whether or not the page opens, so the
        // user can still paste it by hand.
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Idea: Hello")));
        // The opener's failure arrives through the event loop, so the dialog is not there yet when
        // send() returns.
        QTRY_VERIFY(OpenLinkFailedDialog::shownFor(f.screen.get()));
        QCOMPARE(OpenLinkFailedDialog::shownFor(f.screen.get())->address(), QStringLiteral("https://www.linkedin.com/in/ada"));
        QVERIFY(f.screen->stepsCard()->isHidden());
        QVERIFY(!f.screen->isSent());
        QCOMPARE(opener.arguments(), QStringList{QStringLiteral("https://www.linkedin.com/in/ada")});
    }

    // The default build names no maker and no profile: the screen still composes and copies
    // the message, greets no one by a made-up name, and leads nowhere it cannot go.
    void aBuildWithoutAProfile()
    {
        // Must come before the fixture, whose constructor already builds the screen.
        Maker::setConfig(Maker::Config{});
        Fixture f;
        f.screen->show();
        QCOMPARE(f.screen->sendButton()->text(), QStringLiteral("Copy message"));
        QVERIFY(!f.screen->hint()->text().contains(QStringLiteral("LinkedIn")));
        f.screen->editor()->setPlainText(QStringLiteral("More themes"));
        save(f.screen.get(), QStringLiteral("feedback-no-profile-before"));
        f.screen->sendButton()->click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Hello! Feedback on Kestrin (v")));
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\n\n💡 Idea: More themes")));
        QVERIFY(f.opened.isEmpty());
        QVERIFY(!OpenLinkFailedDialog::shownFor(f.screen.get()));
        QVERIFY(f.screen->stepsCard()->isVisible());
        QVERIFY(!f.screen->openAgainButton()->isVisible());
        // findChildren also returns hidden labels, so a step about the profile may not even exist
        // out of sight.
        for (const QLabel* l : f.screen->stepsCard()->findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QStringLiteral("LinkedIn")) && !l->text().contains(QStringLiteral("Message")),
                     qPrintable(l->text()));
        QTRY_VERIFY(!f.screen->stepsCard()->graphicsEffect());
        save(f.screen.get(), QStringLiteral("feedback-no-profile-sent"));
        // In German too, with the neutral greeting translated.
        f.settings->setLanguage(Lang::de);
        // Nothing is typed this time: "More themes" comes back from the stored draft, which is
        // what makes the button usable.
        f.open();
        f.screen->sendButton()->click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Hallo! Feedback zu Kestrin (v")));
        QCOMPARE(f.screen->sendButton()->text(), QStringLiteral("Nachricht kopieren"));
        // cleanup() does not touch the maker, and the tests that follow expect the named one.
        Maker::setConfig(Maker::Config{QStringLiteral("Ada Lovelace"), QStringLiteral("https://www.linkedin.com/in/ada")});
    }

    void pageToOpen_data()
    {
        QTest::addColumn<std::optional<QUrl>>("message");
        QTest::addColumn<QUrl>("expected");
        const QUrl profile(QStringLiteral("https://www.linkedin.com/in/maker"));
        // The empty optional is spelled out because QtTest requires the value's type to match the
        // column's exactly.
        QTest::newRow("no message link") << std::optional<QUrl>() << profile;
        QTest::newRow("message link") << std::optional<QUrl>(QUrl(QStringLiteral("https://www.linkedin.com/messaging/compose/")))
                                      << QUrl(QStringLiteral("https://www.linkedin.com/messaging/compose/"));
    }
    // Tests the choice alone, without a screen: a message link wins, and the profile is the
    // fallback.
    void pageToOpen()
    {
        QFETCH(std::optional<QUrl>, message);
        QFETCH(QUrl, expected);
        QCOMPARE(Feedback::page(message, QUrl(QStringLiteral("https://www.linkedin.com/in/maker"))), expected);
    }

    void aNewScreenKeepsOnlyTheDraft()
    {
        Fixture f;
        f.screen->chip(Kind::other)->click();
        f.type(QStringLiteral("Keep me"));
        f.screen->send();
        QVERIFY(f.screen->isSent());
        FeedbackScreen& again = f.open();
        QCOMPARE(again.editor()->toPlainText(), QStringLiteral("Keep me"));
        // The kind was "other" when the first screen sent; it is not stored, so the new one starts
        // at "idea" again.
        QCOMPARE(again.kind(), Kind::idea);
        QVERIFY(again.chip(Kind::idea)->isChecked());
        QVERIFY(!again.isSent());
        QVERIFY(again.stepsCard()->isHidden());
    }

    // A stored draft of megabytes in one paragraph (hand-edited settings, an older version):
    // the screen opens with the start of it and stays responsive, the stored draft is kept
    // until the user edits the message, and an edit writes what the editor holds.
    void aHugeStoredDraftIsShownInPartAndKept()
    {
        // The phrase has 12 characters, so 5,242,880 / 12 gives 436,906 repeats, or 5,242,872
        // characters without a line break.
        const QString huge = QString(QStringLiteral("lorem ipsum ")).repeated(5 * 1024 * 1024 / 12);
        Fixture f;
        // Set after the fixture is built, since its constructor removes the stored draft.
        Prefs::shared().set(PrefKeys::feedbackDraft, huge);
        FeedbackScreen& screen = f.open();
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.resize(700, 600); // a new width lays the text out again
        QCoreApplication::processEvents();
        const QString shown = screen.editor()->toPlainText();
        QCOMPARE(shown.size(), FeedbackScreen::draftChars);
        QVERIFY(huge.startsWith(shown));
        QVERIFY(screen.sendButton()->isEnabled());
        // Filling the editor with the shortened text must not count as an edit, or merely opening
        // the screen would cut the stored draft.
        QCOMPARE(Prefs::shared().get(PrefKeys::feedbackDraft), huge);

        f.type(QStringLiteral("!"));
        QCOMPARE(Prefs::shared().get(PrefKeys::feedbackDraft), screen.editor()->toPlainText());
        // One typed character makes the editor's text the draft, so the size falls from millions
        // to at most the limit plus that character.
        QVERIFY(Prefs::shared().get(PrefKeys::feedbackDraft).size() <= FeedbackScreen::draftChars + 1);
    }
};

QTEST_MAIN(TestFeedbackScreen)
#include "tst_FeedbackScreen.moc"
