#pragma once
// Attaching a tactic to a post: the "Tactics" pill with its picker sheet, and the side
// panel's tactic tab that walks through the steps.
#include "tactics/Tactic.h"
#include "ui/CompactAware.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace kest {

class KestStore;
class TacticDeck;

// The picker sheet: title, Done (Esc), an optional hint line and the deck for the post.
class TacticPicker : public QDialog {
    Q_OBJECT
public:
    TacticPicker(const QUuid& postID, bool withHint, std::function<void(const Tactic&)> onPick,
                 QWidget* parent = nullptr);
    TacticDeck* deck() const { return m_deck; }
    QPushButton* doneButton() const { return m_done; }

private:
    TacticDeck* m_deck;
    QPushButton* m_done;
};

// The host's flag that shows the editor's side panel.
struct PanelFlag {
    std::function<bool()> get;
    std::function<void(bool)> set;
};

class TacticsButton : public QAbstractButton, public CompactAware {
    Q_OBJECT
public:
    TacticsButton(KestStore& store, const QUuid& postID, PanelFlag showPanel, QWidget* parent = nullptr);
    TacticPicker* picker() const { return m_picker; }
    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void openPicker();
    void pick(const Tactic& tactic);
    KestStore& m_store;
    QUuid m_postID;
    PanelFlag m_showPanel;
    QPointer<TacticPicker> m_picker;
    bool m_compact = false;
};

class TacticPanel : public QWidget {
    Q_OBJECT
public:
    TacticPanel(KestStore& store, const QUuid& postID, QWidget* parent = nullptr);
    TacticPicker* picker() const { return m_picker; }
    // The rows of the steps, in order (empty without a tactic).
    QList<QAbstractButton*> stepRows() const { return m_rows; }
    bool showsTactic() const { return m_shown.has_value(); }

private:
    void refresh();
    void rebuild(const std::optional<Tactic>& tactic);
    void updateTicks(const QSet<qint64>& ticked);
    void browse();
    KestStore& m_store;
    QUuid m_postID;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_layout;
    std::optional<QString> m_shown; // the id of the tactic on show
    bool m_built = false;
    QList<QAbstractButton*> m_rows;
    QPointer<TacticPicker> m_picker;
};

} // namespace kest
