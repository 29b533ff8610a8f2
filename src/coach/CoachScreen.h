#pragma once
// The main window's "AI Coach" section: what the coach does, the provider picker, and below it
// what fits the chosen provider: for the local coach the activation card or, once it runs, the
// model with "Review my latest draft" and "Remove model", then how it works; for a cloud
// provider the review button once the provider is ready.
#include "ui/AppContext.h"

#include <QPointer>
#include <QScrollArea>

class QVBoxLayout;

namespace kest {

class AI;
class AIProviderPicker;
class CoachEngine;

class CoachScreen : public QScrollArea {
    Q_OBJECT
public:
    CoachScreen(const AppContext& ctx, QWidget* parent = nullptr);

    // The review button's action: the side panel on the coach tab, then the draft in the
    // editor. It starts no review.
    void reviewLatestDraft();
    // What "Open-source licenses" opens: the licences folder itself, or none when there is no
    // licences folder on disk.
    static QString licensesTarget(const CoachEngine& engine);

    // Brings the provider choice into view and gives it the keyboard focus: for someone who
    // asked for a cloud provider instead of the local coach.
    void showProviderChoice();
    // The coach screen on screen now, or the one coming on screen before the event loop turns
    // (call this just before navigating there), shows the provider choice.
    static void askForProviderChoice();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();
    QWidget* readyBlock(bool hasDraft);
    QWidget* howItWorks();
    AppContext m_ctx;
    QPointer<AI> m_ai;
    QPointer<CoachEngine> m_engine;
    QVBoxLayout* m_sectionSlot = nullptr;
    QWidget* m_section = nullptr;
    QWidget* m_pickerCard = nullptr;
    AIProviderPicker* m_picker = nullptr;
    QString m_shape; // what the section was built for
};

} // namespace kest
