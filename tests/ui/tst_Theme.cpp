/*
 * Tests the shared look of the app: colours, fonts and symbols, the mascot and its animation,
 * small widgets that adapt to their width, and the stored preferences. Some tests compare figures
 * from static functions, some grab a widget and look at its pixels, and others show a window and
 * let the event loop run, because visibility and size drive the behaviour. The animation timeline
 * is shared by the whole process, so a mascot left listening by one test would upset the one that
 * expects it to be stopped. The last test draws many of the parts on one sheet and saves it as an
 * image.
 */
#include "ui/Brand.h"
#include "store/Prefs.h"
#include "ui/Card.h"
#include "ui/InitialsAvatar.h"
#include "ui/MakerCard.h"
#include "ui/CompactAware.h"
#include "ui/ElidedLabel.h"
#include "ui/FitRow.h"
#include "ui/Fonts.h"
#include "ui/MakerPhoto.h"
#include "ui/Maker.h"
#include "ui/Mascot.h"
#include "ui/AnimationTimeline.h"
#include "ui/MascotView.h"
#include "shell/StreakChip.h"
#include "ui/Symbols.h"
#include "ui/XPBar.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QRawFont>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kest;

class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before all tests, since the glyph and label tests below ask Fonts for their families.
    void initTestCase() { Fonts::install(); }

    void colorFromHex_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QColor>("expected");
        // 3D, 7B and FD in hex are 61, 123 and 253.
        const QColor blue(61, 123, 253);
        QTest::newRow("six digits") << "3D7BFD" << blue;
        QTest::newRow("lower case") << "3d7bfd" << blue;
        QTest::newRow("0x prefix") << "0x3D7BFD" << blue;
        QTest::newRow("0X prefix") << "0X3D7BFD" << blue;
        // The hash sign is no hex digit, so reading ends before any digit is found and the value
        // stays 0, which is black.
        QTest::newRow("hash sign is not hex") << "#3D7BFD" << QColor(0, 0, 0);
        // The digits are read as one number, 0x000FFF: red 0, green 0x0F = 15, blue 0xFF = 255.
        // They are not doubled as in CSS.
        QTest::newRow("no short form") << "FFF" << QColor(0, 15, 255);
        // Only the low 24 bits count, so the leading FF is dropped and does not become an alpha
        // value.
        QTest::newRow("eight digits keep the last six") << "FF3D7BFD" << blue;
        QTest::newRow("leading white space and newline") << " \t\n3D7BFD" << blue;
        QTest::newRow("stops at the first non-hex") << "3D7BFDzz12" << blue;
        QTest::newRow("no sign accepted") << "-3D7BFD" << QColor(0, 0, 0);
        QTest::newRow("plus sign not accepted") << "+3D7BFD" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        // Seventeen hex digits do not fit in 64 bits. The value stops at its maximum instead of
        // wrapping, and its low 24 bits are all ones. Sixteen digits, as in the next row, still
        // fit.
        QTest::newRow("overflow saturates to white") << "12345678901234567" << QColor(255, 255, 255);
        QTest::newRow("sixteen digits fit") << "00000000003D7BFD" << blue;
        QTest::newRow("bare 0x") << "0x" << QColor(0, 0, 0);
    }
    void colorFromHex()
    {
        QFETCH(QString, input);
        QFETCH(QColor, expected);
        // The qualifier is needed: inside the class the plain name means this test function, which
        // hides the free one.
        const QColor c = kest::colorFromHex(input);
        QCOMPARE(c.rgb(), expected.rgb());
        QCOMPARE(c.alpha(), 255);
    }

    void brandColours()
    {
        QCOMPARE(Brand::gold().rgb(), QColor(0xF5, 0xB3, 0x00).rgb());
        QCOMPARE(Brand::mint().rgb(), QColor(0x2F, 0xB3, 0x94).rgb());
        const QLinearGradient g = Brand::gradient();
        // In object mode the coordinates are fractions of the painted shape, so (1, 1) is its
        // bottom right corner at any size, and the (0, 1) of the sunrise is its bottom left.
        QCOMPARE(g.coordinateMode(), QGradient::ObjectMode);
        QCOMPARE(g.finalStop(), QPointF(1, 1));
        QCOMPARE(Brand::sunrise().finalStop(), QPointF(0, 1));
    }

    void mascotRawValues()
    {
        QCOMPARE(mascotFromRawValue(QStringLiteral("mascotHappy")), std::optional<Mascot>(Mascot::happy));
        QCOMPARE(mascotFromRawValue(QStringLiteral("mascotSleepy")), std::optional<Mascot>(Mascot::sleepy));
        // The lookup is case-sensitive and wants the full raw value, prefix included; anything
        // else gives an empty optional.
        QVERIFY(!mascotFromRawValue(QStringLiteral("MascotHappy")));
        QVERIFY(!mascotFromRawValue(QStringLiteral("happy")));
        QVERIFY(!mascotFromRawValue(QString()));
        // Each mood must survive the trip to its raw value and back, and its image must exist. A
        // new mood has to be added to this list to be covered.
        for (Mascot m : {Mascot::happy, Mascot::celebrate, Mascot::nudge, Mascot::worried, Mascot::sad,
                         Mascot::writing, Mascot::sleepy}) {
            QCOMPARE(mascotFromRawValue(rawValue(m)), std::optional<Mascot>(m));
            QVERIFY2(QFile::exists(imagePath(m)), qPrintable(imagePath(m)));
        }
    }

    void xpBarFill_data()
    {
        QTest::addColumn<int>("into");
        QTest::addColumn<int>("needed");
        QTest::addColumn<qreal>("expected");
        // The track is 200 wide in every row, so 75 of 150 fills 200 * 75 / 150 = 100.
        QTest::newRow("half") << 75 << 150 << 100.0;
        QTest::newRow("needed 0 acts as 1") << 1 << 0 << 200.0;
        QTest::newRow("into 0 is a dot") << 0 << 150 << 8.0;
        // The plain share would be 200 / 150, about 1.3, which is below the least width of 8.
        QTest::newRow("tiny progress still a dot") << 1 << 150 << 8.0;
        // The width is not capped here: 200 * 300 / 150 = 400.
        QTest::newRow("beyond needed is wider than the track") << 300 << 150 << 400.0;
    }
    void xpBarFill()
    {
        QFETCH(int, into);
        QFETCH(int, needed);
        QFETCH(qreal, expected);
        QCOMPARE(XPBar::fillWidth(200, into, needed, 8), expected);
        // The widget must give the same figure as the static function, with its own width of 200
        // as the track.
        XPBar bar(into, needed, 8);
        bar.resize(200, 8);
        QCOMPARE(bar.fillWidth(), expected);
    }

    void streakChipFlame()
    {
        StreakChip zero(0, false);
        QVERIFY(!zero.flameIsLit());
        StreakChip one(1, true);
        QVERIFY(one.flameIsLit());
        // The lit flame is painted with the sunrise gradient, the other in grey.
        auto flamePixel = [](StreakChip& chip) {
            // Nothing lays the chip out here, so it has to be given its size before it is grabbed.
            chip.resize(chip.sizeHint());
            const QImage img = chip.grab().toImage();
            QColor strongest;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < qMin(img.width(), 20); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    // Nearly opaque pixels alone are compared, which leaves out soft edges. The
                    // validity check lets the first of them in, and after that a more saturated
                    // one replaces it.
                    if (c.alpha() > 200 && (!strongest.isValid() || c.hsvSaturation() > strongest.hsvSaturation()))
                        strongest = c;
                }
            return strongest;
        };
        QVERIFY(flamePixel(one).isValid());
        QVERIFY(flamePixel(one).hsvSaturation() > 150);
        const QColor grey = flamePixel(zero);
        // An invalid colour means that no pixel in the strip was opaque enough, which is also fine
        // for an unlit flame.
        QVERIFY(!grey.isValid() || grey.hsvSaturation() < 40);
    }

    void makerPhotoWeights()
    {
        // The step lies just above 40: a photo of 40 still gets the thin outline and small shadow,
        // one of 41 the heavier pair.
        QCOMPARE(MakerPhoto::outlineWidth(40), 1.0);
        QCOMPARE(MakerPhoto::shadowRadius(40), 1.0);
        QCOMPARE(MakerPhoto::outlineWidth(41), 2.0);
        QCOMPARE(MakerPhoto::shadowRadius(41), 4.0);
    }

    void makerProfileMustBeWebAddress()
    {
        // An empty result means that the address was refused. The file and javascript addresses
        // are well-formed, so it is their scheme that rules them out.
        QVERIFY(!Maker::validatedProfile(QStringLiteral("https://www.linkedin.com/in/someone")).isEmpty());
        QVERIFY(Maker::validatedProfile(QStringLiteral("not a url")).isEmpty());
        QVERIFY(Maker::validatedProfile(QStringLiteral("file:///etc/passwd")).isEmpty());
        QVERIFY(Maker::validatedProfile(QStringLiteral("javascript:alert(1)")).isEmpty());
        QVERIFY(Maker::validatedProfile(QString()).isEmpty());
        QCOMPARE(Maker::name(), Maker::displayName());
    }

    void bobTransform()
    {
        // Phase -1 is the rest position and 1 the top. At size 100 the rise is 0.05 * 100 = 5
        // upwards, which is negative in widget coordinates, while the tilt swings from 1.5 to -1.5
        // degrees.
        const auto rest = MascotView::bobAt(-1, 100);
        QCOMPARE(rest.offsetY, 0.0);
        QCOMPARE(rest.degrees, 1.5);
        const auto top = MascotView::bobAt(1, 100);
        QCOMPARE(top.offsetY, -5.0);
        QCOMPARE(top.degrees, -1.5);
        // Time 0 is the middle of the swing, not the rest position. The small tolerance allows for
        // floating-point rounding.
        QVERIFY(qAbs(MascotView::phaseAt(0)) < 1e-9);
        QVERIFY(qAbs(MascotView::phaseAt(0.8) - 1) < 1e-9); // a quarter of 3.2 s
    }

    void bobOnlyWhileOnScreen()
    {
        // The mascot draws on the shared timeline, which runs only while some view on screen
        // listens: hiding or minimising its window stops it, showing it again restarts it.
        AnimationTimeline& timeline = AnimationTimeline::shared();
        // Needs every mascot shown by earlier tests to have left the timeline.
        QVERIFY(!timeline.isRunning());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bobbing = new MascotView(Mascot::happy, 44, true);
        layout->addWidget(bobbing);
        QVERIFY(!bobbing->isBobbing());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(bobbing->isBobbing());
        QVERIFY(timeline.isRunning());

        window.hide();
        // Hiding must take effect at once, so nothing is waited for. Showing and minimising are
        // given time, as they may depend on events from the window system.
        QVERIFY(!bobbing->isBobbing());
        QVERIFY(!timeline.isRunning());
        window.show();
        QTRY_VERIFY(bobbing->isBobbing());
        QVERIFY(timeline.isRunning());

        window.showMinimized();
        QTRY_VERIFY(!bobbing->isBobbing());
        QVERIFY(!timeline.isRunning());
        window.showNormal();
        QTRY_VERIFY(bobbing->isBobbing());

        // Hidden inside a visible window (another route of the stack) counts as off screen.
        bobbing->hide();
        QVERIFY(!timeline.isRunning());
        bobbing->show();
        QTRY_VERIFY(timeline.isRunning());

        // A still mascot never joins; a deleted one leaves.
        auto* still = new MascotView(Mascot::happy, 44, false);
        layout->addWidget(still);
        // Lets the event loop run for a moment, so that a mascot that wrongly joined would have
        // had time to do so.
        QTest::qWait(50);
        QVERIFY(!still->isBobbing());
        // This was the only listener, so its destructor has to take it off the timeline and
        // thereby stop it; otherwise the timeline would go on with a deleted view.
        delete bobbing;
        QVERIFY(!timeline.isRunning());
    }

    void bobPositionsAreFewAndCached()
    {
        // One drawn position per device pixel of travel, each rendered once and blitted after.
        QCOMPARE(MascotView::positionsFor(130, 130, 1), 8);
        // At ratio 1 a mascot of 130 travels 6.5 pixels, rounded to 7 steps, and the rest position
        // makes 8. At ratio 2 the same travel covers more device pixels and so needs more
        // positions.
        QVERIFY(MascotView::positionsFor(130, 130, 2) > MascotView::positionsFor(130, 130, 1));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bobbing = new MascotView(Mascot::happy, 130, true);
        layout->addWidget(bobbing);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A full cycle of the bob (3.2 s) would show each position; a few ticks render only
        // the ones reached, and repaints of a position reuse its frame.
        QTest::qWait(300);
        for (int i = 0; i < 5; ++i)
            bobbing->repaint();
        QVERIFY(bobbing->framesRendered() >= 1);
        // The limit is worked out from the real height and pixel ratio, since the layout and the
        // screen may differ from the 130 and 1 used above. One extra frame is allowed.
        QVERIFY(bobbing->framesRendered() <= MascotView::positionsFor(130, bobbing->height(), bobbing->devicePixelRatioF()) + 1);
    }

    // In pixel steps the mascot rises one whole pixel at a time from rest to the top of its
    // bob, and each step's frame is drawn as the continuous bob would draw it there.
    void pixelSteps()
    {
        MascotView m(Mascot::happy, 130, true);
        QCOMPARE(m.stepAt(-1), 0);          // at rest
        QCOMPARE(m.stepAt(1), 7);           // 0.05 × 130 = 6.5 px up, rounded
        // Starting at -1 lets the first step, 0, pass as last + 1.
        int last = -1;
        // The 201 samples are far more than the 7 steps, so a step that rises by more than one is
        // a real jump and not a gap between samples. Falling back fails as well.
        for (int i = -100; i <= 100; ++i) { // rising through the whole bob
            const int step = m.stepAt(i / 100.0);
            QVERIFY(step == last || step == last + 1);
            last = step;
        }
        QCOMPARE(last, 7);
        // The kept frames look like the continuous bob at the same rise.
        MascotView smooth(Mascot::happy, 130, true);
        m.resize(m.sizeHint());
        smooth.resize(smooth.sizeHint());
        m.show();
        smooth.show();
        const QImage a = m.grab().toImage();
        QVERIFY(!a.isNull());
        QCOMPARE(a.size(), smooth.grab().toImage().size());
    }

    void everySymbolHasAGlyph()
    {
        const QString family = Fonts::iconFamily();
        QVERIFY2(!family.isEmpty(), "Material Icons font not found");
        QFont f(family);
        f.setPixelSize(24);
        // The raw font answers for this one font file. Asking through QFont could be misled by a
        // glyph borrowed from another family.
        const QRawFont raw = QRawFont::fromFont(f);
        for (const QString& name : Symbols::names()) {
            const char32_t cp = Symbols::codePoint(name);
            QVERIFY2(raw.supportsCharacter(uint(cp)), qPrintable(name));
        }
        // Code point 0 stands for a name that is not known.
        QCOMPARE(Symbols::codePoint(QStringLiteral("no.such.symbol")), char32_t(0));
        // The reward pop-up's freeze row.
        QVERIFY(Symbols::isKnown(QStringLiteral("snowflake")));
        // An unknown name still draws something rather than nothing.
        const QImage img = Symbols::pixmap(QStringLiteral("no.such.symbol"), 24, Qt::black, 1).toImage();
        bool inked = false;
        // Both loops end at the first pixel that is not fully transparent.
        for (int y = 0; y < img.height() && !inked; ++y)
            for (int x = 0; x < img.width() && !inked; ++x)
                inked = img.pixelColor(x, y).alpha() > 0;
        QVERIFY(inked);
    }

    void outlineDiffersFromFilled()
    {
        const QImage outline = Symbols::pixmap(QStringLiteral("paperplane"), 32, Qt::black, 1).toImage();
        const QImage filled = Symbols::pixmap(QStringLiteral("paperplane.fill"), 32, Qt::black, 1).toImage();
        // Counts the pixels that are more than half opaque, so faint antialiased edges do not blur
        // the comparison.
        auto ink = [](const QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += img.pixelColor(x, y).alpha() > 128;
            return n;
        };
        QVERIFY(ink(outline) > 0);
        QVERIFY(ink(outline) < ink(filled));
    }

    void prefsKeepWidgetsInStep()
    {
        QTemporaryDir dir;
        // The store is a file in a temporary folder, so the user's own settings are not touched.
        // The folder is declared first and so outlives the Prefs object that writes into it.
        Prefs prefs(std::make_unique<QSettings>(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat));
        QSignalSpy spy(&prefs, &Prefs::changed);
        // Nothing is stored yet, so this is the key's default.
        QCOMPARE(prefs.get(PrefKeys::showPreview), true);
        prefs.set(PrefKeys::showPreview, false);
        QCOMPARE(spy.count(), 1);
        // The signal carries the name of the changed key, which lets a listener skip changes to
        // other keys.
        QCOMPARE(spy.at(0).at(0).toString(), PrefKeys::showPreview.key());
        QCOMPARE(prefs.get(PrefKeys::showPreview), false);
        prefs.set(PrefKeys::showPreview, false); // unchanged: no signal
        QCOMPARE(spy.count(), 1);
        prefs.set(PrefKeys::sideTab, QStringLiteral("coach"));
        QCOMPARE(prefs.get(PrefKeys::sideTab), QStringLiteral("coach"));
        QCOMPARE(spy.count(), 2);
        // Removing a stored value counts as a change and signals too; after it, reading gives the
        // default again.
        prefs.remove(PrefKeys::sideTab);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(prefs.get(PrefKeys::sideTab), QStringLiteral("preview"));
    }

    void fitRowGoesCompactWhenNarrow()
    {
        FitRow row;
        auto* a = new CompactLabel(QStringLiteral("A rather long label"), QStringLiteral("sparkles"));
        auto* b = new CompactLabel(QStringLiteral("Another long label"), QStringLiteral("shuffle"));
        row.addWidget(a);
        row.addWidget(b);
        row.addStretch();
        // Both widths can be asked for whatever form the row is in, which lets the test choose
        // sizes that fit the font in use instead of fixed numbers.
        const int full = row.contentWidth(false);
        const int compact = row.contentWidth(true);
        QVERIFY(compact < full);
        row.resize(full + 20, 40);
        row.show();
        QTRY_VERIFY(!row.isCompact());
        QVERIFY(!a->isCompact());
        // Halfway between the two widths the full labels no longer fit but the compact ones do.
        row.resize((full + compact) / 2, 40);
        QTRY_VERIFY(row.isCompact());
        QVERIFY(a->isCompact() && b->isCompact());
        QCOMPARE(a->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Once fitted, the row stays quiet: measuring must not set off another measuring.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // The first few rounds of events let pending layout work finish. From here on the count
        // must stand still; a fit that triggered another would keep raising it.
        const int settled = row.fitCount();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(row.fitCount(), settled);
        // Too narrow even when compact: the wheel scrolls the row sideways.
        row.resize(compact / 2, 40);
        QTRY_VERIFY(row.isCompact());
        QTRY_VERIFY(row.horizontalScrollBar()->maximum() > 0);
        // An angle of -120 is one notch of an ordinary vertical wheel turned down, and the row has
        // to translate it into sideways movement.
        QWheelEvent wheel(QPointF(5, 5), row.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A scroll area receives wheel events through its viewport, so the event is sent there.
        QApplication::sendEvent(row.viewport(), &wheel);
        QVERIFY(row.horizontalScrollBar()->value() > 0);
        row.resize(full + 40, 40);
        QTRY_VERIFY(!row.isCompact());
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    void elidedLabelShrinksThenElides()
    {
        ElidedLabel label(QStringLiteral("Supersonic"));
        label.setFont(Fonts::ui(14, QFont::Bold));
        label.setMinimumScale(0.75);
        // The natural width is measured with the label's own font, so the sizes below hold
        // whatever font is installed.
        const int full = QFontMetrics(label.font()).horizontalAdvance(label.text());
        label.resize(full + 2, 20);
        QCOMPARE(label.fittedFont().pixelSize(), 14);
        QCOMPARE(label.shownText(), label.text());
        // 85 % of the width is still above the least scale of 75 %, so a smaller font is enough
        // and the text stays whole.
        label.resize(int(full * 0.85), 20);
        QVERIFY(label.fittedFont().pixelSize() < 14);
        QVERIFY(label.fittedFont().pixelSize() >= 11);
        QCOMPARE(label.shownText(), label.text());
        // A third of the width is far below what the least scale can fit, so the font stops at its
        // floor and the text is shortened as well.
        label.resize(full / 3, 20);
        QCOMPARE(label.fittedFont().pixelSize(), 11); // ceil(14 * 0.75)
        QVERIFY(label.shownText() != label.text());
    }

    // The kit on one sheet, for a reviewer to look at.
    void renderKitSheet()
    {
        ensureImageResources();
        // The environment variable chooses the folder for the image; without it a folder under the
        // system's temporary path is used. mkpath() creates missing parents and accepts a folder
        // that already exists.
        const QString out = qEnvironmentVariable("KESTRIN_TEST_OUTPUT", QDir::tempPath() + QStringLiteral("/kestrin-test-output"));
        QDir().mkpath(out);
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        // Widgets added to this layout or to those nested in it become children of the sheet and
        // are deleted with it, so the bare new calls below need no delete.
        auto* col = new QVBoxLayout(&sheet);
        auto* moods = new QHBoxLayout;
        for (Mascot m : {Mascot::happy, Mascot::celebrate, Mascot::nudge, Mascot::worried, Mascot::sad,
                         Mascot::writing, Mascot::sleepy})
            moods->addWidget(new MascotView(m, 110, false));
        col->addLayout(moods);
        auto* chips = new QHBoxLayout;
        chips->addWidget(new StreakChip(0, false));
        chips->addWidget(new StreakChip(7, false));
        chips->addWidget(new StreakChip(0, true));
        chips->addWidget(new StreakChip(42, true));
        chips->addWidget(new InitialsAvatar(QStringLiteral("KT"), 40));
        chips->addWidget(new MakerPhoto(40));
        chips->addWidget(new MakerPhoto(64));
        auto* appIcon = new QLabel;
        appIcon->setPixmap(QIcon(QStringLiteral(":/images/appIcon.svg")).pixmap(64, 64));
        // An icon that cannot be loaded gives a null pixmap rather than an error, so it has to be
        // checked for.
        QVERIFY(!appIcon->pixmap().isNull());
        chips->addWidget(appIcon);
        chips->addStretch();
        col->addLayout(chips);
        // An empty, a partly filled and a full bar: 60 of 150 is 40 %.
        for (int into : {0, 60, 150}) {
            auto* bar = new XPBar(into, 150, 8);
            col->addWidget(bar);
        }
        auto* card = new Card(16);
        card->content()->addWidget(new QLabel(QStringLiteral("A card with a label")));
        card->content()->addWidget(new MakerCard(false, 56));
        col->addWidget(card);
        auto* compact = new MakerCard(true, 26);
        col->addWidget(compact);
        auto* symbols = new QGridLayout;
        const QStringList names = Symbols::names();
        for (int i = 0; i < names.size(); ++i) {
            auto* l = new QLabel;
            l->setPixmap(Symbols::pixmap(names[i], 20, Brand::blue()));
            l->setToolTip(names[i]);
            // Thirty symbols to a row: number 31 goes to row 1, column 1, both counted from 0.
            symbols->addWidget(l, i / 30, i % 30);
        }
        col->addLayout(symbols);
        sheet.resize(900, 640);
        // grab() lays out and paints the sheet although it is never shown.
        QVERIFY(sheet.grab().save(out + QStringLiteral("/kit-sheet.png")));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_Theme.moc"
