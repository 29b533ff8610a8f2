#pragma once
// The Progress route: how the habit is going. Number tiles, the content mix against the
// strategy's target, the level card with its ladder, and sixteen weeks of activity. It only
// reads, and rebuilds whenever the store or the settings change.
#include "ui/AppContext.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace kest {

class StatsScreen : public QWidget {
    Q_OBJECT
public:
    explicit StatsScreen(const AppContext& ctx, QWidget* parent = nullptr);
    QString title() const;

private:
    void rebuild();
    void scheduleRebuild();
    QWidget* buildTiles();
    QWidget* buildMix();
    QWidget* buildLevel();
    QWidget* buildHeatmap();

    AppContext m_ctx;
    QScrollArea* m_scroll;
    bool m_pending = false;
};

} // namespace kest
