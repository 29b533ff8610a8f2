#pragma once
// A symbol followed by a wrapping text, both in one colour: the form's notes, its error
// line and its privacy line.
#include <QColor>
#include <QWidget>

class QLabel;

namespace kest {

class SymbolLabel final : public QWidget {
    Q_OBJECT
public:
    SymbolLabel(const QString& symbol, const QString& text, const QFont& font, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;
    // An invalid colour follows the palette's secondary label colour.
    void setColor(const QColor& color);

protected:
    void changeEvent(QEvent* e) override;

private:
    void restyle();
    QString m_symbol;
    QColor m_color;
    QLabel* m_icon;
    QLabel* m_text;
};

} // namespace kest
