#pragma once
// The main window's routes: sidebar label, symbol, group, badge and the screen shown.
#include "ui/AppContext.h"
#include "ui/Navigator.h"

#include <QList>
#include <QString>

class QWidget;

namespace kest {

struct Route {
    enum class Group { top, writing, you };
    enum class Badge { none, ideas, drafts, published, secondBrain, ownRow };

    Navigator::Section section;
    QString labelKey; // passed through L()
    QString symbol;
    Group group;
    Badge badge;

    QString title() const; // L(labelKey)

    static const QList<Route>& all(); // in the navigator's declared order
    static const Route& of(Navigator::Section section);
    // A new screen for the route; the caller owns it.
    static QWidget* makeScreen(Navigator::Section section, const AppContext& ctx, QWidget* parent = nullptr);
    static QString groupTitleKey(Group group); // empty for the top group
};

} // namespace kest
