#pragma once
// The main window's content: the split view (sidebar and the current route's screen) or, in
// focus mode, the full-window composer. Screens are made anew on every route change and the
// old ones are released with deleteLater(), since a route change can come from inside them.
// Settings is the exception: its form is costly to build (wrapped texts, flag glyphs) and
// follows every change of the settings on its own, so it is kept, hidden, once built.
#include "shell/Sidebar.h"
#include "ui/AppContext.h"

#include <QPointer>
#include <QStackedWidget>

class QAction;
class QSplitter;
class QVBoxLayout;

namespace kest {

class SettingsScreen;

class MainView : public QStackedWidget {
    Q_OBJECT
public:
    explicit MainView(const AppContext& ctx, QWidget* parent = nullptr);

    Sidebar* sidebar() const { return m_sidebar; }
    QWidget* currentScreen() const { return m_screen; }
    QWidget* focusComposer() const { return m_focus; }
    QWidget* splitPage() const { return m_split; }
    QAction* newDraftAction() const { return m_newDraft; }
    // "<route title> – Kestrin", or "Kestrin" in focus mode.
    QString title() const;

Q_SIGNALS:
    void titleChanged(const QString& title);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildSplit();
    void showRoute();
    void showMode();
    void newDraft();
    void updateTitle();
    // The kept Settings screen is let go when it is not on screen (the next visit builds it anew).
    void dropKeptSettings();

    AppContext m_ctx;
    QPointer<QWidget> m_split;
    QPointer<Sidebar> m_sidebar;
    QPointer<QSplitter> m_splitter;
    QPointer<QVBoxLayout> m_hostLayout;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_focus;
    QPointer<SettingsScreen> m_settings; // kept between visits; a child of m_host
    QPointer<QAction> m_newDraft;
    int m_language = -1;
};

} // namespace kest
