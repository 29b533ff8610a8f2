#pragma once
// The large action buttons of the editor and its sheets: prominent (filled with a tint, white
// title) or bordered (the control background with a faint outline).
#include "ui/CompactAware.h"

#include <QColor>
#include <QPushButton>

namespace kest {

class ProminentButton : public QPushButton, public CompactAware {
    Q_OBJECT
public:
    enum class Kind { prominent, bordered };
    ProminentButton(const QString& title, const QString& symbol, Kind kind,
                    const QColor& tint = {}, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    QString symbol() const { return m_symbol; }
    // A button with a symbol may show only the symbol in a compact bar (its title becomes the
    // tooltip). Off by default: most buttons keep their title in every form.
    void setDropsTitleWhenCompact(bool drops);
    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void restyle();
    QString m_symbol;
    Kind m_kind;
    QColor m_tint;
    bool m_restyling = false;
    bool m_dropsTitle = false;
    bool m_compact = false;
    QString m_title; // kept while a compact form hides it
};

} // namespace kest
