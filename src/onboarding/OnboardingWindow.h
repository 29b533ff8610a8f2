#pragma once
// The first-run window: the wizard in a fixed 640 x 700 window of its own. Closing it, by its
// last button or by the title bar's close button on any page, marks onboarding done and calls
// onFinish. A closed window is gone: the next show() builds a new one on the start page.
#include "onboarding/OnboardingView.h"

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
    // What the pages reach outside the wizard; the application's own unless a test replaces them.
    OnboardingServices services = OnboardingServices::application();

    // Brings the open window to the front, or opens a new one (centred) on the start page.
    void show();
    // The open window; none once it has closed.
    QWidget* window() const { return m_window; }
    OnboardingView* view() const;
    // What closing the window does: writes "onboardingDone" = true, then calls onFinish.
    void finish();

private:
    OnboardingWindow() = default;
    void closed();
    QPointer<QWidget> m_window;
};

} // namespace kest
