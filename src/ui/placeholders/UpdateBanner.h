#pragma once
// Stand-in for the update banner until updates land: draws nothing and takes no room.
#include <QWidget>

namespace kest {

class UpdateBanner : public QWidget {
    Q_OBJECT
public:
    explicit UpdateBanner(QWidget* parent = nullptr) : QWidget(parent)
    {
        setFixedHeight(0);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
};

} // namespace kest
