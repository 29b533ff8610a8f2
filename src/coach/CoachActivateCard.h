#pragma once
// The card that introduces the local coach and installs it: one face for every state of the
// local engine (a spinner while it is not known, a notice when this computer cannot run it,
// the download button, the progress with Cancel, the failure with a second attempt, the ready
// line) and, in every state but ready, the way to a cloud provider instead. Full or compact.
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kest {

class CoachEngine;
class ProminentButton;
class Spinner;
class SymbolLabel;

class CoachActivateCard : public QWidget {
    Q_OBJECT
public:
    explicit CoachActivateCard(bool compact, QWidget* parent = nullptr);

    // What the cloud link does: the application shows its main window on the coach screen.
    // Unset (tests, other hosts), the link does nothing.
    static void setOpenCoachScreen(std::function<void()> open);

    bool isCompact() const { return m_compact; }
    // The download size the activate button names: "1.9 GB" or "3.3 GB".
    static QString downloadSize(const CoachEngine& engine);
    // "Downloading your coach… 42%", the fraction truncated toward zero.
    static QString progressText(double fraction);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QBoxLayout* buildHeader();
    void buildActivateRow();
    void buildDownloadRow();
    void buildCloudLink();
    void refresh();
    bool m_compact;
    QPointer<CoachEngine> m_engine;
    Spinner* m_spinner;
    QLabel* m_unsupported;
    QWidget* m_activate;
    ProminentButton* m_activateButton;
    QWidget* m_download;
    QProgressBar* m_progress;
    QLabel* m_progressText;
    SymbolLabel* m_failed;
    SymbolLabel* m_ready;
    QAbstractButton* m_cloud;
};

} // namespace kest
