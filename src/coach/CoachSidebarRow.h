#pragma once
// The sidebar row of the coach section: "AI Coach" with a badge that tells at a glance whether
// the coach is ready (a mint dot), new (a gold "New") or downloading (the percentage). The row
// paints over the list row and lets its clicks through; the sidebar tells it when it is
// selected. When it comes on screen while the local engine's state is still unknown, it asks
// the engine to look.
#include <QColor>
#include <QPointer>
#include <QWidget>

namespace kest {

class AI;
class CoachEngine;
struct EngineState;

class CoachSidebarRow : public QWidget {
    Q_OBJECT
public:
    explicit CoachSidebarRow(QWidget* parent = nullptr);
    void setSelected(bool selected);
    QString text() const;

    struct Badge {
        QString text; // empty: no badge
        enum class Tone { plain, mint, gold } tone = Tone::plain;
        bool operator==(const Badge&) const = default;
    };
    static Badge badgeFor(const AI& ai, const EngineState& state);
    Badge badge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void refresh();
    QPointer<AI> m_ai;
    QPointer<CoachEngine> m_engine;
    Badge m_badge;
    bool m_selected = false;
};

} // namespace kest
