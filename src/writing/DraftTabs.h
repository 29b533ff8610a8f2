#pragma once
// The strip above the editor while a post has a translation: the tabs "Original" and the
// translation's language (with a spinner while it streams), Stop or Translate again, the last
// error, and Remove translation. Empty, and taking no room, while the post has no translation.
//
// The host owns which text its editor shows; the strip shows that choice and asks for changes
// through showTranslationRequested.
#include "ui/AppContext.h"

#include <QUuid>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QToolButton;

namespace kest {

class DraftTab;
class SymbolLabel;

class DraftTabs : public QWidget {
    Q_OBJECT
public:
    DraftTabs(const AppContext& ctx, const QUuid& postID, QWidget* parent = nullptr);

    bool showTranslation() const { return m_showTranslation; }
    void setShowTranslation(bool show);

    // For the host's tests and for looking at it.
    QAbstractButton* originalTab() const;
    QAbstractButton* translationTab() const;
    QString translationTitle() const;
    bool isSpinning() const;
    QToolButton* stopButton() const { return m_stop; }
    QToolButton* againButton() const { return m_again; }
    QToolButton* removeButton() const { return m_remove; }
    QString errorText() const; // empty when none is shown

    void stop();
    void translateAgain();
    void remove();

Q_SIGNALS:
    void showTranslationRequested(bool show);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void refresh();
    void restyle();
    bool m_restyling = false;
    AppContext m_ctx;
    QUuid m_postID;
    bool m_showTranslation = false;
    DraftTab* m_original;
    DraftTab* m_translation;
    QToolButton* m_stop;
    QToolButton* m_again;
    SymbolLabel* m_error;
    QToolButton* m_remove;
};

} // namespace kest
