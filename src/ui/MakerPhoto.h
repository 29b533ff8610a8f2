#pragma once
#include <QWidget>

class QSvgRenderer;

namespace kest {

// The maker's picture in a circle with a faint white outline and a soft shadow.
class MakerPhoto : public QWidget {
    Q_OBJECT
public:
    explicit MakerPhoto(qreal size, QWidget* parent = nullptr);
    // Larger photos get a heavier outline and shadow.
    static qreal outlineWidth(qreal size) { return size > 40 ? 2 : 1; }
    static qreal shadowRadius(qreal size) { return size > 40 ? 4 : 1; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    qreal m_size;
    QSvgRenderer* m_renderer;
};

} // namespace kest
