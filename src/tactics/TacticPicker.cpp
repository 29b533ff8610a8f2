/*
 * Connects a post with a tactic through a picker dialog, a button that opens it and a panel that
 * follows the chosen tactic. A pick travels from the deck through a callback into the store. The
 * panel listens to the store's changed signal and redraws from what the store holds, so its clicks
 * write to the store and never alter the rows directly. Button and panel each keep their own
 * picker in a guarded pointer, which lets one dialog at a time be open for each of them.
 */
#include "tactics/TacticPicker.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "tactics/TacticDeck.h"
#include "tactics/TacticPaint.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/PillButton.h"
#include "ui/PlainText.h"
#include "ui/SideTab.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {

using Colors::withAlpha;

namespace {

QColor violet() { return colorFromHex(QStringLiteral("8E6CEF")); }

constexpr int padX = 11;
constexpr int padY = 6;
constexpr int gap = 6;

// A step of the panel: the whole row is one flat button.
class StepRow : public QAbstractButton {
public:
    StepRow(int index, const TacticStep& step, const QColor& color, QWidget* parent)
        : QAbstractButton(parent), m_index(index), m_color(color)
    {
        setObjectName(QStringLiteral("step-%1").arg(index));
        setAccessibleName(L(step.title));
        setCursor(Qt::PointingHandCursor);
        // The row is not checkable, so a click alone leaves its look as it is. The panel passes
        // the click to the store and calls setTicked when it refreshes.
        setCheckable(false);
        QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
        sp.setHeightForWidth(true);
        setSizePolicy(sp);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        m_icon = new QLabel(this);
        m_icon->setFixedSize(18, 18);
        row->addWidget(m_icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        m_title = PlainText::newLabel(L(step.title), Fonts::ui(13.5, QFont::Bold),
            {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, this);
        m_title->setObjectName(QStringLiteral("stepTitle"));
        texts->addWidget(m_title);
        texts->addWidget(PlainText::newLabel(L(step.guide), Fonts::ui(12.5),
            {.color = Colors::secondary(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, this));
        row->addLayout(texts, 1);
        // The labels cover the row, and without this they would be the widgets under the pointer
        // instead of the button. The loop has to come after the last label is created, since it
        // finds the ones that exist by then.
        for (QLabel* l : findChildren<QLabel*>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Forced, because m_ticked already starts as false: a plain call would return early and
        // leave the icon label without its number.
        setTicked(false, true);
    }
    // Switches the row between its open look, a numbered ring and normal title, and its done look,
    // a check mark with a struck-out, paler title. The early return spares the pixmap work when a
    // refresh brings no change for this row.
    void setTicked(bool ticked, bool force = false)
    {
        if (ticked == m_ticked && !force)
            return;
        m_ticked = ticked;
        const qreal dpr = devicePixelRatioF();
        m_icon->setPixmap(ticked ? Symbols::pixmap(QStringLiteral("checkmark.circle.fill"), 18, Brand::mint(), dpr)
                                 : TacticPaint::numberCircle(m_index + 1, m_color, 18, false, dpr));
        QFont f = m_title->font();
        f.setStrikeOut(ticked);
        m_title->setFont(f);
        QPalette pal = m_title->palette();
        pal.setColor(QPalette::WindowText, ticked ? Colors::secondary(this) : Colors::label(this));
        m_title->setPalette(pal);
    }
    bool isTicked() const { return m_ticked; }
    // QAbstractButton knows nothing of the labels inside it, so the size comes from the layout.
    // Height depends on width because title and guide wrap: a narrower panel needs taller rows.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return layout()->totalHeightForWidth(w); }

protected:
    // QAbstractButton leaves painting pure virtual, so an override is needed. It is empty because
    // the child labels draw the whole row.
    void paintEvent(QPaintEvent*) override {}

private:
    int m_index;
    QColor m_color;
    QLabel* m_icon;
    QLabel* m_title;
    bool m_ticked = false;
};

} // namespace

// --- TacticPicker -------------------------------------------------------------------------

TacticPicker::TacticPicker(const QUuid& postID, bool withHint, std::function<void(const Tactic&)> onPick,
                           QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("tacticPicker"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(L(QStringLiteral("Copywriting tactics")));
    resize(900, 640);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(PlainText::newLabel(L(QStringLiteral("Copywriting tactics")), Fonts::ui(22, QFont::Black),
        {.color = Colors::label(this), .alignment = Qt::AlignLeft | Qt::AlignTop}, this));
    header->addStretch(1);
    m_done = new QPushButton(L(QStringLiteral("Done")), this);
    m_done->setObjectName(QStringLiteral("pickerDone"));
    // In a dialog, push buttons are auto-default and Enter would press one of them. Switching it
    // off keeps Enter from closing the picker through Done.
    m_done->setAutoDefault(false);
    // Done closes the dialog as rejected, the same way Esc does. A pick ends in accept instead,
    // called by whoever opened the picker.
    connect(m_done, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(m_done);
    v->addLayout(header);
    if (withHint) {
        auto* hint
            = PlainText::newLabel(L(QStringLiteral("Pick a card to structure this post. Each tactic is a proven way "
                                                   "to grab attention and keep people reading.")),
                Fonts::style(TextStyle::body),
                {.color = Colors::secondary(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, this);
        hint->setObjectName(QStringLiteral("pickerHint"));
        v->addWidget(hint);
    }
    // The deck gets the post, scrolls its own grid and takes over the callback. The stretch of 1
    // gives it the height that header and hint leave, so the title stays in place while the cards
    // scroll.
    m_deck = new TacticDeck(postID, true, std::move(onPick), this);
    v->addWidget(m_deck, 1);
}

// --- TacticsButton ------------------------------------------------------------------------

TacticsButton::TacticsButton(KestStore& store, const QUuid& postID, PanelFlag showPanel, QWidget* parent)
    : QAbstractButton(parent), m_store(store), m_postID(postID), m_showPanel(std::move(showPanel))
{
    setObjectName(QStringLiteral("tacticsButton"));
    setText(L(QStringLiteral("Tactics")));
    setToolTip(L(QStringLiteral("Copywriting tactics: pick a framework to write this post")));
    setFont(Fonts::ui(12, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &TacticsButton::openPicker);
}

void TacticsButton::setCompact(bool compact)
{
    // Returns early when nothing changes. Otherwise both calls below are needed: updateGeometry
    // makes the surrounding layout ask for the new sizeHint, and update repaints the label with or
    // without its text.
    if (compact == m_compact)
        return;
    m_compact = compact;
    updateGeometry();
    update();
}

// Measures the card glyph with padding on both sides, and adds the gap and the text unless
// compact. The minimum size is this same value, so a layout cannot squeeze the pill below its
// label; setCompact is the way to make it narrower.
QSize TacticsButton::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = fm.horizontalAdvance(QStringLiteral("\U0001F0CF")) + 2 * padX + 2;
    if (!m_compact)
        w += gap + fm.horizontalAdvance(text());
    return QSize(w, fm.height() + 2 * padY);
}

void TacticsButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath capsule = pillPath(rect());
    // Pressed is tested before hovered because the pointer is normally over the button while it is
    // pressed. The fill goes from 0.16 at rest to 0.22 under the pointer and 0.26 when down.
    p.fillPath(capsule, withAlpha(violet(), isDown() ? 0.26 : underMouse() ? 0.22 : 0.16));
    p.setPen(QPen(withAlpha(violet(), 0.5), 1));
    p.drawPath(capsule);
    p.setPen(Colors::label(this));
    p.setFont(font());
    const QString label = m_compact ? QStringLiteral("\U0001F0CF") : QStringLiteral("\U0001F0CF") + QString(u' ') + text();
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, label);
}

void TacticsButton::enterEvent(QEnterEvent* e)
{
    // The fill depends on underMouse, so entering and leaving must each ask for a repaint or the
    // hover tint would lag behind the pointer.
    update();
    QAbstractButton::enterEvent(e);
}

void TacticsButton::leaveEvent(QEvent* e)
{
    update();
    QAbstractButton::leaveEvent(e);
}

void TacticsButton::openPicker()
{
    // A picker that is still open is left alone. Once a closed one has been deleted, the QPointer
    // reads null and the next click builds a new dialog.
    if (m_picker)
        return;
    m_picker = new TacticPicker(m_postID, true, [this](const Tactic& t) { pick(t); }, this);
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once and does not wait for a choice. The result arrives later through the
    // callback, so nothing after this line may rely on it.
    m_picker->open();
}

// Stores the tactic and selects the tactic tab before asking the host to show the panel, so that
// both are already settled when the panel appears. The picker closes last.
void TacticsButton::pick(const Tactic& tactic)
{
    m_store.setTactic(m_postID, tactic.id);
    SideTabs::write(SideTab::tactic);
    // The host may leave the setter empty, and calling an empty std::function throws.
    if (m_showPanel.set)
        m_showPanel.set(true);
    if (m_picker)
        m_picker->accept();
}

// --- TacticPanel --------------------------------------------------------------------------

TacticPanel::TacticPanel(KestStore& store, const QUuid& postID, QWidget* parent)
    : QWidget(parent), m_store(store), m_postID(postID)
{
    setObjectName(QStringLiteral("tacticPanel"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_store, &KestStore::changed, this, &TacticPanel::refresh);
    // The signal reports later changes only, so the first content has to be built here.
    refresh();
}

// Rebuilds the panel when the tactic's id differs from the one on show, and otherwise just updates
// the ticks. Ticking a step therefore keeps the widgets, including the row being clicked. A post
// that no longer exists is treated like one without a tactic.
void TacticPanel::refresh()
{
    const auto post = m_store.post(m_postID);
    const std::optional<Tactic> tactic = post ? Tactic::find(post->tactic) : std::nullopt;
    const std::optional<QString> id = tactic ? std::optional<QString>(tactic->id) : std::nullopt;
    // The m_built test matters for a post without a tactic: at first id and m_shown are both empty
    // and compare equal, so the empty state would never be built.
    if (!m_built || id != m_shown)
        rebuild(tactic);
    // Runs after a rebuild too, because new rows start unticked. A post with no stored steps
    // counts as having an empty set.
    if (tactic)
        updateTicks(post->tacticSteps.value_or(QSet<qint64>()));
}

void TacticPanel::browse()
{
    // The same guard as in TacticsButton::openPicker, but for the panel's own picker. The hint is
    // left out here.
    if (m_picker)
        return;
    m_picker = new TacticPicker(m_postID, false,
                                [this](const Tactic& t) {
                                    // The panel is on show already: tab and visibility stay as they are.
                                    m_store.setTactic(m_postID, t.id);
                                    if (m_picker)
                                        m_picker->accept();
                                },
                                this);
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    m_picker->open();
}

void TacticPanel::rebuild(const std::optional<Tactic>& tactic)
{
    m_built = true;
    m_shown = tactic ? std::optional<QString>(tactic->id) : std::nullopt;
    // The rows belong to the old content, so their pointers are dropped before it is scheduled for
    // deletion.
    m_rows.clear();
    if (m_content) {
        // The click that led here may come from a button inside the old content, such as the one
        // that removes the tactic, so deletion waits for the event loop. Hiding it at once means
        // it takes no room in the layout beside its replacement.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    m_layout->addWidget(m_content);
    auto* v = new QVBoxLayout(m_content);
    v->setContentsMargins(18, 18, 18, 18);
    v->setSpacing(14);
    const QColor secondary = Colors::secondary(this);

    if (!tactic) {
        auto* empty = new QVBoxLayout;
        empty->setSpacing(10);
        empty->addWidget(
            PlainText::newLabel(L(QStringLiteral("Write with a tactic")), Fonts::style(TextStyle::headline),
                {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_content));
        empty->addWidget(
            PlainText::newLabel(L(QStringLiteral("Pick a copywriting framework and follow its steps while you write.")),
                Fonts::style(TextStyle::callout),
                {.color = secondary, .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_content));
        auto* browseButton = new ProminentButton(L(QStringLiteral("Browse tactics")), QStringLiteral("rectangle.stack.fill"),
                                                 ProminentButton::Kind::prominent, violet(), m_content);
        browseButton->setObjectName(QStringLiteral("browseTactics"));
        connect(browseButton, &QPushButton::clicked, this, &TacticPanel::browse);
        empty->addWidget(browseButton, 0, Qt::AlignLeft);
        v->addLayout(empty);
        // Takes up the spare height so that the texts and the button stay at the top.
        v->addStretch(1);
        return;
    }

    const Tactic& t = *tactic;
    const QColor color = TacticCategories::color(t.category);
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* tile = new QLabel(m_content);
    tile->setPixmap(TacticPaint::symbolTile(t.symbol, color, 38, 10, 18, devicePixelRatioF()));
    header->addWidget(tile, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    auto* name = PlainText::newLabel(L(t.name), Fonts::ui(16, QFont::Black),
        {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_content);
    name->setObjectName(QStringLiteral("panelTacticName"));
    titles->addWidget(name);
    titles->addWidget(PlainText::newLabel(L(t.tagline), Fonts::style(TextStyle::caption),
        {.color = secondary, .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, m_content));
    header->addLayout(titles, 1);
    v->addLayout(header);

    for (int i = 0; i < t.steps.size(); ++i) {
        auto* row = new StepRow(i, t.steps[i], color, m_content);
        // The index is captured by value, since the loop variable is gone when a click comes. It
        // is the number from 0 that updateTicks later looks up in the stored set: the row showing
        // 3 toggles step 2.
        connect(row, &QAbstractButton::clicked, this, [this, i] { m_store.toggleTacticStep(m_postID, i); });
        m_rows.append(row);
        v->addWidget(row);
    }

    auto* box = new Card(Card::tint(10, withAlpha(color, 0.08)), m_content);
    auto* bv = new QVBoxLayout(box);
    bv->setContentsMargins(10, 10, 10, 10);
    bv->setSpacing(3);
    QFont captionBold = Fonts::style(TextStyle::caption);
    captionBold.setBold(true);
    bv->addWidget(PlainText::newLabel(L(QStringLiteral("Example")), captionBold,
        {.color = secondary, .alignment = Qt::AlignLeft | Qt::AlignTop}, box));
    QFont serif = Fonts::serif(12.5);
    serif.setItalic(true);
    bv->addWidget(PlainText::newLabel(L(t.example), serif,
        {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, box));
    v->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* insert = new QPushButton(L(QStringLiteral("Insert outline")), m_content);
    insert->setObjectName(QStringLiteral("insertOutline"));
    insert->setToolTip(L(QStringLiteral("Adds the steps as guide lines you replace with your own words")));
    // Capturing t copies the whole tactic, although t is a reference here. The tactic it refers to
    // is a local of refresh and is gone long before a click.
    connect(insert, &QPushButton::clicked, this, [this, t] { m_store.insertOutline(m_postID, t.outline()); });
    buttons->addWidget(insert);
    auto* change = new QPushButton(L(QStringLiteral("Change tactic")), m_content);
    change->setObjectName(QStringLiteral("changeTactic"));
    connect(change, &QPushButton::clicked, this, &TacticPanel::browse);
    buttons->addWidget(change);
    buttons->addStretch(1);
    auto* remove = new QToolButton(m_content);
    remove->setObjectName(QStringLiteral("removeTactic"));
    remove->setAutoRaise(true);
    remove->setIcon(Symbols::icon(QStringLiteral("xmark"), secondary, 14));
    remove->setToolTip(L(QStringLiteral("Remove tactic")));
    remove->setCursor(Qt::PointingHandCursor);
    // Clears the tactic in the store. When changed arrives, refresh finds no id and builds the
    // empty state with its browse button.
    connect(remove, &QToolButton::clicked, this, [this] { m_store.setTactic(m_postID, std::nullopt); });
    buttons->addWidget(remove);
    v->addLayout(buttons);

    v->addWidget(
        PlainText::newLabel(L(QStringLiteral("Your AI coach will also tell you how well your draft follows this "
                                             "tactic.")),
            Fonts::ui(11), {.color = Colors::tertiary(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop},
            m_content));
    v->addStretch(1);
}

void TacticPanel::updateTicks(const QSet<qint64>& ticked)
{
    // The cast holds because rebuild puts nothing but StepRow objects into m_rows. The list uses
    // the base type since StepRow is private to this source file. Without a tactic the list is
    // empty and refresh does not call this.
    for (int i = 0; i < m_rows.size(); ++i)
        static_cast<StepRow*>(m_rows[i])->setTicked(ticked.contains(i));
}

} // namespace kest
