#pragma once
// The gradient capsule that opens a post in focus mode.
#include "ui/CompactAware.h"

#include <QUuid>

namespace kest {

class Navigator;

class FocusModeButton : public QToolButton, public CompactAware {
    Q_OBJECT
public:
    FocusModeButton(Navigator* nav, const QUuid& postID, QWidget* parent = nullptr);
    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_compact = false;
};

} // namespace kest
