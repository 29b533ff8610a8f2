/*
 * Lays out the writing screen of one post and keeps its parts in step with the store. The screen
 * holds the post's ID, not the post: refresh reads it anew and hands it to the pills, the text
 * view, the side panel and both bottom bars. Typing goes the other way, through onTextEdited into
 * the store, whose changed signal runs refresh. Code that needs the text on screen asks
 * displayedPost, which lays a running translation over the stored post; code that acts on the
 * original reads the store. The store must not be null, while the navigator may be.
 */
#include "writing/EditorScreen.h"

#include "store/Prefs.h"
#include "writing/BottomBar.h"
#include "writing/FocusModeButton.h"
#include "writing/CoachButton.h"
#include "writing/DraftTabs.h"
#include "writing/SidePanel.h"
#include "writing/TranslateButton.h"
#include "coach/TranslationJobs.h"
#include "strategy/PostKindMenu.h"
#include "writing/FocusMusic.h"
#include "writing/MusicButton.h"
#include "store/AppSettings.h"
#include "tactics/SignatureStore.h"
#include "tactics/TacticPicker.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "writing/EditorController.h"
#include "ui/FitRow.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/Navigator.h"
#include "ui/OpenLink.h"
#include "writing/PostEditor.h"
#include "writing/PublishConfirmSheet.h"
#include "ui/Symbols.h"
#include "ui/PlainText.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {
namespace {
// For style sheets. The factor a scales the colour's own alpha: an opaque colour with 0.15 ends in
// 0.15, a half transparent one in about 0.075.
QString rgba(const QColor& c, qreal a)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF() * a);
}

QFrame* line(Qt::Orientation o, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(o == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    f->setStyleSheet(QStringLiteral("color: rgba(127,127,127,0.25);"));
    // Only the horizontal line gets its thickness here; buildToolbar sets the length of the
    // vertical one.
    if (o == Qt::Horizontal)
        f->setFixedHeight(1);
    return f;
}

// The trash can of the icon font, which the symbol map has no name for.
QIcon trashIcon(const QColor& color)
{
    const QString family = Fonts::iconFamily();
    // Without the icon font the menu entry has its text and no icon.
    if (family.isEmpty())
        return {};
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f(family);
    f.setPixelSize(28);
    p.setFont(f);
    p.setPen(color);
    p.drawText(pm.rect(), Qt::AlignCenter, QString(QChar(0xe872)));
    p.end();
    return QIcon(pm);
}

// Shows the first of two children whose preferred width fits: the full bar, else the compact.
class FirstFit : public QWidget {
public:
    FirstFit(QWidget* first, QWidget* second, QWidget* parent) : QWidget(parent), m_first(first), m_second(second)
    {
        first->setParent(this);
        second->setParent(this);
        // Their hints change as their content does; this container has no layout to notice.
        first->installEventFilter(this);
        second->installEventFilter(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        fit();
    }
    // isVisibleTo asks whether the child would show if this container did, so the answer holds
    // before the window is on screen.
    QWidget* shown() const { return m_first->isVisibleTo(this) ? m_first : m_second; }
    // A child's preferred size changed while nothing was on screen to tell this container.
    void refit()
    {
        tellHints();
        fit();
    }
    // Asks for the full bar's width even while the compact bar shows, so the layout offers the
    // room to go back. The height is that of the taller bar, so a switch does not move the text
    // above.
    QSize sizeHint() const override
    {
        return QSize(m_first->sizeHint().width(), qMax(m_first->sizeHint().height(), m_second->sizeHint().height()));
    }
    // A least width of 0 lets the window shrink below the full bar's width, which is when the
    // compact one takes over.
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent*) override { fit(); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((o == m_first || o == m_second) && e->type() == QEvent::LayoutRequest) {
            tellHints();
            // The filter sees the event before the child does. Waiting one turn of the event loop
            // lets the child redo its own layout first, and with this as context the call is
            // dropped if the container is gone.
            QTimer::singleShot(0, this, [this] { fit(); });
        }
        return QWidget::eventFilter(o, e);
    }
    bool event(QEvent* e) override
    {
        // A visible parent without a layout gets a LayoutRequest itself when a child's geometry
        // hint changes, so the news arrives here.
        if (e->type() == QEvent::LayoutRequest) {
            fit();
            tellHints();
        }
        return QWidget::event(e);
    }

private:
    // Tells the holder's layout of a new preferred or least size, and only then: every layout
    // up to the window's would otherwise be done again, as a bar's counter changes at each key
    // and its width mostly does not.
    void tellHints()
    {
        const std::pair hints{sizeHint(), minimumSizeHint()};
        if (hints == m_told)
            return;
        m_told = hints;
        updateGeometry();
    }
    void fit()
    {
        // With a full bar that wants 620 pixels, a container 620 wide shows it and one 619 wide
        // shows the compact bar. Both get the whole rectangle, so the hidden one is already in
        // place when it is its turn.
        const bool full = m_first->sizeHint().width() <= width();
        m_first->setVisible(full);
        m_second->setVisible(!full);
        m_first->setGeometry(rect());
        m_second->setGeometry(rect());
        // Lay the shown bar out now rather than on a later event, so its first paint is whole.
        if (QLayout* l = shown()->layout())
            l->activate();
    }
    QWidget* m_first;
    QWidget* m_second;
    std::pair<QSize, QSize> m_told; // invalid sizes: nothing told yet
};
} // namespace

// The labels are untranslated keys that refresh passes through L. Only a draft looks at ready.
EditorScreen::Pill EditorScreen::pillFor(PostStatus status, bool ready)
{
    switch (status) {
    case PostStatus::idea: return {QStringLiteral("Idea"), Brand::gold()};
    case PostStatus::draft:
        return ready ? Pill{QStringLiteral("Ready"), Brand::mint()} : Pill{QStringLiteral("Draft"), Brand::blue()};
    case PostStatus::published: return {QStringLiteral("Published"), Brand::mint()};
    }
    // Reached only by a value outside the cases above, which then looks like a draft.
    return {QStringLiteral("Draft"), Brand::blue()};
}

EditorScreen::EditorScreen(const AppContext& ctx, const QUuid& postID, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_postID(postID), m_controller(new EditorController(this))
{
    setObjectName(QStringLiteral("editorScreen"));
    // Comes before the connections and the first refresh, as refresh uses the text view, the tabs
    // and the bars without checking that they exist.
    build();
    connect(m_ctx.store, &KestStore::changed, this, &EditorScreen::refresh);
    // The counter counts the text with its signature: any change of the signatures recounts.
    connect(&SignatureStore::shared(), &SignatureStore::changed, this, [this] {
        // A signature is not part of the text and status that refresh compares, so the stored
        // counts must be dropped by hand.
        m_counts.reset();
        refresh();
    });
    connect(&Prefs::shared(), &Prefs::changed, this, [this](const QString& key) {
        if (PrefKeys::showPreview.is(key) && m_previewToggle) {
            // The preference is the one record of the choice: the toggle and setShowPreview write
            // it, and the panel follows from here. Without the blocker, setChecked would emit
            // toggled and write the preference a second time.
            const QSignalBlocker block(m_previewToggle);
            m_previewToggle->setChecked(showPreview());
            updateSidePanel();
        }
    });
    // A translation streaming into this post is shown read-only until it ends.
    connect(&TranslationJobs::shared(), &TranslationJobs::changed, this, &EditorScreen::refresh);
    refresh();
    // Place everything once now, so a screen swapped in by a list is whole on its first paint.
    layout()->activate();
}

EditorScreen::~EditorScreen() = default;

// Gives a copy in which only the text is swapped for the translation; status, prompt and the rest
// remain the post's own, and nothing is written back. It is empty once the post is gone.
std::optional<Post> EditorScreen::displayedPost() const
{
    auto post = TranslationJobs::shared().shown(m_ctx.store->post(m_postID));
    if (post && m_showTranslation && post->translation)
        post->text = *post->translation;
    return post;
}

// m_showTranslation is only the wish: without a translation the original stays on screen. This
// test must match the one in displayedPost, or the view would be labelled as one text and filled
// with the other.
bool EditorScreen::isTranslationDisplayed() const
{
    const auto post = TranslationJobs::shared().shown(m_ctx.store->post(m_postID));
    return post && m_showTranslation && post->translation.has_value();
}

void EditorScreen::setShowTranslation(bool show)
{
    if (show == m_showTranslation)
        return;
    m_showTranslation = show;
    refresh();
}

bool EditorScreen::showPreview() const { return Prefs::shared().get(PrefKeys::showPreview); }
void EditorScreen::setShowPreview(bool show) { Prefs::shared().set(PrefKeys::showPreview, show); }

// buildBottomBar makes m_barHolder a FirstFit; this cast and the one in refresh rely on that.
QWidget* EditorScreen::visibleBottomBar() const { return static_cast<FirstFit*>(m_barHolder)->shown(); }

void EditorScreen::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // All parts sit in m_body, so refresh can hide the lot in one call when the post is deleted.
    m_body = new QWidget(this);
    outer->addWidget(m_body);
    auto* v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    v->addWidget(buildToolbar());
    v->addWidget(line(Qt::Horizontal, m_body));

    // The translation tabs, while the post has a translation.
    m_tabs = new DraftTabs(m_ctx, m_postID, m_body);
    connect(m_tabs, &DraftTabs::showTranslationRequested, this, &EditorScreen::setShowTranslation);
    v->addWidget(m_tabs);

    buildPromptBanner();
    v->addWidget(m_banner);

    m_split = new QSplitter(Qt::Horizontal, m_body);
    m_split->setObjectName(QStringLiteral("editorSplit"));
    m_split->setChildrenCollapsible(false);
    v->addWidget(m_split, 1);
    // The text view comes first: building it sets m_textIsTranslation, which updateSidePanel then
    // hands to a new panel.
    rebuildTextView();
    updateSidePanel();

    v->addWidget(line(Qt::Horizontal, m_body));
    buildBottomBar();
    v->addWidget(m_barHolder);

    installScreenShortcuts();
}

// The pills, the text tools, the preview switch and the More menu.
QWidget* EditorScreen::buildToolbar()
{
    auto* toolbar = new QWidget(m_body);
    toolbar->setObjectName(QStringLiteral("editorToolbar"));
    auto* t = new QHBoxLayout(toolbar);
    t->setContentsMargins(14, 8, 14, 8);
    t->setSpacing(4);
    // The row starts empty; the first refresh fills it through buildPills.
    m_pills = new FitRow(toolbar);
    m_pills->setObjectName(QStringLiteral("pillsRow"));
    m_pills->row()->setSpacing(4);
    t->addWidget(m_pills, 1);

    addFormatButtons(toolbar, t);

    // The divider sets the preview switch apart from the text tools; it goes with the switch.
    auto* divider = new QWidget(toolbar);
    divider->setObjectName(QStringLiteral("previewDivider"));
    auto* dv = new QHBoxLayout(divider);
    dv->setContentsMargins(6, 0, 6, 0);
    auto* rule = line(Qt::Vertical, divider);
    rule->setFixedHeight(18);
    dv->addWidget(rule);
    t->addWidget(divider);

    m_previewToggle = new QToolButton(toolbar);
    m_previewToggle->setObjectName(QStringLiteral("previewToggle"));
    m_previewToggle->setAutoRaise(true);
    m_previewToggle->setCheckable(true);
    // Set before the connection below, so the starting state is not written back to the
    // preferences.
    m_previewToggle->setChecked(showPreview());
    const QColor ink = Colors::label(this);
    m_previewToggle->setIcon(Symbols::icon(QStringLiteral("rectangle.righthalf.inset.filled"), ink, 16));
    m_previewToggle->setToolTip(L(QStringLiteral("Show preview")));
    m_previewToggle->setFixedSize(30, 26);
    connect(m_previewToggle, &QToolButton::toggled, this, &EditorScreen::setShowPreview);
    t->addWidget(m_previewToggle);

    m_more = new QToolButton(toolbar);
    m_more->setObjectName(QStringLiteral("moreButton"));
    m_more->setAutoRaise(true);
    m_more->setFixedSize(30, 26);
    m_more->setIcon(Symbols::icon(QStringLiteral("ellipsis.circle"), ink, 16));
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0px;}"));
    m_menu = new QMenu(m_more);
    m_menu->setObjectName(QStringLiteral("moreMenu"));
    // The entries depend on the post's status and signature at that moment, so the menu is filled
    // anew each time it opens.
    connect(m_menu, &QMenu::aboutToShow, this, &EditorScreen::populateMenu);
    m_more->setMenu(m_menu);
    t->addWidget(m_more);
    return toolbar;
}

// Bold, italic, bullets, arrow and emoji.
void EditorScreen::addFormatButtons(QWidget* toolbar, QHBoxLayout* t)
{
    const QColor ink = Colors::label(this);
    auto formatButton = [&](const QString& name, const QString& tip, const QString& symbol) {
        auto* b = new QToolButton(toolbar);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setFixedSize(30, 26);
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus); // the caret stays in the text
        // Without a symbol the caller gives the button a text instead, as bold and italic do.
        if (!symbol.isEmpty()) {
            b->setIcon(Symbols::icon(symbol, ink, 16));
            b->setIconSize(QSize(16, 16));
        }
        t->addWidget(b);
        return b;
    };
    auto* bold = formatButton(QStringLiteral("boldButton"), L(QStringLiteral("Bold (Ctrl+B): Unicode bold that survives on LinkedIn")), {});
    bold->setText(L(QStringLiteral("B")));
    bold->setFont(Fonts::ui(14, QFont::Black));
    connect(bold, &QToolButton::clicked, m_controller, &EditorController::toggleBold);
    auto* italic = formatButton(QStringLiteral("italicButton"), L(QStringLiteral("Italic (Ctrl+I)")), {});
    italic->setText(L(QStringLiteral("I")));
    QFont serif = Fonts::serif(14);
    serif.setItalic(true);
    italic->setFont(serif);
    connect(italic, &QToolButton::clicked, m_controller, &EditorController::toggleItalic);
    auto* bullets = formatButton(QStringLiteral("bulletsButton"), L(QStringLiteral("Bullets (Ctrl+L)")), QStringLiteral("list.bullet"));
    connect(bullets, &QToolButton::clicked, m_controller, &EditorController::bulletLines);
    auto* arrow = formatButton(QStringLiteral("arrowButton"), L(QStringLiteral("Insert arrow")), QStringLiteral("arrow.right"));
    connect(arrow, &QToolButton::clicked, m_controller, [this] { m_controller->insert(QStringLiteral("→ ")); });
    auto* emoji = formatButton(QStringLiteral("emojiButton"), L(QStringLiteral("Emoji (Ctrl+;)")), QStringLiteral("face.smiling"));
    connect(emoji, &QToolButton::clicked, m_controller, &EditorController::showEmojiPalette);
}

// The prompt the post started from.
void EditorScreen::buildPromptBanner()
{
    m_banner = new QFrame(m_body);
    m_banner->setObjectName(QStringLiteral("promptBanner"));
    m_banner->setStyleSheet(QStringLiteral("QFrame#promptBanner{background:%1;}").arg(rgba(Brand::sky(), 0.15)));
    auto* bh = new QHBoxLayout(m_banner);
    bh->setContentsMargins(22, 9, 22, 9);
    bh->setSpacing(8);
    auto* sparkles = new QLabel(m_banner);
    sparkles->setPixmap(Symbols::pixmap(QStringLiteral("sparkles"), 14, Brand::blue()));
    bh->addWidget(sparkles);
    m_bannerText = PlainText::newLabel({}, m_banner); // the prompt: the user's or the AI's text
    m_bannerText->setFont(Fonts::ui(12.5, QFont::Medium));
    m_bannerText->setWordWrap(true);
    QPalette pal = m_bannerText->palette();
    pal.setColor(QPalette::WindowText, Colors::secondary(this));
    m_bannerText->setPalette(pal);
    bh->addWidget(m_bannerText, 1);
    // Stays hidden until refresh finds a prompt to show.
    m_banner->hide();
}

// The bottom bar, full or compact as the width allows.
void EditorScreen::buildBottomBar()
{
    // Both bars are made without a parent; FirstFit's constructor takes them as children and so
    // becomes their owner.
    m_bar = new BottomBar(*m_ctx.store, false);
    m_barCompact = new BottomBar(*m_ctx.store, true);
    m_barHolder = new FirstFit(m_bar, m_barCompact, m_body);
    // Either bar can be the one on screen, so both are wired alike.
    for (BottomBar* bar : {m_bar, m_barCompact}) {
        connect(bar, &BottomBar::turnIntoDraft, this, [this] {
            m_ctx.store->promote(m_postID);
            openLater(m_postID);
        });
        connect(bar, &BottomBar::postedAlready, this, [this] {
            openSheet(false, PublishConfirmSheet::Intro::postedElsewhere);
        });
        connect(bar, &BottomBar::publish, this, &EditorScreen::publishNow);
        connect(bar, &BottomBar::editDetails, this, [this] { openSheet(true, PublishConfirmSheet::Intro::composerOpened); });
        connect(bar, &BottomBar::openPost, this, [this] {
            // The link is read at the click, so a change made in the details sheet counts. A post
            // without one passes an empty string on.
            if (const auto post = m_ctx.store->post(m_postID))
                openLink(LinkedIn::webLink(post->url.value_or(QString())), this);
        });
    }
}

void EditorScreen::installScreenShortcuts()
{
    // Shortcuts work anywhere inside the screen while its window is active.
    m_controller->installShortcuts(this);
    // Qt has separate key codes for Return and the keypad's Enter, so each needs its own shortcut.
    // Both also fire on ideas and published posts, where publishNow turns them away by status.
    auto* publish = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    publish->setContext(Qt::WidgetWithChildrenShortcut);
    connect(publish, &QShortcut::activated, this, &EditorScreen::publishNow);
    auto* publishEnter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this);
    publishEnter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(publishEnter, &QShortcut::activated, this, &EditorScreen::publishNow);
    auto* focus = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this);
    focus->setContext(Qt::WidgetWithChildrenShortcut);
    connect(focus, &QShortcut::activated, this, [this] {
        const auto post = m_ctx.store->post(m_postID);
        // The same rule as in buildPills, which gives a published post no focus button.
        if (post && post->status != PostStatus::published && m_ctx.nav)
            m_ctx.nav->enterFocus(m_postID);
    });
}

void EditorScreen::rebuildTextView()
{
    // The original and the translation are different texts with their own undo history, so
    // switching between them builds a new text view.
    if (m_text) {
        // Taking the parent away removes the old view from the splitter at once, so the new one
        // can have its place. Deletion waits for the event loop, since a refresh can be running
        // inside one of the old view's own signals.
        m_text->hide();
        m_text->setParent(nullptr);
        m_text->deleteLater();
    }
    m_textIsTranslation = isTranslationDisplayed();
    m_text = new PostEditor(15, QSize(22, 20));
    m_text->setObjectName(m_textIsTranslation ? QStringLiteral("translation") : QStringLiteral("original"));
    m_text->setMinimumWidth(300);
    // Index 0 keeps the text left of a side panel that is already there. Read-only state and
    // placeholder are not set here; refresh does that after each rebuild.
    m_split->insertWidget(0, m_text);
    m_split->setStretchFactor(0, 1);
    connect(m_text, &PostEditor::textEdited, this, &EditorScreen::onTextEdited);
    // The controller must follow to the new view, or the toolbar and the shortcuts would go on
    // working on the old one.
    m_controller->setTextView(m_text);
    if (const auto post = displayedPost())
        m_text->setText(post->text);
}

void EditorScreen::updateSidePanel()
{
    const bool show = showPreview();
    // The panel is made when it is first wanted and from then on only shown or hidden, so it keeps
    // its state.
    if (show && !m_side) {
        m_side = new SidePanel(m_ctx, m_postID, 0);
        m_side->setMinimumWidth(280);
        m_side->setMaximumWidth(540);
        m_side->setShowTranslation(m_textIsTranslation);
        m_split->addWidget(m_side);
        m_split->setStretchFactor(0, 1);
        m_split->setStretchFactor(1, 0);
        sizeSidePanel();
        // Before the first layout the splitter's width is not yet real: size again once it is.
        if (m_split->width() < 100)
            QTimer::singleShot(0, this, [this] { sizeSidePanel(); });
    }
    if (m_side)
        m_side->setVisible(show);
}

// The panel starts 400 wide, narrower (down to its 280 minimum) when the pane beside it would
// otherwise be too narrow for its pills; the writing pane takes what the window gains.
void EditorScreen::sizeSidePanel()
{
    if (!m_side)
        return;
    // A width below 700 counts as 700. With 1000 the panel gets 400 and the text 600; with 800
    // they get 360 and 440; with 700 the difference of 260 is raised to 280, leaving 420.
    // QSplitter fits the two sizes to its real width in proportion.
    const int total = qMax(m_split->width(), 700);
    const int side = qBound(280, total - 440, 400);
    m_split->setSizes({total - side, side});
}

void EditorScreen::buildPills(const Post& post)
{
    QHBoxLayout* row = m_pills->row();
    while (QLayoutItem* item = row->takeAt(0)) {
        // Spacings and the stretch have no widget, only the item, which takeAt has handed over and
        // which is deleted below. The widgets go by deleteLater, so one that is still handling an
        // event is not destroyed under itself.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // refresh compares this with the stored status, so the row is rebuilt when the status changes
    // and not at each key.
    m_pillsFor = post.status;
    // The new label has no text. That makes the comparison in refresh fail, which then sets both
    // its text and its style; a rebuild must therefore come before that step.
    m_statusPill = new QLabel;
    m_statusPill->setObjectName(QStringLiteral("statusPill"));
    QFont f = Fonts::ui(10, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    m_statusPill->setFont(f);
    m_pills->addWidget(m_statusPill);
    m_pills->addSpacing(6);
    m_pills->addWidget(new PostKindMenu(*m_ctx.store, m_postID));
    if (post.status != PostStatus::published) {
        m_pills->addSpacing(8);
        // The button reads and writes the same preference as the toolbar's toggle, so the two
        // cannot disagree about the panel.
        auto* tactics = new TacticsButton(*m_ctx.store, m_postID,
                                          PanelFlag{[this] { return showPreview(); },
                                                    [this](bool show) { setShowPreview(show); }});
        m_pills->addWidget(tactics);
        m_pills->addWidget(new MusicButton(FocusMusic::shared()));
        m_pills->addWidget(new FocusModeButton(m_ctx.nav, m_postID));
        m_pills->addWidget(new CoachButton(m_ctx, m_postID, [this] { setShowPreview(true); }));
        m_pills->addWidget(new TranslateButton(m_ctx, m_postID, [this] { setShowTranslation(true); }));
    }
    m_pills->addStretch(1);
    // The row fits itself on its next event; its height is known now, so the toolbar never
    // lays out around a row that is still empty.
    m_pills->setFixedHeight(m_pills->row()->sizeHint().height());
}

// Brings the screen in line with the store, at each key typed as well, so most steps compare
// before they set anything. The order matters: the right text view must be in place before the
// steps that read m_textIsTranslation or write into m_text, and the pills before the status label
// is filled.
void EditorScreen::refresh()
{
    const auto stored = m_ctx.store->post(m_postID);
    if (!stored) {
        // Deleted: the list replaces this screen; until then it shows nothing.
        m_body->hide();
        return;
    }
    m_body->show();
    if (isTranslationDisplayed() != m_textIsTranslation)
        rebuildTextView();
    // The check for a deleted post above must stay ahead of this dereference.
    const Post shown = *displayedPost();
    // The tabs get the wish, m_showTranslation, while the panel gets what is really on screen. The
    // two differ when the translation is asked for but there is none.
    m_tabs->setShowTranslation(m_showTranslation);
    if (m_side)
        m_side->setShowTranslation(m_textIsTranslation);
    // Typing into a translation that is still arriving would be overwritten by its next piece.
    const bool streaming = m_textIsTranslation && TranslationJobs::shared().running() == m_postID;
    if (m_text->isReadOnly() != streaming)
        m_text->setReadOnly(streaming);

    if (m_pillsFor != stored->status)
        buildPills(*stored);
    const Pill pill = pillFor(stored->status, stored->status == PostStatus::draft && stored->isReady());
    // Upper-cased once per label, not at every key.
    if (const QString source = L(pill.label); source != m_pillSource) {
        m_pillSource = source;
        m_pillText = Loc::locale().toUpper(source);
    }
    const QString& label = m_pillText;
    if (m_statusPill->text() != label) {
        m_statusPill->setText(label);
        // Text height plus the padding of 4 above and below. A font height of 13 gives 21 and a
        // radius of 10: the division rounds down, which keeps the radius within half the height.
        const int h = m_statusPill->fontMetrics().height() + 8;
        m_statusPill->setStyleSheet(QStringLiteral("QLabel{color:%1;background:%2;border-radius:%3px;padding:4px 8px;}")
                                        .arg(pill.color.name(), rgba(pill.color, 0.15))
                                        .arg(h / 2));
    }

    // An empty prompt counts as none, and a published post no longer shows the prompt it came
    // from.
    const bool banner = stored->prompt.has_value() && !stored->prompt->isEmpty()
        && stored->status != PostStatus::published;
    if (banner && m_bannerText->text() != *stored->prompt)
        m_bannerText->setText(*stored->prompt);
    m_banner->setVisible(banner);

    // After a keystroke this hands the view the text it has just sent, by way of the store.
    // PostEditor::setText therefore has to take its own text back without disturbing the caret.
    m_text->setText(shown.text);
    const QString placeholder = m_textIsTranslation ? QString()
        : stored->status == PostStatus::idea
        ? L(QStringLiteral("Describe the idea…"))
        : L(QStringLiteral("Start with a hook. The first line is all most people read."));
    if (m_text->placeholderText() != placeholder)
        m_text->setPlaceholderText(placeholder);

    // One count per edit for both bars: typing stays linear in the text, once.
    if (!m_counts || m_countedStatus != shown.status || m_countedText != shown.text) {
        m_counts = BottomBar::count(shown);
        m_countedText = shown.text;
        m_countedStatus = shown.status;
    }
    m_bar->setPost(shown, m_copied, *m_counts);
    m_barCompact->setPost(shown, m_copied, *m_counts);
    // The full bar's hint alone is watched, as its width decides which bar fits. A changed hint is
    // passed on by hand because Qt sends the container no request while it is not visible.
    const QSize barHint = m_bar->sizeHint();
    if (barHint != m_barHint) {
        m_barHint = barHint;
        static_cast<FirstFit*>(m_barHolder)->refit();
    }
}

void EditorScreen::onTextEdited(const QString& text)
{
    const auto post = m_ctx.store->post(m_postID);
    if (!post)
        return;
    // m_textIsTranslation tells which text this view was built for. m_showTranslation may already
    // have changed before refresh swaps the view, and typed text would then go into the wrong
    // field. A translation without a language is stored as "en".
    if (m_textIsTranslation)
        m_ctx.store->setTranslation(m_postID, text, post->translationLang.value_or(QStringLiteral("en")));
    else
        m_ctx.store->updateText(m_postID, text);
}

void EditorScreen::populateMenu()
{
    // clear also deletes the actions the menu owns, and their connections with them, so old
    // entries do not pile up. If the post is gone the menu stays empty.
    m_menu->clear();
    const auto post = m_ctx.store->post(m_postID);
    if (!post)
        return;
    if (post->status == PostStatus::published) {
        QAction* back = m_menu->addAction(L(QStringLiteral("Move back to drafts")));
        back->setObjectName(QStringLiteral("moveBackToDrafts"));
        connect(back, &QAction::triggered, this, [this] {
            m_ctx.store->moveBackToDraft(m_postID);
            openLater(m_postID);
        });
    }
    QAction* copyText = m_menu->addAction(L(QStringLiteral("Copy text")));
    copyText->setObjectName(QStringLiteral("copyText"));
    connect(copyText, &QAction::triggered, this, [this] {
        // The original, also while the translation is shown.
        if (const auto p = m_ctx.store->post(m_postID))
            copy(p->text);
    });
    // The entry needs both a draft and a signature that applies to it. The text is put together at
    // the click, from the post as stored then.
    if (post->status == PostStatus::draft && SignatureStore::shared().pick(m_postID)) {
        QAction* withSignature = m_menu->addAction(L(QStringLiteral("Copy with signature")));
        withSignature->setObjectName(QStringLiteral("copyWithSignature"));
        connect(withSignature, &QAction::triggered, this, [this] {
            if (const auto p = m_ctx.store->post(m_postID))
                copy(SignatureStore::shared().finalText(p->text, m_postID));
        });
    }
    m_menu->addSeparator();
    QAction* del = m_menu->addAction(trashIcon(Brand::flame()), L(QStringLiteral("Delete")));
    del->setObjectName(QStringLiteral("deletePost"));
    // Nothing closes the screen here: refresh finds the post missing and hides the body.
    connect(del, &QAction::triggered, this, [this] { m_ctx.store->deletePost(m_postID); });
}

void EditorScreen::copy(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // The timer is made at the first copy and used again after that.
    if (!m_copiedReset) {
        m_copiedReset = new QTimer(this);
        m_copiedReset->setObjectName(QStringLiteral("copiedReset"));
        m_copiedReset->setSingleShot(true);
        // In milliseconds. Copies at 0 and at 1000 both lose the mark at 1500, while one at 1600
        // starts a new period.
        m_copiedReset->setInterval(1500);
        connect(m_copiedReset, &QTimer::timeout, this, [this] {
            m_copied = false;
            Q_EMIT copiedChanged(false);
            refresh();
        });
    }
    // The first copy's reset clears the mark: another copy while it shows does not extend it.
    if (!m_copiedReset->isActive())
        m_copiedReset->start();
    // Set before refresh, which carries the mark to both bars; the signal tells listeners outside
    // this screen.
    m_copied = true;
    Q_EMIT copiedChanged(true);
    refresh();
}

void EditorScreen::publishNow()
{
    // Takes the text on screen, so the translation is what gets published while it is displayed.
    const auto post = displayedPost();
    // The shortcuts reach this in any state, so the conditions are checked here. m_opening covers
    // the wait for the opener's answer, while m_sheet is still null; without it a second
    // Ctrl+Return would open the composer again.
    if (!post || post->status != PostStatus::draft || BottomBar::isBlank(post->text) || m_sheet || m_opening)
        return;
    const QString final = BottomBar::finalText(*post);
    // Copied before the composer is opened, so the text is ready to paste even if the opening
    // fails.
    copy(final);
    // The sheet says whether LinkedIn opened only once the desktop's opener has told.
    m_opening = true;
    // The callback must come on success and on failure alike, since it alone clears m_opening;
    // until then publishNow does nothing.
    LinkedIn::openComposer(final, this, [this](bool opened) {
        m_opening = false;
        openSheet(false, opened ? PublishConfirmSheet::Intro::composerOpened : PublishConfirmSheet::Intro::composerFailed);
    });
}

void EditorScreen::openSheet(bool editing, PublishConfirmSheet::Intro intro)
{
    // One sheet at a time: a request while one is up is dropped. This relies on m_sheet being null
    // again once the sheet has gone.
    if (m_sheet)
        return;
    m_sheet = new PublishConfirmSheet(*m_ctx.store, m_ctx.nav, m_ctx.store->settings(), m_postID, editing,
                                      intro, this);
    m_sheet->open();
}

void EditorScreen::openLater(const QUuid& id)
{
    if (!m_ctx.nav)
        return;
    // Opening a post can replace this screen, which must not happen inside its own slot.
    QPointer<KestStore> store(m_ctx.store);
    QPointer<Navigator> nav(m_ctx.nav);
    // The navigator is the context, not this screen, which may be gone when the timer fires; for
    // the same reason the lambda does not capture this. The weak pointers catch a store or
    // navigator that went away in between.
    QTimer::singleShot(0, nav, [nav, store, id] {
        if (!nav || !store)
            return;
        // Read again rather than passed in, so the navigator gets the post with its new status, or
        // nothing if it was deleted meanwhile.
        if (const auto post = store->post(id))
            nav->open(*post);
    });
}

} // namespace kest
