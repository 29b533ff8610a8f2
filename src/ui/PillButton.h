#pragma once
// A capsule pill: a tool button painted as a filled (and optionally outlined) capsule, with an
// optional symbol before its title and an optional menu indicator after it. Given a menu it
// opens it on click (InstantPopup). Compact mode drops the title when there is a symbol.
// The title is drawn as plain text.
#include "ui/CompactAware.h"

#include <QColor>
#include <QPainterPath>
#include <QToolButton>

namespace kest {

// The capsule a pill is drawn as, half a pixel inside the bounds so a 1 px outline stays sharp.
QPainterPath pillPath(const QRect& bounds);

class PillButton : public QToolButton, public CompactAware {
    Q_OBJECT
public:
    explicit PillButton(const QString& title = {}, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    QString symbol() const { return m_symbol; }
    // Invalid colours follow the palette: the fill is the primary colour at 6 %, the text the
    // primary colour, and no outline is drawn.
    void setFill(const QColor& fill);
    void setBorder(const QColor& border);
    void setTextColor(const QColor& color);
    void setPadding(int horizontal, int vertical);
    void setShowsMenuIndicator(bool show);
    bool showsMenuIndicator() const { return m_indicator; }

    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool showsTitle() const { return !m_compact || m_symbol.isEmpty(); }
    int iconPx() const;
    int padX() const;
    QString m_symbol;
    QColor m_fill;
    QColor m_border;
    QColor m_text;
    int m_padX = 10;
    int m_padY = 5;
    bool m_indicator = false;
    bool m_compact = false;
};

} // namespace kest
