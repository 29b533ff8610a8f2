#pragma once
// The target mix against what was published: one row per post kind with the kind's label, a
// bar and the figures. With no tagged post in the period the bar shows the target, faint;
// otherwise the real share, strong. A mark stands on the target either way. Shown on the
// strategy page and on the progress screen.
#include "store/Strategy.h"

#include <QWidget>

class QLabel;

namespace kest {

class MixBar;

class MixChart : public QWidget {
    Q_OBJECT
public:
    MixChart(const Strategy& strategy, const MixActual& actual, QWidget* parent = nullptr);
    void setData(const Strategy& strategy, const MixActual& actual);

    // The percent the full width stands for: max(50, the largest target or share) + 5.
    static qint64 scale(const Strategy& strategy, const MixActual& actual);

    MixBar* bar(PostKind kind) const;
    QLabel* figures(PostKind kind) const;

private:
    QList<MixBar*> m_bars;
    QList<QLabel*> m_figures;
};

// One kind's bar: a track, a fill and the target mark, all as fractions of the width.
class MixBar : public QWidget {
    Q_OBJECT
public:
    explicit MixBar(const QColor& color, QWidget* parent = nullptr);
    void set(qreal fill, qreal mark, bool strong);
    qreal fill() const { return m_fill; }
    qreal mark() const { return m_mark; }
    bool isStrong() const { return m_strong; }
    QSize sizeHint() const override { return {120, 16}; }
    QSize minimumSizeHint() const override { return {20, 16}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_color;
    qreal m_fill = 0;
    qreal m_mark = 0;
    bool m_strong = false;
};

} // namespace kest
