/*
 * Converts the side panel's tab to the string kept in the preferences and back.
 */
#include "ui/SideTab.h"

#include "store/Prefs.h"

namespace kest {

QString rawValue(SideTab tab)
{
    switch (tab) {
    case SideTab::preview: return QStringLiteral("preview");
    case SideTab::coach: return QStringLiteral("coach");
    case SideTab::tactic: return QStringLiteral("tactic");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("preview");
}

std::optional<SideTab> sideTabFromRaw(const QString& raw)
{
    // Searching through rawValue() keeps both directions in step; a new tab must join this list,
    // or its stored value reads back as preview.
    for (SideTab t : {SideTab::preview, SideTab::coach, SideTab::tactic})
        if (rawValue(t) == raw)
            return t;
    return std::nullopt;
}

namespace SideTabs {

SideTab read(const Prefs& prefs) { return sideTabFromRaw(prefs.get(PrefKeys::sideTab)).value_or(SideTab::preview); }

SideTab read() { return read(Prefs::shared()); }

void write(Prefs& prefs, SideTab tab) { prefs.set(PrefKeys::sideTab, rawValue(tab)); }

void write(SideTab tab) { write(Prefs::shared(), tab); }

} // namespace SideTabs

} // namespace kest
