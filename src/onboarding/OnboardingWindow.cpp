#include "onboarding/OnboardingWindow.h"

#include "store/Loc.h"
#include "ui/MascotView.h"
#include "ui/Prefs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace kest {

namespace {

class OnboardingPanel : public QWidget {
public:
    explicit OnboardingPanel(std::function<void()> onClose)
        : QWidget(nullptr, Qt::Window), m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("OnboardingWindow"));
        setWindowTitle(QStringLiteral("Kestrin"));
        setFixedSize(640, 700);

        auto* title = new QLabel(L(QStringLiteral("Meet Kestrin")), this);
        QFont tf = title->font();
        tf.setPixelSize(28);
        tf.setBold(true);
        title->setFont(tf);
        title->setAlignment(Qt::AlignCenter);

        auto* body = new QLabel(this);
        body->setTextFormat(Qt::MarkdownText);
        body->setText(L(QStringLiteral(
            "Writing a LinkedIn post isn't the hard part. Hitting **Publish** is. Kestrin is a notepad, "
            "a streak and a little paper plane that won't let you forget, so you actually show up, day "
            "after day.")));
        body->setWordWrap(true);
        body->setAlignment(Qt::AlignCenter);
        QFont bf = body->font();
        bf.setPixelSize(15);
        body->setFont(bf);

        auto* done = new QPushButton(L(QStringLiteral("Done")), this);
        done->setObjectName(QStringLiteral("OnboardingDone"));
        done->setDefault(true);
        done->setMinimumWidth(160);
        connect(done, &QPushButton::clicked, this, &QWidget::close);

        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(56, 48, 56, 40);
        col->setSpacing(20);
        col->addStretch(1);
        col->addWidget(new MascotView(Mascot::happy, 140, false, this), 0, Qt::AlignHCenter);
        col->addWidget(title);
        col->addWidget(body);
        col->addStretch(2);
        col->addWidget(done, 0, Qt::AlignHCenter);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Kept and reused: closing only hides it.
        e->accept();
        QWidget::closeEvent(e);
        m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

} // namespace

OnboardingWindow& OnboardingWindow::shared()
{
    static OnboardingWindow* w = new OnboardingWindow;
    return *w;
}

void OnboardingWindow::show()
{
    if (!settings)
        return;
    if (!m_window) {
        m_window = new OnboardingPanel([this] { finish(); });
        if (QScreen* screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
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
