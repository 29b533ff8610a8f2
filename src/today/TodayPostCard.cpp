/*
 * Builds the Today card that proposes one post to work on, together with the label that shows a
 * long text in a few lines. refresh takes a choice from TodayLogic, builds a fresh widget tree for
 * it and swaps out the old one, so the buttons capture their post, idea or prompt by value. Clicks
 * go out to the store, the navigator, the preferences or the advance callback. Here the card
 * rebuilds itself only when the hint preference changes; other changes need a refresh from
 * outside. ClampedLabel caches wrapped lines by width, since layouts ask for its height at many
 * widths.
 */
#include "today/TodayPostCard.h"

#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/Brand.h"
#include "ui/Emoji.h"
#include "ui/FlowLayout.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/LongText.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace kest {

// --- ClampedLabel -------------------------------------------------------------------------

ClampedLabel::ClampedLabel(int maxLines, QWidget* parent) : QWidget(parent), m_maxLines(maxLines)
{
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth and would keep the height from
    // sizeHint, which is too small once a narrower column wraps the text onto more lines.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void ClampedLabel::setText(const QString& text)
{
    // Setting the same text again keeps the cached lines and causes no new layout.
    if (text == m_text)
        return;
    m_text = text;
    // Both caches describe the old text and have to go before updateGeometry, which makes the
    // layout ask for sizes again.
    m_linesByWidth.clear();
    m_naturalWidth.reset();
    updateGeometry();
    // New text of the same size moves nothing in the layout, so the repaint is asked for
    // separately.
    update();
}

void ClampedLabel::setTextColor(const QColor& color)
{
    // Colour has no effect on line breaks, so the caches stay and a repaint is enough.
    m_color = color;
    update();
}

QStringList ClampedLabel::linesAt(int width) const
{
    // The font is compared at the time of use, so the caches need no clearing when it changes. The
    // cached members can be changed from this const method because they only save work and do not
    // alter what the label shows.
    if (font() != m_linesFont) {
        m_linesByWidth.clear();
        m_naturalWidth.reset();
        m_linesFont = font();
    }
    if (const auto it = m_linesByWidth.constFind(width); it != m_linesByWidth.constEnd())
        return *it;
    const QStringList lines = layoutLines(width);
    // Dragging a window edge asks for a new width at each step. The cache may reach 17 widths; the
    // next miss then empties it before inserting, which bounds its size.
    if (m_linesByWidth.size() > 16)
        m_linesByWidth.clear();
    m_linesByWidth.insert(width, lines);
    return lines;
}

namespace {
// More characters than fit on `lines` lines of `width` even at the narrowest glyphs: a longer
// text is cut there before laying it out (shaping a long post to show a few lines of it is most
// of what building the card costs), and the cut text still overflows, so it still ends in "…".
qsizetype enoughFor(int lines, qreal width, const QFontMetricsF& fm)
{
    // Takes a glyph to be at least a fifth of the font's height wide, and at least one pixel so
    // the division stays sensible. For 2 lines, width 400 and height 20 that is 4 pixels a glyph:
    // 3 * (100 + 1) + 16 = 319 characters.
    const qreal narrowest = std::max<qreal>(1.0, 0.2 * fm.height());
    return qsizetype(lines + 1) * (qsizetype(width / narrowest) + 1) + 16;
}
} // namespace

QStringList ClampedLabel::layoutLines(int width) const
{
    const QFontMetricsF fm(font());
    // A limit of zero or less means no limit, so the whole text has to be laid out.
    if (m_maxLines <= 0)
        return layoutLines(width, m_text, fm, nullptr);
    // First a cut sized for ordinary text: when its lines are all used and the last one still
    // has to be shortened, more text would show the same; otherwise the safe cut decides.
    // Counted in characters that take room: white space at a line's end takes none.
    const auto cut = [this](qsizetype visible) {
        // Turns a number of counted characters into an index in m_text, or the full length if the
        // text ends sooner. A newline counts although it is white space, because it uses up a
        // line. For "a  b" and a count of 2 the index is 4.
        qsizetype i = 0;
        for (; i < m_text.size() && visible > 0; ++i)
            if (!m_text.at(i).isSpace() || m_text.at(i) == u'\n')
                --visible;
        return i;
    };
    const qsizetype safe = cut(enoughFor(m_maxLines, width, fm));
    // The smaller guess takes a character as 0.6 of the average width and allows one line more
    // than is shown. With an average of 10, width 300 and 3 lines that is 4 * (50 + 1) = 204
    // characters.
    const qsizetype likely = cut(qsizetype(m_maxLines + 1) * (qsizetype(width / std::max<qreal>(1.0, 0.6 * fm.averageCharWidth())) + 1));
    // For a short text both cuts are its full length, and this test then avoids laying it out
    // twice.
    if (likely < safe) {
        bool filled = false;
        const QStringList lines = layoutLines(width, m_text.left(likely), fm, &filled);
        // If the last line was not shortened, the smaller cut itself may have ended the text
        // early. Returning those lines would drop words without an ellipsis, so the larger cut is
        // laid out instead.
        if (filled)
            return lines;
    }
    return layoutLines(width, m_text.left(safe), fm, nullptr);
}

QStringList ClampedLabel::layoutLines(int width, QString text, const QFontMetricsF& fm, bool* filled) const
{
    // QTextLayout breaks at the line separator character and not at a newline. The swap is one
    // character for one, so positions in the text stay the same.
    text.replace(u'\n', QChar::LineSeparator);
    // No text or no width gives no lines, and filled keeps the value the caller set.
    if (text.isEmpty() || width <= 0)
        return {};
    QTextLayout layout(text, font());
    QTextOption option;
    // Falls back to breaking inside a word, so a long link or a word wider than the label cannot
    // run past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A line holds no settled range of text until its width is set, so this comes before
        // textStart and textLength are used.
        line.setLineWidth(width);
        if (m_maxLines > 0 && out.size() == m_maxLines - 1) {
            // The last line allowed takes everything left, cut with an ellipsis.
            QString rest = text.mid(line.textStart());
            // The last line is drawn as a single row, so the breaks left in the remaining text
            // become spaces. With a limit of 2, "a", "b" and "c" on separate lines show as "a" and
            // "b c".
            rest.replace(QChar::LineSeparator, u' ');
            // Trimmed before the comparison below, so blank lines at the end of a text do not
            // count as something cut off.
            rest = rest.trimmed();
            const QString shown = fm.elidedText(rest, Qt::ElideRight, width);
            if (filled)
                *filled = shown != rest; // cut short here whatever follows
            out << shown;
            break;
        }
        QString piece = text.mid(line.textStart(), line.textLength());
        // Removes the line separator along with trailing spaces. A blank line in the text becomes
        // an empty string but stays in the list and keeps its row.
        while (!piece.isEmpty() && (piece.back().isSpace()))
            piece.chop(1);
        out << piece;
    }
    layout.endLayout();
    return out;
}

int ClampedLabel::heightForWidth(int width) const
{
    const qreal spacing = QFontMetricsF(font()).lineSpacing();
    // A text that takes every line at some width takes them all at any narrower one: layouts
    // try many widths, and each would otherwise shape the text again.
    if (m_maxLines > 0 && font() == m_linesFont) {
        // Only a full line count carries over to narrower widths: with 3 lines allowed and 3
        // cached at width 300, width 200 needs 3 as well. A cached count of 2 could still grow to
        // 3, so it proves nothing. The font check above keeps lines measured in an older font out
        // of this.
        for (auto it = m_linesByWidth.cbegin(); it != m_linesByWidth.cend(); ++it)
            if (it.key() >= width && it->size() == m_maxLines)
                return int(std::ceil(m_maxLines * spacing));
    }
    // Rounded up so that a fractional line height does not clip the last row. An empty text gets a
    // height of zero.
    return int(std::ceil(linesAt(width).size() * spacing));
}

QSize ClampedLabel::sizeHint() const
{
    // The same check as in linesAt, repeated because the natural width is read here before linesAt
    // has had a chance to drop it.
    if (font() != m_linesFont) {
        m_linesByWidth.clear();
        m_naturalWidth.reset();
        m_linesFont = font();
    }
    constexpr int widest = 480;
    if (!m_naturalWidth) {
        // Only whether it reaches the widest size matters: a few lines' worth is enough.
        const QFontMetricsF fm(font());
        // Rounding up and adding a pixel leaves slack, so a text laid out at its own width does
        // not wrap over a fraction: 120.3 becomes 122.
        m_naturalWidth = int(std::ceil(fm.horizontalAdvance(m_text.left(enoughFor(1, widest, fm))))) + 1;
    }
    const int w = qMin(*m_naturalWidth, widest);
    // The height is taken at the hinted width, so the two values of the hint fit together.
    return QSize(w, heightForWidth(w));
}

QSize ClampedLabel::minimumSizeHint() const
{
    // Lets a layout squeeze the label down to one row and a narrow column; without it a long text
    // could force the card wider.
    return QSize(40, int(std::ceil(QFontMetricsF(font()).lineSpacing())));
}

void ClampedLabel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A new font changes the height, so the layout has to ask again. The stale caches are dropped
    // on that next request.
    if (e->type() == QEvent::FontChange)
        updateGeometry();
}

void ClampedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    // Until setTextColor is called the colour is invalid, and the label colour is looked up at
    // each paint so that it follows the widget.
    p.setPen(m_color.isValid() ? m_color : Colors::label(this));
    const QFontMetricsF fm(font());
    qreal y = 0;
    for (const QString& line : shownLines()) {
        Emoji::drawLine(p, QRectF(0, y, width(), fm.lineSpacing()), line, font());
        // The step is the same line spacing that heightForWidth multiplies, so the rows fill the
        // height the layout gave.
        y += fm.lineSpacing();
    }
}

// --- Pieces ---------------------------------------------------------------------------------

namespace {

using Colors::withAlpha;

// A capsule behind a short text: the post kind of a draft.
class PillLabel : public QLabel {
public:
    PillLabel(const QString& text, const QColor& fill) : QLabel(text), m_fill(fill)
    {
        // Keeps QLabel from reading the text as markup if it happens to look like it.
        setTextFormat(Qt::PlainText);
        setContentsMargins(8, 3, 8, 3);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // The inner block ends this painter before QLabel::paintEvent opens its own; two
            // painters cannot be active on one widget at once. The fill is painted first so that
            // the text lands on top of it.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            const QRectF r = rect();
            // A radius of half the height turns the ends into half circles: a pill 20 high gets a
            // radius of 10.
            path.addRoundedRect(r, r.height() / 2, r.height() / 2);
            p.fillPath(path, m_fill);
        }
        QLabel::paintEvent(e);
    }

private:
    QColor m_fill;
};

QToolButton* borderless(const QString& text, const QFont& font, const QColor& color, const QString& name)
{
    // Made without a parent; the caller has to add it to a layout, which then hands it to the
    // widget that owns the layout.
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setText(text);
    b->setFont(font);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Working on a copy of the button's palette changes the text colour and leaves the other roles
    // as they were.
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, color);
    b->setPalette(pal);
    return b;
}

// The card's button rows wrap rather than widen the Today column.
FlowLayout* flowRow() { return new FlowLayout(10, 8); }

QHBoxLayout* row(int spacing)
{
    // Has no parent either, so it must be given to a widget or added to another layout to be
    // owned. The zero margins keep nested rows flush with the card's content.
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(spacing);
    return h;
}

} // namespace

// --- TodayPostCard --------------------------------------------------------------------------

TodayPostCard::TodayPostCard(const AppContext& ctx, std::function<qint64()> offset, std::function<void()> advance,
                             QWidget* parent)
    : Card(24, parent), m_ctx(ctx), m_offset(std::move(offset)), m_advance(std::move(advance))
{
    setObjectName(QStringLiteral("todayPostCard"));
    content()->setSpacing(0);
    // Today's one card stands out with a blue outline.
    Look look;
    look.border = withAlpha(Brand::blue(), 0.18);
    look.borderWidth = 1.5;
    setLook(look);
    // The signal carries a key, and other preferences are filtered out here so they do not rebuild
    // the card. With this as the context object the connection ends with the card.
    connect(&Prefs::shared(), &Prefs::changed, this, [this](const QString& key) {
        if (PrefKeys::strategyCardDismissed.is(key))
            refresh();
    });
    refresh();
}

void TodayPostCard::refresh()
{
    const TodayStatus status = m_ctx.store->status();
    const bool dismissed = Prefs::shared().get(PrefKeys::strategyCardDismissed);
    // A missing offset callback counts as zero. The choice is stored before the builders run
    // because they receive references into it.
    m_choice = TodayLogic::chooseState(*m_ctx.store, m_offset ? m_offset() : 0, dismissed);

    QWidget* next = nullptr;
    using K = TodayCardChoice::Kind;
    // The dereferences below rely on chooseState setting post for both draft kinds and idea for
    // the idea kind. Adding a kind needs a builder here, or next stays null when it reaches
    // addWidget.
    switch (m_choice.kind) {
    case K::readyDraft: next = buildDraft(*m_choice.post, true, status); break;
    case K::inProgress: next = buildDraft(*m_choice.post, false, status); break;
    case K::strategyIdea: next = buildIdea(*m_choice.idea, status); break;
    case K::prompt: next = buildPrompt(m_choice.prompt, m_choice.showStrategyHint, status); break;
    }
    // The old state may hold the button whose click led here, so it goes after the slot returns.
    if (m_state) {
        // Deletion waits for the event loop, so the old state is hidden and taken out of the
        // layout now; otherwise it would show beside the new one until then.
        m_state->hide();
        content()->removeWidget(m_state);
        m_state->deleteLater();
    }
    m_state = next;
    content()->addWidget(next);
}

QWidget* TodayPostCard::header(const QString& title, const QString& icon, const QColor& tint)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("cardHeading"));
    auto* h = row(6);
    w->setLayout(h);
    const QFont font = Fonts::style(TextStyle::headline);
    auto* sym = new QLabel;
    sym->setPixmap(Symbols::pixmap(icon, 15, tint, devicePixelRatioF()));
    sym->setObjectName(QStringLiteral("cardHeadingIcon"));
    // A pixmap does not tell which symbol it was drawn from, so the name is kept as a property.
    sym->setProperty("symbol", icon);
    h->addWidget(sym);
    h->addWidget(PlainText::newLabel(title, font, {.color = tint, .name = QStringLiteral("cardHeadingText")}));
    h->addStretch(1);
    return w;
}

void TodayPostCard::openPost(const Post& post)
{
    // Callers pass a freshly made draft as the argument, so without a navigator the draft is still
    // created and just not opened.
    if (m_ctx.nav)
        m_ctx.nav->open(post);
}

QWidget* TodayPostCard::focusButton(std::function<Post()> makePost)
{
    auto* b = new ProminentButton(L(QStringLiteral("Focus mode")), QStringLiteral("arrow.up.left.and.arrow.down.right"),
                                  ProminentButton::Kind::bordered);
    b->setObjectName(QStringLiteral("focusMode"));
    b->setToolTip(L(QStringLiteral("Full screen, no distractions, with calm music")));
    // makePost runs at the click and not while the card is built. For a draft it hands back the
    // captured post; for an idea or a prompt it creates a new draft, so merely showing the card
    // adds nothing to the store.
    connect(b, &QPushButton::clicked, this, [this, makePost] {
        const Post post = makePost();
        // Held in a local so that the lambda does not read the card again after open returns.
        Navigator* nav = m_ctx.nav;
        if (!nav)
            return;
        // The post is opened first, and focus is then asked for by its id.
        nav->open(post);
        nav->enterFocus(post.id);
    });
    return b;
}

QWidget* TodayPostCard::shuffleButton(const QString& tooltip)
{
    auto* b = new QToolButton;
    b->setObjectName(QStringLiteral("shuffle"));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // Colours are taken from the card, since the new button has no parent yet from which it could
    // inherit a palette.
    b->setIcon(Symbols::icon(QStringLiteral("shuffle"), Colors::secondary(this), 16));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(tooltip);
    connect(b, &QToolButton::clicked, this, [this] {
        // The click does not rebuild the card. The callback is expected to move the offset that
        // refresh reads through m_offset, and the new suggestion appears with the next refresh.
        if (m_advance)
            m_advance();
    });
    return b;
}

QWidget* TodayPostCard::buildDraft(const Post& post, bool ready, const TodayStatus& status)
{
    auto* w = new QWidget;
    w->setObjectName(ready ? QStringLiteral("readyDraftState") : QStringLiteral("inProgressState"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);

    auto* head = row(8);
    head->addWidget(ready ? header(TodayLogic::draftHeading(true, status.goalMet()), QStringLiteral("checkmark.seal.fill"),
                                   Brand::mint())
                          : header(TodayLogic::draftHeading(false, status.goalMet()), QStringLiteral("pencil.line"),
                                   Brand::blue()));
    head->addStretch(1);
    // The kind is optional on a draft; without one the heading stands alone.
    if (post.kind) {
        QFont f = Fonts::style(TextStyle::caption);
        f.setWeight(QFont::DemiBold);
        auto* pill = new PillLabel(emoji(*post.kind) + u' ' + title(*post.kind), withAlpha(kindColor(*post.kind), 0.14));
        pill->setObjectName(QStringLiteral("kindPill"));
        pill->setFont(f);
        head->addWidget(pill);
    }
    v->addLayout(head);

    auto* titleLabel = new ClampedLabel(2);
    titleLabel->setObjectName(QStringLiteral("cardTitle"));
    titleLabel->setFont(Fonts::serif(21, QFont::DemiBold));
    titleLabel->setText(post.title());
    v->addWidget(titleLabel);

    auto* snippet = new ClampedLabel(3);
    snippet->setObjectName(QStringLiteral("cardSnippet"));
    snippet->setFont(Fonts::ui(13.5));
    snippet->setTextColor(Colors::secondary(this));
    // snippet limits the lines of the source text and the label limits the rows on screen. Three
    // long paragraphs joined into one line can still wrap past three rows, and the label then ends
    // them with an ellipsis.
    snippet->setText(TodayLogic::snippet(post.text));
    v->addWidget(snippet);

    // Counts the whole post, not the few lines shown above.
    v->addWidget(PlainText::newLabel(TodayLogic::wordCount(Post::words(post.text)), Fonts::style(TextStyle::caption),
        {.color = Colors::tertiary(this), .name = QStringLiteral("wordCount")}));

    v->addSpacing(4);
    auto* buttons = flowRow();
    if (ready) {
        auto* publish = new ProminentButton(L(QStringLiteral("Publish your ready post")), QStringLiteral("paperplane.fill"),
                                            ProminentButton::Kind::prominent, Brand::mint());
        publish->setObjectName(QStringLiteral("publishReady"));
        // The lambda keeps its own copy of the post, because the parameter refers into m_choice,
        // which the next refresh overwrites.
        connect(publish, &QPushButton::clicked, this, [this, post] { openPost(post); });
        buttons->addWidget(publish);
    } else {
        auto* cont = new ProminentButton(L(QStringLiteral("Continue writing")), QStringLiteral("pencil"),
                                         ProminentButton::Kind::prominent, Brand::blue());
        cont->setObjectName(QStringLiteral("continueWriting"));
        connect(cont, &QPushButton::clicked, this, [this, post] { openPost(post); });
        buttons->addWidget(cont);
        // Returns the existing post, so entering focus mode from here continues the draft instead
        // of starting another. A ready draft gets no such button.
        buttons->addWidget(focusButton([post] { return post; }));
    }
    v->addLayout(buttons);
    return w;
}

QWidget* TodayPostCard::buildIdea(const StrategyIdea& idea, const TodayStatus& status)
{
    // A copy of the strategy, or an empty one if none is stored, so the code below needs no check
    // for a missing strategy; no pillar would match in an empty one.
    const Strategy strategy = m_ctx.store->data().strategy.value_or(Strategy());
    // The last 30 days, the span mixLine compares with the targets.
    const MixActual mix = m_ctx.store->mixActual(30);

    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("strategyIdeaState"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);

    auto* head = row(8);
    head->addWidget(header(TodayLogic::suggestionTitle(status.goalMet()), QStringLiteral("scope"), Brand::blue()));
    head->addStretch(1);
    auto* see = borderless(L(QStringLiteral("See strategy")), Fonts::style(TextStyle::caption), Brand::blue(),
                           QStringLiteral("seeStrategy"));
    connect(see, &QToolButton::clicked, this, [this] {
        if (m_ctx.nav)
            m_ctx.nav->setSection(Navigator::Section::strategy);
    });
    head->addWidget(see);
    v->addLayout(head);

    auto* next = row(8);
    auto* icon = PlainText::newLabel(emoji(idea.kind), Fonts::ui(20), {.name = QStringLiteral("kindEmoji")});
    next->addWidget(icon, 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    lines->addWidget(PlainText::newLabel(format(L(QStringLiteral("Next up: a %@ post.")), title(idea.kind)),
        Fonts::ui(13.5, QFont::DemiBold), {.wrap = true, .expand = true, .name = QStringLiteral("nextUp")}));
    lines->addWidget(
        PlainText::newLabel(TodayLogic::mixLine(idea.kind, mix, strategy), Fonts::style(TextStyle::caption),
            {.color = Colors::secondary(this), .wrap = true, .expand = true, .name = QStringLiteral("mixLine")}));
    next->addLayout(lines, 1);
    v->addLayout(next);

    v->addWidget(PlainText::newLabel(LongText::shown(idea.text), Fonts::serif(22, QFont::Medium),
        {.wrap = true, .expand = true, .name = QStringLiteral("ideaText")}));

    // The whole line is left out when the idea's pillar no longer exists, which leaves no gap in
    // the column.
    if (const auto pillar = TodayLogic::pillarLine(strategy, idea))
        v->addWidget(PlainText::newLabel(*pillar, Fonts::style(TextStyle::caption),
            {.color = Colors::secondary(this), .wrap = true, .expand = true, .name = QStringLiteral("pillarLine")}));

    v->addSpacing(4);
    auto* buttons = flowRow();
    auto* write = new ProminentButton(L(QStringLiteral("Write about this")), QString(), ProminentButton::Kind::prominent,
                                      Brand::blue());
    write->setObjectName(QStringLiteral("writeAboutThis"));
    // The draft is made from the captured idea at the click, so it matches the text on the card
    // even if the choice has changed since.
    connect(write, &QPushButton::clicked, this, [this, idea] { openPost(m_ctx.store->newDraft(idea)); });
    buttons->addWidget(write);
    buttons->addWidget(focusButton([this, idea] { return m_ctx.store->newDraft(idea); }));
    buttons->addTrailingWidget(shuffleButton(L(QStringLiteral("Another idea"))));
    v->addLayout(buttons);
    return w;
}

QWidget* TodayPostCard::buildPrompt(const QString& prompt, bool showHint, const TodayStatus& status)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("promptState"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);

    v->addWidget(header(TodayLogic::suggestionTitle(status.goalMet()), QStringLiteral("sparkles"), Brand::blue()));
    v->addWidget(PlainText::newLabel(
        prompt, Fonts::serif(22, QFont::Medium), {.wrap = true, .expand = true, .name = QStringLiteral("promptText")}));

    v->addSpacing(4);
    auto* buttons = flowRow();
    auto* write = new ProminentButton(L(QStringLiteral("Write about this")), QString(), ProminentButton::Kind::prominent,
                                      Brand::blue());
    write->setObjectName(QStringLiteral("writeAboutThis"));
    // The prompt is copied into each lambda for the same reason as the post in buildDraft: the
    // reference does not outlive the next refresh unchanged.
    connect(write, &QPushButton::clicked, this,
            [this, prompt] { openPost(m_ctx.store->newDraft(QString(), prompt)); });
    buttons->addWidget(write);
    buttons->addWidget(focusButton([this, prompt] { return m_ctx.store->newDraft(QString(), prompt); }));
    auto* save = new ProminentButton(L(QStringLiteral("Save as idea")), QString(), ProminentButton::Kind::bordered);
    save->setObjectName(QStringLiteral("saveAsIdea"));
    connect(save, &QPushButton::clicked, this, [this, prompt] {
        // Saves the prompt on display before moving on. If advancing refreshes the card, this
        // button lives until the event loop runs again, because refresh defers the deletion.
        m_ctx.store->addIdea(prompt);
        if (m_advance)
            m_advance();
    });
    buttons->addWidget(save);
    buttons->addTrailingWidget(shuffleButton(L(QStringLiteral("Another prompt"))));
    v->addLayout(buttons);

    if (showHint) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setFixedHeight(1);
        // The colour is written with its alpha part; the plain form of the name would lose it and
        // draw the faint line fully opaque.
        line->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(Colors::primaryAt(this, 0.1).name(QColor::HexArgb)));
        v->addSpacing(4);
        v->addWidget(line);
        v->addSpacing(4);

        auto* hint = new QWidget;
        hint->setObjectName(QStringLiteral("strategyHint"));
        auto* h = row(10);
        hint->setLayout(h);
        h->addWidget(PlainText::newLabel(QStringLiteral("🎯"), Fonts::ui(18), {.name = QStringLiteral("hintEmoji")}), 0,
            Qt::AlignVCenter);
        auto* lines = new QVBoxLayout;
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(1);
        lines->addWidget(PlainText::newLabel(L(QStringLiteral("Want ideas made for your goal?")),
            Fonts::ui(13, QFont::DemiBold), {.wrap = true, .expand = true, .name = QStringLiteral("hintTitle")}));
        lines->addWidget(PlainText::newLabel(
            L(QStringLiteral("Build your LinkedIn strategy and Kestrin suggests what to post next.")),
            Fonts::style(TextStyle::caption),
            {.color = Colors::secondary(this), .wrap = true, .expand = true, .name = QStringLiteral("hintText")}));
        h->addLayout(lines, 1);
        auto* build = new ProminentButton(L(QStringLiteral("Build my strategy")), QString(), ProminentButton::Kind::bordered);
        build->setObjectName(QStringLiteral("buildStrategy"));
        // Only switches to the strategy section. The hint itself stays until a strategy is stored
        // or the user hides it, and it goes with the refresh that follows.
        connect(build, &QPushButton::clicked, this, [this] {
            if (m_ctx.nav)
                m_ctx.nav->setSection(Navigator::Section::strategy);
        });
        h->addWidget(build, 0, Qt::AlignVCenter);
        auto* close = new QToolButton;
        close->setObjectName(QStringLiteral("hideHint"));
        close->setAutoRaise(true);
        close->setCursor(Qt::PointingHandCursor);
        close->setIcon(Symbols::icon(QStringLiteral("xmark"), Colors::secondary(this), 10));
        close->setIconSize(QSize(10, 10));
        close->setToolTip(L(QStringLiteral("Hide")));
        // Prefs announces the change and the card refreshes from it.
        connect(close, &QToolButton::clicked, this,
                [] { Prefs::shared().set(PrefKeys::strategyCardDismissed, true); });
        h->addWidget(close, 0, Qt::AlignVCenter);
        v->addWidget(hint);
    }
    return w;
}

} // namespace kest
