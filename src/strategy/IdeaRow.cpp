/*
 * Shows one idea of the strategy as a row and offers a field for adding another. Clicks, the
 * context menu and the Return key lead to functions that copy the stored strategy, change the
 * copy, stamp it with the store's time and save it whole. The widgets don't update themselves
 * afterwards, because saving makes the page build new ones. Text being typed therefore lives in a
 * state object outside the field, and handlers finish with their own members before they save.
 */
#include "strategy/IdeaRow.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "strategy/StrategyLook.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/LongText.h"
#include "ui/Symbols.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QUuid>

namespace kest {

// The draft has to exist in the store before the navigator is asked to open it. The idea is passed
// on as the row holds it, not looked up again by id.
void IdeaRow::write(KestStore& store, Navigator& nav, const StrategyIdea& idea)
{
    const Post p = store.newDraft(idea);
    nav.open(p);
}

// Does nothing without a stored strategy. The idea is found by id in the current data, so a row
// showing an older copy still flips the stored flag, not its own.
void IdeaRow::toggleUsed(KestStore& store, const QString& ideaID)
{
    if (!store.data().strategy)
        return;
    Strategy s = *store.data().strategy;
    for (StrategyIdea& i : s.ideas) {
        if (i.id == ideaID) {
            i.used = !i.used;
            break;
        }
    }
    // Stamping and saving happen even when no idea has this id, in which case the ideas are
    // written back as they were.
    s.updated = store.now();
    store.saveStrategy(s);
}

// Drops the ideas with this id and leaves the order of the others alone. An unknown id removes
// nothing but still stamps and saves.
void IdeaRow::remove(KestStore& store, const QString& ideaID)
{
    if (!store.data().strategy)
        return;
    Strategy s = *store.data().strategy;
    s.ideas.removeIf([&](const StrategyIdea& i) { return i.id == ideaID; });
    s.updated = store.now();
    store.saveStrategy(s);
}

// The row works from its own copy of the idea, while the store and the navigator are references
// and must outlive it. The look is fixed here: a used idea gets struck-out secondary text and a
// check mark, an unused one gets the Write button.
IdeaRow::IdeaRow(KestStore& store, Navigator& nav, const StrategyIdea& idea, QWidget* parent)
    : QWidget(parent), m_store(store), m_nav(nav), m_idea(idea)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 3, 0, 3);
    h->setSpacing(8);
    QLabel* kind = PlainText::newLabel(emoji(idea.kind), Fonts::ui(13), this);
    kind->setObjectName(QStringLiteral("ideaKind"));
    kind->setToolTip(title(idea.kind));
    h->addWidget(kind, 0, Qt::AlignTop);

    QFont f = Fonts::ui(13);
    f.setStrikeOut(idea.used);
    auto* text = new ToneLabel(LongText::shown(idea.text), f, idea.used ? ToneLabel::Tone::secondary : ToneLabel::Tone::primary, this);
    text->setObjectName(QStringLiteral("ideaText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable text would otherwise bring up the label's own copy menu. With this policy the
    // right click passes to the row, so its menu opens over the text too.
    text->setContextMenuPolicy(Qt::NoContextMenu);
    h->addWidget(text, 1, Qt::AlignTop);
    h->addSpacing(4);

    if (idea.used) {
        QLabel* done = look::symbol(QStringLiteral("checkmark"), 12, Brand::mint(), this);
        done->setObjectName(QStringLiteral("ideaUsed"));
        done->setToolTip(L(QStringLiteral("You wrote about this")));
        h->addWidget(done, 0, Qt::AlignTop);
    } else {
        // Created for unused ideas alone; for a used one m_write stays null, which setHover and
        // callers of writeButton have to allow for.
        m_write = new QToolButton(this);
        m_write->setObjectName(QStringLiteral("ideaWrite"));
        m_write->setText(L(QStringLiteral("Write")));
        m_write->setAutoRaise(true);
        m_write->setCursor(Qt::PointingHandCursor);
        QFont caption = Fonts::style(TextStyle::caption);
        caption.setWeight(QFont::Bold);
        m_write->setFont(caption);
        m_write->setStyleSheet(QStringLiteral("QToolButton{border:none;padding:0 2px;}"));
        connect(m_write, &QToolButton::clicked, this, [this] { write(m_store, m_nav, m_idea); });
        h->addWidget(m_write, 0, Qt::AlignTop);
        setHover(false);
    }
}

// The button is at three quarters opacity at rest and full while the pointer is anywhere over the
// row, not just over the button.
void IdeaRow::setHover(bool hover)
{
    if (m_write)
        look::setTextColor(m_write, look::withAlpha(Brand::blue(), hover ? 1.0 : 0.75));
}

void IdeaRow::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    setHover(true);
}

void IdeaRow::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    setHover(false);
}

void IdeaRow::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    QAction* used = menu.addAction(m_idea.used ? L(QStringLiteral("Mark as not used")) : L(QStringLiteral("Mark as used")));
    QAction* del = menu.addAction(L(QStringLiteral("Delete")));
    // Acting once the menu has closed: the change rebuilds the page, this row with it.
    QAction* chosen = menu.exec(e->globalPos());
    // Dismissing the menu yields a null action, which matches neither entry, so nothing is saved.
    if (chosen == used)
        toggleUsed(m_store, m_idea.id);
    else if (chosen == del)
        remove(m_store, m_idea.id);
}

// Without a state from the caller the field uses its own, which is lost when the field is
// destroyed. A state that is passed in isn't owned and must outlive the field.
AddIdeaField::AddIdeaField(KestStore& store, const Pillar& pillar, AddIdeaState* state, QWidget* parent)
    : QWidget(parent), m_store(store), m_pillarID(pillar.id), m_state(state ? state : &m_own)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("addIdea"));
    m_button->setText(L(QStringLiteral("Add idea")));
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setAutoRaise(true);
    m_button->setFont(Fonts::style(TextStyle::caption));
    m_button->setIcon(Symbols::icon(QStringLiteral("plus"), Brand::blue(), 12));
    look::setTextColor(m_button, Brand::blue());
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QToolButton::clicked, this, &AddIdeaField::open);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("addIdeaField"));
    m_field->setFixedWidth(200);
    m_field->setPlaceholderText(L(QStringLiteral("Your idea")));
    m_field->setText(m_state->text);
    m_field->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so filling the field from the
    // state doesn't write back into it.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& t) { m_state->text = t; });
    connect(m_field, &QLineEdit::returnPressed, this, &AddIdeaField::commit);
    h->addWidget(m_button);
    h->addWidget(m_field);
    sync();
}

AddIdeaField::~AddIdeaField() = default;

// The field is made visible before it takes the focus, so the user can type straight away.
void AddIdeaField::open()
{
    m_state->adding = true;
    sync();
    m_field->setFocus(Qt::OtherFocusReason);
}

void AddIdeaField::close()
{
    m_state->adding = false;
    sync();
}

// Takes the text into a local before the state is cleared. Blank input or a missing strategy ends
// after the reset: the field closes, the text is dropped and nothing is saved.
void AddIdeaField::commit()
{
    const QString text = trimHorizontal(m_field->text());
    const QString pillarID = m_pillarID;
    // Reset first: saving rebuilds the page, and this field with it.
    m_state->text.clear();
    m_state->adding = false;
    KestStore& store = m_store;
    m_field->clear();
    sync();
    if (text.isEmpty() || !store.data().strategy)
        return;
    Strategy s = *store.data().strategy;
    StrategyIdea idea;
    // A fresh random id in upper case with hyphens and no braces, 36 characters long. toggleUsed
    // and remove compare ids exactly, so the case matters.
    idea.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    idea.pillarID = pillarID;
    idea.kind = PostKind::value;
    idea.text = text;
    idea.used = false;
    s.ideas << idea;
    s.updated = store.now();
    store.saveStrategy(s);
}

// Escape closes the field and is swallowed here, so it can't also reach an enclosing dialog and
// close that.
bool AddIdeaField::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_field && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Brings the widgets in line with the state: either the button or the field is visible. The text
// is set only if it differs, since setText would move the cursor to the end.
void AddIdeaField::sync()
{
    m_button->setVisible(!m_state->adding);
    m_field->setVisible(m_state->adding);
    if (m_field->text() != m_state->text)
        m_field->setText(m_state->text);
}

} // namespace kest
