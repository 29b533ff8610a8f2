#pragma once
// The sidebar's rows: group headings (not selectable) and one row per route, with the
// count and Second Brain badges.
#include "shell/Route.h"

#include <QAbstractListModel>
#include <QColor>
#include <optional>

namespace kest {

class KestStore;

// What the badges are computed from.
struct SidebarCounts {
    qint64 ideas = 0;
    qint64 drafts = 0;
    qint64 published = 0;
    qint64 voiceSamples = 0;
    bool hasVoiceProfile = false;
    bool operator==(const SidebarCounts&) const = default;

    static SidebarCounts read(const KestStore& store);
};

struct SidebarBadge {
    QString text;
    bool gold = false; // the "New" badge; else a grey count capsule
    bool operator==(const SidebarBadge&) const = default;
};

class SidebarModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        IsHeaderRole = Qt::UserRole + 1,
        SectionRole,     // int(Navigator::Section); absent on headings
        SymbolRole,      // symbol name
        BadgeTextRole,   // empty: no badge
        BadgeGoldRole,   // bool
        OwnRowRole,      // the row draws itself (index widget)
    };

    explicit SidebarModel(QObject* parent = nullptr);

    static std::optional<SidebarBadge> badge(Route::Badge kind, const SidebarCounts& counts);

    void setCounts(const SidebarCounts& counts);
    const SidebarCounts& counts() const { return m_counts; }
    int rowOf(Navigator::Section section) const;
    std::optional<Navigator::Section> sectionAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        bool header;
        Route::Group group;
        Navigator::Section section;
    };
    QList<Row> m_rows;
    SidebarCounts m_counts;
};

} // namespace kest
