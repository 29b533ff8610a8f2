#pragma once
// The strategy route: the result when a strategy is stored and the user is not editing its
// answers, otherwise the wizard. The shown page is built anew at every switch.
#include "ui/AppContext.h"

#include <QWidget>

class QStackedLayout;

namespace kest {

class StrategyScreen : public QWidget {
    Q_OBJECT
public:
    StrategyScreen(const AppContext& ctx, QWidget* parent = nullptr);
    bool isEditing() const { return m_editing; }
    QWidget* page() const { return m_page; }

private:
    enum class Mode { none, result, wizard };
    void switchPage();
    void setEditing(bool editing);

    AppContext m_ctx;
    QStackedLayout* m_stack;
    QWidget* m_page = nullptr;
    Mode m_mode = Mode::none;
    bool m_editing = false;
};

} // namespace kest
