#pragma once
// Progress through the current level: a capsule track with a gradient fill that is never
// narrower than it is high (a dot at 0 XP).
#include <QWidget>

class QVariantAnimation;

namespace kest {

class XPBar : public QWidget {
    Q_OBJECT
public:
    XPBar(int into, int needed, qreal height, QWidget* parent = nullptr);
    template <typename Info>
    XPBar(const Info& info, qreal height, QWidget* parent = nullptr) : XPBar(info.into, info.needed, height, parent)
    {
    }
    void setProgress(int into, int needed);
    template <typename Info>
    void setInfo(const Info& info) { setProgress(info.into, info.needed); }

    // The fill's width on a track of the given width.
    static qreal fillWidth(qreal trackWidth, int into, int needed, qreal height);
    qreal fillWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int m_into;
    int m_needed;
    qreal m_height;
    // The fill eases from the old progress to the new one; hidden bars jump.
    qreal m_shown = -1; // the fraction drawn (into / needed), -1: follow the value
    QVariantAnimation* m_anim = nullptr;
};

} // namespace kest
