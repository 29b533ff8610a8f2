#pragma once
// Progress through the current level: a capsule track with a gradient fill that is never
// narrower than it is high (a dot at 0 XP).
#include <QWidget>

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

private:
    int m_into;
    int m_needed;
    qreal m_height;
};

} // namespace kest
