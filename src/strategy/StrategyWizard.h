#pragma once
// The one-page form that sets up or edits the strategy: a goal, three short answers, then the
// coach builds positioning, pillars and ideas, or the goal's mix is kept without the AI. The
// build runs in StrategyJobs, so it still saves when this page is gone.
#include "store/Strategy.h"
#include "ui/AppContext.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace kest {

class GrowingTextEdit;
class MascotView;
class SymbolLabel;
class StrategyGuide;

class StrategyWizard : public QWidget {
    Q_OBJECT
public:
    StrategyWizard(const AppContext& ctx, const std::optional<Strategy>& existing, std::function<void()> onDone,
                   QWidget* parent = nullptr);
    ~StrategyWizard() override;

    void setGoal(BrandGoal goal);
    std::optional<BrandGoal> goal() const { return m_goal; }
    void build(bool ai);
    void stop();
    bool isBuilding() const { return m_building; }
    QString error() const { return m_error; }
    bool isGuideOpen() const { return m_showGuide; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* makeHeader();
    QWidget* makeGuideCard();
    QWidget* makeQuestion(const QString& label, const QString& placeholder, GrowingTextEdit** out);
    void setGuideOpen(bool open);
    void setBuilding(bool building);
    void setError(const QString& error);
    void refreshActions();

    AppContext m_ctx;
    std::optional<Strategy> m_existing;
    std::function<void()> m_onDone;
    std::optional<BrandGoal> m_goal;
    bool m_building = false;
    QString m_error;
    bool m_showGuide = false;
    bool m_aiReady = false;
    quint64 m_job = 0;

    MascotView* m_mascot = nullptr;
    QToolButton* m_guideToggle = nullptr;
    QToolButton* m_guideArrow = nullptr;
    QWidget* m_guideBody = nullptr;
    QList<QAbstractButton*> m_goalCards;
    GrowingTextEdit* m_audience = nullptr;
    GrowingTextEdit* m_offer = nullptr;
    GrowingTextEdit* m_topics = nullptr;
    SymbolLabel* m_errorLine = nullptr;
    QVBoxLayout* m_actionsHost = nullptr;
    QWidget* m_actions = nullptr;
    QPointer<QPushButton> m_buildButton; // the one build button the actions show, if any
};

} // namespace kest
