/*
 * Draws a post as a feed card and rates its opening. setPost() keeps the text in m_text; render()
 * trims it, asks fold() for the visible beginning, and from that result sets the expand button,
 * the tips and the text view. The document is rewritten only when its content changes, and patched
 * where possible; m_rendered, m_renderedBody and m_renderedSuffix record what it holds and must
 * stay in step with it. The text view then fits its own height to the document.
 */
#include "coach/PostPreview.h"

#include "store/Format.h"
#include "store/Graphemes.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/ElidedLabel.h"
#include "ui/Fonts.h"
#include "ui/InitialsAvatar.h"
#include "ui/Symbols.h"
#include "ui/ToneLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace kest {

// Counts characters as the walker cuts them, each of one or more UTF-16 units, so the last space
// is kept twice: by index for the limits and by offset for the cut. With the last space at index
// 205, the 210th character ends the walk and the first 205 are returned; with it at index 100,
// below the minimum of 121, the cut falls right after the 210th.
std::optional<QString> PostPreview::fold(const QString& text)
{
    Graphemes::Walker walker(text);
    int line = 1;
    int count = 0;
    int lastSpace = -1;          // its index in characters
    qsizetype lastSpaceAt = 0;   // and in UTF-16 units
    for (;;) {
        const qsizetype at = walker.position();
        const QStringView c = walker.next();
        if (c.isEmpty())
            return std::nullopt;
        // Tested before the break is counted and cut at its own position, so the third line break
        // ends the fold without being part of it.
        if (c == u"\n" && ++line > maxLines)
            return text.left(at);
        if (c == u" ") {
            lastSpace = count;
            lastSpaceAt = at;
        }
        if (++count == maxChars) {
            if (lastSpace >= minBeforeSpace)
                return text.left(lastSpaceAt);
            return text.left(walker.position());
        }
    }
}

// A text that starts with a line break gives an empty string.
QString PostPreview::firstLine(const QString& text)
{
    Graphemes::Walker walker(text);
    for (;;) {
        const qsizetype at = walker.position();
        const QStringView c = walker.next();
        if (c.isEmpty())
            return text;
        if (c == u"\n")
            return text.left(at);
    }
}

// The ends move inwards until they meet, so a fold of only dots and spaces gives an empty string.
// Full stops inside the text stay.
QString PostPreview::collapsed(const QString& fold)
{
    auto strip = [](QChar c) { return c.isSpace() || c == u'.'; };
    qsizetype from = 0;
    qsizetype to = fold.size();
    while (from < to && strip(fold[from]))
        ++from;
    while (to > from && strip(fold[to - 1]))
        --to;
    return fold.mid(from, to - from);
}

namespace {

// The card's fixed colours: the feed is white in both appearances.
const QColor ink(26, 26, 26);
const QColor grey(0x86, 0x88, 0x8a);

// Read-only, selectable text that is always as tall as its document at the width it gets.
class FitText : public QTextEdit {
public:
    explicit FitText(QWidget* parent) : QTextEdit(parent)
    {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        // A scroll bar would narrow the text, change its height and so set off fit() again.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAcceptRichText(false);
        setContextMenuPolicy(Qt::DefaultContextMenu);
        document()->setDocumentMargin(0);
        viewport()->setAutoFillBackground(false);
        setStyleSheet(QStringLiteral("QTextEdit{background:transparent;}"));
        setMinimumWidth(60);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this] { fit(); });
    }
    // Rounded up, as a lost fraction of a pixel would clip the last line. Setting the height
    // brings another resize and another call, which finds nothing left to do. minimumHeight() is
    // compared because a layout may already give the right height without it being fixed.
    void fit()
    {
        const int h = int(std::ceil(document()->size().height())) + 2 * frameWidth();
        if (h != height() || minimumHeight() != h)
            setFixedHeight(qMax(h, 1));
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The base class lays the text out at the new width first; measured earlier, the height
        // would belong to the old one.
        QTextEdit::resizeEvent(e);
        fit();
    }
};

struct Reaction {
    const char* icon;
    const char* label;
};
// ReactionRow's 3 gaps and its loop to 4 rest on this table having four entries.
constexpr Reaction reactions[] = {{"hand.thumbsup", "Like"},
                                  {"text.bubble", "Comment"},
                                  {"arrow.2.squarepath", "Repost"},
                                  {"paperplane", "Send"}};
constexpr int itemGap = 6;  // between an item and the flexible space after it
constexpr int minFlex = 6;  // the flexible space at its narrowest
constexpr int iconLabelGap = 4;

// Decoration only: the four reactions spread over the card, with labels while they fit.
class ReactionRow : public QWidget {
public:
    explicit ReactionRow(QWidget* parent) : QWidget(parent)
    {
        setFont(Fonts::ui(11.5, QFont::Medium));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    bool labelsShown() const { return width() >= naturalWidth(true); }
    // Gaps count at their narrowest: bare icons need 3 × 12 + 4 × 14 = 92 pixels. Each label adds
    // 4 pixels and its text width.
    int naturalWidth(bool labels) const
    {
        const QFontMetrics fm(font());
        int w = 3 * (itemGap + minFlex);
        for (const Reaction& r : reactions) {
            w += iconPx();
            if (labels)
                w += iconLabelGap + fm.horizontalAdvance(L(QString::fromLatin1(r.label)));
        }
        return w;
    }
    QSize sizeHint() const override { return QSize(naturalWidth(true), QFontMetrics(font()).height() + 2); }
    // Leaves out the labels, so a narrow panel shrinks the row to its icons instead of being held
    // wide.
    QSize minimumSizeHint() const override { return QSize(naturalWidth(false), sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font());
        p.setPen(grey);
        const bool labels = labelsShown();
        const QFontMetrics fm(font());
        QList<int> widths;
        int used = 0;
        for (const Reaction& r : reactions) {
            int w = iconPx();
            if (labels)
                w += iconLabelGap + fm.horizontalAdvance(L(QString::fromLatin1(r.label)));
            widths << w;
            used += w;
        }
        // Spare width is shared equally, which puts the last item at the right edge: icons alone
        // in 182 pixels are (182 - 56) / 3 = 42 apart.
        const qreal gap = qMax<qreal>(itemGap + minFlex, (width() - used) / 3.0);
        qreal x = 0;
        for (int i = 0; i < 4; ++i) {
            const QRectF icon(x, (height() - iconPx()) / 2.0, iconPx(), iconPx());
            Symbols::paint(p, icon, QString::fromLatin1(reactions[i].icon), grey);
            if (labels)
                p.drawText(QRectF(icon.right() + iconLabelGap, 0, widths[i], height()), Qt::AlignLeft | Qt::AlignVCenter,
                           L(QString::fromLatin1(reactions[i].label)));
            x += widths[i] + gap;
        }
    }

private:
    int iconPx() const { return 14; }
};

// The white card with its hairline and soft shadow, the same in light and dark.
Card::Look feedCardLook()
{
    Card::Look look;
    look.radius = 10;
    look.fill = Qt::white;
    look.border = QColor(0, 0, 0, 20);
    look.shadow = true;
    return look;
}

// Set on the widget itself, so the colour holds on the white card when the application's palette
// turns dark.
void setColor(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

} // namespace

// --- HookMeter ------------------------------------------------------------------------------

HookMeter::HookMeter(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("hookMeter"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(7);
}

// An empty post gets the length tip alone, any other trimmed post all three. Limits are inclusive:
// 3000 characters pass and 3001 warn, as do 120 and 121 in the opening line. The fold is counted
// as cut, before collapsed() strips it.
QList<HookMeter::Tip> HookMeter::tips(const QString& shown, const std::optional<QString>& folded)
{
    QList<Tip> out;
    const qsizetype count = Graphemes::count(shown);
    out << Tip{count <= maxChars, QStringLiteral("character.cursor.ibeam"),
               format(L(QStringLiteral("%d / %d characters")), count, maxChars)};
    if (folded)
        out << Tip{true, QStringLiteral("eye"),
                   format(L(QStringLiteral("First %d characters show before “…see more”. Make them count.")),
                          Graphemes::count(*folded))};
    else if (!shown.isEmpty())
        out << Tip{true, QStringLiteral("eye"), L(QStringLiteral("The whole post fits above the fold."))};
    const QString first = PostPreview::firstLine(shown);
    if (!first.isEmpty()) {
        const qsizetype n = Graphemes::count(first);
        out << Tip{n <= maxFirstLine, QStringLiteral("text.line.first.and.arrowtriangle.forward"),
                   n <= maxFirstLine
                       ? format(Lp(QStringLiteral("Opening line is punchy (%d char)."),
                                   QStringLiteral("Opening line is punchy (%d chars)."), n),
                                n)
                       : format(L(QStringLiteral("Opening line is long (%d chars). Try breaking it up.")), n)};
    }
    return out;
}

void HookMeter::setTips(const QList<Tip>& tips)
{
    if (tips == m_tips)
        return;
    // Typing changes the counts in the texts, not which tips there are: the rows stay and take
    // their new texts, so a keystroke lays out two labels instead of building the list anew.
    bool sameRows = tips.size() == m_tips.size() && m_texts.size() == tips.size();
    // rebuild() fixes tint, tone and object name when it makes a row, so a changed flag or icon
    // needs new rows: going from 2999 to 3000 characters changes a text, 3001 flips the flag.
    // Testing sameRows first keeps lists of different length from being indexed.
    for (qsizetype i = 0; sameRows && i < tips.size(); ++i)
        sameRows = tips[i].ok == m_tips[i].ok && tips[i].icon == m_tips[i].icon;
    m_tips = tips;
    if (!sameRows) {
        rebuild();
        return;
    }
    for (qsizetype i = 0; i < tips.size(); ++i)
        if (m_texts[i]->text() != tips[i].text)
            m_texts[i]->setText(tips[i].text);
}

// The icons are pixmaps in a fixed tint and cannot follow the palette, so the rows are made again
// from m_tips.
void HookMeter::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && !m_tips.isEmpty())
        rebuild();
}

void HookMeter::rebuild()
{
    // Deleting a layout item leaves its widget alive, so both are deleted; the row takes its
    // labels with it. The pointers in m_texts dangle until they are cleared after the loop.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_texts.clear();
    const QFont font = Fonts::ui(11.5);
    for (const Tip& t : std::as_const(m_tips)) {
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(7);
        const QColor tint = t.ok ? Brand::blue() : Brand::flame();
        auto* icon = new QLabel(row);
        icon->setFixedWidth(16);
        icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        icon->setPixmap(Symbols::pixmap(t.icon, 13, tint, devicePixelRatioF()));
        h->addWidget(icon, 0, Qt::AlignTop);
        auto* text = t.ok ? new ToneLabel(t.text, font, ToneLabel::Tone::secondary, row)
                          : new ToneLabel(t.text, font, tint, row);
        text->setObjectName(t.ok ? QStringLiteral("tipOk") : QStringLiteral("tipWarning"));
        text->setWordWrap(true);
        // A wrapping label asks for a generous width of its own; the panel can be narrower.
        text->setMinimumWidth(1);
        h->addWidget(text, 1);
        m_layout->addWidget(row);
        // In the order of m_tips, since setTips() pairs them by index.
        m_texts.append(text);
    }
}

// --- PostPreview ----------------------------------------------------------------------------

PostPreview::PostPreview(const QString& text, const QString& name, const QString& headline, const QString& initials,
                         QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("postPreview"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(18, 18, 18, 18);
    v->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    QFont hf = Fonts::ui(10.5, QFont::Bold);
    hf.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    header->addWidget(new ToneLabel(L(QStringLiteral("FEED PREVIEW")), hf, ToneLabel::Tone::secondary, this));
    header->addStretch(1);
    m_expand = new QToolButton(this);
    m_expand->setObjectName(QStringLiteral("expandButton"));
    m_expand->setAutoRaise(true);
    m_expand->setCursor(Qt::PointingHandCursor);
    m_expand->setFont(Fonts::ui(11));
    connect(m_expand, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });
    header->addWidget(m_expand);
    v->addLayout(header);

    auto* card = new Card(feedCardLook(), this);
    card->setObjectName(QStringLiteral("feedCard"));
    auto* c = new QVBoxLayout(card);
    c->setContentsMargins(16, 16, 16, 20); // 16 inside the card, 4 under it for the shadow
    c->setSpacing(12);

    auto* author = new QHBoxLayout;
    author->setSpacing(10);
    m_avatar = new InitialsAvatar(initials, 44, card);
    author->addWidget(m_avatar, 0, Qt::AlignVCenter);
    auto* who = new QVBoxLayout;
    who->setSpacing(1);
    m_name = new ElidedLabel({}, card); // draws its text as text
    m_name->setObjectName(QStringLiteral("previewName"));
    m_name->setFont(Fonts::ui(13.5, QFont::DemiBold));
    m_name->setTextColor(Qt::black);
    who->addWidget(m_name);
    m_headline = new ElidedLabel({}, card); // draws its text as text
    m_headline->setObjectName(QStringLiteral("previewHeadline"));
    m_headline->setFont(Fonts::ui(11.5));
    m_headline->setTextColor(grey);
    who->addWidget(m_headline);
    auto* when = new QHBoxLayout;
    when->setSpacing(3);
    auto* now = new QLabel(L(QStringLiteral("now")) + QStringLiteral(" ·"), card);
    now->setTextFormat(Qt::PlainText);
    now->setFont(Fonts::ui(11));
    setColor(now, grey);
    when->addWidget(now);
    auto* globe = new QLabel(card);
    globe->setPixmap(Symbols::pixmap(QStringLiteral("globe.americas.fill"), 11, grey));
    when->addWidget(globe);
    when->addStretch(1);
    who->addLayout(when);
    author->addLayout(who, 1);
    c->addLayout(author);

    m_textView = new FitText(card);
    m_textView->setObjectName(QStringLiteral("previewText"));
    QPalette tp = m_textView->palette();
    tp.setColor(QPalette::Text, ink);
    tp.setColor(QPalette::Highlight, QColor(0x3D, 0x7B, 0xFD, 90));
    tp.setColor(QPalette::HighlightedText, ink);
    m_textView->setPalette(tp);
    c->addWidget(m_textView);

    auto* divider = new QFrame(card);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0.1);"));
    c->addWidget(divider);

    m_reactions = new ReactionRow(card);
    m_reactions->setObjectName(QStringLiteral("reactionRow"));
    c->addWidget(m_reactions);
    v->addWidget(card);

    m_meter = new HookMeter(this);
    v->addWidget(m_meter);
    v->addStretch(1);

    setPost(text, name, headline, initials);
}

// The expanded state outlasts a change of text. Only the text leads to render(); the author's
// details go straight to their widgets.
void PostPreview::setPost(const QString& text, const QString& name, const QString& headline, const QString& initials)
{
    m_name->setText(name);
    m_headline->setText(headline);
    m_headline->setVisible(!headline.isEmpty());
    m_avatar->setInitials(initials);
    // An empty first post equals the empty m_text, so the null m_rendered is what brings up the
    // placeholder.
    if (text != m_text || m_rendered.isNull()) {
        m_text = text;
        render();
    }
}

void PostPreview::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    render();
}

// Reads the button's own flag; isVisible() would be false while the preview itself is not on
// screen.
bool PostPreview::hasExpandButton() const { return !m_expand->isHidden(); }

// The constructor puts nothing but a ReactionRow in m_reactions, which makes the cast valid; the
// header cannot name this local class.
bool PostPreview::reactionLabelsShown() const { return static_cast<ReactionRow*>(m_reactions)->labelsShown(); }

QString PostPreview::shownText() const { return m_textView->toPlainText(); }

namespace {
// Whether every character of the text is one position of the document it is put into: a
// carriage return, a paragraph separator and the frame marks become, or join, paragraph breaks.
bool positionsAreCharacters(const QString& text)
{
    // A line feed is not listed: it becomes one paragraph break in one position, so offsets still
    // agree.
    for (const QChar c : text)
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
            return false;
    return true;
}
} // namespace

void PostPreview::render()
{
    const QString shown = m_text.trimmed();
    const std::optional<QString> folded = fold(shown);
    m_expand->setVisible(bool(folded));
    m_expand->setText(m_expanded ? L(QStringLiteral("Collapse")) : L(QStringLiteral("Expand")));
    // Comes before the early return: typing beyond the fold changes the count while the collapsed
    // card stays as it is.
    m_meter->setTips(HookMeter::tips(shown, folded));

    QString body;
    QString suffix;
    bool placeholder = false;
    if (shown.isEmpty()) {
        body = L(QStringLiteral(
            "Your post will appear here. Start with a strong first line: it's all people see before they decide to click."));
        placeholder = true;
    } else if (!folded || m_expanded) {
        body = shown;
    } else {
        body = collapsed(*folded);
        suffix = L(QStringLiteral("… see more"));
    }
    // The text view is rebuilt only when what it shows changes, so a selection survives the
    // store's echo of an unrelated change.
    const QString key = body + QChar(0) + suffix + QChar(placeholder ? u'p' : u't');
    // The final p or t sets the placeholder apart from a post with the same words, which must turn
    // from grey to ink.
    if (key == m_rendered)
        return;
    m_rendered = key;

    QTextDocument* doc = m_textView->document();
    QTextBlockFormat bf;
    bf.setLineHeight(3, QTextBlockFormat::LineDistanceHeight);
    QTextCharFormat main;
    main.setFont(Fonts::ui(13.5));
    main.setForeground(placeholder ? grey : ink);
    QTextCharFormat more = main;
    more.setForeground(grey);
    // Updated ahead of both ways of writing, so neither leaves them stale. The placeholder is
    // recorded as a null body, so the post after it is written afresh instead of patched into grey
    // text.
    const QString oldBody = std::exchange(m_renderedBody, placeholder ? QString() : body);
    const QString oldSuffix = std::exchange(m_renderedSuffix, suffix);
    // The patch covers the body alone, so the suffix has to be the same; expanding or collapsing a
    // folded post rewrites the document.
    if (!placeholder && !oldBody.isNull() && oldSuffix == suffix && positionsAreCharacters(oldBody)
        && positionsAreCharacters(body)) {
        // A keystroke changes a few characters: only they are replaced, so the document lays
        // out again the paragraphs they touch rather than the whole post.
        const qsizetype oldLen = oldBody.size(), newLen = body.size();
        // From "Hello world" to "Hello big world" the head is 6 and the tail 5, so nothing is
        // removed and the 4 characters "big " go in at position 6. The tail's bounds keep it off
        // the head: from aa to aaa the head takes 2, the tail 0, and one a is inserted.
        qsizetype head = 0;
        while (head < oldLen && head < newLen && oldBody[head] == body[head])
            ++head;
        // U+1F600 and U+1F601 share their first half, so the head would stop between the halves.
        if (head > 0 && head < newLen && body[head].isLowSurrogate())
            --head; // never between the halves of one character
        qsizetype tail = 0;
        while (tail < oldLen - head && tail < newLen - head && oldBody[oldLen - 1 - tail] == body[newLen - 1 - tail])
            ++tail;
        // The mirror case: U+1F600 and U+1FA00 share their second half, which the tail must give
        // back.
        if (tail > 0 && body[newLen - tail].isLowSurrogate())
            --tail;
        // Selects the old characters between head and tail, for the insertion to replace. The
        // suffix lies behind them, untouched, and the explicit format keeps text added next to it
        // from turning grey.
        QTextCursor cur(doc);
        cur.setPosition(int(head));
        cur.setPosition(int(oldLen - tail), QTextCursor::KeepAnchor);
        const QString inserted = body.mid(head, newLen - head - tail);
        if (inserted.isEmpty())
            cur.removeSelectedText();
        else
            cur.insertText(inserted, main); // a line feed becomes a paragraph, as below
        return;
    }

    // Clearing leaves one empty paragraph, so the first gets its line distance here and the others
    // from insertBlock().
    doc->clear();
    QTextCursor cur(doc);
    cur.setBlockFormat(bf);
    // Inserted as text: every character of the post shows as written, markup included.
    const QStringList lines = body.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cur.insertBlock(bf);
        cur.insertText(lines[i], main);
    }
    // Continues the last paragraph. No height is set here: the document's change of size calls
    // fit().
    if (!suffix.isEmpty())
        cur.insertText(suffix, more);
}

} // namespace kest
