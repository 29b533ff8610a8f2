// The publish sheet as a sheet of its window, and its date picker in the app's own look: in
// the interface language, weekends like other days, and days that cannot be chosen faded.
#include "StoreFixture.h"

#include "store/Loc.h"
#include "ui/DatePickerCalendar.h"
#include "ui/Fonts.h"
#include "writing/PublishConfirmSheet.h"

#include <QDateTimeEdit>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>
#include <QtTest>

using namespace kest;
using namespace kest::test;
using When = PublishConfirmSheet::When;

Q_DECLARE_METATYPE(kest::Lang)

class TestPublishSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    void cleanup() { Loc::setLang(Lang::en); }

    void isAWindowModalSheetWithOnlyAClose()
    {
        StoreFixture f;
        QWidget window;
        window.resize(800, 600);
        window.show();
        const Post post = f.draft(QStringLiteral("Hello"));
        auto* sheet = new PublishConfirmSheet(*f.store, &f.nav, *f.settings, post.id, false,
                                              PublishConfirmSheet::Intro::composerOpened, &window);
        const Qt::WindowFlags flags = sheet->windowFlags();
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::CustomizeWindowHint);
        delete sheet;
    }

    // The picker's weeks begin where the store's weeks do, whatever the interface language.
    void pickerStartsTheWeekWhereTheStoreDoes_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::addColumn<int>("weekStart");
        QTest::newRow("en, Monday") << Lang::en << int(Qt::Monday);
        QTest::newRow("de, Sunday") << Lang::de << int(Qt::Sunday);
        QTest::newRow("fr, Saturday") << Lang::fr << int(Qt::Saturday);
    }
    void pickerStartsTheWeekWhereTheStoreDoes()
    {
        QFETCH(Lang, lang);
        QFETCH(int, weekStart);
        StoreFixture f{Qt::DayOfWeek(weekStart)};
        f.settings->setLanguage(lang);
        const Post post = f.draft(QStringLiteral("Hello"));
        PublishConfirmSheet sheet(*f.store, &f.nav, *f.settings, post.id, false,
                                  PublishConfirmSheet::Intro::composerOpened, nullptr);
        sheet.setAttribute(Qt::WA_DeleteOnClose, false);
        auto* edit = sheet.findChild<QDateTimeEdit*>(QStringLiteral("datePicker"));
        QVERIFY(edit);
        QVERIFY(edit->calendarWidget());
        QCOMPARE(int(edit->calendarWidget()->firstDayOfWeek()), weekStart);
    }

    // Scheduling: days before today cannot be chosen, and the calendar says so by how they look.
    void pickerFadesDaysThatCannotBeChosen()
    {
        StoreFixture f;
        f.settings->setLanguage(Lang::de);
        const Post post = f.draft(QStringLiteral("Hello"));
        QWidget window;
        window.resize(800, 600);
        window.show();
        PublishConfirmSheet sheet(*f.store, &f.nav, *f.settings, post.id, false,
                                  PublishConfirmSheet::Intro::composerOpened, &window);
        sheet.setAttribute(Qt::WA_DeleteOnClose, false);
        sheet.setWhen(When::scheduled);
        sheet.show();
        auto* edit = sheet.findChild<QDateTimeEdit*>(QStringLiteral("datePicker"));
        QVERIFY(edit);
        auto* calendar = qobject_cast<DatePickerCalendar*>(edit->calendarWidget());
        QVERIFY(calendar);
        QCOMPARE(calendar->locale().language(), QLocale::German);
        // The picker hands its range to the month it shows.
        const QDate today = f.now.date();
        QTRY_COMPARE(calendar->minimumDate(), today);
        QVERIFY(!calendar->isSelectable(today.addDays(-1)));
        QVERIFY(calendar->isSelectable(today.addDays(3)));
        // Weekends in the same ink as weekdays: no red Saturday and Sunday.
        QCOMPARE(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(),
                 calendar->weekdayTextFormat(Qt::Wednesday).foreground().color());
        QVERIFY(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")));

        // A faded day and a choosable one are drawn differently.
        calendar->setCurrentPage(today.year(), today.month());
        calendar->resize(320, 240);
        const QImage img = calendar->grab().toImage();
        QVERIFY(img.save(outputDir() + QStringLiteral("/date-picker-de.png")));
        auto inkOf = [&](QDate d) {
            QImage cell(40, 30, QImage::Format_ARGB32_Premultiplied);
            cell.fill(Qt::transparent);
            QPainter p(&cell);
            // paintCell is protected: reach it through a member pointer named in a subclass,
            // which the calendar itself need not be.
            struct Open : DatePickerCalendar {
                static auto paint() { return &Open::paintCell; }
            };
            (calendar->*Open::paint())(&p, cell.rect(), d);
            p.end();
            // The darkest pixel of the digits.
            int darkest = 255;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    darkest = qMin(darkest, qGray(cell.pixel(x, y)));
            return darkest;
        };
        QVERIFY2(inkOf(today.addDays(-2)) > inkOf(today.addDays(2)) + 60,
                 "a day in the past must look faded next to a day that can be chosen");
        sheet.close();
    }
};

QTEST_MAIN(TestPublishSheet)
#include "tst_PublishSheet.moc"
