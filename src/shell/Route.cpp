/*
 * Ties each navigator section to its label key, symbol, sidebar group and badge kind in one fixed
 * table, and builds the screen that belongs to a section. SidebarModel looks a row's entry up
 * through of() and takes its headings from groupTitleKey(); it keeps its own row order, which
 * differs from the table's. A new section therefore needs an entry here, a case in makeScreen()
 * and a place in the model's constructor.
 */
#include "shell/Route.h"

#include "brain/SecondBrainScreen.h"
#include "coach/CoachScreen.h"
#include "feedback/FeedbackScreen.h"
#include "progress/StatsScreen.h"
#include "settings/SettingsScreen.h"

#include <QVBoxLayout>

#include "tactics/TacticsScreen.h"
#include "writing/PostsScreen.h"
#include "strategy/StrategyScreen.h"
#include "today/TodayScreen.h"
#include "store/Loc.h"
#include "store/Post.h"

namespace kest {

QString Route::title() const { return L(labelKey); }

// The table is built on the first call and lives until the program ends, so the references handed
// out by of() stay valid.
const QList<Route>& Route::all()
{
    using S = Navigator::Section;
    static const QList<Route> routes{
        {S::today, QStringLiteral("Today"), QStringLiteral("sun.max.fill"), Group::top, Badge::none},
        {S::ideas, QStringLiteral("Ideas"), QStringLiteral("lightbulb"), Group::writing, Badge::ideas},
        {S::drafts, QStringLiteral("Compose"), QStringLiteral("square.and.pencil"), Group::writing, Badge::drafts},
        {S::published, QStringLiteral("Published"), QStringLiteral("paperplane"), Group::writing, Badge::published},
        {S::tactics, QStringLiteral("Tactics"), QStringLiteral("rectangle.stack.fill"), Group::writing, Badge::none},
        {S::strategy, QStringLiteral("Strategy"), QStringLiteral("scope"), Group::top, Badge::none},
        {S::secondBrain, QStringLiteral("Second Brain"), QStringLiteral("brain.head.profile"), Group::top, Badge::secondBrain},
        {S::progress, QStringLiteral("Progress"), QStringLiteral("chart.bar.fill"), Group::you, Badge::none},
        // The coach row draws its own label and badge.
        {S::coach, QStringLiteral("AI Coach"), QStringLiteral("sparkles"), Group::you, Badge::ownRow},
        {S::feedback, QStringLiteral("Feedback"), QStringLiteral("bubble.left.and.text.bubble.right"), Group::you, Badge::none},
        {S::settings, QStringLiteral("Settings"), QStringLiteral("gearshape"), Group::you, Badge::none},
    };
    return routes;
}

const Route& Route::of(Navigator::Section section)
{
    // A linear search is enough for a table this short. A section without an entry yields the
    // first one, Today, so callers get a usable reference and need no check.
    for (const Route& r : all())
        if (r.section == section)
            return r;
    return all().first();
}

// Returns an untranslated key, which SidebarModel passes through L() when it shows the heading.
QString Route::groupTitleKey(Group group)
{
    switch (group) {
    case Group::top: return {};
    case Group::writing: return QStringLiteral("Writing");
    case Group::you: return QStringLiteral("You");
    }
    return {};
}

// Ideas, drafts and published share one screen class, told apart by the post status and the
// section passed in. Nothing is cached: calling twice for one section builds two screens.
QWidget* Route::makeScreen(Navigator::Section section, const AppContext& ctx, QWidget* parent)
{
    using S = Navigator::Section;
    switch (section) {
    case S::today: return new TodayScreen(ctx, parent);
    case S::ideas: return new PostsScreen(ctx, PostStatus::idea, S::ideas, parent);
    case S::drafts: return new PostsScreen(ctx, PostStatus::draft, S::drafts, parent);
    case S::published: return new PostsScreen(ctx, PostStatus::published, S::published, parent);
    case S::coach: return new CoachScreen(ctx, parent);
    case S::feedback: return new FeedbackScreen(ctx, parent);
    case S::tactics: return new TacticsScreen(ctx, parent);
    case S::strategy: return new StrategyScreen(ctx, parent);
    case S::secondBrain: return new SecondBrainScreen(ctx, parent);
    case S::progress: return new StatsScreen(ctx, parent);
    case S::settings: return new SettingsScreen(ctx, parent);
    }
    // Reached only by a value outside the cases above; it falls back to Today, as of() does.
    return new TodayScreen(ctx, parent);
}

} // namespace kest
