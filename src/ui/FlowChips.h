#pragma once
// Suggested replies: one outlined capsule per text, stacked. Clicking a chip reports its text.
// The texts are drawn as plain text.
#include <QStringList>
#include <QWidget>

namespace kest {

class PillButton;

class FlowChips : public QWidget {
    Q_OBJECT
public:
    explicit FlowChips(const QStringList& items, QWidget* parent = nullptr);
    QStringList items() const { return m_items; }
    QList<PillButton*> chips() const { return m_chips; }

Q_SIGNALS:
    void chosen(const QString& text);

private:
    QStringList m_items;
    QList<PillButton*> m_chips;
};

} // namespace kest
