#pragma once
// A coach on real parts: a store on a temporary folder with a hand-moved clock, settings in a
// temporary file, a CoachStore of its own on the same clock, and a ready AI facade over the
// loopback server whose answers the test scripts.
#include "ReadyAI.h"
#include "coach/CoachStore.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Post.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace kest::test {

inline QByteArray scoresJson(int v, int h, int c, int l, int cta, const char* kind = nullptr)
{
    QByteArray s = QStringLiteral(R"({"voice":%1,"hook":%2,"clarity":%3,"length":%4,"cta":%5)")
                       .arg(v).arg(h).arg(c).arg(l).arg(cta).toUtf8();
    if (kind)
        s += QByteArray(R"(,"kind":")") + kind + '"';
    return s + '}';
}

struct CoachFixture {
    ReadyAI ai; // made first and ended last: the coach's jobs run on it
    QTemporaryDir dir;
    QDateTime now{QDate(2026, 3, 10), QTime(14, 30)};
    std::unique_ptr<QSettings> qsettings;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<KestStore> store;
    std::unique_ptr<CoachStore> coach;

    CoachFixture()
    {
        qsettings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings = std::make_unique<AppSettings>(qsettings.get());
        KestStore::Options o;
        o.dataDir = dir.path();
        o.clock = [this] { return now; };
        store = std::make_unique<KestStore>(*settings, o);
        coach = std::make_unique<CoachStore>([this] { return now; });
        coach->kestStore = store.get();
    }

    Post draft(const QString& text = QStringLiteral("A draft that is long enough to review, about hiring."))
    {
        return store->newDraft(text);
    }
    Post post(const QUuid& id) const { return store->post(id).value_or(Post{}); }
    QString threadText(const QUuid& id) const
    {
        QStringList t;
        for (const CoachMessage& m : coach->thread(id))
            t << (m.role == CoachMessage::Role::user ? QStringLiteral("U:") : QStringLiteral("A:")) + m.text;
        return t.join(u'|');
    }
    QString storedText(const QUuid& id) const
    {
        QStringList t;
        const Post p = post(id);
        if (p.coach)
            for (const SavedCoach::Message& m : p.coach->messages)
                t << (m.role == QLatin1String("user") ? QStringLiteral("U:") : QStringLiteral("A:")) + m.text;
        return t.join(u'|');
    }
    bool idle() const { return !coach->running() && !coach->scoring(); }
};

} // namespace kest::test
