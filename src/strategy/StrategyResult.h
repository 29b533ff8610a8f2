#pragma once
// The stored strategy on one page: the goal with the positioning and audience, the content
// mix (chart or editor) with the next kind to write, the offer to let the coach build the
// rest, and the pillars with their ideas. Every change goes to the stored strategy; the AI's
// answers are applied by StrategyJobs when they arrive, whatever happened to this page.
#include "store/Strategy.h"
#include "strategy/IdeaRow.h"
#include "ui/AppContext.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kest {

class Card;
class MixChart;
class MixEditor;
class NextUpLine;
class SymbolLabel;

class StrategyResult : public QWidget {
    Q_OBJECT
public:
    StrategyResult(const AppContext& ctx, std::function<void()> onEdit, QWidget* parent = nullptr);
    ~StrategyResult() override;

    // A pillar card lists at most this many ideas (those still to write first).
    static constexpr qsizetype shownIdeasPerPillar = 100;
    // What a pillar without an emoji of its own shows.
    static QString defaultPillarEmoji() { return QStringLiteral("📌"); }

    void generate();
    void more(const Pillar& pillar);
    void addPillar();
    static void deletePillar(KestStore& store, const QString& pillarID);

    void setAdjusting(bool adjusting);
    bool isGenerating() const { return m_generating; }
    QString loadingPillar() const { return m_loadingPillar; }
    QString error() const { return m_error; }
    QLineEdit* newPillarField() const { return m_newPillar; }
    void showGuide();
    QDialog* guideDialog() const { return m_guide; }

private:
    void onStoreChanged();
    void refresh();
    void updateMix();
    void rebuildHeader();
    void rebuildAICard();
    void rebuildPillars();
    QWidget* pillarCard(const Pillar& pillar);
    QWidget* makeMixCard();
    QWidget* makeAddPillarCard();
    void setError(const QString& error);

    AppContext m_ctx;
    std::function<void()> m_onEdit;
    Strategy m_strategy;

    bool m_adjusting = false;
    QString m_loadingPillar;
    QString m_error;
    bool m_generating = false;
    bool m_aiReady = false;
    quint64 m_generateJob = 0;
    quint64 m_moreJob = 0;
    QHash<QString, AddIdeaState> m_addStates;

    QVBoxLayout* m_headerHost = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_mixSubtitle = nullptr;
    QPushButton* m_adjust = nullptr;
    MixChart* m_chart = nullptr;
    MixEditor* m_editor = nullptr;
    NextUpLine* m_nextUp = nullptr;
    QVBoxLayout* m_aiHost = nullptr;
    QWidget* m_aiCard = nullptr;
    SymbolLabel* m_errorLine = nullptr;
    QGridLayout* m_grid = nullptr;
    QList<QWidget*> m_pillarCards;
    QWidget* m_addPillarCard = nullptr;
    QLineEdit* m_newPillar = nullptr;
    QPushButton* m_addPillarButton = nullptr;
    QDialog* m_guide = nullptr;
};

} // namespace kest
