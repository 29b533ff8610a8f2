#pragma once
// One post idea in a pillar card: its kind, its text (struck through once used) and a Write
// button, with Mark as used / not used and Delete in its context menu. And the field that adds
// an idea of the user's own to a pillar. Every change reads the strategy as stored, changes
// it, stamps it and saves it.
#include "store/Strategy.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kest {

class KestStore;
class Navigator;

class IdeaRow : public QWidget {
    Q_OBJECT
public:
    IdeaRow(KestStore& store, Navigator& nav, const StrategyIdea& idea, QWidget* parent = nullptr);
    const StrategyIdea& idea() const { return m_idea; }
    QToolButton* writeButton() const { return m_write; }

    // Opens a new draft for the idea (which becomes used) in the drafts list.
    static void write(KestStore& store, Navigator& nav, const StrategyIdea& idea);
    static void toggleUsed(KestStore& store, const QString& ideaID);
    static void remove(KestStore& store, const QString& ideaID);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void setHover(bool hover);
    KestStore& m_store;
    Navigator& m_nav;
    StrategyIdea m_idea;
    QToolButton* m_write = nullptr;
};

// The open/closed state of an add field and its typed text, kept by the page so a field
// rebuilt after a store change comes back as it was.
struct AddIdeaState {
    bool adding = false;
    QString text;
};

class AddIdeaField : public QWidget {
    Q_OBJECT
public:
    AddIdeaField(KestStore& store, const Pillar& pillar, AddIdeaState* state = nullptr, QWidget* parent = nullptr);
    ~AddIdeaField() override;
    bool isAdding() const { return m_state->adding; }
    QLineEdit* field() const { return m_field; }
    QToolButton* button() const { return m_button; }

    void open();
    void commit();
    void close(); // keeps the text

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void sync();
    KestStore& m_store;
    QString m_pillarID;
    AddIdeaState m_own;
    AddIdeaState* m_state;
    QToolButton* m_button;
    QLineEdit* m_field;
};

} // namespace kest
