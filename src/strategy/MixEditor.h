#pragma once
// Editing the target mix: a stepper per kind (0 to 100 by 5) that writes the stored strategy
// at once, the total with its warning, and the reset to the goal's recommended mix. And the
// line under the chart or the editor that names the kind to write next.
#include "store/Strategy.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace kest {

class KestStore;

class MixEditor : public QWidget {
    Q_OBJECT
public:
    MixEditor(KestStore& store, const Strategy& strategy, QWidget* parent = nullptr);
    void setStrategy(const Strategy& strategy);

    // Writes the target of one kind into the stored strategy, clamped to 0...100.
    static void writeTarget(KestStore& store, PostKind kind, qint64 value);
    static void reset(KestStore& store);

private:
    KestStore& m_store;
    Strategy m_strategy;
    QList<QLabel*> m_values;
    QList<QToolButton*> m_minus;
    QList<QToolButton*> m_plus;
    QLabel* m_total;
    QLabel* m_warning;
};

class NextUpLine : public QWidget {
    Q_OBJECT
public:
    NextUpLine(KestStore& store, const MixActual& actual, QWidget* parent = nullptr);
    void setActual(const MixActual& actual);

private:
    KestStore& m_store;
    QLabel* m_icon;
    QLabel* m_next;
    QLabel* m_at;
    QLabel* m_untagged;
};

} // namespace kest
