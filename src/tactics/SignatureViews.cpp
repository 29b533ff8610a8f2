/*
 * Puts a post's signature choice and the list of signatures on screen, with a shared
 * SignatureStore holding the data. User actions call the store; its changed signal brings the pill
 * and the editor back through their refresh methods, which read the new state. The editor passes
 * that on to its rows, so a row's edit travels out through write and returns through sync. The
 * store is held by reference and must outlive these widgets. Because changed can arrive while a
 * clicked menu action, card or button is still emitting, old objects are removed from view at once
 * but deleted later.
 */
#include "tactics/SignatureViews.h"

#include "store/Format.h"
#include "store/Graphemes.h"
#include "store/Loc.h"
#include "tactics/TacticPaint.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/PillButton.h"
#include "ui/PlainText.h"
#include "ui/Symbols.h"
#include "ui/ToggleSwitch.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kest {

using Colors::withAlpha;

namespace {

// Pill measurements in pixels. sizeHint adds them up and paintEvent walks the same sums from left
// to right, so a change to either method's arithmetic must be made in the other.
constexpr int padX = 11;
constexpr int padY = 6;
constexpr int iconPx = 13;
constexpr int gap = 6;
constexpr int indicatorPx = 12;
// Applies to the button form only; the menu form takes the full width of its label.
constexpr int maxButtonWidth = 240;

// A menu entry shows its title as typed: "&" must not become a mnemonic.
QString menuText(const QString& title)
{
    // Works on a copy because QString::replace edits in place. "Q&A" becomes "Q&&A", which the
    // menu draws as "Q&A".
    QString t = title;
    return t.replace(u'&', QStringLiteral("&&"));
}

// Qt guesses whether a tooltip is rich text; user text must always show as typed.
QString plainTip(const QString& text)
{
    // The p tag makes Qt treat the tip as rich text, and the escaping then shows a typed "<b>"
    // literally. pre-wrap keeps line breaks, including the blank line refresh puts between the
    // tip's heading and the signature.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// An example to start from: a dashed card that adds it as a new signature.
class ExampleCard : public QAbstractButton {
public:
    ExampleCard(const SignatureStore::Example& example, QWidget* parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Maximum);
        // Parent layouts ask for heightForWidth only when the policy carries this flag. With the
        // Maximum policy the card won't grow beyond the height its text needs.
        sp.setHeightForWidth(true);
        setSizePolicy(sp);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(10, 10, 10, 10);
        v->setSpacing(3);
        auto* name = PlainText::newLabel(example.name, Fonts::ui(12.5, QFont::DemiBold),
            {.color = Colors::label(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, this);
        auto* text = PlainText::newLabel(example.text, Fonts::ui(12),
            {.color = Colors::secondary(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, this);
        // The labels cover most of the card. Letting the mouse pass through them leaves clicks and
        // hover to the button itself.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        v->addWidget(name);
        v->addWidget(text);
        // paintEvent doesn't draw this text, since the labels already show it; it gives the button
        // a name for accessibility tools.
        setText(example.name);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    // Both labels wrap, so a narrower card needs more lines and more height. The layout works that
    // out with its margins included.
    int heightForWidth(int w) const override { return layout()->totalHeightForWidth(w); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The half-pixel inset centres the 1 px outline within the outermost pixels; without it,
        // half the line would fall outside the widget and be clipped.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p.fillPath(path, Colors::primaryAt(this, underMouse() ? 0.07 : 0.04));
        QPen pen(Colors::primaryAt(this, 0.08), 1);
        // Dash lengths are multiples of the pen width, so at width 1 this gives 4 px drawn and 4
        // px skipped.
        pen.setDashPattern({4, 4});
        p.setPen(pen);
        p.drawPath(path);
    }
    void enterEvent(QEnterEvent* e) override
    {
        // The fill depends on underMouse() at paint time, so entering and leaving must each ask
        // for a repaint.
        update();
        QAbstractButton::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override
    {
        update();
        QAbstractButton::leaveEvent(e);
    }
};

} // namespace

// --- SignaturePill ------------------------------------------------------------------------

SignaturePill::SignaturePill(SignatureStore& store, const QUuid& postID, QWidget* parent)
    : QToolButton(parent), m_store(store), m_postID(postID), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("signaturePill"));
    m_menu->setObjectName(QStringLiteral("signatureMenu"));
    setFont(Fonts::ui(12, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    // With a fixed policy the pill gets exactly its sizeHint, which is why every change of label
    // or form has to call updateGeometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // In menu form InstantPopup opens the menu by itself, so a click leads to the sheet only in
    // button form.
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_form == Form::button)
            openSheet();
    });
    connect(m_menu, &QMenu::aboutToShow, this, &SignaturePill::fillMenu);
    connect(&m_store, &SignatureStore::changed, this, &SignaturePill::refresh);
    refresh();
}

// Derives everything shown from the store. The menu form needs both an active signature and the
// add-on-publish switch; with either missing, the pill becomes a button whose label tells the two
// cases apart.
void SignaturePill::refresh()
{
    const QList<Signature> active = m_store.active();
    const Form form = !active.isEmpty() && m_store.addOnPublish() ? Form::menu : Form::button;
    QString tip;
    if (form == Form::menu) {
        // The pick can be empty even in menu form, when this post has been set to go unsigned. The
        // label then reads "No signature" and the gold styling is dropped.
        const auto pick = m_store.pick(m_postID);
        m_label = pick ? format(L(QStringLiteral("Signed: %@")), pick->title()) : L(QStringLiteral("No signature"));
        m_gold = pick.has_value();
        tip = pick ? L(QStringLiteral("Added when you publish:")) + QStringLiteral("\n\n") + pick->text
                   : L(QStringLiteral("This post will be published without a signature."));
    } else {
        m_label = active.isEmpty() ? L(QStringLiteral("Add a signature")) : L(QStringLiteral("Signature off"));
        m_gold = false;
        tip = L(QStringLiteral("Add a call to action to the end of every post you publish. It's never part of your "
                               "draft."));
    }
    setText(m_label);
    setToolTip(plainTip(tip));
    // Takes the raw text, because the markup and escapes added by plainTip would be read out
    // literally.
    setAccessibleDescription(tip);
    // The second test compares the form with the menu actually attached, so the two can't drift
    // apart even when m_form already holds the right value. On a first refresh in button form both
    // tests fail and nothing is touched.
    if (form != m_form || (form == Form::menu) != (menu() != nullptr)) {
        m_form = form;
        setMenu(form == Form::menu ? m_menu : nullptr);
        setPopupMode(form == Form::menu ? QToolButton::InstantPopup : QToolButton::DelayedPopup);
    }
    // Besides the refill on aboutToShow, this updates a menu that is open while the store changes,
    // and keeps signatureMenu() current for callers.
    if (m_form == Form::menu)
        fillMenu();
    // The width follows the label and the form, so the parent layout has to ask for sizeHint again
    // before the repaint looks right.
    updateGeometry();
    update();
}

void SignaturePill::fillMenu()
{
    // A choice in the menu changes the store, which refills the menu from inside the chosen
    // action's signal: the old actions go only once that has returned.
    for (QAction* a : m_menu->actions()) {
        // Removal takes effect immediately, so the new entries never appear beside the old ones
        // even though deletion waits for the event loop.
        m_menu->removeAction(a);
        if (a->parent() == m_menu)
            a->deleteLater();
    }
    const QList<Signature> active = m_store.active();
    const auto pick = m_store.pick(m_postID);
    QAction* header = m_menu->addAction(L(QStringLiteral("Sign this post with…")));
    header->setEnabled(false);
    for (const Signature& s : active) {
        QAction* a = m_menu->addAction(menuText(s.title()));
        a->setCheckable(true);
        a->setChecked(pick && pick->id == s.id);
        // The lambda keeps its own id, because s refers into the local list, which is gone by the
        // time the entry is chosen.
        const QUuid id = s.id;
        connect(a, &QAction::triggered, this, [this, id] { m_store.choose(m_postID, id); });
    }
    // With a single active signature there is no other one to draw, so the entry appears from two
    // upwards.
    if (active.size() >= 2) {
        QAction* shuffle = m_menu->addAction(Symbols::icon(QStringLiteral("dice"), Colors::label(this), 14),
                                             L(QStringLiteral("Pick another at random")));
        shuffle->setObjectName(QStringLiteral("pickRandom"));
        connect(shuffle, &QAction::triggered, this, [this] { m_store.shuffle(m_postID); });
    }
    m_menu->addSeparator();
    QAction* none = m_menu->addAction(L(QStringLiteral("No signature for this post")));
    none->setObjectName(QStringLiteral("noSignature"));
    none->setCheckable(true);
    // Carries the tick when no signature is picked, so the menu shows the current state in that
    // case too.
    none->setChecked(!pick);
    connect(none, &QAction::triggered, this, [this] { m_store.choose(m_postID, std::nullopt); });
    QAction* edit = m_menu->addAction(L(QStringLiteral("Edit signatures…")));
    edit->setObjectName(QStringLiteral("editSignatures"));
    connect(edit, &QAction::triggered, this, &SignaturePill::openSheet);
}

// Opens at most one sheet per pill. m_sheet is a QPointer and the dialog deletes itself on
// closing, so the pointer turns null by itself and a later click can build a fresh sheet.
void SignaturePill::openSheet()
{
    if (m_sheet)
        return;
    auto* sheet = new SignatureSheet(m_store, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    // open() returns at once instead of running a nested event loop, so the sheet has to live on
    // the heap.
    sheet->open();
}

void SignaturePill::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    updateGeometry();
    update();
}

// Adds up what paintEvent draws. A compact button is 2*11 + 13 = 35 px wide and a compact menu
// pill 35 + 4 + 12 = 51. With a 100 px label they become 35 + 6 + 100 + 1 = 142 and 158. A 300 px
// label would make a button 342 px wide, so it is cut to 240 and paintEvent shortens the text.
QSize SignaturePill::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = 2 * padX + iconPx;
    if (!m_compact)
        w += gap + fm.horizontalAdvance(m_label) + 1;
    if (m_form == Form::menu)
        w += 4 + indicatorPx;
    else
        w = qMin(w, maxButtonWidth);
    return QSize(w, qMax(fm.height(), iconPx) + 2 * padY);
}

void SignaturePill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath capsule = pillPath(rect());
    const bool hot = underMouse() || isDown();
    if (m_gold) {
        p.fillPath(capsule, withAlpha(Brand::gold(), hot ? 0.24 : 0.16));
        p.setPen(QPen(withAlpha(Brand::gold(), 0.6), 1));
    } else {
        p.fillPath(capsule, Colors::primaryAt(this, hot ? 0.1 : 0.06));
        p.setPen(QPen(Colors::primaryAt(this, 0.12), 1));
    }
    p.drawPath(capsule);
    const QColor ink = m_form == Form::button ? Colors::secondary(this) : Colors::label(this);
    qreal x = padX;
    Symbols::paint(p, QRectF(x, (height() - iconPx) / 2.0, iconPx, iconPx), QStringLiteral("signature"), ink);
    x += iconPx;
    // Where the label must stop: before the right padding and, in menu form, before the arrow and
    // its 4 px gap. For the 142 px button this is 131, and so it is for the 158 px menu pill.
    const qreal right = width() - padX - (m_form == Form::menu ? 4 + indicatorPx : 0);
    if (!m_compact) {
        x += gap;
        p.setPen(ink);
        p.setFont(font());
        // Shortens the label only when it doesn't fit, as in a capped button. Starting at x = 30
        // with right = 131 leaves 102 px, enough for a 100 px label to stay whole.
        const QString shown = fontMetrics().elidedText(m_label, Qt::ElideRight, int(right - x + 1));
        p.drawText(QRectF(x, 0, right - x + 1, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
    }
    if (m_form == Form::menu)
        Symbols::paint(p, QRectF(width() - padX - indicatorPx, (height() - indicatorPx) / 2.0, indicatorPx, indicatorPx),
                       QStringLiteral("chevron.down"), Colors::secondary(this));
}

// paintEvent reads underMouse() for its brighter fill, so hover changes need a repaint.
void SignaturePill::enterEvent(QEnterEvent* e)
{
    update();
    QToolButton::enterEvent(e);
}

void SignaturePill::leaveEvent(QEvent* e)
{
    update();
    QToolButton::leaveEvent(e);
}

// --- SignatureRow -------------------------------------------------------------------------

SignatureRow::SignatureRow(SignatureStore& store, const QUuid& id, QWidget* parent)
    : Card(Card::wash(12, 0.04), parent), m_store(store), m_id(id)
{
    setObjectName(QStringLiteral("signatureRow"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    m_switch = new ToggleSwitch({}, this);
    m_switch->setSize(ToggleSwitch::Size::mini);
    m_switch->setToolTip(L(QStringLiteral("Use this signature")));
    // Connected before the closing sync() gives the switch its stored value; sync blocks the
    // switch's signals, so filling the row doesn't count as an edit.
    connect(m_switch, &QAbstractButton::toggled, this, &SignatureRow::write);
    top->addWidget(m_switch);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("signatureName"));
    m_name->setFrame(false);
    m_name->setPlaceholderText(L(QStringLiteral("Name (e.g. Newsletter)")));
    m_name->setFont(Fonts::ui(13, QFont::DemiBold));
    m_name->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;}"));
    // textEdited fires for typing but not for setText, so sync can fill the field without setting
    // off a write.
    connect(m_name, &QLineEdit::textEdited, this, &SignatureRow::write);
    top->addWidget(m_name, 1);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("signatureCount"));
    m_count->setFont(Fonts::style(TextStyle::caption));
    QPalette pal = m_count->palette();
    pal.setColor(QPalette::WindowText, Colors::tertiary(this));
    m_count->setPalette(pal);
    top->addWidget(m_count);
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("deleteSignature"));
    m_delete->setAutoRaise(true);
    m_delete->setIcon(Symbols::icon(QStringLiteral("trash"), Brand::flame(), 14));
    m_delete->setToolTip(L(QStringLiteral("Delete")));
    m_delete->setCursor(Qt::PointingHandCursor);
    // The store's change makes the editor discard this row while the click is still being
    // delivered, which is why rebuildList uses deleteLater for it.
    connect(m_delete, &QToolButton::clicked, this, [this] { m_store.remove(m_id); });
    top->addWidget(m_delete);
    v->addLayout(top);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("signatureText"));
    m_text->setFont(Fonts::ui(13));
    // 70 px for the text plus the 6 px document margin set below, at top and bottom: 82 in all.
    m_text->setFixedHeight(70 + 12);
    m_text->setPlaceholderText(L(QStringLiteral("e.g. 📬 Get one idea like this every week: [link]")));
    m_text->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of entering a tab character in the signature.
    m_text->setTabChangesFocus(true);
    m_text->document()->setDocumentMargin(6);
    const QColor border = Colors::primaryAt(this, 0.10);
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit{background:%1;border:1px solid rgba(%2,%3,%4,%5);"
                                         "border-radius:8px;}")
                              .arg(palette().color(QPalette::Base).name())
                              .arg(border.red())
                              .arg(border.green())
                              .arg(border.blue())
                              .arg(border.alphaF()));
    // Unlike textEdited, textChanged also fires when setPlainText fills the box, so m_syncing has
    // to tell the user's typing from sync's own update.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_syncing)
            write();
    });
    v->addWidget(m_text);
    // Runs last because it touches the switch, both fields and the count, which must exist by
    // then.
    sync();
}

// Copies the stored signature into the controls. Fields that already match are left alone, since
// setting the text again would move the caret and clear the selection; that matters because each
// keystroke comes back here through the store's changed signal.
void SignatureRow::sync()
{
    const auto s = m_store.signature(m_id);
    // The signature may already be gone while the row waits for deletion; the controls then keep
    // their last values.
    if (!s)
        return;
    // The controls are filled one after another. A write in the middle would store the new switch
    // state together with the old name or text, so write() returns early while this flag is set.
    m_syncing = true;
    if (m_switch->isChecked() != s->enabled) {
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(s->enabled);
    }
    if (m_name->text() != s->name)
        m_name->setText(s->name);
    if (m_text->toPlainText() != s->text)
        m_text->setPlainText(s->text);
    m_syncing = false;
    // Counts through Graphemes, because QString::length would count the 📬 of the placeholder as
    // two UTF-16 units.
    m_count->setText(QString::number(Graphemes::count(s->text)));
    // The missing effect forces this block on the first call, where m_enabled is still its initial
    // true. A row that is off has an effect and skips the block until its state changes; a row
    // that is on passes through each time.
    if (m_enabled != s->enabled || !graphicsEffect()) {
        m_enabled = s->enabled;
        setFill(Paint::role(QPalette::Text, m_enabled ? 0.04 : 0.02));
        // Dimmed while switched off; no effect at all while on, so typing renders directly.
        if (m_enabled) {
            // Replacing or clearing an effect makes the widget delete the one it had, so repeated
            // toggling doesn't pile up effects.
            setGraphicsEffect(nullptr);
        } else {
            auto* fade = new QGraphicsOpacityEffect(this);
            fade->setOpacity(0.6);
            setGraphicsEffect(fade);
        }
        update();
    }
}

// Stores all three controls at once, whichever was edited. It starts from the store's current
// record, so fields this row doesn't show are kept.
void SignatureRow::write()
{
    if (m_syncing)
        return;
    auto s = m_store.signature(m_id);
    // Without a stored record nothing is written, so a late edit can't bring a deleted signature
    // back.
    if (!s)
        return;
    s->enabled = m_switch->isChecked();
    s->name = m_name->text();
    s->text = m_text->toPlainText();
    m_store.update(m_id, *s);
}

// --- SignatureEditor ----------------------------------------------------------------------

SignatureEditor::SignatureEditor(SignatureStore& store, bool inSheet, QWidget* parent)
    : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("signatureEditor"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(Symbols::pixmap(QStringLiteral("signature"), 22, Brand::gold()));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(PlainText::newLabel(L(QStringLiteral("Signatures")), Fonts::ui(17, QFont::Bold),
        {.color = Colors::label(this), .alignment = Qt::AlignLeft | Qt::AlignTop}, this));
    titles->addWidget(PlainText::newLabel(
        L(QStringLiteral("A call to action added to the end of your post when you publish: your newsletter, a free "
                         "download, a follow. Your draft stays exactly as you wrote it. With two or more, Kestrin "
                         "picks one at random for each post.")),
        Fonts::style(TextStyle::callout),
        {.color = Colors::secondary(this), .wrap = true, .alignment = Qt::AlignLeft | Qt::AlignTop}, this));
    header->addLayout(titles, 1);
    v->addLayout(header);

    m_on = new ToggleSwitch(L(QStringLiteral("Add a signature when I publish")), this);
    m_on->setObjectName(QStringLiteral("signatureOnSwitch"));
    connect(m_on, &QAbstractButton::toggled, this, [this](bool on) { m_store.setAddOnPublish(on); });
    v->addWidget(m_on);

    // Has no parent yet: the branch below puts it either in the scroll area's holder or directly
    // in the editor.
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("signatureList"));
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(10);
    if (inSheet) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A bar that is always present keeps the row width steady as signatures come and go.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setMinimumHeight(160);
        scroll->viewport()->setAutoFillBackground(false);
        auto* holder = new QWidget;
        auto* hv = new QVBoxLayout(holder);
        hv->setContentsMargins(0, 0, 0, 0);
        hv->addWidget(m_list);
        // Takes up the spare height so that a short list stays at the top.
        hv->addStretch(1);
        scroll->setWidget(holder);
        v->addWidget(scroll, 1);
    } else {
        m_list->setParent(this);
        v->addWidget(m_list);
    }

    auto* footer = new QHBoxLayout;
    m_new = new QPushButton(Symbols::icon(QStringLiteral("plus"), Colors::label(this), 14),
                            L(QStringLiteral("New signature")), this);
    m_new->setObjectName(QStringLiteral("newSignature"));
    // Push buttons in a QDialog are auto-default. Left so, this one would take the Enter key from
    // Done whenever it has focus.
    m_new->setAutoDefault(false);
    connect(m_new, &QPushButton::clicked, this, [this] { m_store.add(); });
    footer->addWidget(m_new);
    footer->addStretch(1);
    m_active = PlainText::newLabel({}, Fonts::style(TextStyle::caption),
        {.color = Colors::secondary(this), .alignment = Qt::AlignLeft | Qt::AlignTop}, this);
    m_active->setObjectName(QStringLiteral("activeCount"));
    footer->addWidget(m_active);
    v->addLayout(footer);

    connect(&m_store, &SignatureStore::changed, this, &SignatureEditor::refresh);
    refresh();
}

// Walks m_ids because the hash has no useful order; the result matches the order on screen.
QList<SignatureRow*> SignatureEditor::rows() const
{
    QList<SignatureRow*> list;
    for (const QUuid& id : m_ids)
        list.append(m_rows.value(id));
    return list;
}

void SignatureEditor::refresh()
{
    {
        // Without the blocker, toggled would send the value just read straight back to the store.
        const QSignalBlocker block(m_on);
        m_on->setChecked(m_store.addOnPublish());
    }
    // Order counts in the comparison, so moved signatures also lead to a rebuild. The extra test
    // for an empty list covers the first call on an empty store: ids and m_ids are then equal, and
    // without it the examples would not appear.
    QList<QUuid> ids;
    for (const Signature& s : m_store.items())
        ids.append(s.id);
    // Rebuilding would take the keyboard focus from the row being typed in: only a new or
    // removed signature rebuilds the list.
    if (ids != m_ids || (ids.isEmpty() && !m_exampleBlock))
        rebuildList();
    else
        for (SignatureRow* row : std::as_const(m_rows))
            row->sync();
    m_active->setText(format(L(QStringLiteral("%d active")), m_store.active().size()));
    // Must follow the rebuild, which brings m_ids up to date. While the examples are showing, the
    // count is hidden.
    m_active->setVisible(!m_ids.isEmpty());
}

void SignatureEditor::rebuildList()
{
    QList<QUuid> ids;
    for (const Signature& s : m_store.items())
        ids.append(s.id);
    // Rows of signatures still present stay, with their focus and caret.
    QHash<QUuid, SignatureRow*> keep;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (ids.contains(it.key())) {
            keep.insert(it.key(), it.value());
        } else {
            // Hidden now because deleteLater leaves the row alive until the event loop runs, and
            // it would stay visible until then.
            it.value()->hide();
            it.value()->deleteLater();
        }
    }
    if (m_exampleBlock) {
        // The click that adds an example arrives here from a card inside this block, so the block
        // must survive until that signal has returned.
        m_exampleBlock->hide();
        m_exampleBlock->deleteLater();
        m_exampleBlock = nullptr;
        m_examples.clear();
    }
    // Deletes only the layout items. The widgets stay children of m_list, so kept rows can be
    // added again in the new order.
    while (m_listLayout->count() > 0)
        delete m_listLayout->takeAt(0);
    m_rows.clear();
    for (const QUuid& id : ids) {
        // value() gives null for an id without a row, which marks it as new.
        SignatureRow* row = keep.value(id);
        if (!row)
            row = new SignatureRow(m_store, id, m_list);
        else
            row->sync();
        m_rows.insert(id, row);
        m_listLayout->addWidget(row);
        // A child created under an already visible parent starts hidden.
        row->show();
    }
    m_ids = ids;
    if (ids.isEmpty()) {
        m_exampleBlock = new QWidget(m_list);
        m_exampleBlock->setObjectName(QStringLiteral("exampleBlock"));
        auto* ev = new QVBoxLayout(m_exampleBlock);
        ev->setContentsMargins(0, 0, 0, 0);
        ev->setSpacing(8);
        QFont captionBold = Fonts::style(TextStyle::caption);
        captionBold.setBold(true);
        ev->addWidget(PlainText::newLabel(L(QStringLiteral("Start from an example")), captionBold,
            {.color = Colors::secondary(this), .alignment = Qt::AlignLeft | Qt::AlignTop}, m_exampleBlock));
        for (const SignatureStore::Example& ex : SignatureStore::examples()) {
            auto* card = new ExampleCard(ex, m_exampleBlock);
            // The example is captured by value, so the card doesn't depend on the list being
            // looped over.
            connect(card, &QAbstractButton::clicked, this, [this, ex] {
                Signature s = Signature::blank();
                s.name = ex.name;
                s.text = ex.text;
                QList<Signature> items = m_store.items();
                items.append(s);
                // Name and text arrive in one change instead of an empty signature followed by an
                // edit. The new entry goes last.
                m_store.setItems(items);
            });
            m_examples.append(card);
            ev->addWidget(card);
        }
        m_listLayout->addWidget(m_exampleBlock);
        m_exampleBlock->show();
    }
}

// --- SignatureSheet -----------------------------------------------------------------------

SignatureSheet::SignatureSheet(SignatureStore& store, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("signatureSheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(L(QStringLiteral("Signatures")));
    resize(560, 560);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(14);
    // The true asks for the scrolling list, so many signatures don't stretch the dialog.
    m_editor = new SignatureEditor(store, true, this);
    v->addWidget(m_editor, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_done = new QPushButton(L(QStringLiteral("Done")), this);
    m_done->setObjectName(QStringLiteral("signaturesDone"));
    m_done->setDefault(true);
    m_done->setMinimumHeight(30);
    // Only closes the sheet. Edits are stored as they are made, so there is nothing to save here
    // and closing another way doesn't undo them.
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(m_done);
    v->addLayout(row);
}

} // namespace kest
