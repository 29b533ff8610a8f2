/*
 * Builds the feedback page and takes it from draft to sent message. Typing goes through
 * textEdited(), which stores the draft and switches Send on or off; send() copies the composed
 * message, opens the destination and reveals the steps card through showSteps(), and
 * clearMessage() takes the page back to its unsent state. Whether Feedback::destination() is empty
 * decides the wording, the buttons and the number of steps while the page is built. The
 * constructor must create the chips, the editor and the Send button before it calls refreshKind()
 * and updateSend(), which use them.
 */
#include "feedback/FeedbackScreen.h"

#include "companions/UpdateCenter.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/Graphemes.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "ui/PageColumn.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Emoji.h"
#include "ui/Fonts.h"
#include "ui/GradientPanel.h"
#include "ui/Maker.h"
#include "ui/MakerPhoto.h"
#include "ui/OpenLink.h"
#include "ui/MascotView.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/StepBadge.h"
#include "ui/Symbols.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {

namespace {

// Our own translated texts with "**bold**" words, as rich text with everything else escaped.
QString inlineBold(const QString& text)
{
    // The shortest match keeps two bold words in one text apart; a greedy one would run from the
    // first marker to the last. A marker without a partner stays as typed.
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    QString out;
    qsizetype at = 0;
    for (auto it = bold.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Here at is the end of the previous match, so each pass escapes the plain text before a
        // bold word and then the word itself. In a text that ends with a bold word and a full
        // stop, the full stop is added after the loop.
        out += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        out += QStringLiteral("<b>") + m.captured(1).toHtmlEscaped() + QStringLiteral("</b>");
        at = m.capturedEnd();
    }
    out += text.mid(at).toHtmlEscaped();
    return out;
}

// A kind chip: the style sheet draws its capsule, and its text is drawn here so that the emoji
// come out in colour (the style would draw ❤ from a black-and-white text font).
class KindChip : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        const QString text = opt.text;
        // The style gets the option without its text and so draws only the capsule; otherwise the
        // label would be painted twice.
        opt.text.clear();
        p.drawComplexControl(QStyle::CC_ToolButton, opt);
        // The style does not draw this text, so the checked colour is picked here to match the
        // blue in chipStyle().
        p.setPen(isChecked() ? Brand::blue() : palette().color(QPalette::ButtonText));
        Emoji::drawLine(p, rect(), text, font(), Qt::AlignHCenter);
    }
};

QString chipStyle()
{
    const QColor blue = Brand::blue();
    auto rgba = [](const QColor& c, qreal a) {
        return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(a);
    };
    // The unchecked chip has a transparent border as wide as the checked one's, so a chip keeps
    // its size when it is checked.
    return QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 15px; padding: 6px 12px;"
                          " background: rgba(128,128,128,0.10); }"
                          "QToolButton:checked { background: %1; border: 1px solid %2; color: %3; }")
        .arg(rgba(blue, 0.15), rgba(blue, 0.6), blue.name());
}

} // namespace

FeedbackScreen::FeedbackScreen(const AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* page = new QWidget(scroll);
    page->setAutoFillBackground(false);
    scroll->setWidget(page);
    scroll->viewport()->setAutoFillBackground(false);
    auto* col = pageColumn(page);
    QWidget* column = col->parentWidget();

    col->addWidget(makeHeader());

    auto* card = new Card(18, column);
    card->content()->setSpacing(14);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    m_chips = new QButtonGroup(this);
    m_chips->setExclusive(true);
    for (Feedback::Kind k : Feedback::allKinds()) {
        auto* chip = new KindChip(card);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(Fonts::ui(13, QFont::DemiBold));
        chip->setText(Feedback::emoji(k) + QStringLiteral("  ") + L(Feedback::title(k)));
        chip->setStyleSheet(chipStyle());
        // The kind's enum value serves as the button id, which lets idClicked be cast back to a
        // Kind and chip() find a button by its kind.
        m_chips->addButton(chip, int(k));
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    // idClicked reports clicks but not setChecked(), so refreshKind() can check a chip without
    // calling back into setKind().
    connect(m_chips, &QButtonGroup::idClicked, this, [this](int id) { setKind(Feedback::Kind(id)); });
    card->content()->addLayout(chips);

    m_editor = new QPlainTextEdit(card);
    m_editor->setFont(Fonts::ui(14));
    m_editor->setMinimumHeight(180);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->document()->setDocumentMargin(8);
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgba(128,128,128,0.08); border-radius: 10px; }"));
    QPalette pal = m_editor->palette();
    pal.setColor(QPalette::PlaceholderText, Colors::tertiary(this));
    m_editor->setPalette(pal);
    QString draft = Prefs::shared().get(PrefKeys::feedbackDraft);
    if (draft.size() > draftChars) {
        qInfo("Feedback: the stored draft has %lld characters; the editor shows the first %lld", qlonglong(draft.size()),
              qlonglong(draftChars));
        draft = Graphemes::left(draft, draftChars);
    }
    // This must come before textChanged is connected, or loading a shortened draft would at once
    // overwrite the full one. With 250,000 characters stored, the editor gets no more than 100,000
    // and the settings keep them all until an edit.
    m_editor->setPlainText(draft);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &FeedbackScreen::textEdited);
    card->content()->addWidget(m_editor);

    auto* sendRow = new QHBoxLayout;
    // A build that names no address to send feedback to still composes and copies the
    // message, and says so instead of pointing at a page that is not there.
    const bool reachable = !Feedback::destination().isEmpty();
    m_hint = new QLabel(reachable ? L(QStringLiteral("Your message is copied, then LinkedIn opens so you can send it to me."))
                                  : L(QStringLiteral("This copy of Kestrin has no address for feedback. Your message is copied so you can paste it into an email or chat to whoever gave you Kestrin.")),
                        card);
    m_hint->setObjectName(QStringLiteral("feedbackHint"));
    m_hint->setWordWrap(true);
    m_hint->setFont(Fonts::style(TextStyle::caption));
    Colors::setText(m_hint, Colors::secondary(this));
    sendRow->addWidget(m_hint, 1);
    // Both buttons run the same send(), which asks for the destination again; only the label and
    // the symbol differ.
    m_send = reachable ? new ProminentButton(L(QStringLiteral("Send on LinkedIn")), QStringLiteral("paperplane.fill"),
                                             ProminentButton::Kind::prominent, Brand::blue(), card)
                       : new ProminentButton(L(QStringLiteral("Copy message")), QStringLiteral("doc.on.clipboard"),
                                             ProminentButton::Kind::prominent, Brand::blue(), card);
    connect(m_send, &QPushButton::clicked, this, &FeedbackScreen::send);
    sendRow->addWidget(m_send, 0, Qt::AlignVCenter);
    card->content()->addLayout(sendRow);
    col->addWidget(card);

    // Built with the page and kept hidden, so its two buttons exist before anything has been sent.
    m_steps = makeSteps();
    m_steps->hide();
    col->addWidget(m_steps);
    col->addStretch(1);

    // No click has happened yet, so this checks the chip of the starting kind and sets its
    // placeholder.
    refreshKind();
    // Only an edit writes the draft back: opening the screen leaves the stored one as it is.
    updateSend(draft);
}

QString FeedbackScreen::title() const { return L(QStringLiteral("Feedback")); }

QWidget* FeedbackScreen::makeHeader()
{
    auto* header = new GradientPanel(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(22, 22, 22, 22);
    row->setSpacing(18);

    // The mascot peeks in at the photo's lower right.
    auto* portrait = new QWidget(header);
    // This makes 128 by 92: the photo's 84 plus 26 for the mascot's overhang and 18 to spare on
    // the right, and 8 for the overhang below.
    portrait->setFixedSize(84 + 26 + 18, 84 + 8);
    auto* photo = new MakerPhoto(84, portrait);
    photo->move(0, 0);
    auto* mascot = new MascotView(Mascot::nudge, 54, false, portrait);
    // Whatever the mascot's size, its right edge lands at 84 + 26 = 110 and its bottom at 84 + 8 =
    // 92, so it sticks out 26 to the right of the photo and 8 below it. It is created after the
    // photo and therefore stacked above it.
    mascot->move(84 - mascot->width() + 26, 84 - mascot->height() + 8);
    row->addWidget(portrait, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* title = new QLabel(L(QStringLiteral("Tell me what you think")), header);
    title->setFont(Fonts::ui(26, QFont::Bold));
    title->setWordWrap(true);
    // Trimmed first, so a name of spaces alone counts as missing and the wording without a name is
    // used.
    const QString first = Feedback::firstName(Maker::name().trimmed());
    auto* blurb = new QLabel(
        first.isEmpty()
            ? L(QStringLiteral("Your ideas decide what comes in the next version of Kestrin."))
            : format(L(QStringLiteral("I'm %@, I made Kestrin, and I read every message. Your ideas decide what comes in the next version.")),
                     first),
        header);
    // The maker's name is part of this text and must not be read as markup.
    blurb->setTextFormat(Qt::PlainText);
    blurb->setFont(Fonts::ui(14));
    blurb->setWordWrap(true);
    Colors::setText(blurb, Colors::secondary(this));
    texts->addWidget(title);
    texts->addWidget(blurb);
    row->addLayout(texts, 1);
    return header;
}

QWidget* FeedbackScreen::makeSteps()
{
    auto* card = new Card(18, this);
    card->content()->setSpacing(12);

    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    auto* icon = new QLabel(card);
    icon->setPixmap(Symbols::pixmap(QStringLiteral("checkmark.circle.fill"), 16, Brand::mint(), devicePixelRatioF()));
    auto* almost = new QLabel(L(QStringLiteral("Almost there")), card);
    almost->setFont(Fonts::style(TextStyle::headline));
    Colors::setText(almost, Brand::mint());
    head->addWidget(icon);
    head->addWidget(almost);
    head->addStretch(1);
    card->content()->addLayout(head);

    // The same test as in the constructor, so the steps agree with the hint and the Send button:
    // three steps by way of the page, or two that need only the clipboard.
    const bool reachable = !Feedback::destination().isEmpty();
    const QStringList steps = reachable ? QStringList{
        L(QStringLiteral("Your message is on the clipboard.")),
        L(QStringLiteral("On my LinkedIn profile, click **Message**.")),
        L(QStringLiteral("Paste it with **Ctrl+V** and hit send. Thank you!")),
    } : QStringList{
        L(QStringLiteral("Your message is on the clipboard.")),
        L(QStringLiteral("Paste it with **Ctrl+V** into an email or chat to whoever gave you Kestrin. Thank you!")),
    };
    for (int i = 0; i < steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new StepBadge(i + 1, card, 22, 12, true), 0, Qt::AlignTop);
        row->addWidget(PlainText::newLabel(inlineBold(steps[i]), Fonts::ui(13.5),
                           {.wrap = true, .interaction = Qt::NoTextInteraction, .richText = true}, card),
            1);
        card->content()->addLayout(row);
    }
    if (reachable) {
        auto* note = PlainText::newLabel(
            inlineBold(L(QStringLiteral(
                "Don't see a Message button? Click **Connect**, add a note and paste your message there."))),
            Fonts::style(TextStyle::caption), {.wrap = true, .interaction = Qt::NoTextInteraction, .richText = true},
            card);
        Colors::setText(note, Colors::secondary(this));
        card->content()->addWidget(note);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 2, 0, 0);
    m_openAgain = new QPushButton(L(QStringLiteral("Open LinkedIn again")), card);
    // The button is made in either case, so openAgainButton() has a widget to return, and it is
    // hidden when there is no page to open.
    m_openAgain->setVisible(reachable);
    // This opens the page and nothing more. The message is not copied again, so pasting works only
    // while the clipboard still holds it.
    connect(m_openAgain, &QPushButton::clicked, this, [this] { openLink(Feedback::destination(), this); });
    m_clear = new QPushButton(L(QStringLiteral("Clear message")), card);
    m_clear->setFlat(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    connect(m_clear, &QPushButton::clicked, this, &FeedbackScreen::clearMessage);
    buttons->addWidget(m_openAgain);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    card->content()->addLayout(buttons);
    return card;
}

// Gives null for an id without a chip, which refreshKind() allows for.
QAbstractButton* FeedbackScreen::chip(Feedback::Kind kind) const { return m_chips->button(int(kind)); }

void FeedbackScreen::setKind(Feedback::Kind kind)
{
    m_kind = kind;
    refreshKind();
}

void FeedbackScreen::refreshKind()
{
    // The group is exclusive, so checking this chip unchecks the previous one.
    if (QAbstractButton* b = chip(m_kind))
        b->setChecked(true);
    m_editor->setPlaceholderText(placeholderText());
}

QString FeedbackScreen::placeholderText() const { return L(Feedback::placeholder(m_kind)); }

// Spaces count as content here, so the placeholder disappears after the first one even though Send
// stays disabled.
bool FeedbackScreen::placeholderShown() const { return m_editor->document()->isEmpty(); }

void FeedbackScreen::textEdited()
{
    const QString text = m_editor->toPlainText();
    // Runs on each change of the text, so the stored draft follows the editor and closing the
    // screen needs no separate save.
    Prefs::shared().set(PrefKeys::feedbackDraft, text);
    updateSend(text);
}

// White space alone counts as no message. Keep this test the same as the one in send(), or an
// enabled button could do nothing.
void FeedbackScreen::updateSend(const QString& text) { m_send->setEnabled(!text.trimmed().isEmpty()); }

void FeedbackScreen::send()
{
    const QString text = m_editor->toPlainText();
    // send() is public, so it cannot rely on the button being disabled for a blank message.
    if (text.trimmed().isEmpty())
        return;
    // The context may come without settings; the message then names the language Loc is using.
    const Lang lang = m_ctx.settings ? m_ctx.settings->language() : Loc::lang();
    // The clipboard is filled before any page is opened, because the first step says the message
    // is already there, and so that it can still be pasted elsewhere if the page does not open.
    QGuiApplication::clipboard()->setText(
        Feedback::message(m_kind, text, Maker::name(), UpdateCenter::currentVersion(), lang));
    const QUrl page = Feedback::destination();
    if (page.isEmpty()) {
        showSteps();
        return;
    }
    // The steps lead through a page that must have opened; when it did not, the dialog says
    // so and offers its address instead.
    openLink(page, this, [this](bool opened) {
        if (opened)
            showSteps();
    });
}

void FeedbackScreen::showSteps()
{
    // A second send copies the message and opens the page again, but leaves the card that is
    // already showing alone instead of fading it in anew. clearMessage() resets the flag, so the
    // send after it fades the card in again.
    const bool wasSent = m_sent;
    m_sent = true;
    if (wasSent)
        return;
    // The steps fade in; the message is already on the clipboard either way.
    auto* fade = new QGraphicsOpacityEffect(m_steps);
    m_steps->setGraphicsEffect(fade);
    m_steps->show();
    auto* anim = new QPropertyAnimation(fade, "opacity", m_steps);
    anim->setDuration(200);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    // The effect serves only the fade, and without it the card is painted directly again.
    // Replacing an effect deletes it, so fade must not be used after this point.
    connect(anim, &QPropertyAnimation::finished, m_steps, [this] { m_steps->setGraphicsEffect(nullptr); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void FeedbackScreen::clearMessage()
{
    // When there is text, clearing it emits textChanged, so textEdited() also empties the stored
    // draft and disables Send.
    m_editor->clear();
    m_sent = false;
    // Clear may be clicked during the 200 ms fade; its effect is then removed here instead of
    // staying on the hidden card.
    m_steps->setGraphicsEffect(nullptr);
    m_steps->hide();
}

} // namespace kest
