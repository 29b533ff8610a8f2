// The motivation notes: the envelope while a note is unread, the reader, and reading it.
#include "CompanionsFixture.h"

#include "companions/NoteCenter.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kest;
using namespace kest::test;

class TestNotes : public QObject {
    Q_OBJECT
public:
    static void initMain() { isolateSettings(); }

private:
    NoteCenter& nc = NoteCenter::shared();
    std::unique_ptr<CompanionsFixture> f;

    void save(QWidget* w, const QString& name, bool masked)
    {
        const QRegion mask = w->mask();
        w->clearMask();
        QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(90, 110, 130));
        w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        if (masked && !mask.isEmpty()) {
            QPainter p(&img);
            p.setClipRegion(QRegion(w->rect()) - mask);
            p.fillRect(w->rect(), QColor(90, 110, 130));
        }
        w->setMask(mask);
        QVERIFY(img.save(companionsOutput() + QLatin1Char('/') + name));
    }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    void init()
    {
        useScreens();
        f = std::make_unique<CompanionsFixture>();
    }
    void cleanup()
    {
        if (nc.reader())
            nc.reader()->close();
        if (nc.envelope())
            nc.envelope()->hide();
        QTRY_VERIFY(!nc.reader());
    }

    void theBuiltInNote()
    {
        const auto& all = MotivationNote::all();
        QCOMPARE(all.size(), qsizetype(1));
        QCOMPARE(all.first().id, QStringLiteral("post-more"));
        QCOMPARE(all.first().paragraphs.size(), qsizetype(3));
        QVERIFY(MotivationNote::find(QStringLiteral("post-more")));
        QVERIFY(!MotivationNote::find(QStringLiteral("nope")));
    }

    // Unread before onboarding, but silent.
    void silentBeforeOnboarding()
    {
        f = std::make_unique<CompanionsFixture>(false);
        nc.evaluate();
        QCOMPARE(nc.unread(), std::optional<QString>(QStringLiteral("post-more")));
        QVERIFY(!nc.envelope() || !nc.envelope()->isVisible());
        Prefs::shared().set(PrefKeys::onboardingDone, true);
        nc.evaluate();
        QVERIFY(nc.envelope() && nc.envelope()->isVisible());
        QCOMPARE(nc.envelope()->size(), QSize(190, 110));
        QCOMPARE(nc.envelope()->pos(), QPoint(1440 - 190 - 24, 900 - 240 - 110));
    }

    void shownEnvelopeIsNotMoved()
    {
        nc.evaluate();
        QWidget* env = nc.envelope();
        QVERIFY(env->isVisible());
        useScreens({QRect(0, 0, 1920, 1080)});
        nc.evaluate();
        QCOMPARE(env->pos(), QPoint(1440 - 214, 550));
    }

    void readingTheNote()
    {
        nc.evaluate();
        QSignalSpy unread(&nc, &NoteCenter::unreadChanged);
        nc.open();
        QWidget* reader = nc.reader();
        QVERIFY(reader && reader->isVisible());
        QCOMPARE(reader->size(), QSize(560, 640));
        QVERIFY(!nc.envelope()->isVisible());
        QCOMPARE(reader->findChild<QLabel*>(QStringLiteral("NoteTitle"))->text(),
                 QStringLiteral("Post more than feels comfortable"));
        // Without an author the attribution and the credit stay hidden.
        if (MotivationNote::all().first().quoteAuthor.isEmpty()) {
            QVERIFY(!reader->findChild<QLabel*>(QStringLiteral("NoteAuthor")));
            QVERIFY(!reader->findChild<QLabel*>(QStringLiteral("NoteCredit")));
        }
        auto* done = reader->findChild<QPushButton*>(QStringLiteral("NoteDone"));
        QCOMPARE(done->text(), QStringLiteral("Got it, let's post more"));
        QTest::mouseClick(done, Qt::LeftButton);
        QCOMPARE(NoteCenter::readIds(), QStringList{QStringLiteral("post-more")});
        QCOMPARE(nc.unread(), std::nullopt);
        QCOMPARE(unread.count(), 1);
        QTRY_VERIFY(!nc.reader());
        QVERIFY(!nc.envelope()->isVisible());
        nc.evaluate();
        QVERIFY(!nc.envelope()->isVisible());
        // The menu still opens the last note.
        nc.open();
        QVERIFY(nc.reader());
    }

    void returnIsTheDefaultAction()
    {
        nc.evaluate();
        nc.open();
        QWidget* reader = nc.reader();
        QApplication::setActiveWindow(reader);
        QTest::keyClick(reader, Qt::Key_Return);
        QCOMPARE(NoteCenter::readIds(), QStringList{QStringLiteral("post-more")});
    }

    void closingTheReaderLeavesItUnread()
    {
        nc.evaluate();
        nc.open();
        nc.reader()->close();
        QTRY_VERIFY(!nc.reader());
        QVERIFY(NoteCenter::readIds().isEmpty());
        nc.evaluate();
        QVERIFY(nc.envelope()->isVisible());
    }

    void oneReaderAfterTwoOpens()
    {
        nc.evaluate();
        nc.open();
        QPointer<QWidget> first = nc.reader();
        nc.open();
        QTRY_VERIFY(!first);
        QVERIFY(nc.reader());
        int readers = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("NoteReader") && w->isVisible())
                ++readers;
        QCOMPARE(readers, 1);
    }

    void markReadKeepsUnknownIds()
    {
        Prefs::shared().set(PrefKeys::readNotes, QStringList{QStringLiteral("from-a-later-version")});
        nc.evaluate();
        QCOMPARE(nc.unread(), std::optional<QString>(QStringLiteral("post-more")));
        nc.markRead(QStringLiteral("post-more"));
        nc.markRead(QStringLiteral("post-more"));
        QStringList ids = NoteCenter::readIds();
        ids.sort();
        QCOMPARE(ids, (QStringList{QStringLiteral("from-a-later-version"), QStringLiteral("post-more")}));
        QCOMPARE(nc.unread(), std::nullopt);
    }

    void nonListValueReadsAsEmpty_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a number") << QVariant(7);
        QTest::newRow("a map") << QVariant(QVariantMap{{QStringLiteral("post-more"), true}});
        QTest::newRow("a list of numbers") << QVariant(QVariantList{1, 2});
    }
    void nonListValueReadsAsEmpty()
    {
        QFETCH(QVariant, stored);
        // Through a settings object of its own kind, as a hand-edited file would be read.
        QSettings s(f->dir.filePath(QStringLiteral("notes.ini")), QSettings::IniFormat);
        s.setValue(PrefKeys::readNotes.key(), stored);
        const QStringList ids = Pref::read(s, PrefKeys::readNotes);
        QVERIFY2(ids.isEmpty() || !ids.contains(QStringLiteral("post-more")), qPrintable(ids.join(u',')));
        Prefs::shared().settings().setValue(PrefKeys::readNotes.key(), stored);
        nc.evaluate();
        QCOMPARE(nc.unread(), std::optional<QString>(QStringLiteral("post-more")));
    }

    void envelopeAnimatesOnlyWhileShown()
    {
        nc.evaluate();
        QWidget* env = nc.envelope();
        auto* tick = env->findChild<QTimer*>(QStringLiteral("EnvelopeTick"));
        QVERIFY(tick);
        QVERIFY(tick->isActive());
        QVERIFY(tick->interval() >= 33); // at most 30 frames a second
        nc.open();
        QVERIFY(!env->isVisible());
        QVERIFY(!tick->isActive());
    }

    void renders_data()
    {
        QTest::addColumn<bool>("compositing");
        QTest::newRow("translucent") << true;
        QTest::newRow("opaque") << false;
    }
    void renders()
    {
        QFETCH(bool, compositing);
        useScreens({QRect(0, 0, 1440, 900)}, compositing);
        // A fresh envelope in this mode: the shared one was made earlier.
        nc.evaluate();
        save(nc.envelope(), QStringLiteral("envelope-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())), !compositing);
        nc.open();
        save(nc.reader(), QStringLiteral("reader.png"), false);
    }
};

QTEST_MAIN(TestNotes)
#include "tst_Notes.moc"
