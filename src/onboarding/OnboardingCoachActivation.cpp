/*
 * Shows the coach engine's state as one of several blocks stacked in a column: a spinner, an
 * unsupported note, an activation button, a download bar or a ready line. The constructor builds
 * all of them once, and refresh then only switches visibility and fills in texts. Control runs in
 * a loop through the engine: a click or a show event asks it for something, its changed signal
 * calls refresh, and refresh reads the state anew. The engine is held through a QPointer, so each
 * use after construction checks that it still exists.
 */
#include "onboarding/OnboardingCoachActivation.h"

#include "ai/CoachEngine.h"
#include "coach/CoachActivateCard.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/ProminentButton.h"
#include "ui/Spinner.h"
#include "ui/ToneLabel.h"
#include "ui/SymbolLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace kest {

OnboardingCoachActivation::OnboardingCoachActivation(CoachEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(&engine)
{
    setObjectName(QStringLiteral("OnboardingCoachActivation"));

    m_busy = new Spinner(16, this);
    m_busy->setObjectName(QStringLiteral("coachChecking"));

    m_unsupported = new ToneLabel(QString(), Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, this);
    m_unsupported->setObjectName(QStringLiteral("coachUnsupported"));
    m_unsupported->setWordWrap(true);

    // The failure text and the button share one block because a failed download offers the same
    // button again, with the reason above it.
    m_activationBlock = new QWidget(this);
    // A plain-text label: the engine's message may quote outside text.
    m_failure = new ToneLabel(QString(), Fonts::style(TextStyle::caption), Brand::flame(), m_activationBlock);
    m_failure->setObjectName(QStringLiteral("coachFailure"));
    m_failure->setWordWrap(true);
    m_activate = new ProminentButton(QString(), QStringLiteral("arrow.down.circle.fill"), ProminentButton::Kind::prominent,
                                     Brand::blue(), m_activationBlock);
    m_activate->setObjectName(QStringLiteral("coachActivate"));
    // Keeps Enter in a surrounding dialog from starting the download by way of this button.
    m_activate->setAutoDefault(false);
    m_notInterested = new ToneLabel(QString(), Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary,
                                    m_activationBlock);
    m_notInterested->setWordWrap(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(12);
    buttonRow->addWidget(m_activate);
    buttonRow->addWidget(m_notInterested, 1);
    auto* activation = new QVBoxLayout(m_activationBlock);
    activation->setContentsMargins(0, 0, 0, 0);
    activation->setSpacing(6);
    activation->addWidget(m_failure);
    activation->addLayout(buttonRow);
    // The click changes nothing in the panel itself; the bar appears once the engine reports that
    // it is downloading.
    connect(m_activate, &QPushButton::clicked, this, [this] {
        if (m_engine)
            m_engine->install();
    });

    m_downloadBlock = new QWidget(this);
    m_bar = new QProgressBar(m_downloadBlock);
    m_bar->setObjectName(QStringLiteral("coachProgress"));
    // A thousand steps let the bar move in tenths of a percent, finer than the whole percents of
    // the text below it.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    m_bar->setMaximumWidth(360);
    m_bar->setFixedHeight(8);
    QPalette barPal = m_bar->palette();
    barPal.setColor(QPalette::Highlight, Brand::blue());
    m_bar->setPalette(barPal);
    m_downloadText = new ToneLabel(QString(), Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary,
                                   m_downloadBlock);
    m_downloadText->setWordWrap(true);
    auto* download = new QVBoxLayout(m_downloadBlock);
    download->setContentsMargins(0, 0, 0, 0);
    download->setSpacing(6);
    download->addWidget(m_bar);
    download->addWidget(m_downloadText);

    m_ready = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), QString(), Fonts::ui(13, QFont::DemiBold), this);
    m_ready->setColor(Brand::mint());
    m_ready->setObjectName(QStringLiteral("coachReady"));

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    // Hidden blocks take no room in the layout, so the visible one sits at the top of the panel.
    col->setSpacing(0);
    col->addWidget(m_busy, 0, Qt::AlignLeft);
    col->addWidget(m_unsupported);
    col->addWidget(m_activationBlock);
    col->addWidget(m_downloadBlock);
    col->addWidget(m_ready, 0, Qt::AlignLeft);

    // The panel as context: news that arrives after it is gone reaches nothing.
    connect(&engine, &CoachEngine::changed, this, &OnboardingCoachActivation::refresh);
    // The signal reports only later changes, so the first state has to be read here.
    refresh();
}

void OnboardingCoachActivation::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // An unknown state is looked up, and an unsupported one again now and then (the server
    // program may have been installed since); a download, a failure or a ready coach show as
    // they are, and the panel never decides a state itself.
    if (m_engine)
        m_engine->checkOnShow();
}

void OnboardingCoachActivation::refresh()
{
    if (!m_engine)
        return;
    using K = EngineState::Kind;
    // One copy of the state serves the whole method, so visibility, message and progress all
    // describe the same moment.
    const EngineState s = m_engine->state();
    m_busy->setVisible(s.is(K::unknown) || s.is(K::checking));
    m_unsupported->setVisible(s.is(K::unsupported));
    // A failure counts as not installed here, which leaves the user a way to try again.
    m_activationBlock->setVisible(s.is(K::notInstalled) || s.is(K::failed));
    m_downloadBlock->setVisible(s.is(K::downloading));
    m_ready->setVisible(s.is(K::ready));

    m_unsupported->setText(m_engine->unsupportedText());
    // A failure without a message hides the label, so no blank line stands above the button.
    m_failure->setVisible(s.is(K::failed) && !s.message.isEmpty());
    m_failure->setText(s.message);
    // The texts are set on every call, also in hidden blocks, so a block is already filled in when
    // it appears.
    m_activate->setText(format(L(QStringLiteral("Activate now (%@)")), CoachActivateCard::downloadSize(*m_engine)));
    m_notInterested->setText(L(QStringLiteral("Not interested? Just tap Next.")));

    // The clamp keeps a progress outside 0 to 1 from reaching the bar or the text. A fraction of
    // 0.996 sets the bar to 996 but reads 99%, since the text rounds down and shows 100% only at a
    // full 1.0.
    const double fraction = std::clamp(s.progress, 0.0, 1.0);
    m_bar->setValue(int(std::lround(fraction * 1000)));
    m_downloadText->setText(format(L(QStringLiteral("Downloading in the background (%d%%). You can keep going.")),
                                   int(std::floor(fraction * 100))));
    m_ready->setText(L(QStringLiteral("Your coach is ready")));
}

} // namespace kest
