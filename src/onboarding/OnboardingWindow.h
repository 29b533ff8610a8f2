#pragma once
// The first-run window. Until the ten-page wizard lands it shows one welcome page with a way to
// finish; finishing (or closing the window) marks onboarding done and calls onFinish.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>


namespace kest {

class AppSettings;

class OnboardingWindow : public QObject {
    Q_OBJECT
public:
    static OnboardingWindow& shared();

    // The settings the wizard writes to; without them show() does nothing.
    AppSettings* settings = nullptr;
    // Called when the window closes, after "onboardingDone" has been written.
    std::function<void()> onFinish = [] {};

    // Brings the window to the front, creating it (640 x 700, centred) the first time.
    void show();
    QWidget* window() const { return m_window; }
    // What closing the window does: writes "onboardingDone" = true, then calls onFinish.
    void finish();

private:
    OnboardingWindow() = default;
    QPointer<QWidget> m_window;
};

} // namespace kest
