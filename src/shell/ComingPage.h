#pragma once
// What a route shows while its screen is not built yet: the route's symbol and title, centred,
// above an optional card the route table puts in (the coach route keeps the provider picker
// there, so a coach can be set up before its screen exists).
#include <QWidget>

namespace kest {

class ComingPage : public QWidget {
    Q_OBJECT
public:
    // titleKey goes through L(); symbol is a symbol name.
    ComingPage(const QString& titleKey, const QString& symbol, QWidget* parent = nullptr);
    QString title() const;
    // Shows content instead of the centred symbol and title.
    void setContent(QWidget* content);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_titleKey;
    QString m_symbol;
    bool m_hasContent = false;
};

} // namespace kest
