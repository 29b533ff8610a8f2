#pragma once
// The compact flag of a toolbar or bar: controls that implement CompactAware show icons
// only while it is on. A bar sets it for everything inside it with applyCompact().
#include <QToolButton>

namespace kest {

class CompactAware {
public:
    virtual ~CompactAware() = default;
    virtual void setCompact(bool compact) = 0;
    virtual bool isCompact() const = 0;
};

// Sets the flag on root (when it is compact-aware) and on every compact-aware descendant.
void applyCompact(QWidget* root, bool compact);

// A button whose label drops its title in compact mode: icon, 6 px, then the title.
class CompactLabel : public QToolButton, public CompactAware {
    Q_OBJECT
public:
    explicit CompactLabel(const QString& title = {}, const QString& symbol = {}, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    QString symbol() const { return m_symbol; }
    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void refreshIcon();
    QString m_symbol;
    bool m_compact = false;
};

} // namespace kest
