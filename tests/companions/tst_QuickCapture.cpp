// Quick capture: typing an idea, saving it, the confirmation, closing, and where it opens.
#include "CompanionsFixture.h"

#include "companions/QuickCapture.h"
#include "store/KestData.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <optional>

#include <unistd.h>

using namespace kest;
using namespace kest::test;

// Types into the quick capture panel with simulated keys, then checks the panel, the store and the
// data file. init() lends the fixture's store to the shared QuickCapture, and cleanup() closes the
// panel and takes the store back before the next init() replaces the fixture. edit() searches the
// current panel on each call, because show() puts a new panel in place of an open one. Results
// that come through the event loop are awaited with QTRY_VERIFY, while those checked with QVERIFY
// must hold as soon as the key press returns.
class TestQuickCapture : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the application object, so the settings are
    // isolated before anything can read them.
    static void initMain() { isolateSettings(); }

private:
    std::unique_ptr<CompanionsFixture> f;
    QuickCapture& qc = QuickCapture::shared();

    // Needs an open panel: after a close qc.panel() is null, and there is nothing to search.
    QPlainTextEdit* edit() const { return qc.panel()->findChild<QPlainTextEdit*>(QStringLiteral("QuickCaptureEdit")); }
    qsizetype ideas() const { return f->store->posts(PostStatus::idea).size(); }
    void render(const QString& name)
    {
        QImage img(qc.panel()->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(90, 110, 130));
        // The mask is lifted while drawing so that the picture shows the whole rectangle, then put
        // back so that the panel keeps its shape for the rest of the test.
        const QRegion mask = qc.panel()->mask();
        qc.panel()->clearMask();
        qc.panel()->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        qc.panel()->setMask(mask);
        QVERIFY(img.save(companionsOutput() + QLatin1Char('/') + name));
    }

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }
    void init()
    {
        useScreens();
        f = std::make_unique<CompanionsFixture>();
        qc.store = f->store.get();
    }
    void cleanup()
    {
        // The panel closes while its store is still set; the fixture that owns the store lives on
        // until the next init().
        qc.close();
        qc.store = nullptr;
    }

    void blankReturnClosesAndStoresNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("    ");
        QTest::newRow("tabs") << QStringLiteral("\t \t");
    }
    void blankReturnClosesAndStoresNothing()
    {
        QFETCH(QString, typed);
        qc.show();
        QTest::keyClicks(edit(), typed);
        QTest::keyClick(edit(), Qt::Key_Return);
        // Checked without waiting: a blank Return closes the panel within the key press, with no
        // confirmation in between.
        QVERIFY(!qc.panel());
        QCOMPARE(ideas(), qsizetype(0));
    }

    // The confirmation shows once the idea is in the data file, not before.
    void paddedIdeaIsStoredTrimmedConfirmedAndClosedLater()
    {
        qc.show();
        // Made after show(), so the signal from opening is not counted and the one counted at the
        // end is the close.
        QSignalSpy changed(&qc, &QuickCapture::panelChanged);
        QWidget* panel = qc.panel();
        QVERIFY(panel);
        auto* saved = panel->findChild<QLabel*>(QStringLiteral("QuickCaptureSaved"));
        // Stays empty until the stack changes page. A file that cannot be opened gives an empty
        // byte array instead, so "not confirmed yet" and "confirmed without a file" remain
        // distinct.
        std::optional<QByteArray> fileWhenConfirmed;
        // Reads the file inside the signal, at the very moment of the switch. Reading it after the
        // wait would also pass if the write came later than the confirmation.
        connect(panel->findChild<QStackedWidget*>(), &QStackedWidget::currentChanged, this, [&] {
            QFile file(f->store->filePath());
            fileWhenConfirmed = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        });
        QTest::keyClicks(edit(), QStringLiteral("   Ship the launch story  "));
        render(QStringLiteral("capture-typing.png"));
        QTest::keyClick(edit(), Qt::Key_Return);
        // The store holds the trimmed idea as soon as Return is handled; only the confirmation has
        // to wait for the file.
        const QList<Post> stored = f->store->posts(PostStatus::idea);
        QCOMPARE(stored.size(), qsizetype(1));
        QCOMPARE(stored.first().text, QStringLiteral("Ship the launch story"));

        // The confirmation replaces the field and the mascot celebrates.
        QTRY_VERIFY(fileWhenConfirmed);
        const DecodedData onDisk = decodeData(*fileWhenConfirmed);
        QVERIFY(onDisk.data);
        QVERIFY(std::any_of(onDisk.data->posts.cbegin(), onDisk.data->posts.cend(), [](const Post& p) {
            return p.status == PostStatus::idea && p.text == QStringLiteral("Ship the launch story");
        }));
        QVERIFY(saved->isVisible());
        QCOMPARE(saved->text(), QStringLiteral("Saved to your idea inbox · +5 XP"));
        QVERIFY(!edit()->isVisible());
        QCOMPARE(panel->findChild<MascotView*>(QStringLiteral("QuickCaptureMascot"))->mood(), Mascot::celebrate);
        render(QStringLiteral("capture-confirmed.png"));
        // Return does nothing more now.
        QTest::keyClick(panel, Qt::Key_Return);
        // Return went to the panel because the field is hidden by now. It must neither store a
        // second idea nor close the panel early.
        QCOMPARE(ideas(), qsizetype(1));
        QVERIFY(changed.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!qc.panel(), 5000);
        QCOMPARE(changed.count(), 1);
    }

    // A write that fails is said, not confirmed; the idea stays in the store for the next try.
    void aFailedWriteIsSaidNotConfirmed()
    {
        // Root ignores the permission bits, so the write would succeed and the test would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("the owner of every folder can write into a read-only one");
        const QString folder = QFileInfo(f->store->filePath()).absolutePath();
        // Read and execute still allow the folder to be entered and listed, but no file can be
        // created or renamed in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        qc.show();
        QWidget* panel = qc.panel();
        auto* saved = panel->findChild<QLabel*>(QStringLiteral("QuickCaptureSaved"));
        QTest::keyClicks(edit(), QStringLiteral("An idea for a full disk"));
        // Has to be announced before the key press that causes it; the test also fails if the
        // warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write the data file")));
        QTest::keyClick(edit(), Qt::Key_Return);
        QTRY_VERIFY(saved->isVisible());
        QCOMPARE(saved->text(), QStringLiteral("Your latest changes can't be saved."));
        QVERIFY(panel->findChild<MascotView*>(QStringLiteral("QuickCaptureMascot"))->mood() != Mascot::celebrate);
        QCOMPARE(ideas(), qsizetype(1));
        QVERIFY(f->store->saveFailing());
        // Write access is needed again before the folder's contents can be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void escDropsTheText()
    {
        qc.show();
        QTest::keyClicks(edit(), QStringLiteral("half a thought"));
        QTest::keyClick(edit(), Qt::Key_Escape);
        QVERIFY(!qc.panel());
        QCOMPARE(ideas(), qsizetype(0));
        qc.show();
        QCOMPARE(edit()->toPlainText(), QString());
    }

    // The menu's show() replaces an open panel with a fresh one; the hot key's toggle (in the
    // shell) closes a visible one and opens a new one after.
    void showReplacesAndCloseCancelsThePendingClose()
    {
        qc.show();
        // A QPointer turns null when its widget is destroyed, which shows that the old panel is
        // deleted and not merely hidden.
        QPointer<QWidget> first = qc.panel();
        QTest::keyClicks(edit(), QStringLiteral("dropped"));
        qc.show();
        QTRY_VERIFY(!first);
        QVERIFY(qc.panel());
        QCOMPARE(edit()->toPlainText(), QString());

        // A saved panel closed early by the hot key: its pending close must not touch the
        // next panel.
        QTest::keyClicks(edit(), QStringLiteral("kept"));
        QTest::keyClick(edit(), Qt::Key_Return);
        // Taken after Return, so this is the panel that has saved its idea and still has its own
        // close ahead of it.
        QPointer<QWidget> saved = qc.panel();
        qc.close();
        QVERIFY(!qc.panel());
        qc.show();
        QPointer<QWidget> next = qc.panel();
        // The closed panel is gone, and its pending close with it.
        QTRY_VERIFY(!saved);
        QVERIFY(next);
        QCOMPARE(qc.panel(), next.data());
    }

    void withoutAStoreNothingIsConfirmed()
    {
        qc.store = nullptr;
        qc.show();
        QTest::keyClicks(edit(), QStringLiteral("lost idea"));
        QTest::ignoreMessage(QtWarningMsg, "no store: the idea was not saved");
        QTest::keyClick(edit(), Qt::Key_Return);
        // With nowhere to save, the panel closes at once and the typed text is gone; the warning
        // is the only trace.
        QVERIFY(!qc.panel());
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("origin");
        // The panel is 560 wide and centred: (1440 - 560) / 2 = 440. The y values fit 28 % of the
        // height, less the panel's 96: 252 - 96 = 156 here. In the other rows the area's own left
        // and top are added.
        QTest::newRow("1440 × 900 at the origin") << QRect(0, 0, 1440, 900) << QPoint(440, 156);
        QTest::newRow("below a top panel") << QRect(0, 32, 1920, 1048) << QPoint(680, 32 + 293 - 96);
        QTest::newRow("second screen") << QRect(1440, 0, 1920, 1080) << QPoint(1440 + 680, 302 - 96);
    }
    void placement()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, origin);
        QCOMPARE(QuickCapture::origin(area), origin);
        useScreens({area});
        qc.show();
        QCOMPARE(qc.panel()->pos(), origin);
    }

    void theLayout()
    {
        qc.show();
        QWidget* panel = qc.panel();
        QCOMPARE(panel->size(), QSize(560, 96));
        auto* mascot = panel->findChild<MascotView*>(QStringLiteral("QuickCaptureMascot"));
        auto* hint = panel->findChild<QLabel*>(QStringLiteral("QuickCaptureHint"));
        QCOMPARE(mascot->width(), 46);
        QCOMPARE(mascot->x(), 18);
        QCOMPARE(hint->text(), QStringLiteral("Return to save · Esc to close"));
        // The hint's text starts where the typed text does.
        QCOMPARE(hint->x() + hint->contentsMargins().left(), 18 + 46 + 12);
        // Focus is demanded only when the window is active, since a platform may refuse to
        // activate it.
        QTRY_VERIFY(edit()->hasFocus() || !panel->isActiveWindow());
    }
};

QTEST_MAIN(TestQuickCapture)
#include "tst_QuickCapture.moc"
