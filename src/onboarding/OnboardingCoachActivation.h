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
class SymbolLabel;

class OnboardingCoachActivation : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCoachActivation(CoachEngine& engine, QWidget* parent = nullptr);

    // "1.9 GB" or "3.3 GB": what install() will download on this machine, always with a point.
    static QString downloadSize(const CoachEngine& engine);

    QPushButton* activateButton() const { return m_activate; }
    QProgressBar* progressBar() const { return m_bar; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();

    QPointer<CoachEngine> m_engine;
    QProgressBar* m_busy;
    QLabel* m_unsupported;
    QWidget* m_activationBlock;
    QLabel* m_failure;
    QPushButton* m_activate;
    QLabel* m_notInterested;
    QWidget* m_downloadBlock;
    QProgressBar* m_bar;
    QLabel* m_downloadText;
    SymbolLabel* m_ready;
};

} // namespace kest
