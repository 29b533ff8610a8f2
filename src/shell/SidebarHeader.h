#pragma once
// The top of the sidebar: mascot, rank and level, the streak, the XP bar and its caption, on a
// faint rounded wash.
#include "store/Levels.h"
#include "ui/Card.h"

#include <optional>
#include <utility>

namespace kest {

class ElidedLabel;
class KestStore;
class MascotView;
class StreakChip;
class XPBar;

class SidebarHeader : public Card {
    Q_OBJECT
public:
    explicit SidebarHeader(KestStore* store, QWidget* parent = nullptr);
    void refresh();

    QString rankText() const;
    QString levelText() const;
    QString captionText() const;
    int streak() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    KestStore* m_store;
    ElidedLabel* m_rank = nullptr;
    ElidedLabel* m_level = nullptr;
    ElidedLabel* m_caption = nullptr;
    StreakChip* m_streak = nullptr;
    XPBar* m_bar = nullptr;
    // What typing can change here, as last shown: the XP and today's words.
    std::optional<std::pair<Levels::Info, qint64>> m_earned;
};

} // namespace kest
