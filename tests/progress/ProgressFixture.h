#pragma once
// A store over a data file written beforehand, with a clock the test moves by hand: the
// screens of this folder read what the data says, so the tests write it as it is on disk.
#include "store/AppSettings.h"
#include "store/Day.h"
#include "store/KestData.h"
#include "store/KestStore.h"
#include "ui/AppContext.h"
#include "ui/Navigator.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace kest::test {

inline const QDateTime kNow(QDate(2026, 3, 11), QTime(15, 0)); // a Wednesday

inline Post published(const QDate& day, int n = 0)
{
    Post p;
    p.id = QUuid::createUuid();
    p.text = QStringLiteral("post %1").arg(n);
    p.status = PostStatus::published;
    p.created = QDateTime(day, QTime(9, 0));
    p.updated = p.created;
    p.published = QDateTime(day, QTime(10, n));
    return p;
}

// A store over a data file written beforehand, with the clock held at kNow.
struct Fixture {
    QTemporaryDir dir;
    QSettings qsettings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    AppSettings settings{&qsettings};
    Navigator nav;
    QDateTime now = kNow;
    std::unique_ptr<KestStore> store;

    explicit Fixture(KestData data = {}, Qt::DayOfWeek weekStart = Qt::Monday)
    {
        settings.setWordGoal(100);
        data.lastProcessedDay = Day::key(kNow.date().addDays(-1)); // no rollover at start
        QDir().mkpath(dir.path());
        QFile f(dir.filePath(QStringLiteral("data.json")));
        if (f.open(QIODevice::WriteOnly))
            f.write(encodeData(data));
        f.close();
        KestStore::Options o;
        o.dataDir = dir.path();
        o.clock = [this] { return now; };
        o.weekStart = [weekStart] { return weekStart; };
        store = std::make_unique<KestStore>(settings, o);
    }
    AppContext ctx() { return AppContext{store.get(), &settings, &nav, nullptr}; }
};

} // namespace kest::test
