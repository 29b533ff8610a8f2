#pragma once
// Stand-in for the update banner until updates land: there is never an update to announce,
// so it stays hidden (and the sidebar gives its margins no room).
#include <QWidget>

namespace kest {

class UpdateBanner : public QWidget {
    Q_OBJECT
public:
    explicit UpdateBanner(QWidget* parent = nullptr) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        hide();
    }
};

} // namespace kest
