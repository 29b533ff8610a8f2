#pragma once
// The tactic library as a deck of cards: category chips, Shuffle, and a grid of cards. A
// click on a card opens its detail, which flips in; in a picker the detail also offers
// "Write with this".
#include "tactics/Tactic.h"

#include <QDialog>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QPushButton;
class QRandomGenerator;
class QScrollArea;
class QVariantAnimation;

namespace kest {

class TacticGrid;

// One card face. Painted; the grid that holds it does the pointer handling.
class TacticCardFront : public QWidget {
    Q_OBJECT
public:
    explicit TacticCardFront(const Tactic& tactic, QWidget* parent = nullptr);
    const Tactic& tactic() const { return m_tactic; }
    // Room around the card for its shadow and hover growth.
    static constexpr int margin = 24;
    static constexpr int height = 230;
    QRect cardRect() const { return rect().adjusted(margin, margin, -margin, -margin); }
    void setHover(bool hover);
    // Whether the face has been drawn yet (cards are drawn when they first come into view).
    bool isRendered() const { return !m_face.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void renderFace();
    Tactic m_tactic;
    QPixmap m_face;
    bool m_hover = false;
    qreal m_lift = 0; // 0 at rest, 1 hovered; the spring may overshoot a little
    qreal m_liftFrom = 0;
    QVariantAnimation* m_anim;
};

// The detail sheet of one tactic.
class TacticDetail : public QDialog {
    Q_OBJECT
public:
    TacticDetail(const Tactic& tactic, const std::optional<QUuid>& postID,
                 std::function<void(const Tactic&)> onPick, QWidget* parent = nullptr);
    const Tactic& tactic() const { return m_tactic; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* pickButton() const { return m_pick; } // none on the library screen
    bool isFlipping() const;
    // Shows the flip frozen at a progress from 0 (edge-on) to 1 (face-on), for screenshots.
    void showFlipAt(qreal progress);

protected:
    void showEvent(QShowEvent* e) override;

private:
    class Flip;
    Tactic m_tactic;
    std::function<void(const Tactic&)> m_onPick;
    QWidget* m_card = nullptr;
    Flip* m_flip = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_pick = nullptr;
};

class TacticDeck : public QWidget {
    Q_OBJECT
public:
    // postID and onPick: the post a pick applies to and what "Write with this" does (none on
    // the library screen). scrolls: the grid scrolls on its own below the chips.
    TacticDeck(const std::optional<QUuid>& postID, bool scrolls, std::function<void(const Tactic&)> onPick,
               QWidget* parent = nullptr);

    std::optional<TacticCategory> category() const { return m_category; }
    void setCategory(const std::optional<TacticCategory>& category);
    // The tactics the filter shows, in catalogue order.
    QList<Tactic> cards() const;
    void shuffle();
    void openTactic(const Tactic& tactic);
    std::optional<Tactic> openedTactic() const { return m_open; }
    TacticDetail* detail() const { return m_detail; }

    QAbstractButton* chip(const std::optional<TacticCategory>& category) const;
    QAbstractButton* shuffleButton() const { return m_shuffle; }
    TacticGrid* grid() const { return m_grid; }
    QList<TacticCardFront*> cardWidgets() const;
    void setRandomGenerator(QRandomGenerator* random) { m_random = random; }

Q_SIGNALS:
    void detailOpened(TacticDetail* detail);

private:
    void refreshChips();
    std::optional<QUuid> m_postID;
    std::function<void(const Tactic&)> m_onPick;
    std::optional<TacticCategory> m_category;
    std::optional<Tactic> m_open;
    QPointer<TacticDetail> m_detail;
    QList<QAbstractButton*> m_chips; // All, then the categories in order
    QAbstractButton* m_shuffle = nullptr;
    TacticGrid* m_grid = nullptr;
    QScrollArea* m_scroll = nullptr;
    QRandomGenerator* m_random = nullptr;
};

// The card grid: as many columns of 190 to 240 as fit, 14 apart, centred.
class TacticGrid : public QWidget {
    Q_OBJECT
public:
    explicit TacticGrid(QWidget* parent = nullptr);
    void setTactics(const QList<Tactic>& tactics);
    QList<TacticCardFront*> cards() const { return m_cards; }

    struct Columns {
        int count;
        qreal width;
    };
    static Columns columnsFor(int width);
    int columnCount() const { return columnsFor(width()).count; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void cardClicked(const Tactic& tactic);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void place();
    TacticCardFront* cardAt(const QPoint& pos) const;
    void hover(TacticCardFront* card);
    QList<TacticCardFront*> m_cards;
    QPointer<TacticCardFront> m_hovered;
    QPointer<TacticCardFront> m_pressed;
};

} // namespace kest
