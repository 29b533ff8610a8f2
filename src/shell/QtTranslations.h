#pragma once
// Qt's own texts (the standard context menus, the paste button, the calendar, the standard
// dialogs) in the interface language, from the translations Debian ships with Qt.
#include "store/Loc.h"

namespace kest::QtTranslations {

// Installs Qt's translations for `lang` on the application, replacing those of the previous
// language; English removes them. Returns whether a table for `lang` was found (always true
// for English). Main thread.
bool apply(Lang lang);

// The language whose table is installed now (English when none is).
Lang installed();

} // namespace kest::QtTranslations
