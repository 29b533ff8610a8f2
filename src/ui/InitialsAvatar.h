#pragma once
#include <QWidget>

namespace kest {

// A gradient circle with white initials at 38 % of its diameter.
class InitialsAvatar : public QWidget {
    Q_OBJECT
public:
    InitialsAvatar(const QString& initials, qreal size, QWidget* parent = nullptr);
    void setInitials(const QString& initials);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_initials;
    qreal m_size;
};

} // namespace kest
