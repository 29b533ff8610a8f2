/*
 * Lays out the sidebar's rows once and derives their badges from the latest store counts. The rows
 * stay fixed after construction; setCounts() is the only later change, and it announces just the
 * badge roles. data() looks up the Route and works out the badge at each call, so no row holds a
 * copy that could go stale. rowOf() and sectionAt() translate between sections and rows for the
 * Sidebar.
 */
#include "shell/SidebarModel.h"

#include "store/KestStore.h"
#include "store/Loc.h"

namespace kest {

SidebarCounts SidebarCounts::read(const KestStore& store)
{
    // From the store's derived data: this runs on every refresh.
    SidebarCounts c;
    c.ideas = store.count(PostStatus::idea);
    c.drafts = store.count(PostStatus::draft);
    c.published = store.count(PostStatus::published);
    c.voiceSamples = store.voiceSampleCount();
    c.hasVoiceProfile = store.data().secondBrain.has_value();
    return c;
}

// The order of the appends is the order on screen: three routes in rows 0 to 2, the Writing
// heading in row 3 with its routes in 4 to 7, the You heading in row 8 and its routes in 9 to 12.
SidebarModel::SidebarModel(QObject* parent) : QAbstractListModel(parent)
{
    using S = Navigator::Section;
    using G = Route::Group;
    // Today, Strategy and Second Brain sit on top without a heading.
    for (S s : {S::today, S::strategy, S::secondBrain})
        m_rows.append({false, G::top, s});
    // A heading has no section; S::today only fills the field. Code that reads a row's section
    // must test the header flag first.
    m_rows.append({true, G::writing, S::today});
    for (S s : {S::ideas, S::drafts, S::published, S::tactics})
        m_rows.append({false, G::writing, s});
    m_rows.append({true, G::you, S::today});
    for (S s : {S::progress, S::coach, S::feedback, S::settings})
        m_rows.append({false, G::you, s});
}

std::optional<SidebarBadge> SidebarModel::badge(Route::Badge kind, const SidebarCounts& c)
{
    auto count = [](qint64 n) -> std::optional<SidebarBadge> {
        // A count of zero shows no capsule at all, not a "0".
        if (n <= 0)
            return std::nullopt;
        return SidebarBadge{QString::number(n), false};
    };
    switch (kind) {
    case Route::Badge::none:
    case Route::Badge::ownRow: return std::nullopt;
    case Route::Badge::ideas: return count(c.ideas);
    case Route::Badge::drafts: return count(c.drafts);
    case Route::Badge::published: return count(c.published);
    // Goes through three stages: 7 samples give "7/10", 10 or more without a voice profile give
    // the gold "New", and with a profile the badge goes away. The samples are tested first, so a
    // profile with fewer than 10 samples still shows the fraction.
    case Route::Badge::secondBrain:
        // A fraction, not a text: it stays the same in every language.
        if (c.voiceSamples <= 9)
            return SidebarBadge{QString::number(qMax<qint64>(0, c.voiceSamples)) + QStringLiteral("/10"), false};
        if (!c.hasVoiceProfile)
            return SidebarBadge{L(QStringLiteral("New")), true};
        return std::nullopt;
    }
    return std::nullopt;
}

void SidebarModel::setCounts(const SidebarCounts& counts)
{
    // Store changes that leave the counts alone, such as most typing, end here without a repaint.
    if (counts == m_counts)
        return;
    m_counts = counts;
    // The range covers all rows, both ends included, because any route may carry a badge; naming
    // the roles tells views that labels and symbols are unchanged.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {BadgeTextRole, BadgeGoldRole});
}

int SidebarModel::rowOf(Navigator::Section section) const
{
    // Skipping headings keeps their filler section from matching. The result is -1 for a section
    // that has no row.
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].header && m_rows[i].section == section)
            return i;
    return -1;
}

std::optional<Navigator::Section> SidebarModel::sectionAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].header)
        return std::nullopt;
    return m_rows[row].section;
}

int SidebarModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invalid root index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SidebarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    if (row.header) {
        switch (role) {
        case Qt::DisplayRole: return L(Route::groupTitleKey(row.group));
        case IsHeaderRole: return true;
        default: return {};
        }
    }
    // The route is looked up by section, not by row number, since the table's order is not the
    // sidebar's.
    const Route& route = Route::of(row.section);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return route.title();
    case IsHeaderRole: return false;
    case SectionRole: return int(row.section);
    case SymbolRole: return route.symbol;
    case OwnRowRole: return route.badge == Route::Badge::ownRow;
    case BadgeTextRole: {
        // Text and gold flag come from the same function and counts, so the two roles agree. An
        // empty string tells the delegate to draw no capsule.
        const auto b = badge(route.badge, m_counts);
        return b ? b->text : QString();
    }
    case BadgeGoldRole: {
        const auto b = badge(route.badge, m_counts);
        return b && b->gold;
    }
    default: return {};
    }
}

Qt::ItemFlags SidebarModel::flags(const QModelIndex& index) const
{
    // With no flags a heading is neither enabled nor selectable, so it can't be chosen as a route.
    if (!index.isValid() || index.row() >= m_rows.size() || m_rows[index.row()].header)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace kest
