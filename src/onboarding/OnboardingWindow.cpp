#include "onboarding/OnboardingWindow.h"

#include "store/AppSettings.h"
#include "store/Prefs.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace kest {

namespace {

// A dialog so that the primary button is the default one and Return presses it from any field;
// otherwise an ordinary, non-modal window.
class OnboardingDialog : public QDialog {
public:
    OnboardingDialog(AppSettings& settings, const OnboardingServices& services, std::function<void()> onClose)
        : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
          m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("OnboardingWindow"));
        setWindowTitle(QStringLiteral("Kestrin"));
        setFixedSize(640, 700);
        setModal(false);
        setAttribute(Qt::WA_DeleteOnClose);
        m_view = new OnboardingView(settings, services, this);
        m_view->onFinish = [this] { close(); };
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(m_view);
    }
    OnboardingView* view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Closing is finishing, on any page; the base class would only hide the dialog.
        e->accept();
        if (m_onClose) {
            auto fn = std::move(m_onClose);
            m_onClose = nullptr;
            fn();
        }
    }
    // The wizard has nothing to cancel: Escape must not hide it without finishing.
    void reject() override {}

private:
    OnboardingView* m_view;
    std::function<void()> m_onClose;
};

} // namespace

OnboardingWindow& OnboardingWindow::shared()
{
    static OnboardingWindow* w = new OnboardingWindow;
    return *w;
}

OnboardingView* OnboardingWindow::view() const
{
    auto* d = dynamic_cast<OnboardingDialog*>(m_window.data());
    return d ? d->view() : nullptr;
}

void OnboardingWindow::show()
{
    if (!m_window) {
        if (!settings)
            return;
        auto* dialog = new OnboardingDialog(*settings, services, [this] { closed(); });
        if (QScreen* screen = QGuiApplication::primaryScreen())
            dialog->move(screen->availableGeometry().center() - dialog->rect().center());
        m_window = dialog;
    }
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void OnboardingWindow::closed()
{
    // Dropped at once (the widget itself goes with the next event-loop turn), so a show()
    // straight after the close already builds a fresh wizard.
    m_window = nullptr;
    finish();
}

void OnboardingWindow::finish()
{
    Prefs::shared().set(PrefKeys::onboardingDone, true);
    // A copy: the callback may replace itself.
    auto fn = onFinish;
    if (fn)
        fn();
}

} // namespace kest
