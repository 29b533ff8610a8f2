/*
 * Lays out the question page and the draft page once, then redraws them from DraftController,
 * which holds the phase, language, questions, answers, draft text, fixes and error. Clicks and
 * typed answers go to the controller, and its changed signal comes back to render(). The first
 * showEvent() starts the controller; done() cancels it, and so does the destructor. Opening the
 * result takes the post from the controller first, closes the sheet next and calls the navigator
 * last.
 */
#include "brain/DraftSheet.h"

#include "ai/AI.h"
#include "brain/DraftController.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/GrowingTextEdit.h"
#include "ui/Navigator.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/Spinner.h"
#include "ui/ToneLabel.h"
#include "ui/SymbolLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {
namespace {

// Shared by the two prominent buttons, of which render() shows one at a time.
QColor violet() { return colorFromHex(QStringLiteral("8E6CEF")); }

} // namespace

// The widget members have no initialisers, so the build functions and the error label must come
// before the first render(), which reads them all. The order of those calls is also the order from
// top to bottom. The controller is only created here, as a child of the dialog; its work begins in
// showEvent().
DraftSheet::DraftSheet(const DraftRequest& request, const AppContext& ctx, std::function<void()> onClose,
                       QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_onClose(std::move(onClose)),
      m_controller(new DraftController(request, ctx.store, ctx.settings, ctx.nav, this))
{
    setObjectName(QStringLiteral("draftSheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(L(QStringLiteral("Second Brain")));
    setFixedWidth(640);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(14);

    buildHeader(v, request.topic);
    buildQuestionsView(v);
    buildDraftView(v);
    m_error = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), {}, Fonts::style(TextStyle::caption), this);
    m_error->setObjectName(QStringLiteral("sheetError"));
    m_error->setColor(Brand::flame());
    v->addWidget(m_error);

    buildFooter(v);

    connect(m_opinion, &QPushButton::clicked, m_controller, &DraftController::write);
    connect(m_write, &QPushButton::clicked, m_controller, &DraftController::write);
    connect(m_tryAgain, &QPushButton::clicked, m_controller, &DraftController::write);
    connect(m_editAnswers, &QPushButton::clicked, m_controller, &DraftController::editAnswers);
    connect(m_open, &QPushButton::clicked, this, &DraftSheet::openInCompose);
    // activated fires only for a choice the user makes, not for setCurrentIndex(), so render() can
    // move the picker to the controller's language without calling chooseLanguage() back.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<Lang> l = langFromRaw(m_language->itemData(index).toString()))
            m_controller->chooseLanguage(*l);
    });
    connect(m_controller, &DraftController::changed, this, &DraftSheet::render);
    if (AI* ai = AI::shared())
        connect(ai, &AI::changed, this, &DraftSheet::render);
    // Without this first pass both pages and every footer button would show together until the
    // first change signal.
    render();
}

// The brain, the title with the topic under it, and the language picker.
void DraftSheet::buildHeader(QVBoxLayout* v, const QString& topicText)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* brain = new QLabel(QStringLiteral("🧠"), this);
    brain->setFont(Fonts::ui(26));
    header->addWidget(brain, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = new ToneLabel({}, Fonts::ui(18, QFont::Bold), ToneLabel::Tone::primary, this);
    m_title->setObjectName(QStringLiteral("sheetTitle"));
    titles->addWidget(m_title);
    auto* topic = new ToneLabel({}, Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, this);
    PlainText::label(topic);
    topic->setText(topicText);
    topic->setWordWrap(true);
    // Room for two lines and 2 extra pixels: a line spacing of 15 gives 32, and a longer topic is
    // cut off there.
    topic->setMaximumHeight(QFontMetrics(topic->font()).lineSpacing() * 2 + 2);
    titles->addWidget(topic);
    header->addLayout(titles, 1);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("languagePicker"));
    m_language->setToolTip(L(QStringLiteral("Language")));
    m_language->setAccessibleName(L(QStringLiteral("Language")));
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The raw value goes along as item data: the activated handler turns it back into a Lang, and
    // render() finds the current entry by it, so neither depends on the order of the entries.
    for (Lang l : allLangs())
        m_language->addItem(languageFlag(l) + QLatin1Char(' ') + nativeName(l), rawValue(l));
    header->addWidget(m_language, 0, Qt::AlignVCenter);
    v->addLayout(header);
}

// The questions, with a spinner row while they are being thought of.
void DraftSheet::buildQuestionsView(QVBoxLayout* v)
{
    m_questionsView = new QWidget(this);
    m_questionsView->setMinimumHeight(300);
    auto* q = new QVBoxLayout(m_questionsView);
    q->setContentsMargins(0, 0, 0, 0);
    q->setSpacing(12);
    auto* intro = new ToneLabel(L(QStringLiteral("Second Brain only writes from what really happened. Answer in a few "
                                                 "words, in any language. Skip what doesn't apply.")),
                                Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, m_questionsView);
    intro->setWordWrap(true);
    q->addWidget(intro);
    m_askingRow = new QWidget(m_questionsView);
    m_askingRow->setMinimumHeight(200);
    auto* ar = new QHBoxLayout(m_askingRow);
    ar->addStretch(1);
    ar->addWidget(new Spinner(16, m_askingRow));
    ar->addSpacing(8);
    ar->addWidget(new ToneLabel(L(QStringLiteral("Thinking of what to ask…")), Fonts::style(TextStyle::body),
                                ToneLabel::Tone::secondary, m_askingRow));
    ar->addStretch(1);
    q->addWidget(m_askingRow);
    // A layout of its own for the question boxes, so rebuildQuestions() can empty it without
    // touching the intro, the spinner row or the stretch.
    m_questionsSlot = new QVBoxLayout;
    m_questionsSlot->setSpacing(12);
    q->addLayout(m_questionsSlot);
    q->addStretch(1);
    v->addWidget(m_questionsView);
}

// The draft with what the check found or fixed and the hints under it.
void DraftSheet::buildDraftView(QVBoxLayout* v)
{
    m_draftView = new QWidget(this);
    auto* d = new QVBoxLayout(m_draftView);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);
    m_text = new QPlainTextEdit(m_draftView);
    m_text->setObjectName(QStringLiteral("draftText"));
    m_text->setReadOnly(true);
    // Has to follow setReadOnly(), which sets these flags itself and leaves out selection by
    // keyboard.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setPlaceholderText(L(QStringLiteral("Writing…")));
    m_text->setFixedHeight(320);
    m_text->setFont(Fonts::ui(14));
    // A bar that came and went would change the text width and rewrap the lines as the streamed
    // draft outgrows the box.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->document()->setDocumentMargin(14);
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { border-radius: 12px; border: 1px solid palette(mid); "
                                         "background: palette(base); }"));
    d->addWidget(m_text);
    m_checkingRow = new QWidget(m_draftView);
    auto* cr = new QHBoxLayout(m_checkingRow);
    cr->setContentsMargins(0, 0, 0, 0);
    cr->setSpacing(8);
    cr->addWidget(new Spinner(14, m_checkingRow));
    cr->addWidget(new ToneLabel(L(QStringLiteral("Checking language, facts and consistency…")),
                                Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, m_checkingRow));
    cr->addStretch(1);
    d->addWidget(m_checkingRow);
    m_fixesBox = new QWidget(m_draftView);
    auto* fb = new QVBoxLayout(m_fixesBox);
    fb->setContentsMargins(0, 0, 0, 0);
    fb->setSpacing(3);
    QFont boldCaption = Fonts::style(TextStyle::caption);
    boldCaption.setBold(true);
    auto* fixedTitle = new SymbolLabel(QStringLiteral("checkmark.seal.fill"), L(QStringLiteral("Checked and fixed:")),
                                       boldCaption, m_fixesBox);
    fixedTitle->setColor(Brand::mint());
    fb->addWidget(fixedTitle);
    m_fixesList = PlainText::newLabel({}, m_fixesBox);
    m_fixesList->setObjectName(QStringLiteral("fixesList"));
    m_fixesList->setFont(Fonts::style(TextStyle::caption));
    m_fixesList->setForegroundRole(QPalette::PlaceholderText);
    m_fixesList->setWordWrap(true);
    fb->addWidget(m_fixesList);
    d->addWidget(m_fixesBox);
    m_checkedClean = new SymbolLabel(QStringLiteral("checkmark.seal.fill"),
                                     L(QStringLiteral("Checked: one language, only your facts, no contradictions.")),
                                     Fonts::style(TextStyle::caption), m_draftView);
    m_checkedClean->setColor(Brand::mint());
    d->addWidget(m_checkedClean);
    m_bracketHint = new SymbolLabel(QStringLiteral("pencil.and.outline"),
                                    L(QStringLiteral("Fill in the [brackets] with your real details before you publish.")),
                                    Fonts::style(TextStyle::caption), m_draftView);
    d->addWidget(m_bracketHint);
    m_localHint = new SymbolLabel(QStringLiteral("lightbulb"),
                                  L(QStringLiteral("Drafts from the free coach can be rough. Claude or ChatGPT write "
                                                   "much closer to your voice.")),
                                  Fonts::style(TextStyle::caption), m_draftView);
    d->addWidget(m_localHint);
    v->addWidget(m_draftView);
}

// Cancel, and the buttons for each step (render() shows the ones that fit).
void DraftSheet::buildFooter(QVBoxLayout* v)
{
    auto* footer = new QHBoxLayout;
    auto* cancel = new QPushButton(L(QStringLiteral("Cancel")), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Buttons in a QDialog are auto-default, so Enter would press whichever one has the focus.
    // Switching that off here and in the loop below leaves Enter to the default button that
    // render() picks.
    cancel->setAutoDefault(false);
    footer->addWidget(cancel);
    footer->addStretch(1);
    m_opinion = new QPushButton(L(QStringLiteral("No story, write an opinion post")), this);
    m_write = new ProminentButton(L(QStringLiteral("Write the draft")), {}, ProminentButton::Kind::prominent, violet(), this);
    m_editAnswers = new QPushButton(L(QStringLiteral("Edit answers")), this);
    m_tryAgain = new QPushButton(L(QStringLiteral("Try again")), this);
    m_open = new ProminentButton(L(QStringLiteral("Open in Compose")), {}, ProminentButton::Kind::prominent, violet(), this);
    for (QPushButton* b : {m_opinion, static_cast<QPushButton*>(m_write), m_editAnswers, m_tryAgain,
                           static_cast<QPushButton*>(m_open)}) {
        b->setAutoDefault(false);
        footer->addWidget(b);
    }
    v->addLayout(footer);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a sheet destroyed without passing through done(). The controller is a child object,
// deleted only later by the QObject base, so it is still there to call. After a normal close this
// is a second cancel(), which must therefore be harmless to repeat.
DraftSheet::~DraftSheet() { m_controller->cancel(); }

// A dialog can be shown again after being hidden, and m_started keeps that from starting the
// controller a second time.
void DraftSheet::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_started) {
        m_started = true;
        m_controller->start();
    }
}

// accept(), reject() and the window's close button all lead here. The base call hides the dialog
// and sends its signals before m_onClose runs, and m_closed keeps the callback to one run if
// done() is called again.
void DraftSheet::done(int result)
{
    // However the sheet closes, its requests stop here and nothing late reaches it.
    m_controller->cancel();
    QDialog::done(result);
    if (!m_closed) {
        m_closed = true;
        if (m_onClose)
            m_onClose();
    }
}

// Runs on every render() in the answering phase, so it returns at once while the questions are
// unchanged. Rebuilding each time would replace the field being typed in and lose its cursor and
// focus.
void DraftSheet::rebuildQuestions()
{
    const QStringList questions = m_controller->questions();
    if (questions == m_shownQuestions && m_answerFields.size() == questions.size())
        return;
    m_shownQuestions = questions;
    // takeAt() hands over the layout item but not its widget, so each is disposed of separately.
    // The widget waits for the event loop, because this can run inside a signal from one of its
    // own fields.
    while (QLayoutItem* item = m_questionsSlot->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_answerFields.clear();
    const QStringList answers = m_controller->answers();
    QFont qFont = Fonts::ui(13.5, QFont::DemiBold);
    for (int i = 0; i < questions.size(); ++i) {
        auto* box = new QWidget(m_questionsView);
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(5);
        QLabel* label = PlainText::newLabel(questions[i], box);
        label->setFont(qFont);
        label->setWordWrap(true);
        col->addWidget(label);
        auto* field = new GrowingTextEdit(2, 5, box);
        field->setObjectName(QStringLiteral("answer%1").arg(i));
        field->setPlaceholderText(L(QStringLiteral("Your answer")));
        // Filled before textChanged is connected, so restoring an answer is not reported back as
        // an edit. value() gives an empty string when there are fewer answers than questions.
        field->setPlainText(answers.value(i));
        field->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid palette(mid); border-radius: 6px; "
                                            "background: palette(base); padding: 2px; }"));
        connect(field, &QPlainTextEdit::textChanged, this,
                [this, i, field] { m_controller->setAnswer(i, field->toPlainText()); });
        connect(field, &GrowingTextEdit::submitted, this, &DraftSheet::submitDefault);
        col->addWidget(field);
        m_questionsSlot->addWidget(box);
        m_answerFields << field;
    }
    // Reached only after a rebuild, so later updates don't pull the focus back to the first
    // answer.
    if (!m_answerFields.isEmpty())
        m_answerFields.first()->setFocus();
}

// Sets everything from the controller's current state and keeps no record of what changed, so it
// can be repeated at any time. Asking and answering show the questions page; every other phase
// shows the draft page.
void DraftSheet::render()
{
    using Phase = DraftController::Phase;
    const Phase phase = m_controller->phase();
    const bool busy = m_controller->busy();
    const bool questionsPhase = phase == Phase::asking || phase == Phase::answering;

    m_title->setText(questionsPhase ? L(QStringLiteral("First, your real material"))
                                    : L(QStringLiteral("Drafting in your voice")));
    const int langIndex = m_language->findData(rawValue(m_controller->language()));
    if (langIndex != m_language->currentIndex())
        m_language->setCurrentIndex(langIndex);
    m_language->setEnabled(!busy);

    m_questionsView->setVisible(questionsPhase);
    m_draftView->setVisible(!questionsPhase);
    m_askingRow->setVisible(phase == Phase::asking);
    if (phase == Phase::answering)
        rebuildQuestions();
    // Old fields stay until the next rebuild, so they are hidden while new questions are on the
    // way, and shown again even if the same questions come back.
    for (GrowingTextEdit* f : std::as_const(m_answerFields))
        f->setVisible(phase != Phase::asking);

    const QString text = m_controller->text();
    // setPlainText() throws away the selection and the scroll position, so it runs only when the
    // text differs. Moving to the end keeps the newest streamed words in view.
    if (m_text->toPlainText() != text) {
        m_text->setPlainText(text);
        m_text->moveCursor(QTextCursor::End);
    }
    const QStringList fixes = m_controller->fixes();
    m_checkingRow->setVisible(phase == Phase::checking);
    m_fixesBox->setVisible(phase == Phase::done && !fixes.isEmpty());
    QStringList bullets;
    // Of seven fixes, the first four are listed and the other three left out, which keeps the
    // dialog's height in bounds.
    for (const QString& f : fixes.mid(0, 4))
        bullets << QStringLiteral("• ") + f;
    m_fixesList->setText(bullets.join(QLatin1Char('\n')));
    m_checkedClean->setVisible(phase == Phase::done && fixes.isEmpty());
    m_bracketHint->setVisible(phase == Phase::done && text.contains(QLatin1Char('[')));
    const AI* ai = AI::shared();
    m_localHint->setVisible(!questionsPhase && ai && ai->provider() == AIProvider::local);

    m_error->setText(m_controller->error());
    m_error->setVisible(!m_controller->error().isEmpty());

    m_opinion->setVisible(questionsPhase);
    m_write->setVisible(questionsPhase);
    m_editAnswers->setVisible(!questionsPhase);
    m_tryAgain->setVisible(!questionsPhase);
    m_open->setVisible(!questionsPhase);
    m_opinion->setEnabled(phase != Phase::asking);
    m_write->setEnabled(phase != Phase::asking && m_controller->hasAnswers());
    m_editAnswers->setEnabled(!busy);
    m_tryAgain->setEnabled(!busy);
    m_open->setEnabled(!busy && !text.trimmed().isEmpty());
    // Enter follows the page: it writes the draft from the questions and opens it from the draft.
    m_write->setDefault(questionsPhase);
    m_open->setDefault(!questionsPhase);
    adjustSize();
}

// Gives a submit from an answer field the effect of the page's default button. With no answers
// yet, the write button is disabled and the open button hidden, so nothing happens.
void DraftSheet::submitDefault()
{
    if (m_write->isVisible() && m_write->isEnabled())
        m_write->click();
    else if (m_open->isVisible() && m_open->isEnabled())
        m_open->click();
}

// The post is made first, because accept() reaches done(), which cancels the controller. The
// navigator is copied to a local QPointer because m_onClose may lead to the sheet's deletion,
// after which m_ctx can't be read; the pointer also turns null if the navigator goes. Without a
// post the sheet stays open.
void DraftSheet::openInCompose()
{
    const std::optional<Post> post = m_controller->makePost();
    if (!post)
        return;
    QPointer<Navigator> nav = m_ctx.nav;
    accept();
    if (nav)
        nav->open(*post);
}

} // namespace kest
