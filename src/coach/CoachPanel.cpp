#include "coach/CoachPanel.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "coach/CoachActivateCard.h"
#include "coach/CoachStore.h"
#include "coach/ScoreCard.h"
#include "coach/VoiceMenu.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/Graphemes.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/FlowChips.h"
#include "ui/Fonts.h"
#include "ui/GrowingTextEdit.h"
#include "ui/MarkdownBlock.h"
#include "ui/MascotView.h"
#include "ui/ProminentButton.h"
#include "ui/RelativeDate.h"
#include "ui/Symbols.h"
#include "ui/ToneLabel.h"
#include "ui/SymbolLabel.h"
#include "ui/WrappingLabel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kest {
namespace {

constexpr int minReviewChars = 20;

ToneLabel* plainLabel(const QString& text, const QFont& font, ToneLabel::Tone tone, QWidget* parent = nullptr)
{
    return new ToneLabel(text, font, tone, parent);
}

ToneLabel* plainLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr)
{
    return new ToneLabel(text, font, color, parent);
}

// The author's message: plain text on a rounded blue wash.
class Bubble : public WrappingLabel {
public:
    explicit Bubble(QWidget* parent = nullptr) : WrappingLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setFont(Fonts::ui(13));
        setContentsMargins(12, 8, 12, 8);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Shrinks below its one-line width when the row is narrower, wrapping as it goes.
        QSizePolicy sp(QSizePolicy::Maximum, QSizePolicy::Minimum);
        sp.setHeightForWidth(true);
        setSizePolicy(sp);
    }

    // As wide as its longest line, up to the room the row leaves it.
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        int longest = 0;
        for (const QString& line : text().split(u'\n'))
            longest = qMax(longest, fm.horizontalAdvance(line));
        const QMargins m = contentsMargins();
        const int w = longest + m.left() + m.right() + 2;
        return QSize(w, heightForWidth(w));
    }
    QSize minimumSizeHint() const override { return QSize(60, heightForWidth(60)); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            QColor fill = Brand::blue();
            fill.setAlphaF(0.15f);
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 14, 14);
            p.fillPath(path, fill);
        }
        QLabel::paintEvent(e);
    }
};

// The writing mascot beside a waiting text.
QWidget* waitingRow(QLabel** text, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    h->addWidget(new MascotView(Mascot::writing, 70, true, w));
    *text = plainLabel({}, Fonts::style(TextStyle::body), ToneLabel::Tone::secondary, w);
    h->addWidget(*text, 1);
    return w;
}

QString waitingText(const CoachEngine* engine, const QString& otherwise)
{
    return engine && engine->isStarting() ? L(QStringLiteral("Starting your coach…")) : otherwise;
}

// The saved review's line: the tray, "Saved review · <date>" and, once the draft changed, "·"
// and the note. The note stands beside the date while it takes at most two lines there; in a
// narrower panel it goes under the date, without its dot, and wraps at the panel's width.
class SavedLine : public QWidget {
public:
    explicit SavedLine(QWidget* parent)
        : QWidget(parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void setParts(QLabel* tray, QLabel* text, QWidget* changed, QWidget* dot, QLabel* note)
    {
        m_tray = tray;
        m_text = text;
        m_changed = changed;
        m_dot = dot;
        m_note = note;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width).height; }
    QSize sizeHint() const override
    {
        const int w = leadWidth() + (changedShown() ? gap + m_dot->sizeHint().width() + gap + noteOneLine() : 0);
        return QSize(w, heightForWidth(w));
    }
    QSize minimumSizeHint() const override
    {
        const int noteMin = changedShown() ? indent() + m_note->minimumSizeHint().width() : 0;
        const int w = qMax(leadWidth(), noteMin);
        return QSize(w, heightForWidth(w));
    }

protected:
    bool event(QEvent* e) override
    {
        // A part's text or visibility changed: its parent has no layout to tell.
        if (e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place();
        }
        return QWidget::event(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        place();
    }

private:
    static constexpr int gap = 6;
    struct Arrangement {
        bool beside = true;
        int noteWidth = 0;
        int height = 0;
    };

    bool changedShown() const { return m_changed && !m_changed->isHidden(); }
    int indent() const { return m_tray->sizeHint().width() + gap; }
    int leadWidth() const { return indent() + m_text->sizeHint().width(); }
    int lineHeight() const { return qMax(m_tray->sizeHint().height(), m_text->sizeHint().height()); }
    int noteOneLine() const
    {
        const QMargins m = m_note->contentsMargins();
        return QFontMetrics(m_note->font()).horizontalAdvance(m_note->text()) + m.left() + m.right() + 2;
    }
    Arrangement arrange(int width) const
    {
        Arrangement a;
        a.height = lineHeight();
        if (!changedShown())
            return a;
        const int besideWidth = width - leadWidth() - gap - m_dot->sizeHint().width() - gap;
        const int line = QFontMetrics(m_note->font()).lineSpacing();
        if (besideWidth >= m_note->minimumSizeHint().width() && m_note->heightForWidth(besideWidth) <= 2 * line + 2) {
            a.noteWidth = besideWidth;
            a.height = qMax(a.height, m_note->heightForWidth(besideWidth));
            return a;
        }
        a.beside = false;
        a.noteWidth = qMax(1, width - indent());
        a.height += 2 + m_note->heightForWidth(a.noteWidth);
        return a;
    }
    void place()
    {
        if (!m_tray)
            return;
        const Arrangement a = arrange(width());
        const QSize tray = m_tray->sizeHint();
        m_tray->setGeometry(0, 0, tray.width(), tray.height());
        const int textWidth = qMin(m_text->sizeHint().width(), width() - indent());
        m_text->setGeometry(indent(), 0, textWidth, m_text->sizeHint().height());
        if (!changedShown())
            return;
        m_dot->setVisible(a.beside);
        if (a.beside) {
            const int dotWidth = m_dot->sizeHint().width();
            m_changed->setGeometry(leadWidth() + gap, 0, dotWidth + gap + a.noteWidth, a.height);
        } else {
            m_changed->setGeometry(indent(), lineHeight() + 2, a.noteWidth, a.height - lineHeight() - 2);
        }
    }

    QLabel* m_tray = nullptr;
    QLabel* m_text = nullptr;
    QWidget* m_changed = nullptr;
    QWidget* m_dot = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace

struct CoachPanel::Row {
    QUuid id;
    QWidget* widget = nullptr;
    Bubble* bubble = nullptr;     // the author's
    QWidget* answer = nullptr;    // the coach's, once it has text
    MarkdownBlock* markdown = nullptr;
    QWidget* waiting = nullptr;   // the coach's, while it has none
    QLabel* waitingText = nullptr;
};

CoachPanel::CoachPanel(const AppContext& ctx, const QUuid& postID, QScrollArea* scroll, QWidget* parent,
                       CoachStore* coach)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_postID(postID)
    , m_scroll(scroll)
    , m_coach(coach ? *coach : CoachStore::shared())
    , m_ai(AI::shared())
    , m_engine(CoachEngine::shared())
    , m_renderTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("coachPanel"));
    m_renderTimer->setSingleShot(true);
    m_renderTimer->setInterval(50);
    connect(m_renderTimer, &QTimer::timeout, this, &CoachPanel::renderGrown);
    if (m_scroll)
        followConversation();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 18, 18, 18);
    outer->setSpacing(14);

    m_card = new CoachActivateCard(false, this);
    outer->addWidget(m_card);

    m_main = new QWidget(this);
    auto* v = new QVBoxLayout(m_main);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(14);
    outer->addWidget(m_main);

    // 1. The voice of this draft.
    m_voiceSlot = new QVBoxLayout;
    m_voiceSlot->setContentsMargins(0, 0, 0, 0);
    v->addLayout(m_voiceSlot);
    m_voice = new VoiceMenu(ctx.store, postID, m_main);
    m_voiceSlot->addWidget(m_voice, 0, Qt::AlignLeft);

    // 2. Review and Stop.
    buildReviewButtons(v);

    // 3. The introduction.
    m_intro = plainLabel({}, Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, m_main);
    m_intro->setObjectName(QStringLiteral("intro"));
    v->addWidget(m_intro);

    // 4. The saved review, and whether the draft changed since.
    buildSavedLine(v);

    // 5.-7. Scoring, the score card, the messages and the last failure.
    buildConversation(v);

    // 8. The reply area.
    buildReplyArea(v);

    // 9. Which model answers; the bottom the panel scrolls to.
    m_model = plainLabel({}, Fonts::style(TextStyle::caption), ToneLabel::Tone::tertiary, this);
    m_model->setObjectName(QStringLiteral("coachBottom"));
    outer->addWidget(m_model);
    outer->addStretch(1);

    connectSources();
    refresh();
}

void CoachPanel::followConversation()
{
    // Rows reach their final height some turns of the event loop after they change: while
    // the view follows the conversation, it goes along with each new range. Any scrolling
    // of the user's own (wheel, keys, the bar) lets go.
    QScrollBar* bar = m_scroll->verticalScrollBar();
    // The range moves before the content is laid out at its new size: measure once that
    // has happened, on the next turn.
    connect(bar, &QScrollBar::rangeChanged, this, [this] {
        if (!m_following || m_followQueued)
            return;
        m_followQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_followQueued = false;
            followBottom(false);
        });
    });
    connect(bar, &QScrollBar::actionTriggered, this, [this] {
        m_following = false;
        if (m_glide)
            m_glide->stop();
    });
    // So does a move made by anything else (a focused field brought into view).
    connect(bar, &QScrollBar::valueChanged, this, [this] {
        const bool gliding = m_glide && m_glide->state() == QAbstractAnimation::Running;
        if (!m_movingView && !gliding)
            m_following = false;
    });
}

void CoachPanel::buildReviewButtons(QVBoxLayout* v)
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_review = new ProminentButton(L(QStringLiteral("Review my draft")), QStringLiteral("sparkles"),
                                   ProminentButton::Kind::prominent, Brand::blue(), m_main);
    m_review->setObjectName(QStringLiteral("reviewButton"));
    connect(m_review, &QPushButton::clicked, this, [this] {
        if (const std::optional<Post> p = post(); p && m_ctx.settings)
            m_coach.review(*p, *m_ctx.settings);
    });
    buttons->addWidget(m_review);
    m_stop = new QToolButton(m_main);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setText(L(QStringLiteral("Stop")));
    m_stop->setAutoRaise(true);
    m_stop->setCursor(Qt::PointingHandCursor);
    m_stop->setFont(Fonts::ui(13));
    connect(m_stop, &QToolButton::clicked, this, [this] { m_coach.stop(); });
    buttons->addWidget(m_stop);
    buttons->addStretch(1);
    v->addLayout(buttons);
}

void CoachPanel::buildSavedLine(QVBoxLayout* v)
{
    auto* saved = new SavedLine(m_main);
    m_saved = saved;
    m_saved->setObjectName(QStringLiteral("savedLine"));
    m_tray = new QLabel(m_saved);
    m_savedText = plainLabel({}, Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, m_saved);
    m_savedText->setObjectName(QStringLiteral("savedText"));
    m_savedText->setWordWrap(false);
    m_changed = new QWidget(m_saved);
    m_changed->setObjectName(QStringLiteral("draftChanged"));
    auto* changed = new QHBoxLayout(m_changed);
    changed->setContentsMargins(0, 0, 0, 0);
    changed->setSpacing(6);
    auto* dot = plainLabel(QStringLiteral("·"), Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary);
    changed->addWidget(dot, 0, Qt::AlignTop);
    auto* note = plainLabel(
        L(QStringLiteral("Your draft changed since this review")), Fonts::style(TextStyle::caption), Brand::flame());
    changed->addWidget(note, 1, Qt::AlignTop);
    saved->setParts(m_tray, m_savedText, m_changed, dot, note);
    v->addWidget(m_saved);
}

void CoachPanel::buildConversation(QVBoxLayout* v)
{
    // 5. Scoring, then the score card.
    m_scoringRow = waitingRow(&m_scoringText, m_main);
    m_scoringRow->setObjectName(QStringLiteral("scoringRow"));
    v->addWidget(m_scoringRow);
    m_scoreSlot = new QVBoxLayout;
    m_scoreSlot->setContentsMargins(0, 0, 0, 0);
    v->addLayout(m_scoreSlot);

    // 6. The messages.
    m_messages = new QWidget(m_main);
    m_messageList = new QVBoxLayout(m_messages);
    m_messageList->setContentsMargins(0, 0, 0, 0);
    m_messageList->setSpacing(14);
    v->addWidget(m_messages);

    // 7. The last failure.
    m_error = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), {}, Fonts::style(TextStyle::callout), m_main);
    m_error->setObjectName(QStringLiteral("errorRow"));
    m_error->setColor(Brand::flame());
    v->addWidget(m_error);
}

// The suggested questions, the reply field with Send, and what the coach won't do.
void CoachPanel::buildReplyArea(QVBoxLayout* v)
{
    m_reply = new QWidget(m_main);
    m_reply->setObjectName(QStringLiteral("replyArea"));
    auto* reply = new QVBoxLayout(m_reply);
    reply->setContentsMargins(0, 0, 0, 0);
    reply->setSpacing(10);
    m_chips = new FlowChips({L(QStringLiteral("Why do you say that?")), L(QStringLiteral("Which fix should I do first?")),
                             L(QStringLiteral("What's the strongest part?"))},
                            m_reply);
    connect(m_chips, &FlowChips::chosen, this, [this](const QString& text) {
        if (const std::optional<Post> p = post())
            m_coach.send(text, *p);
    });
    reply->addWidget(m_chips);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    auto* frame = new Card(Card::wash(14, 0.06), m_reply); // the reply field's rounded wash
    auto* fl = new QVBoxLayout(frame);
    fl->setContentsMargins(12, 8, 12, 8);
    m_field = new GrowingTextEdit(1, 5, frame);
    m_field->setObjectName(QStringLiteral("replyField"));
    m_field->setPlaceholderText(L(QStringLiteral("Reply to your coach…")));
    m_field->setFont(Fonts::ui(13));
    fl->addWidget(m_field);
    line->addWidget(frame, 1, Qt::AlignBottom);
    m_send = new QToolButton(m_reply);
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_send->setToolTip(L(QStringLiteral("Send")));
    m_send->setAutoRaise(true);
    m_send->setIconSize(QSize(24, 24));
    m_send->setCursor(Qt::PointingHandCursor);
    line->addWidget(m_send, 0, Qt::AlignBottom);
    reply->addLayout(line);
    reply->addWidget(plainLabel(L(QStringLiteral("The coach discusses and guides. It won't write your post for you.")),
                                Fonts::style(TextStyle::caption), ToneLabel::Tone::tertiary, m_reply));
    v->addWidget(m_reply);
    connect(m_send, &QToolButton::clicked, this, &CoachPanel::sendReply);
    connect(m_field, &GrowingTextEdit::submitted, this, &CoachPanel::sendReply);
    connect(m_field, &QPlainTextEdit::textChanged, this, &CoachPanel::refresh);
}

// What the panel follows: the coach's threads, the provider, the local engine and the posts.
void CoachPanel::connectSources()
{
    connect(&m_coach, &CoachStore::changed, this, &CoachPanel::refresh);
    connect(&m_coach, &CoachStore::threadChanged, this, [this](const QUuid& id) {
        if (id == m_postID)
            refresh();
    });
    connect(&m_coach, &CoachStore::messageGrew, this, [this](const QUuid& id, const QUuid& message) {
        if (id != m_postID)
            return;
        m_grown.insert(message);
        if (!m_renderTimer->isActive())
            m_renderTimer->start();
    });
    if (m_ai)
        connect(m_ai, &AI::changed, this, &CoachPanel::refresh);
    if (m_engine)
        connect(m_engine, &CoachEngine::changed, this, &CoachPanel::refresh);
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &CoachPanel::refresh);
}

CoachPanel::~CoachPanel() { qDeleteAll(m_rows); }

// The post as stored: the coach reviews the author's own text, whichever tab the editor shows,
// as the editor's AI Coach pill does, so a review never looks stale the moment it starts.
std::optional<Post> CoachPanel::post() const
{
    return m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt;
}

void CoachPanel::setPostID(const QUuid& postID)
{
    if (postID == m_postID)
        return;
    m_postID = postID;
    delete m_voice;
    m_voice = new VoiceMenu(m_ctx.store, postID, m_main);
    m_voiceSlot->addWidget(m_voice, 0, Qt::AlignLeft);
    m_field->clear();
    m_knownCount = -1;
    if (const std::optional<Post> p = post())
        m_coach.hydrate(*p);
    refresh();
    m_knownCount = int(m_coach.thread(m_postID).size());
}

void CoachPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (const std::optional<Post> p = post())
        m_coach.hydrate(*p);
    QMetaObject::invokeMethod(this, [this] {
        if (m_engine && isVisible())
            m_engine->checkOnShow();
    }, Qt::QueuedConnection);
    refresh();
    m_knownCount = int(m_coach.thread(m_postID).size()); // nothing scrolls on the first show
}

void CoachPanel::sendReply()
{
    const std::optional<Post> p = post();
    const QString text = m_field->toPlainText();
    m_field->clear();
    // A reply the coach cannot take now (another post's review runs, or there is nothing to
    // reply to) goes back into the field; a blank one is simply cleared.
    if ((!p || !m_coach.send(text, *p)) && !text.trimmed().isEmpty()) {
        m_field->setPlainText(text);
        m_field->moveCursor(QTextCursor::End);
    }
}

void CoachPanel::refresh()
{
    const bool ready = m_ai && m_ai->isReady();
    m_card->setVisible(!ready);
    m_main->setVisible(ready);
    // Only a coach that can answer is named: before that the activation card alone says how to
    // get one, and a model line would name a provider (or an empty model) that does not work.
    m_model->setVisible(ready);
    if (!ready)
        return;
    m_model->setText(format(L(QStringLiteral("Coach: %@")), m_ai->modelLabel()));

    const std::optional<Post> p = post();
    const QList<CoachMessage> thread = m_coach.thread(m_postID);
    const bool running = m_coach.running() == m_postID;
    const bool scoring = m_coach.scoring() == m_postID;
    const std::optional<CoachScores> scores = m_coach.scores(m_postID);
    const std::optional<QString> error = m_coach.error(m_postID);
    const std::optional<QDateTime> savedAt = m_coach.savedAt(m_postID);
    const QString text = p ? p->text : QString();

    m_review->setText(thread.isEmpty() ? L(QStringLiteral("Review my draft")) : L(QStringLiteral("New review")));
    m_review->setEnabled(p && !running && Graphemes::count(text.trimmed()) >= minReviewChars);
    m_stop->setVisible(running);

    // With a cloud provider the draft does leave this computer, so the last sentence goes.
    const bool local = m_ai->provider() == AIProvider::local;
    m_intro->setText(local ? L(QStringLiteral("Get honest, specific feedback on your hook, structure and call to action. "
                                              "Then reply to talk it through. Your draft never leaves this computer."))
                           : L(QStringLiteral("Get honest, specific feedback on your hook, structure and call to action. "
                                              "Then reply to talk it through.")));
    m_intro->setVisible(thread.isEmpty() && !running && !error);

    m_saved->setVisible(savedAt && !running);
    if (savedAt) {
        const QDateTime now = m_ctx.store ? m_ctx.store->now() : QDateTime::currentDateTime();
        m_savedText->setText(format(L(QStringLiteral("Saved review · %@")),
                                    RelativeDate::format(*savedAt, now, rawValue(Loc::lang()))));
        const std::optional<QString> seen = m_coach.draftSeen(m_postID);
        m_changed->setVisible(seen && p && *seen != p->text);
        m_tray->setPixmap(Symbols::pixmap(QStringLiteral("tray.full.fill"), 11, Colors::secondary(this), devicePixelRatioF()));
    }

    m_scoringRow->setVisible(scoring);
    m_scoringText->setText(waitingText(m_engine, L(QStringLiteral("Scoring your draft…"))));
    const bool showCard = !scoring && scores;
    if (showCard && !m_scoreCard) {
        m_scoreCard = new ScoreCard(*scores, m_main); // grows in each time a review's scores arrive
        m_scoreSlot->addWidget(m_scoreCard);
        m_scoreCard->setVisible(true);
    } else if (!showCard && m_scoreCard) {
        delete m_scoreCard;
        m_scoreCard = nullptr;
    }
    if (m_scoreCard)
        m_scoreCard->setScores(*scores);

    syncMessages();

    m_error->setVisible(bool(error));
    if (error)
        m_error->setText(*error);

    m_reply->setVisible(m_coach.hasReview(m_postID));
    m_chips->setVisible(!running && thread.size() == 1);
    const bool canSend = !trimHorizontal(m_field->toPlainText()).isEmpty() && !running;
    m_send->setEnabled(canSend);
    m_send->setIcon(Symbols::icon(QStringLiteral("arrow.up.circle.fill"),
                                  canSend ? Brand::blue() : Colors::secondary(this), 24));
}

CoachPanel::Row* CoachPanel::makeRow(const CoachMessage& m)
{
    auto* row = new Row;
    row->id = m.id;
    row->widget = new QWidget(m_messages);
    auto* h = new QHBoxLayout(row->widget);
    h->setContentsMargins(0, 0, 0, 0);
    if (m.role == CoachMessage::Role::user) {
        h->addSpacing(40);
        h->addStretch(1);
        row->bubble = new Bubble(row->widget);
        h->addWidget(row->bubble, 0);
        return row;
    }
    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    row->answer = new QWidget(row->widget);
    auto* a = new QHBoxLayout(row->answer);
    a->setContentsMargins(0, 0, 0, 0);
    a->setSpacing(8);
    a->addWidget(new MascotView(Mascot::happy, 30, false, row->answer), 0, Qt::AlignTop);
    row->markdown = new MarkdownBlock({}, row->answer);
    a->addWidget(row->markdown, 1);
    stack->addWidget(row->answer);
    row->waiting = waitingRow(&row->waitingText, row->widget);
    stack->addWidget(row->waiting);
    h->addLayout(stack, 1);
    return row;
}

void CoachPanel::updateRow(Row& row, const CoachMessage& m, int threadSize, bool hasScores)
{
    if (row.bubble) {
        if (row.bubble->text() != m.text)
            row.bubble->setText(m.text);
        row.widget->setVisible(true);
        return;
    }
    const bool hasText = !m.text.isEmpty();
    row.answer->setVisible(hasText);
    if (hasText)
        row.markdown->setMarkdown(m.text);
    // A lone empty answer without scores shows nothing: scoring just failed, the text is coming.
    const bool waiting = !hasText && (hasScores || threadSize > 1);
    row.waiting->setVisible(waiting);
    if (waiting)
        row.waitingText->setText(waitingText(m_engine, threadSize == 1 ? L(QStringLiteral("Reading your draft…"))
                                                                       : L(QStringLiteral("Thinking…"))));
    row.widget->setVisible(hasText || waiting);
}

void CoachPanel::syncMessages()
{
    const QList<CoachMessage> thread = m_coach.thread(m_postID);
    const bool hasScores = bool(m_coach.scores(m_postID));
    QHash<QUuid, Row*> byId;
    for (Row* r : std::as_const(m_rows))
        byId.insert(r->id, r);
    QList<Row*> rows;
    for (const CoachMessage& m : thread) {
        Row* r = byId.take(m.id);
        if (!r)
            r = makeRow(m);
        rows << r;
    }
    for (Row* gone : std::as_const(byId)) {
        delete gone->widget;
        delete gone;
    }
    // The list is laid out again only when its rows change, not on every keystroke in the
    // editor that refreshes the panel.
    const bool reordered = rows != m_rows;
    m_rows = rows;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (reordered)
            m_messageList->insertWidget(i, m_rows[i]->widget);
        updateRow(*m_rows[i], thread[i], int(thread.size()), hasScores);
    }
    m_grown.clear();
    updateMessagesVisible();
    if (m_knownCount >= 0 && thread.size() != m_knownCount)
        scrollToBottom(true);
    if (m_knownCount >= 0)
        m_knownCount = int(thread.size());
}

void CoachPanel::updateMessagesVisible()
{
    // An empty list would still take a gap in the panel's spacing.
    const bool any = std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row* r) { return !r->widget->isHidden(); });
    m_messages->setVisible(any);
}

void CoachPanel::renderGrown()
{
    if (m_grown.isEmpty())
        return;
    const QList<CoachMessage> thread = m_coach.thread(m_postID);
    const bool hasScores = bool(m_coach.scores(m_postID));
    for (int i = 0; i < thread.size() && i < m_rows.size(); ++i)
        if (m_grown.contains(thread[i].id) && m_rows[i]->id == thread[i].id)
            updateRow(*m_rows[i], thread[i], int(thread.size()), hasScores);
    m_grown.clear();
    updateMessagesVisible();
    m_reply->setVisible(m_coach.hasReview(m_postID));
    scrollToBottom(false);
}

void CoachPanel::scrollToBottom(bool animated)
{
    if (!m_scroll || !isVisible())
        return;
    m_following = true;
    // After the layout has taken the new size in; a layout that settles later still moves the
    // range, and the view follows it there (see the constructor).
    QTimer::singleShot(0, this, [this, animated] { followBottom(animated); });
}

void CoachPanel::followBottom(bool animated)
{
    if (!m_following || !m_scroll || !isVisible())
        return;
    QWidget* content = m_scroll->widget();
    if (!content || (content != this && !content->isAncestorOf(this)))
        return;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int bottom = m_model->mapTo(content, QPoint(0, m_model->height())).y();
    const int target = qBound(bar->minimum(), bottom - m_scroll->viewport()->height(), bar->maximum());
    if (m_glide && m_glide->state() == QAbstractAnimation::Running) {
        // A glide under way ends where the bottom is now, not where it was when it began.
        m_glide->setEndValue(target);
        return;
    }
    if (!animated) {
        m_movingView = true;
        bar->setValue(target);
        m_movingView = false;
        return;
    }
    auto* anim = new QPropertyAnimation(bar, "value", this);
    anim->setDuration(250);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    anim->setEndValue(target);
    m_glide = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace kest
