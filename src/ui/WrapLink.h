#pragma once
// A text link that wraps: an optional symbol before text that breaks onto further lines when
// the room is narrower than the text, so a long link never widens or cuts off the panel it
// sits in. A real button: it takes the keyboard focus and clicks with Space.
#include <QAbstractButton>

namespace kest {

class WrapLink final : public QAbstractButton {
    Q_OBJECT
public:
    // symbol: a name for Symbols (empty: none); color: of the text and the symbol.
    WrapLink(const QString& text, const QString& symbol, const QFont& font, const QColor& color,
             QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect textRect(int width) const;
    int textFlags() const;
    QString m_symbol;
    QColor m_color;
};

} // namespace kest
