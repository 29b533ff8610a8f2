#pragma once
// A row of controls that wraps onto further lines when the width runs out, instead of
// widening its window: items keep their preferred size, side by side while they fit. Items
// added as trailing sit at the right end of the last line (the flexible space before them),
// or on a line of their own, right-aligned, when they no longer fit there.
#include <QLayout>
#include <QList>

namespace kest {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(int hSpacing, int vSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addTrailingWidget(QWidget* w);
    // How many lines the items take at the current width.
    int lineCount() const { return m_lines; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int place(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> m_items;
    QList<bool> m_trailing;
    int m_h;
    int m_v;
    mutable int m_lines = 0;
};

} // namespace kest
