#pragma once
// The tab of the editor's side panel, kept under the preference "sideTab". Every view that
// shows or picks the tab reads and writes it here, so they all see each other's changes.
#include <QString>
#include <optional>

namespace kest {

class Prefs;

enum class SideTab { preview, coach, tactic };

QString rawValue(SideTab tab);
std::optional<SideTab> sideTabFromRaw(const QString& raw); // exact; anything else is none

namespace SideTabs {
// The stored tab; a missing or unknown value reads as preview.
SideTab read(const Prefs& prefs);
SideTab read();
void write(Prefs& prefs, SideTab tab);
void write(SideTab tab);
} // namespace SideTabs

} // namespace kest
