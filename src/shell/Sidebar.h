#pragma once
// The main window's left column: the header card, the routes with their badges, the update
// banner and the maker card. Choosing a row writes the navigator's section; the row follows
// the navigator wherever else the section changes.
#include "ui/AppContext.h"

#include <QWidget>

class QListView;

namespace kest {

class CoachSidebarRow;
class SidebarHeader;
class SidebarModel;

class Sidebar : public QWidget {
    Q_OBJECT
public:
    explicit Sidebar(const AppContext& ctx, QWidget* parent = nullptr);

    SidebarModel* model() const { return m_model; }
    QListView* list() const { return m_list; }
    SidebarHeader* header() const { return m_header; }
    // Reads the counts behind the badges from the store again.
    void refresh();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void followNavigator();
    AppContext m_ctx;
    SidebarHeader* m_header;
    SidebarModel* m_model;
    QListView* m_list;
    CoachSidebarRow* m_coachRow = nullptr;
    QWidget* m_bannerHost = nullptr;
    QWidget* m_banner = nullptr;
};

} // namespace kest
