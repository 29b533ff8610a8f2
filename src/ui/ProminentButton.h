#pragma once
// The large action buttons of the editor and its sheets: prominent (filled with a tint, white
// title) or bordered (the control background with a faint outline).
#include <QColor>
#include <QPushButton>

namespace kest {

class ProminentButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { prominent, bordered };
    ProminentButton(const QString& title, const QString& symbol, Kind kind,
                    const QColor& tint = {}, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    QString symbol() const { return m_symbol; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void restyle();
    QString m_symbol;
    Kind m_kind;
    QColor m_tint;
    bool m_restyling = false;
};

} // namespace kest
