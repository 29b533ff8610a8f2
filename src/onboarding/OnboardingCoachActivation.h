#pragma once
// The coach page's panel: where the local coach stands and the button that downloads it. It
// follows the engine's state and keeps none of its own; a download started here goes on after
// the wizard moves on or closes.
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kest {

class CoachEngine;
class Spinner;
class SymbolLabel;
class ToneLabel;

class OnboardingCoachActivation : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCoachActivation(CoachEngine& engine, QWidget* parent = nullptr);

    QPushButton* activateButton() const { return m_activate; }
    QProgressBar* progressBar() const { return m_bar; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();

    QPointer<CoachEngine> m_engine;
    Spinner* m_busy;
    ToneLabel* m_unsupported;
    QWidget* m_activationBlock;
    ToneLabel* m_failure;
    QPushButton* m_activate;
    ToneLabel* m_notInterested;
    QWidget* m_downloadBlock;
    QProgressBar* m_bar;
    ToneLabel* m_downloadText;
    SymbolLabel* m_ready;
};

} // namespace kest
