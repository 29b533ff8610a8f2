/*
 * Builds the card that offers the local coach and keeps it in step with the engine. The
 * constructor creates the rows once, and refresh() then shows or hides them according to the
 * engine's state. The buttons change nothing on the card themselves: they ask the engine to
 * install or cancel, and the outcome comes back through its changed signal, which runs refresh()
 * again. The cloud link leaves the card, either to a CoachScreen that contains it or through the
 * function kept by setOpenCoachScreen(), which all cards share.
 */
#include "coach/CoachActivateCard.h"

#include "ai/CoachEngine.h"
#include "coach/CoachScreen.h"
#include "store/Format.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/FlowLayout.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/ProminentButton.h"
#include "ui/Spinner.h"
#include "ui/Symbols.h"
#include "ui/ToneLabel.h"
#include "ui/WrapLink.h"
#include "ui/SymbolLabel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <cmath>

namespace kest {
namespace {

// Returned by reference so that the setter can assign through it. A static inside the function is
// created on first use, so the function can be set before any card exists.
std::function<void()>& openCoachScreen()
{
    static std::function<void()> f;
    return f;
}

ToneLabel* textLabel(const QString& text, const QFont& font, ToneLabel::Tone tone, QWidget* parent)
{
    return new ToneLabel(text, font, tone, parent);
}

} // namespace

// Replaces the function for cards already built as well, since the link looks it up at the click.
// It is kept until replaced, so whatever it captures has to live as long.
void CoachActivateCard::setOpenCoachScreen(std::function<void()> open) { openCoachScreen() = std::move(open); }

// Counts in decimal gigabytes with one decimal: 1,930,000,000 bytes become 1.93 and read "1.9 GB".
// QString::number() writes a point whatever the interface language.
QString CoachActivateCard::downloadSize(const CoachEngine& engine)
{
    // The same rule install() picks the model by, so the card and the download agree.
    const quint64 memory = engine.config().physicalMemory ? engine.config().physicalMemory() : 0;
    // With no memory function configured the amount is 0, and the model is chosen for that.
    const ModelChoice m = CoachEngine::modelFor(memory);
    return QString::number(double(m.expectedBytes) / 1e9, 'f', 1) + QStringLiteral(" GB");
}

// Truncating keeps the text from running ahead: 0.999 gives 99.9 and reads 99%, so 100% appears
// only once the fraction reaches 1.
QString CoachActivateCard::progressText(double fraction)
{
    return format(L(QStringLiteral("Downloading your coach… %d%%")), int(std::trunc(fraction * 100)));
}

CoachActivateCard::CoachActivateCard(bool compact, QWidget* parent)
    : QWidget(parent), m_compact(compact), m_engine(CoachEngine::shared())
{
    setObjectName(QStringLiteral("coachActivateCard"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    v->addLayout(buildHeader());

    // One row per state; refresh() shows the one that fits.
    m_spinner = new Spinner(16, this);
    v->addWidget(m_spinner);
    // Left empty here, like the failure row below: refresh() fills in the words when the engine is
    // in that state.
    m_unsupported = textLabel({}, Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, this);
    m_unsupported->setObjectName(QStringLiteral("unsupportedText"));
    v->addWidget(m_unsupported);

    m_failed = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), {}, Fonts::style(TextStyle::callout), this);
    m_failed->setColor(Brand::flame());
    v->addWidget(m_failed);
    // Creates m_activate, so it has to run before the addWidget() that follows. The download row
    // and the cloud link are built in the same order.
    buildActivateRow();
    v->addWidget(m_activate);
    buildDownloadRow();
    v->addWidget(m_download);

    m_ready = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), L(QStringLiteral("Your coach is ready")),
                              Fonts::style(TextStyle::body), this);
    m_ready->setColor(Brand::mint());
    v->addWidget(m_ready);

    buildCloudLink();
    v->addWidget(m_cloud);

    if (m_engine)
        connect(m_engine, &CoachEngine::changed, this, &CoachActivateCard::refresh);
    // Comes last because refresh() touches every row. It shows the state the engine is already in;
    // later ones arrive through changed.
    refresh();
}

// The mascot beside the title, the promise and, in the full card, the strategy line.
QBoxLayout* CoachActivateCard::buildHeader()
{
    // Has no parent until the constructor's addLayout() adopts it. The widgets inside take the
    // card as parent, because a layout does not own its widgets.
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new MascotView(Mascot::writing, m_compact ? 70 : 90, false, this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = textLabel(L(QStringLiteral("Get feedback before you post")), Fonts::ui(15, QFont::Bold),
                            ToneLabel::Tone::primary, this);
    texts->addWidget(title);
    texts->addWidget(textLabel(L(QStringLiteral("A free AI coach that reviews your drafts. It runs privately on your "
                                                "computer, so your writing never leaves it.")),
                               Fonts::ui(12.5), ToneLabel::Tone::secondary, this));
    if (!m_compact) {
        auto* strategy = new SymbolLabel(QStringLiteral("scope"),
                                         L(QStringLiteral("It also builds your LinkedIn strategy: content pillars and "
                                                          "post ideas for your goal.")),
                                         Fonts::ui(12), this);
        strategy->setColor(Brand::blue());
        texts->addWidget(strategy);
    }
    // Takes up the spare height when the mascot is taller than the texts, so the lines stay
    // together at the top.
    texts->addStretch(1);
    head->addLayout(texts, 1);
    return head;
}

// The download button with its caption.
void CoachActivateCard::buildActivateRow()
{
    m_activate = new QWidget(this);
    // Compact: the caption under the button. Full: beside it while there is room, under it in
    // a narrow panel.
    QLayout* group = m_compact ? static_cast<QLayout*>(new QVBoxLayout(m_activate))
                               : static_cast<QLayout*>(new FlowLayout(10, 6, m_activate));
    group->setContentsMargins(0, 0, 0, 0);
    // FlowLayout was given its spacings, 10 and 6, when it was constructed, so only the column
    // needs one here.
    if (m_compact)
        group->setSpacing(6);
    // The size is put into the label once, when the card is built; refresh() does not touch it.
    m_activateButton = new ProminentButton(format(L(QStringLiteral("Activate AI coach (%@)")), downloadSize(*m_engine)),
                                           QStringLiteral("arrow.down.circle.fill"), ProminentButton::Kind::prominent,
                                           Brand::blue(), m_activate);
    m_activateButton->setObjectName(QStringLiteral("activateButton"));
    m_activateButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* caption = textLabel(L(QStringLiteral("One-time download · free")), Fonts::style(TextStyle::caption),
                              ToneLabel::Tone::secondary, m_activate);
    // Kept on one line, so in the full card the caption moves under the button as a whole when
    // room runs out.
    caption->setWordWrap(false);
    if (m_compact) {
        // QLayout::addWidget() takes no alignment, hence the cast back. It holds because the same
        // m_compact chose the layout type above.
        static_cast<QVBoxLayout*>(group)->addWidget(m_activateButton, 0, Qt::AlignLeft);
        static_cast<QVBoxLayout*>(group)->addWidget(caption, 0, Qt::AlignLeft);
    } else {
        // The caption as tall as the button, so its line sits at the button's middle.
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setMinimumHeight(m_activateButton->sizeHint().height());
        group->addWidget(m_activateButton);
        group->addWidget(caption);
    }
    // Serves the first attempt and the retry alike, since refresh() shows this row after a failure
    // too.
    connect(m_activateButton, &QPushButton::clicked, this, [this] {
        if (m_engine)
            m_engine->install();
    });
}

// The progress bar with its text and Cancel.
void CoachActivateCard::buildDownloadRow()
{
    m_download = new QWidget(this);
    auto* dl = new QVBoxLayout(m_download);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(6);
    m_progress = new QProgressBar(m_download);
    // Thousandths, so the bar moves in finer steps than the whole percents of the text beside it.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    QPalette pp = m_progress->palette();
    pp.setColor(QPalette::Highlight, Brand::blue());
    m_progress->setPalette(pp);
    dl->addWidget(m_progress);
    auto* line = new QHBoxLayout;
    m_progressText = textLabel({}, Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, m_download);
    m_progressText->setObjectName(QStringLiteral("progressText"));
    // The stretch gives the text the spare width and holds Cancel at the right edge.
    line->addWidget(m_progressText, 1);
    auto* cancel = new QToolButton(m_download);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setText(L(QStringLiteral("Cancel")));
    cancel->setFont(Fonts::style(TextStyle::caption));
    cancel->setAutoRaise(true);
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QToolButton::clicked, this, [this] {
        if (m_engine)
            m_engine->cancelInstall();
    });
    line->addWidget(cancel);
    dl->addLayout(line);
}

void CoachActivateCard::buildCloudLink()
{
    // Wraps: in the editor's narrow side panel it is wider than the room in most languages.
    m_cloud = new WrapLink(L(QStringLiteral("Prefer Claude or ChatGPT? Use your own API key")), QStringLiteral("key.fill"),
                           Fonts::style(TextStyle::caption), Brand::blue(), this);
    m_cloud->setObjectName(QStringLiteral("cloudLink"));
    connect(m_cloud, &QAbstractButton::clicked, this, [this] {
        // On the coach screen itself the provider choice is right above: bring it into view.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            // The cast gives null for every other kind of ancestor, so the walk goes on up to the
            // window before it gives up.
            if (auto* screen = qobject_cast<CoachScreen*>(w)) {
                screen->showProviderChoice();
                return;
            }
        }
        // Calling an empty std::function would throw. Leaving here also means no provider choice
        // is asked for when no screen will open.
        if (!openCoachScreen())
            return;
        // Static, as there is no screen at hand to call. It comes before the opening, so the
        // request is already made when the screen shows.
        CoachScreen::askForProviderChoice();
        openCoachScreen()();
    });
}

void CoachActivateCard::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The check runs when the card comes on screen and the state is still unknown, or is
    // unsupported and the server program may have been installed since; it leaves a running
    // download alone.
    QMetaObject::invokeMethod(this, [this] {
        // This runs on a later turn of the event loop, when the card may be hidden again or the
        // engine gone, so both are looked at anew. If the card itself is destroyed first, Qt drops
        // the call.
        if (m_engine && isVisible())
            m_engine->checkOnShow();
    }, Qt::QueuedConnection);
}

// Sets every row on each call, so it can run at any time and does not depend on the state before.
// While downloading, for example, only the progress row and the cloud link show beneath the
// header.
void CoachActivateCard::refresh()
{
    using K = EngineState::Kind;
    // One copy of the state serves all the rows, so they cannot disagree. Without an engine the
    // card behaves as on an unsupported computer.
    const EngineState s = m_engine ? m_engine->state() : EngineState::unsupported();
    m_spinner->setVisible(s.is(K::unknown) || s.is(K::checking));
    m_unsupported->setVisible(s.is(K::unsupported));
    if (s.is(K::unsupported))
        m_unsupported->setText(m_engine ? m_engine->unsupportedText() : CoachError::unsupported().description());
    // A failure shows two rows: its message and this button, for another attempt.
    m_activate->setVisible(s.is(K::notInstalled) || s.is(K::failed));
    m_download->setVisible(s.is(K::downloading));
    m_failed->setVisible(s.is(K::failed));
    m_ready->setVisible(s.is(K::ready));
    m_cloud->setVisible(!s.is(K::ready));
    if (s.is(K::failed))
        m_failed->setText(s.message); // the engine's words, as they are
    if (s.is(K::downloading)) {
        // Bounded before scaling, so the value stays within the bar's 0 to 1000. A progress of
        // 0.4237 gives 423.7 and sets 424, while the text reads 42%.
        m_progress->setValue(int(std::lround(qBound(0.0, s.progress, 1.0) * 1000)));
        m_progressText->setText(progressText(s.progress));
    }
}

} // namespace kest
