#pragma once
// The toolbar's "Translate" pill: a menu of the six languages that starts a translation of the
// post and asks the host to show it. With no AI ready it opens a sheet with the activation
// card instead, and translates nothing. Disabled while the post is blank.
#include "ui/AppContext.h"
#include "ui/PillButton.h"

#include <QPointer>
#include <QUuid>
#include <functional>

#include <QDialog>
class QMenu;

namespace kest {

class TranslateButton : public PillButton {
    Q_OBJECT
public:
    // showTranslation: the host switches its editor to the translation.
    TranslateButton(const AppContext& ctx, const QUuid& postID, std::function<void()> showTranslation,
                    QWidget* parent = nullptr);

    // The menu's action for one target (what choosing it does).
    void choose(const QString& targetID);
    QMenu* targetMenu() const { return m_menu; }
    QDialog* activationSheet() const { return m_sheet; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void refresh();
    void restyle();
    void openSheet();
    AppContext m_ctx;
    QUuid m_postID;
    std::function<void()> m_showTranslation;
    QMenu* m_menu;
    QPointer<QDialog> m_sheet;
};

} // namespace kest
