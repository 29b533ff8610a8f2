#pragma once
// A row of controls that picks its own form: everything full while it fits, the compact-aware
// controls in compact form when not, and scrolling (wheel only, no scroll bars) as the last
// resort when even the compact form is too wide.
#include <QScrollArea>

class QHBoxLayout;

namespace kest {

class FitRow : public QScrollArea {
    Q_OBJECT
public:
    explicit FitRow(QWidget* parent = nullptr);
    QHBoxLayout* row() const { return m_row; }
    void addWidget(QWidget* w, int stretch = 0);
    void addStretch(int stretch = 1);
    // A fixed gap; the compact form halves it.
    void addSpacing(int px);
    bool isCompact() const { return m_compact; }
    // The width the row's content asks for in one form.
    int contentWidth(bool compact);
    // How often the row has measured itself; a settled row stays quiet.
    int fitCount() const { return m_fitCount; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void compactChanged(bool compact);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refit();
    void setForm(bool compact);
    QWidget* m_content;
    QHBoxLayout* m_row;
    int compactSpacing() const;
    bool m_compact = false;
    int m_fullSpacing = -1;
    bool m_fitting = false;
    bool m_settling = false; // layout requests our own measuring caused are still on their way
    int m_fitCount = 0;
};

} // namespace kest
