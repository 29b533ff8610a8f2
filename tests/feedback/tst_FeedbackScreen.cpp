// The feedback composer offscreen: the exact message on the clipboard, the send button, the
// steps card, the maker's page through the caught browser, and a render before and after.
#include "feedback/Feedback.h"
#include "feedback/FeedbackScreen.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"
#include "ui/Prefs.h"

#include "StoreFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

using namespace kest;
using Kind = Feedback::Kind;

Q_DECLARE_METATYPE(std::optional<QUrl>)

namespace {

struct Fixture : kest::test::StoreFixture {
    std::unique_ptr<FeedbackScreen> screen;
    Fixture()
    {
        Prefs::shared().remove(PrefKeys::feedbackDraft);
        QGuiApplication::clipboard()->clear();
        open();
    }
    FeedbackScreen& open()
    {
        screen = std::make_unique<FeedbackScreen>(ctx());
        screen->resize(900, 760);
        return *screen;
    }
    void type(const QString& text) { QTest::keyClicks(screen->editor(), text); }
};

void save(QWidget* w, const QString& name)
{
    w->grab().save(kest::test::outputDir() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

} // namespace

class TestFeedbackScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        kest::test::isolateSettings();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Fonts::install();
    }
    void cleanup()
    {
        Loc::setLang(Lang::en);
        QCoreApplication::setApplicationVersion(QString());
    }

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
        f.open();
        f.screen->chip(Kind::bug)->click();
        QCOMPARE(f.screen->kind(), Kind::bug);
        f.screen->editor()->setPlainText(QStringLiteral("   Speichern stürzt ab.\nZweite Zeile\n"));
        f.screen->sendButton()->click();
        const QString first = Feedback::firstName(Maker::name());
        const QString expected = QStringLiteral("Hi ") + first + QStringLiteral("! Feedback zu Kestrin") + bracket
            + QStringLiteral("\n\n🐞 Fehler: Speichern stürzt ab.\nZweite Zeile");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(f.opened, QList<QUrl>{Maker::linkedIn()});
        QVERIFY(!f.screen->stepsCard()->isHidden());
        // The text stays, in the editor and in the settings.
        QCOMPARE(Prefs::shared().get(PrefKeys::feedbackDraft), QStringLiteral("   Speichern stürzt ab.\nZweite Zeile\n"));
    }

    void kinds()
    {
        QCOMPARE(Feedback::emoji(Kind::love), QStringLiteral("\u2764\uFE0F"));
        QCOMPARE(Feedback::firstName(QStringLiteral("  Ada   Lovelace ")), QStringLiteral("Ada"));
        QCOMPARE(Feedback::firstName(QStringLiteral("Ada")), QStringLiteral("Ada"));
        QCOMPARE(Feedback::firstName(QStringLiteral("   ")), QStringLiteral("   "));
        Fixture f;
        QCOMPARE(f.screen->kind(), Kind::idea);
        QVERIFY(f.screen->chip(Kind::idea)->isChecked());
        QCOMPARE(f.screen->editor()->placeholderText(), QStringLiteral("What would make Kestrin better for you?"));
        QTest::mouseClick(f.screen->chip(Kind::love), Qt::LeftButton);
        QCOMPARE(f.screen->kind(), Kind::love);
        QCOMPARE(f.screen->editor()->placeholderText(), QStringLiteral("What do you like most about Kestrin?"));
        f.screen->editor()->setPlainText(QStringLiteral("The streaks"));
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
        const QImage img = chip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        save(chip, QStringLiteral("feedback-love-chip"));
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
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
        f.screen->editor()->appendPlainText(QStringLiteral("\t\n"));
        // Not empty, so the hint is gone; only blanks, so nothing to send.
        QVERIFY(!f.screen->placeholderShown());
        QVERIFY(!f.screen->sendButton()->isEnabled());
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
        QTRY_VERIFY(!f.screen->stepsCard()->graphicsEffect()); // the fade has ended
        save(f.screen.get(), QStringLiteral("feedback-sent"));
        // Opening again touches nothing but the browser.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        f.screen->openAgainButton()->click();
        QCOMPARE(f.opened.size(), 2);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("something else"));
        // Sending again repeats it all.
        f.screen->sendButton()->click();
        QCOMPARE(f.opened.size(), 3);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Dark mode for the editor, please.")));

        f.screen->clearButton()->click();
        QVERIFY(f.screen->editor()->toPlainText().isEmpty());
        QVERIFY(f.screen->placeholderShown());
        QVERIFY(f.screen->stepsCard()->isHidden());
        QVERIFY(!f.screen->isSent());
        QCOMPARE(Prefs::shared().get(PrefKeys::feedbackDraft), QString());
    }

    void aFailedBrowserStillShowsTheSteps()
    {
        Fixture f;
        f.browserOpens = false;
        f.screen->editor()->setPlainText(QStringLiteral("Hello"));
        f.screen->send();
        QVERIFY(!f.screen->stepsCard()->isHidden());
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Idea: Hello")));
    }

    void pageToOpen_data()
    {
        QTest::addColumn<std::optional<QUrl>>("message");
        QTest::addColumn<QUrl>("expected");
        const QUrl profile(QStringLiteral("https://www.linkedin.com/in/maker"));
        QTest::newRow("no message link") << std::optional<QUrl>() << profile;
        QTest::newRow("message link") << std::optional<QUrl>(QUrl(QStringLiteral("https://www.linkedin.com/messaging/compose/")))
                                      << QUrl(QStringLiteral("https://www.linkedin.com/messaging/compose/"));
    }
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
        QCOMPARE(again.kind(), Kind::idea);
        QVERIFY(again.chip(Kind::idea)->isChecked());
        QVERIFY(!again.isSent());
        QVERIFY(again.stepsCard()->isHidden());
    }
};

QTEST_MAIN(TestFeedbackScreen)
#include "tst_FeedbackScreen.moc"
