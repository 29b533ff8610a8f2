#pragma once
// What a route shows until its screen is built: the route's symbol and title, centred. Each
// stand-in has the constructor its real screen will have, so the real one replaces it by
// swapping one include in the route table.
#include <QWidget>

namespace kest {

class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    // titleKey goes through L(); symbol is a symbol name.
    PlaceholderScreen(const QString& titleKey, const QString& symbol, QWidget* parent = nullptr);
    QString title() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_titleKey;
    QString m_symbol;
};

} // namespace kest
