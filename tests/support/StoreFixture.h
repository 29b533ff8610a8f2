#pragma once
// A store on a real temporary folder with a hand-moved clock, settings in a temporary file,
// a navigator, and the browser opener caught: what the view tests stand on.
#include "IsolatedSettings.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "ui/AppContext.h"
#include "ui/LinkedIn.h"
#include "ui/Navigator.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include <optional>

namespace kest::test {

struct StoreFixture {
    QTemporaryDir dir;
    QDateTime now{QDate(2026, 3, 10), QTime(14, 30)};
    std::unique_ptr<QSettings> qsettings;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<KestStore> store;
    Navigator nav;
    QList<Reward> rewards;
    QList<QUrl> opened; // what would have gone to the browser
    bool browserOpens = true;

    StoreFixture() : StoreFixture(std::nullopt) {}
    // weekStart: where the store's weeks begin; none takes the system's.
    explicit StoreFixture(std::optional<Qt::DayOfWeek> weekStart)
    {
        qsettings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings = std::make_unique<AppSettings>(qsettings.get());
        KestStore::Options o;
        o.dataDir = dir.path();
        o.clock = [this] { return now; };
        if (weekStart)
            o.weekStart = [w = *weekStart] { return w; };
        store = std::make_unique<KestStore>(*settings, o);
        store->onReward = [this](const Reward& r) { rewards << r; };
        LinkedIn::setUrlOpener([this](const QUrl& u) {
            opened << u;
            return browserOpens;
        });
    }
    ~StoreFixture() { LinkedIn::setUrlOpener({}); }

    AppContext ctx() { return AppContext{store.get(), settings.get(), &nav, nullptr}; }

    Post draft(const QString& text, bool ready = false)
    {
        const Post p = store->newDraft(text);
        if (ready)
            store->setReady(p.id, true);
        return *store->post(p.id);
    }
    Post published(const QString& text, const QDateTime& when, bool scheduled, const QString& url = {})
    {
        const Post p = store->newDraft(text);
        store->publish(p.id, url.isEmpty() ? std::nullopt : std::optional<QString>(url), when, scheduled);
        return *store->post(p.id);
    }
    // Moves the clock on so the next post is the most recently updated one.
    void later(int seconds = 60) { now = now.addSecs(seconds); }
};

// Where a test leaves the PNGs it renders.
inline QString outputDir()
{
    QString d = qEnvironmentVariable("KESTRIN_TEST_OUTPUT");
    if (d.isEmpty())
        d = QDir::temp().filePath(QStringLiteral("kestrin-test-output"));
    QDir().mkpath(d);
    return d;
}

} // namespace kest::test
