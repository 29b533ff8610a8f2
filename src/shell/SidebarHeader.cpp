/*
 * Shows the user's rank, level, progress to the next level and streak. The constructor only lays
 * out the widgets; refresh() writes the values, at the end of construction, on each store change
 * and when the palette changes. It remembers the XP and today's words it last showed, so that most
 * typing costs little here. Without a store it shows the level for 0 XP and a streak of 0.
 */
#include "shell/SidebarHeader.h"

#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/ElidedLabel.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "shell/StreakChip.h"
#include "ui/XPBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kest {

SidebarHeader::SidebarHeader(KestStore* store, QWidget* parent)
    : Card(Card::wash(14, 0.045), parent), m_store(store)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(14, 14, 14, 14);
    col->setSpacing(10);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new MascotView(Mascot::happy, 44, false, this), 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    m_rank = new ElidedLabel({}, this);
    m_rank->setObjectName(QStringLiteral("rankName"));
    m_rank->setFont(Fonts::ui(14, QFont::Bold));
    m_rank->setMinimumScale(0.75);
    m_level = new ElidedLabel({}, this);
    m_level->setFont(Fonts::ui(11.5));
    names->addWidget(m_rank);
    names->addWidget(m_level);
    row->addLayout(names, 1);
    m_streak = new StreakChip(0, true, this);
    m_streak->setToolTip(L(QStringLiteral("Current streak")));
    row->addWidget(m_streak, 0, Qt::AlignVCenter);
    col->addLayout(row);

    // The numbers given to the bar, like the 0 given to the streak chip, only last until refresh()
    // at the end of the constructor.
    m_bar = new XPBar(0, 150, 8, this);
    col->addWidget(m_bar);
    m_caption = new ElidedLabel({}, this);
    m_caption->setFont(Fonts::ui(10.5));
    col->addWidget(m_caption);

    if (m_store)
        connect(m_store, &KestStore::changed, this, &SidebarHeader::refresh);
    refresh();
}

void SidebarHeader::refresh()
{
    const Levels::Info info = m_store ? m_store->levelInfo() : Levels::info(0);
    // A key typed reaches the header only through the words it adds and the XP they earn (a
    // day they complete shows in the streak): unchanged, the streak is not counted again.
    const std::pair earned{info, m_store ? m_store->words(m_store->today()) : 0};
    // Only text edits may skip; other store changes redraw even when the pair is equal. A key that
    // takes today's words from 41 to 42 goes on, while one that merely lengthens a word returns
    // here. On the first call m_earned is empty and equals no pair, so the labels do get filled.
    if (m_store && m_store->textEdit() && m_earned == earned)
        return;
    m_earned = earned;
    m_rank->setText(L(Levels::rank(info.level).name));
    m_level->setText(format(L(QStringLiteral("Level %d")), info.level));
    m_level->setTextColor(Colors::secondary(this));
    // With 40 XP into level 3 and 150 needed, this reads "40 / 150 XP to level 4".
    m_caption->setText(format(L(QStringLiteral("%d / %d XP to level %d")), info.into, info.needed, info.level + 1));
    m_caption->setTextColor(Colors::secondary(this));
    m_bar->setInfo(info);
    m_streak->setStreak(m_store ? int(m_store->currentStreak()) : 0);
}

// These read back from the child widgets, so they report what the last full refresh() wrote, not
// the store's present state.
QString SidebarHeader::rankText() const { return m_rank->text(); }
QString SidebarHeader::levelText() const { return m_level->text(); }
QString SidebarHeader::captionText() const { return m_caption->text(); }
int SidebarHeader::streak() const { return m_streak->streak(); }

void SidebarHeader::changeEvent(QEvent* e)
{
    Card::changeEvent(e);
    // The caption is the last child made, so once it is set the other widgets that refresh()
    // touches exist too. Before that, a palette change during construction is ignored.
    if (e->type() == QEvent::PaletteChange && m_caption)
        refresh(); // the secondary texts take their colour from the palette
}

} // namespace kest
