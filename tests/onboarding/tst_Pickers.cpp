// The goal and voice pickers as the settings screen and the wizard use them: what they show
// always comes from the settings, and a click writes there at once.
#include "IsolatedSettings.h"

#include "onboarding/GoalPicker.h"
#include "onboarding/SelectCard.h"
#include "onboarding/VoicePicker.h"
#include "store/AppSettings.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "OnboardingFixture.h"

using namespace kest;

class TestPickers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_file;
    std::unique_ptr<AppSettings> m_settings;

    static QStringList items(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static QString cardTitle(SelectCard* card) { return card->findChild<QLabel*>(QStringLiteral("cardTitle"))->text(); }
    static void clickMiddle(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    void init()
    {
        m_file = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        m_file->clear();
        m_file->setValue(QStringLiteral("language"), QStringLiteral("en"));
        m_settings = std::make_unique<AppSettings>(m_file.get());
    }
    void cleanup()
    {
        m_settings.reset();
        m_file.reset();
    }

    void paceRowOnlyWhileWritingDaily()
    {
        m_settings->setGoalMode(GoalMode::publishDaily);
        m_settings->setPublishPerWeek(4);
        m_settings->setWordGoal(150);
        GoalPicker picker(*m_settings, true);
        picker.resize(560, 300);
        picker.show();
        QVERIFY(!picker.paceRow()->isVisible());

        clickMiddle(picker.card(GoalMode::writeDaily));
        QCOMPARE(m_settings->goalMode(), GoalMode::writeDaily);
        QCOMPARE(m_file->value(QStringLiteral("goalMode")).toString(), QStringLiteral("writeDaily"));
        QVERIFY(picker.paceRow()->isVisible());
        QCOMPARE(picker.stepper()->value(), 4);
        QCOMPARE(picker.wordMenu()->currentText(), QStringLiteral("150 words"));

        clickMiddle(picker.card(GoalMode::publishDaily));
        QVERIFY(!picker.paceRow()->isVisible());
        QCOMPARE(m_settings->publishPerWeek(), 4);
        QCOMPARE(m_settings->wordGoal(), 150);

        // The chosen card again writes nothing.
        QSignalSpy changes(&m_settings->prefs(), &Prefs::changed);
        clickMiddle(picker.card(GoalMode::publishDaily));
        QCOMPARE(changes.count(), 0);
        test::render(&picker, QStringLiteral("goalpicker-publishDaily"));
    }

    void titleAndLabelFollowTheStepper()
    {
        m_settings->setPublishPerWeek(3);
        GoalPicker picker(*m_settings, false);
        picker.show();
        QCOMPARE(cardTitle(picker.card(GoalMode::writeDaily)), QStringLiteral("Write daily, publish 3× a week"));
        QVERIFY(picker.paceRow()->findChild<QLabel*>()->text().contains(QStringLiteral("3×")));
        picker.stepper()->stepUp();
        QCOMPARE(m_settings->publishPerWeek(), 4);
        QCOMPARE(cardTitle(picker.card(GoalMode::writeDaily)), QStringLiteral("Write daily, publish 4× a week"));
        QCOMPARE(picker.paceRow()->findChild<QLabel*>()->text(), QStringLiteral("Publish 4× a week"));
        test::render(&picker, QStringLiteral("goalpicker-small"));
    }

    void stepperStopsAtBothEnds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("expected");
        QTest::newRow("6 up") << 6 << 1 << 6;
        QTest::newRow("1 down") << 1 << -1 << 1;
        QTest::newRow("5 up twice") << 5 << 2 << 6;
        QTest::newRow("2 down three times") << 2 << -3 << 1;
    }
    void stepperStopsAtBothEnds()
    {
        QFETCH(int, start);
        QFETCH(int, steps);
        QFETCH(int, expected);
        m_settings->setPublishPerWeek(start);
        GoalPicker picker(*m_settings, false);
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? picker.stepper()->stepUp() : picker.stepper()->stepDown();
        QCOMPARE(m_settings->publishPerWeek(), expected);
        QCOMPARE(picker.stepper()->value(), expected);
    }

    void wordMenu_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("expected");
        const QStringList five{"25 words", "50 words", "100 words", "150 words", "250 words"};
        QTest::newRow("default 50") << 50 << five;
        QTest::newRow("250") << 250 << five;
        QTest::newRow("hand-edited 77") << 77 << (QStringList{"77 words"} + five);
        QTest::newRow("hand-edited 0") << 0 << (QStringList{"0 words"} + five);
    }
    void wordMenu()
    {
        QFETCH(int, stored);
        QFETCH(QStringList, expected);
        m_settings->setWordGoal(stored);
        GoalPicker picker(*m_settings, true);
        QCOMPARE(items(picker.wordMenu()), expected);
        QCOMPARE(picker.wordMenu()->currentData().toInt(), stored);
        QVERIFY(picker.wordMenu()->maximumWidth() <= 200);
        // Showing an odd value never rewrites it; choosing an entry does.
        QCOMPARE(m_settings->wordGoal(), stored);
        picker.wordMenu()->setCurrentIndex(picker.wordMenu()->count() - 1);
        Q_EMIT picker.wordMenu()->activated(picker.wordMenu()->count() - 1);
        QCOMPARE(m_settings->wordGoal(), 250);
        QCOMPARE(items(picker.wordMenu()).size(), 5);
    }

    void exactlyOneCardChecked()
    {
        auto* host = new QWidget;
        auto* col = new QVBoxLayout(host);
        auto* goal = new GoalPicker(*m_settings, true, host);
        auto* voices = VoicePicker::forSettings(*m_settings, 2, host);
        auto* voices2 = VoicePicker::forSettings(*m_settings, 2, host); // a second one on screen
        col->addWidget(goal);
        col->addWidget(voices);
        col->addWidget(voices2);
        host->resize(560, 900);
        host->show();
        auto checkedVoices = [](VoicePicker* p) {
            QList<Voice> on;
            for (Voice v : allVoices())
                if (p->card(v)->isSelected())
                    on << v;
            return on;
        };
        QCOMPARE(checkedVoices(voices), QList<Voice>{Voice::conversational});
        QVERIFY(voices->card(Voice::professional)->height() >= 66);
        clickMiddle(voices->card(Voice::storyteller));
        QCOMPARE(m_settings->voice(), Voice::storyteller);
        QCOMPARE(m_file->value(QStringLiteral("voice")).toString(), QStringLiteral("storyteller"));
        QCOMPARE(checkedVoices(voices), QList<Voice>{Voice::storyteller});
        QCOMPARE(checkedVoices(voices2), QList<Voice>{Voice::storyteller});
        // A change from elsewhere shows at once.
        m_settings->setVoice(Voice::funny);
        QCOMPARE(checkedVoices(voices), QList<Voice>{Voice::funny});
        QCOMPARE(int(goal->card(GoalMode::publishDaily)->isSelected()) + int(goal->card(GoalMode::writeDaily)->isSelected()), 1);
        // The voices in two columns, professional and conversational on the first row.
        QCOMPARE(voices->card(Voice::professional)->y(), voices->card(Voice::conversational)->y());
        QVERIFY(voices->card(Voice::engaging)->y() > voices->card(Voice::funny)->y() - 1);
        test::render(host, QStringLiteral("pickers-en"));
        delete host;
    }

    void germanTexts()
    {
        m_settings->setLanguage(Lang::de);
        m_settings->setGoalMode(GoalMode::writeDaily);
        m_settings->setPublishPerWeek(3);
        GoalPicker goal(*m_settings, true);
        VoicePicker* voices = VoicePicker::forSettings(*m_settings, 2);
        std::unique_ptr<VoicePicker> owner(voices);
        QCOMPARE(cardTitle(goal.card(GoalMode::publishDaily)), L(QStringLiteral("Publish every day")));
        QVERIFY(cardTitle(goal.card(GoalMode::publishDaily)) != QStringLiteral("Publish every day"));
        QVERIFY(items(goal.wordMenu()).first() != QStringLiteral("25 words"));
        QVERIFY(items(goal.wordMenu()).first().contains(QStringLiteral("25")));
        QCOMPARE(cardTitle(voices->card(Voice::funny)), title(Voice::funny));
        QVERIFY(title(Voice::storyteller) != QStringLiteral("Storyteller") || title(Voice::funny) != QStringLiteral("Funny"));
        // Switching back redraws at once.
        m_settings->setLanguage(Lang::en);
        QCOMPARE(cardTitle(goal.card(GoalMode::publishDaily)), QStringLiteral("Publish every day"));
        QCOMPARE(cardTitle(voices->card(Voice::funny)), QStringLiteral("Funny"));
        m_settings->setLanguage(Lang::de);
        auto* host = new QWidget;
        auto* col = new QVBoxLayout(host);
        col->addWidget(&goal);
        col->addWidget(owner.release());
        host->resize(560, 760);
        host->show();
        test::render(host, QStringLiteral("pickers-de"));
        col->removeWidget(&goal);
        goal.setParent(nullptr);
        delete host;
        m_settings->setLanguage(Lang::en);
    }
};

int main(int argc, char** argv)
{
    kest::test::isolateSettings();
    QApplication app(argc, argv);
    TestPickers t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Pickers.moc"
