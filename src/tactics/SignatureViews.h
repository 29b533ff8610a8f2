#pragma once
// The signatures in the user's hands: the per-post pill, the list editor with its rows, and
// the sheet the pill opens.
#include "tactics/SignatureStore.h"
#include "ui/Card.h"
#include "ui/CompactAware.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QToolButton>
#include <QUuid>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kest {

class SignatureEditor;
class ToggleSwitch;

// The pill for one post: a button that opens the editor while no signature can be added, else
// a menu of the active signatures.
class SignaturePill : public QToolButton, public CompactAware {
    Q_OBJECT
public:
    SignaturePill(SignatureStore& store, const QUuid& postID, QWidget* parent = nullptr);
    enum class Form { button, menu };
    Form form() const { return m_form; }
    QString label() const { return m_label; }
    bool isGold() const { return m_gold; }
    QMenu* signatureMenu() const { return m_menu; }
    QDialog* sheet() const { return m_sheet; }
    void openSheet();

    void setCompact(bool compact) override;
    bool isCompact() const override { return m_compact; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void refresh();
    void fillMenu();
    SignatureStore& m_store;
    QUuid m_postID;
    Form m_form = Form::button;
    QString m_label;
    bool m_gold = false;
    bool m_compact = false;
    QMenu* m_menu;
    QPointer<QDialog> m_sheet;
};

// One signature: its switch, name, character count, delete button and text, on a wash that
// fades while the signature is off.
class SignatureRow : public Card {
    Q_OBJECT
public:
    SignatureRow(SignatureStore& store, const QUuid& id, QWidget* parent = nullptr);
    QUuid id() const { return m_id; }
    // Takes the stored values without disturbing what the user is typing.
    void sync();
    ToggleSwitch* enabledSwitch() const { return m_switch; }
    QLineEdit* nameField() const { return m_name; }
    QPlainTextEdit* textArea() const { return m_text; }
    QLabel* countLabel() const { return m_count; }
    QToolButton* deleteButton() const { return m_delete; }

private:
    void write();
    SignatureStore& m_store;
    QUuid m_id;
    bool m_enabled = true;
    ToggleSwitch* m_switch;
    QLineEdit* m_name;
    QLabel* m_count;
    QToolButton* m_delete;
    QPlainTextEdit* m_text;
    bool m_syncing = false;
};

class SignatureEditor : public QWidget {
    Q_OBJECT
public:
    SignatureEditor(SignatureStore& store, bool inSheet, QWidget* parent = nullptr);
    QList<SignatureRow*> rows() const;
    QList<QAbstractButton*> exampleCards() const { return m_examples; }
    ToggleSwitch* onPublishSwitch() const { return m_on; }
    QPushButton* newButton() const { return m_new; }
    QLabel* activeLabel() const { return m_active; }

private:
    void refresh();
    void rebuildList();
    SignatureStore& m_store;
    ToggleSwitch* m_on;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    QWidget* m_exampleBlock = nullptr;
    QList<QAbstractButton*> m_examples;
    QList<QUuid> m_ids; // the ids the rows show, in order
    QHash<QUuid, SignatureRow*> m_rows;
    QPushButton* m_new;
    QLabel* m_active;
};

// The pill's sheet: the editor and Done.
class SignatureSheet : public QDialog {
    Q_OBJECT
public:
    SignatureSheet(SignatureStore& store, QWidget* parent = nullptr);
    SignatureEditor* editor() const { return m_editor; }
    QPushButton* doneButton() const { return m_done; }

private:
    SignatureEditor* m_editor;
    QPushButton* m_done;
};

} // namespace kest
