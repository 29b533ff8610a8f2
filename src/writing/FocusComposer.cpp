/*
 * Shows one post full screen for writing, with a bar on top that fades out while typing and
 * returns when the pointer nears the upper edge. Edits go from the text view to the store, and the
 * store's change signal leads to refresh(), which brings every widget in line with the stored
 * post. The original and its translation take turns in the editor, which is rebuilt on each
 * switch. The preview panel follows a preference: the buttons write it and one handler applies it.
 * Widgets must be built before the signals are connected, because refresh() uses them without
 * checking.
 */
#include "writing/CoachButton.h"
#include "coach/TranslationJobs.h"
#include "writing/DraftTabs.h"
#include "writing/SidePanel.h"
#include "writing/TranslateButton.h"
#include "writing/FocusComposer.h"

#include "store/Prefs.h"
#include "writing/BottomBar.h"
#include "writing/FocusMusic.h"
#include "writing/MusicButton.h"
#include "store/Format.h"
#include "tactics/SignatureStore.h"
#include "tactics/SignatureViews.h"
#include "tactics/TacticPicker.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/CompactAware.h"
#include "writing/EditorController.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/PlainText.h"
#include "writing/PostEditor.h"
#include "ui/ProminentButton.h"
#include "writing/PublishConfirmSheet.h"
#include "ui/Symbols.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace kest {
namespace {
constexpr int columnWidth = 760;
constexpr int promptWidth = 680;

// The top bar: a translucent strip in the window colour over the top of the text column.
class TopBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The composer paints the text colour edge to edge; the bar keeps the window's own.
        QColor c = QApplication::palette(this).color(QPalette::Window);
        // The remaining 40 percent lets whatever lies under the bar show through.
        c.setAlphaF(0.6);
        p.fillRect(rect(), c);
    }
};

// The preview switch: a capsule like its neighbours in the bar, blue while the panel shows.
class PreviewPill final : public PillButton {
public:
    explicit PreviewPill(QWidget* parent) : PillButton(L(QStringLiteral("Preview")), parent)
    {
        setObjectName(QStringLiteral("focusPreviewToggle"));
        setSymbol(QStringLiteral("rectangle.righthalf.inset.filled"));
        setPadding(11, 6);
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(L(QStringLiteral("Show preview")));
        // This also catches a switch made by code, as when the preference changes elsewhere. The
        // direct call below covers the initial state, for which no signal comes.
        connect(this, &QToolButton::toggled, this, [this] { restyle(); });
        restyle();
    }

protected:
    void changeEvent(QEvent* e) override
    {
        PillButton::changeEvent(e);
        if (e->type() == QEvent::PaletteChange)
            restyle();
    }

private:
    // The colours are worked out from the palette and the checked state at this moment and stored
    // in the pill, so both a toggle and a palette change have to come back here.
    void restyle()
    {
        if (isChecked()) {
            QColor fill = Brand::blue();
            fill.setAlphaF(0.16f);
            QColor border = Brand::blue();
            border.setAlphaF(0.5f);
            setFill(fill);
            setBorder(border);
            setTextColor(Brand::blue());
        } else {
            setFill(Colors::primaryAt(this, 0.07));
            setBorder(Colors::primaryAt(this, 0.1));
            setTextColor(Colors::label(this));
        }
    }
};
} // namespace

// Uses the shared music player; the other constructor takes any player, which must outlive the
// composer.
FocusComposer::FocusComposer(const AppContext& ctx, const QUuid& postID, QWidget* parent)
    : FocusComposer(ctx, postID, FocusMusic::shared(), parent)
{
}

FocusComposer::FocusComposer(const AppContext& ctx, const QUuid& postID, FocusMusic& music, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_postID(postID), m_musicPlayer(music), m_controller(new EditorController(this))
{
    setObjectName(QStringLiteral("focusComposer"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Child widgets inherit this palette, so the bar has to ask the application for the real
    // window colour when it paints.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base)); // the text's own background, edge to edge
    setPalette(pal);
    // The controller already exists at this point, which build() relies on: it hands it the first
    // text view and has it install the shortcuts.
    build();
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &FocusComposer::refresh);
    // A translation streaming into this post is shown read-only until it ends.
    connect(&TranslationJobs::shared(), &TranslationJobs::changed, this, &FocusComposer::refresh);
    // The pointer is followed anywhere over the composer, whichever child is under it.
    qApp->installEventFilter(this);
    refresh();
}

FocusComposer::~FocusComposer() { qApp->removeEventFilter(this); }

void FocusComposer::build()
{
    // The content has no layout around it: resizeEvent() stretches it over the whole composer, and
    // the bar is a sibling lying on top of it.
    m_content = new QWidget(this);
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* column = new QWidget(m_content);
    column->setObjectName(QStringLiteral("writingColumn"));
    column->setMaximumWidth(columnWidth);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Keeps the top band free, so the bar does not cover the prompt or the first line.
    m_column->addSpacing(bandHeight);

    // The prompt the post started from: a narrower measure than the text, at its left edge.
    auto* promptRow = new QWidget(column);
    auto* pr = new QHBoxLayout(promptRow);
    pr->setContentsMargins(40, 0, 40, 0);
    pr->setSpacing(0);
    m_prompt = PlainText::newLabel({}, promptRow);
    m_prompt->setObjectName(QStringLiteral("focusPrompt"));
    QFont serif = Fonts::serif(14, QFont::Medium);
    serif.setItalic(true);
    m_prompt->setFont(serif);
    m_prompt->setWordWrap(true);
    m_prompt->setMaximumWidth(promptWidth);
    m_prompt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QPalette pal = m_prompt->palette();
    pal.setColor(QPalette::WindowText, Colors::tertiary(this));
    m_prompt->setPalette(pal);
    pr->addWidget(m_prompt, 1);
    pr->addStretch(0);
    // refresh() shows and hides this row through the label's parent, so the label must stay a
    // direct child of it.
    promptRow->hide();
    m_column->addWidget(promptRow);

    m_tabs = new DraftTabs(m_ctx, m_postID, column);
    connect(m_tabs, &DraftTabs::showTranslationRequested, this, &FocusComposer::setShowTranslation);
    m_column->addWidget(m_tabs);

    m_editorHost = new QWidget(column);
    auto* host = new QVBoxLayout(m_editorHost);
    host->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_editorHost, 1);
    // Needs the host's layout to exist already, since the new editor is added to it.
    rebuildEditor();

    row->addStretch(1);
    // The column takes nearly all the width up to its maximum of 760, and the two stretches share
    // the rest. At 1200 pixels with the panel hidden, 220 stay free on each side.
    row->addWidget(column, 1000);
    row->addStretch(1);

    // The same side panel as the editor's, under focus mode's own preference; it keeps room
    // above its tabs for the top bar.
    m_side = new SidePanel(m_ctx, m_postID, 52, m_content);
    m_side->setFixedWidth(440);
    row->addWidget(m_side);
    m_side->setVisible(Prefs::shared().get(PrefKeys::focusShowPreview));
    // The one place that shows or hides the panel after construction. A click on the pill writes
    // the preference and comes back here, where setChecked() finds the state already set and emits
    // nothing, so the round trip ends.
    connect(&Prefs::shared(), &Prefs::changed, this, [this](const QString& key) {
        if (PrefKeys::focusShowPreview.is(key)) {
            const bool show = Prefs::shared().get(PrefKeys::focusShowPreview);
            m_side->setVisible(show);
            // The pill is created later, in buildTopBar(), so it may not exist yet when the signal
            // arrives.
            if (m_previewToggle)
                m_previewToggle->setChecked(show);
        }
    });

    buildTopBar();
    m_controller->installShortcuts(this);
}

void FocusComposer::buildTopBar()
{
    m_bar = new TopBar(this);
    m_bar->setObjectName(QStringLiteral("focusTopBar"));
    auto* h = new QHBoxLayout(m_bar);
    h->setContentsMargins(24, 14, 24, 14);
    h->setSpacing(12);
    const QFont barFont = Fonts::ui(12.5);
    const QColor secondary = Colors::secondary(this);

    m_exit = new QToolButton(m_bar);
    m_exit->setObjectName(QStringLiteral("exitFocus"));
    m_exit->setAutoRaise(true);
    m_exit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_exit->setText(L(QStringLiteral("Exit focus")));
    m_exit->setToolTip(L(QStringLiteral("Exit focus (Esc)")));
    m_exit->setFont(barFont);
    m_exit->setIconSize(QSize(14, 14));
    m_exit->setIcon(Symbols::icon(QStringLiteral("arrow.down.right.and.arrow.up.left"), secondary, 14));
    m_exit->setCursor(Qt::PointingHandCursor);
    // None of the buttons in the bar takes the focus on a click, so the cursor stays in the text
    // and typing can go on.
    m_exit->setFocusPolicy(Qt::NoFocus);
    QPalette pal = m_exit->palette();
    pal.setColor(QPalette::ButtonText, secondary);
    m_exit->setPalette(pal);
    connect(m_exit, &QToolButton::clicked, this, &FocusComposer::leave);
    h->addWidget(m_exit);
    h->addStretch(1);

    m_words = PlainText::newLabel({}, m_bar);
    m_words->setObjectName(QStringLiteral("focusWordCount"));
    m_words->setFont(barFont);
    pal = m_words->palette();
    pal.setColor(QPalette::WindowText, secondary);
    m_words->setPalette(pal);
    h->addWidget(m_words);

    m_progress = new QProgressBar(m_bar);
    m_progress->setObjectName(QStringLiteral("focusGoalProgress"));
    m_progress->setFixedSize(90, 6);
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar{border:none;border-radius:3px;background:rgba(127,127,127,0.2);}"
                                             "QProgressBar::chunk{border-radius:3px;background:%1;}")
                                  .arg(Brand::blue().name()));
    m_progress->hide();
    h->addWidget(m_progress);
    h->addStretch(1);

    m_previewToggle = new PreviewPill(m_bar);
    // Set before the signal is connected, so taking over the stored state does not write it back.
    m_previewToggle->setChecked(Prefs::shared().get(PrefKeys::focusShowPreview));
    connect(m_previewToggle, &QToolButton::toggled, this,
            [](bool on) { Prefs::shared().set(PrefKeys::focusShowPreview, on); });
    h->addWidget(m_previewToggle);

    m_music = new MusicButton(m_musicPlayer, m_bar);
    m_music->setFocusPolicy(Qt::NoFocus);
    // Its title changes with the track, which can make the bar too wide or let it widen again.
    connect(&m_musicPlayer, &FocusMusic::playingChanged, this, [this] { QTimer::singleShot(0, this, [this] { fitTopBar(); }); });
    h->addWidget(m_music);

    // Without a store this button is not created, and fitTopBar() skips the gap in its list.
    if (m_ctx.store) {
        // Its panel is the composer's side panel, kept under its own preference.
        m_tactics = new TacticsButton(*m_ctx.store, m_postID,
                                      PanelFlag{[] { return Prefs::shared().get(PrefKeys::focusShowPreview); },
                                                [](bool show) { Prefs::shared().set(PrefKeys::focusShowPreview, show); }},
                                      m_bar);
        m_tactics->setFocusPolicy(Qt::NoFocus);
        h->addWidget(m_tactics);
    }

    // The button gets a callback instead of the composer itself; calling it switches editor, tabs
    // and panel to the translation together.
    auto* translate = new TranslateButton(m_ctx, m_postID, [this] { setShowTranslation(true); }, m_bar);
    translate->setFocusPolicy(Qt::NoFocus);
    h->addWidget(translate);
    // Writing the preference is enough to open the panel: the handler in build() does the rest.
    auto* coach = new CoachButton(m_ctx, m_postID, [] { Prefs::shared().set(PrefKeys::focusShowPreview, true); }, m_bar);
    coach->setFocusPolicy(Qt::NoFocus);
    h->addWidget(coach);

    m_signature = new SignaturePill(SignatureStore::shared(), m_postID, m_bar);
    m_signature->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until refresh() finds that the post is a draft.
    m_signature->hide();
    h->addWidget(m_signature);

    m_publish = new ProminentButton(L(QStringLiteral("Publish on LinkedIn")), QStringLiteral("paperplane.fill"),
                                    ProminentButton::Kind::prominent, Brand::blue(), m_bar);
    m_publish->setObjectName(QStringLiteral("focusPublish"));
    m_publish->setFocusPolicy(Qt::NoFocus);
    connect(m_publish, &QPushButton::clicked, this, &FocusComposer::publish);
    h->addWidget(m_publish);

    m_barOpacity = new QGraphicsOpacityEffect(m_bar);
    m_barOpacity->setOpacity(1.0);
    // Only while it fades: an effect on the bar paints the whole bar again for any change in
    // it, as the music pill's breathing icon a few times a second.
    m_barOpacity->setEnabled(false);
    m_bar->setGraphicsEffect(m_barOpacity);
    m_barFade = new QPropertyAnimation(m_barOpacity, "opacity", this);
    m_barFade->setDuration(fadeMs);
    m_barFade->setEasingCurve(QEasingCurve::InOutQuad);
    // Runs only when a fade reaches its end; one stopped halfway by setChromeVisible() does not
    // get here. The flag then tells which direction has just finished.
    connect(m_barFade, &QPropertyAnimation::finished, this, [this] {
        // A bar faded out takes no clicks: what lies under it is the text column's top band.
        if (!m_chromeVisible)
            m_bar->hide();
        else
            m_barOpacity->setEnabled(false);
    });
    m_bar->raise();
}

void FocusComposer::rebuildEditor()
{
    // The post's text and its translation are two texts with their own undo history, so a
    // switch between them builds a fresh text view.
    if (m_editor) {
        // The switch can be triggered by a signal from this very editor, so it is not deleted on
        // the spot. Taking its parent away removes it from the layout at once, which frees the
        // place for the new one. The old hint is its child and goes with it.
        m_editor->hide();
        m_editor->setParent(nullptr);
        m_editor->deleteLater();
    }
    // Records what the editor holds, which can differ from what was asked for. refresh() compares
    // against it, and onTextEdited() uses it to choose where an edit is stored.
    m_editorIsTranslation = isTranslationDisplayed();
    m_editor = new PostEditor(19, QSize(40, 24), m_editorHost);
    m_editor->setObjectName(m_editorIsTranslation ? QStringLiteral("translation") : QStringLiteral("original"));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setMouseTracking(true);
    m_editor->viewport()->setMouseTracking(true);
    m_editor->setOnEscape([this] { leave(); });
    m_editorHost->layout()->addWidget(m_editor);
    // The controller must be pointed at the new view before the old one is deleted in the event
    // loop.
    m_controller->setTextView(m_editor);
    connect(m_editor, &PostEditor::textEdited, this, &FocusComposer::onTextEdited);
    if (const auto post = displayedPost())
        m_editor->setText(post->text);

    m_hint = PlainText::newLabel(L(QStringLiteral("Start with a hook. The first line is all most people read.")), m_editor);
    m_hint->setObjectName(QStringLiteral("focusHint"));
    m_hint->setFont(Fonts::ui(19));
    QPalette pal = m_hint->palette();
    pal.setColor(QPalette::WindowText, Colors::tertiary(this));
    m_hint->setPalette(pal);
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks reach the text below
    // The position and the font size go with the values given to the editor above; change them
    // together or the hint no longer sits where the text begins.
    m_hint->move(45, 24);
    m_hint->adjustSize();
    // Before the first show, showEvent() sets the focus. After that, a rebuilt editor would
    // otherwise leave the keyboard without a target.
    if (m_appeared) {
        m_editor->setFocus(Qt::OtherFocusReason);
        m_editor->moveCursor(QTextCursor::End);
    }
}

// Works on a copy, so putting the translation in place of the text does not touch the store. If
// the text is "Hallo" and the translation "Hello", the result carries "Hello" while the
// translation is asked for. If there is none yet, the original text stays.
std::optional<Post> FocusComposer::displayedPost() const
{
    if (!m_ctx.store)
        return std::nullopt;
    auto post = TranslationJobs::shared().shown(m_ctx.store->post(m_postID));
    if (post && m_showTranslation && post->translation)
        post->text = *post->translation;
    return post;
}

// Must use the same condition as displayedPost(). The flag alone is not enough: with no
// translation present, the original is displayed even though the flag is set.
bool FocusComposer::isTranslationDisplayed() const
{
    if (!m_ctx.store)
        return false;
    const auto post = TranslationJobs::shared().shown(m_ctx.store->post(m_postID));
    return post && m_showTranslation && post->translation.has_value();
}

void FocusComposer::setShowTranslation(bool show)
{
    // The tabs both request the switch and are told about it, so this return stops a repeated
    // request from going round again.
    if (show == m_showTranslation)
        return;
    m_showTranslation = show;
    if (m_tabs)
        m_tabs->setShowTranslation(show);
    if (m_side)
        m_side->setShowTranslation(show);
    refresh();
}

// With a goal of 200 words, 150 written today show the bar and 200 hide it. A post published today
// or another goal mode hides it as well.
bool FocusComposer::showsGoalProgress(const TodayStatus& s)
{
    return s.goalMode == GoalMode::writeDaily && s.wordsToday < s.wordGoal && !s.publishedToday;
}

// Runs after every store or translation change, including those caused by typing here, so it must
// be cheap to repeat. Texts are compared before they are set, and widgets that already match are
// left alone.
void FocusComposer::refresh()
{
    const auto stored = m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt;
    if (!stored) {
        // Nothing to show and nothing to type Esc into: rather than trap the user in an empty
        // full-screen window, focus mode ends once the current event has been handled.
        m_content->hide();
        m_bar->hide();
        if (!m_leaving && m_ctx.nav) {
            // Further changes may arrive before the timer fires; the flag keeps it to a single
            // exit.
            m_leaving = true;
            QPointer<Navigator> nav(m_ctx.nav);
            // The id is copied because the composer may be gone by then. The check in the timer
            // leaves focus mode alone if it has meanwhile moved to another post.
            const QUuid id = m_postID;
            QTimer::singleShot(0, nav, [nav, id] {
                if (nav && nav->focusPost() == id)
                    nav->exitFocus();
            });
        }
        return;
    }
    m_content->show();
    // Besides a switch of the tabs, this happens when a translation appears or is removed while it
    // is asked for. It comes before the text is compared, so one text never lands in the other's
    // undo history.
    if (isTranslationDisplayed() != m_editorIsTranslation)
        rebuildEditor();
    const Post shown = *displayedPost();

    const bool hasPrompt = stored->prompt.has_value() && !stored->prompt->isEmpty();
    if (hasPrompt && m_prompt->text() != *stored->prompt)
        m_prompt->setText(*stored->prompt);
    m_prompt->parentWidget()->setVisible(hasPrompt);

    // Typing into a translation that is still arriving would be lost to the answer.
    const bool streaming = m_editorIsTranslation && TranslationJobs::shared().running() == m_postID;
    // The original stays editable while its translation arrives; only the translation's own editor
    // is locked.
    if (m_editor->isReadOnly() != streaming)
        m_editor->setReadOnly(streaming);
    // After a keystroke the store hands back the same text, and setting it again could disturb the
    // cursor and the undo history. Only a change from elsewhere gets past this check.
    if (m_editor->text() != shown.text)
        m_editor->setText(shown.text);
    // The hint is about the post's own text, also while the translation is edited.
    m_hint->setVisible(stored->text.isEmpty());

    const QString count = format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), Post::words(shown.text)),
                                 Post::words(shown.text));
    if (m_words->text() != count)
        m_words->setText(count);

    const TodayStatus status = m_ctx.store->status();
    const bool progress = showsGoalProgress(status);
    if (progress) {
        // The counts are 64-bit and the widget takes int, so they are clamped: 150 of 200 fills
        // three quarters. At least 1 is needed, as a range of 0 to 0 shows a busy indicator. The
        // maximum goes first, because a value outside the current range is ignored.
        m_progress->setMaximum(int(std::clamp<qint64>(status.wordGoal, 1, INT_MAX)));
        m_progress->setValue(int(std::clamp<qint64>(status.wordsToday, 0, m_progress->maximum())));
    }
    m_progress->setVisible(progress);

    m_signature->setVisible(stored->status == PostStatus::draft);
    // publish() tests the same conditions again on a freshly read post, so keep the two in step.
    m_publish->setEnabled(shown.status != PostStatus::published && !BottomBar::isBlank(shown.text));
    // Brings the bar back after the missing-post branch above has hidden it, but not while it is
    // faded out for typing.
    if (m_chromeVisible && !m_bar->isVisible())
        m_bar->show();
}

void FocusComposer::onTextEdited(const QString& text)
{
    if (!m_ctx.store)
        return;
    const auto post = m_ctx.store->post(m_postID);
    if (!post)
        return;
    // Goes by what the editor holds, not by the requested tab. A translation without a recorded
    // language is stored as "en".
    if (m_editorIsTranslation)
        m_ctx.store->setTranslation(m_postID, text, post->translationLang.value_or(QStringLiteral("en")));
    else
        m_ctx.store->updateText(m_postID, text);
    // Each edit asks for this, but only the first one after the bar was shown starts a fade.
    setChromeVisible(false);
}

void FocusComposer::setChromeVisible(bool visible)
{
    if (visible == m_chromeVisible)
        return;
    m_chromeVisible = visible;
    // Stopping does not emit finished, so an interrupted fade-out cannot hide a bar that is about
    // to return.
    m_barFade->stop();
    if (visible)
        m_bar->show();
    // Starts from the current opacity: a fade-out reversed at 0.4 runs from 0.4 to 1, without a
    // jump.
    m_barFade->setStartValue(m_barOpacity->opacity());
    m_barFade->setEndValue(visible ? 1.0 : 0.0);
    if (isVisible()) {
        m_barOpacity->setEnabled(true);
        m_barFade->start();
    } else {
        // While the composer is not on screen there is nothing to animate, so the end state that
        // the finished handler would leave is set directly.
        m_barOpacity->setOpacity(visible ? 1.0 : 0.0);
        m_barOpacity->setEnabled(!visible);
        m_bar->setVisible(visible);
    }
}

void FocusComposer::publish()
{
    // Takes the displayed post, so with the translation open it is the translation that gets
    // published. A sheet already open, or a composer still being opened, blocks a second start.
    const auto post = displayedPost();
    if (!post || post->status == PostStatus::published || BottomBar::isBlank(post->text) || m_sheet || !m_ctx.store
        || !m_ctx.settings || m_opening)
        return;
    const QString final = BottomBar::finalText(*post);
    // The text is on the clipboard before the browser is asked to open, so it can be pasted even
    // if the composer fails to open.
    QGuiApplication::clipboard()->setText(final);
    // The sheet says whether LinkedIn opened only once the desktop's opener has told.
    m_opening = true;
    LinkedIn::openComposer(final, this, [this](bool opened) {
        // Cleared before the checks below; otherwise an early return would block publishing for
        // good.
        m_opening = false;
        if (m_sheet || !m_ctx.store || !m_ctx.settings)
            return;
        // Saving the sheet publishes and opens the post in its list, which ends focus mode;
        // cancelling it leaves focus mode on.
        m_sheet = new PublishConfirmSheet(*m_ctx.store, m_ctx.nav, *m_ctx.settings, m_postID, false,
                                          opened ? PublishConfirmSheet::Intro::composerOpened
                                                 : PublishConfirmSheet::Intro::composerFailed,
                                          this);
        m_sheet->open();
    });
}

PublishConfirmSheet* FocusComposer::sheet() const { return m_sheet; }

void FocusComposer::leave()
{
    if (m_ctx.nav)
        m_ctx.nav->exitFocus();
}

// Installed on the application, so it sees the events of every widget in the program; the cheap
// tests come first. The position arrives relative to the widget under the pointer and is mapped to
// the composer before it is compared with the band. The event is only watched and still reaches
// its target.
bool FocusComposer::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove && !m_chromeVisible && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // isAncestorOf() is false for widgets in another window, so moving over an open dialog
        // does not bring the bar back.
        if (w == this || isAncestorOf(w)) {
            const auto* me = static_cast<QMouseEvent*>(e);
            if (mapFromGlobal(me->globalPosition().toPoint()).y() < revealBand)
                setChromeVisible(true);
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FocusComposer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Mouse moves without a button pressed reach the filter only from tracking widgets.
    setMouseTracking(true);
    // Reaches only the children that exist now. An editor built later turns tracking on for itself
    // in rebuildEditor().
    for (QWidget* w : findChildren<QWidget*>())
        w->setMouseTracking(true);
    if (m_appeared)
        return;
    // What follows happens on the first show only. From here on, rebuildEditor() places the focus
    // itself.
    m_appeared = true;
    // Music that is already playing is left alone, so entering focus mode does not restart the
    // track.
    if (Prefs::shared().get(PrefKeys::focusMusicOn) && !m_musicPlayer.isPlaying())
        m_musicPlayer.play(m_musicPlayer.lastTrack());
    // The content is hidden when the post was not found, and then there is nothing to focus.
    if (m_editor && m_content->isVisible()) {
        m_editor->setFocus(Qt::OtherFocusReason);
        m_editor->moveCursor(QTextCursor::End); // carry on where the text ends
    }
}

void FocusComposer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_content->setGeometry(rect());
    fitTopBar();
}

// Runs on every resize and after the music title changes. All titles come back first, so a bar
// that was shortened can widen again. If the bar wants 1000 pixels and has 900, and the first two
// drops save 80 and 60, it stops at 860 and the other pills keep their titles.
void FocusComposer::fitTopBar()
{
    if (!m_bar)
        return;
    // Pills drop their titles one by one while the bar does not fit the width: the track's
    // name first, the switch of the panel last.
    applyCompact(m_bar, false);
    // The translate and coach buttons are found by object name, as no member holds them. An entry
    // that is not there is skipped.
    const QList<QWidget*> dropOrder{m_music,
                                    m_tactics,
                                    m_bar->findChild<QWidget*>(QStringLiteral("translateButton")),
                                    m_bar->findChild<QWidget*>(QStringLiteral("coachButton")),
                                    m_signature,
                                    m_previewToggle};
    for (QWidget* w : dropOrder) {
        if (m_bar->sizeHint().width() <= width())
            break;
        if (w)
            applyCompact(w, true);
    }
    // If it is still too wide with those pills shortened, the whole bar goes compact, including
    // what the list does not name.
    if (m_bar->sizeHint().width() > width())
        applyCompact(m_bar, true);
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    m_bar->raise();
}

void FocusComposer::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) {
        // The text background follows the theme.
        QPalette pal = palette();
        // setPalette() sends another PaletteChange; the second time both colours match, which ends
        // the recursion.
        if (pal.color(QPalette::Window) != pal.color(QPalette::Base)) {
            pal.setColor(QPalette::Window, pal.color(QPalette::Base));
            setPalette(pal);
        }
    }
}

} // namespace kest
