/*
 * Draws the Second Brain page: a fixed header and footnote around a slot whose content depends on
 * how many of the user's posts count as voice samples, whether the AI is ready, and whether a
 * voice profile is stored. Changes in the store or the AI lead to refresh(), which compares a text
 * fingerprint from shape() with the last one and rebuilds the slot when they differ. The topic
 * being typed, the running-build flag and the last error live on the screen, so they survive a
 * rebuild. Building the profile runs as a job parented to the store and comes back through
 * refresh(); drafting opens one DraftSheet at a time.
 */
#include "brain/SecondBrainScreen.h"

#include "ai/AI.h"
#include "brain/DraftSheet.h"
#include "brain/SecondBrainAI.h"
#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/Graphemes.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "ui/GradientPanel.h"
#include "ui/PageColumn.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/Navigator.h"
#include "ui/LongText.h"
#include "ui/PlainText.h"
#include "ui/ProminentButton.h"
#include "ui/Spinner.h"
#include "ui/Symbols.h"
#include "ui/FlowLayout.h"
#include "ui/ToneLabel.h"
#include "ui/SymbolLabel.h"

#include <QFrame>
#include <QJsonDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kest {
namespace {

constexpr int maxWidth = 860;

QColor violet() { return colorFromHex(QStringLiteral("8E6CEF")); }

// A tone word on a violet capsule.
class ToneChip final : public QLabel {
public:
    ToneChip(const QString& text, QWidget* parent) : QLabel(parent)
    {
        PlainText::label(this);
        setText(text);
        QFont f = Fonts::style(TextStyle::caption);
        f.setWeight(QFont::DemiBold);
        setFont(f);
        // The margins leave room between the word and the capsule's edge, and they count in the
        // size hint, so a layout gives the chip enough space for both.
        setContentsMargins(9, 4, 9, 4);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = violet();
        fill.setAlphaF(0.14f);
        // Pulled in by half a pixel on each side so the antialiased edge is not clipped. A chip 24
        // high gives a shape 23 high, whose radius of 11.5 makes both ends half circles.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        // Ended by hand because QLabel::paintEvent opens its own painter on this widget, and two
        // painters must not be active on one device. The text has to come second to lie on top of
        // the fill.
        p.end();
        QLabel::paintEvent(e);
    }
};

// Returns the label it was given, so it can wrap a `new` expression inside an addWidget call.
QLabel* wrapping(QLabel* l)
{
    l->setWordWrap(true);
    return l;
}

// An invalid colour, which is what callers get by passing `{}`, leaves the label with the colour
// it already has.
SymbolLabel* symbolLabel(const QString& symbol, const QString& text, const QFont& font, const QColor& color,
                         QWidget* parent)
{
    auto* l = new SymbolLabel(symbol, text, font, parent);
    if (color.isValid())
        l->setColor(color);
    return l;
}

QFont headline() { return Fonts::style(TextStyle::headline); }

Card* card(QWidget* parent, int spacing)
{
    auto* c = new Card(18, parent);
    c->content()->setSpacing(spacing);
    c->content()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return c;
}

// Tabs and Unicode space separators count, the no-break space among them. Line breaks belong to
// other categories, so a string holding just a newline is not blank here.
bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

} // namespace

// The parts that don't change are built once here; later updates touch m_slot alone. Both the AI
// and the store may be null, and then their signal is left unconnected.
SecondBrainScreen::SecondBrainScreen(const AppContext& ctx, QWidget* parent)
    : QScrollArea(parent), m_ctx(ctx), m_ai(AI::shared())
{
    setObjectName(QStringLiteral("secondBrainScreen"));
    setAccessibleName(L(QStringLiteral("Second Brain")));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QWidget;
    auto* v = pageColumn(page, maxWidth);
    // The layout from pageColumn sits on a column widget inside the page. The header and footnote
    // are parented to that column, not to the page itself.
    QWidget* column = v->parentWidget();

    // The header's violet-to-sky wash.
    QColor washFrom = violet();
    washFrom.setAlphaF(0.22f);
    QColor washTo = Brand::sky();
    washTo.setAlphaF(0.20f);
    auto* header = new GradientPanel(washFrom, washTo, column);
    auto* emoji = new QLabel(QStringLiteral("🧠"), header);
    emoji->setFont(Fonts::ui(64));
    header->makeHeader(emoji, L(QStringLiteral("Your Second Brain")), QStringLiteral("secondBrainTitle"),
                       L(QStringLiteral("It learns your voice from the posts you've published and connects it with "
                                        "your strategy. Then it drafts posts that sound like you and move you toward "
                                        "your goal.")));
    v->addWidget(header);

    m_slot = new QVBoxLayout;
    m_slot->setContentsMargins(0, 0, 0, 0);
    m_slot->setSpacing(18);
    v->addLayout(m_slot);

    auto* footnote = new ToneLabel(L(QStringLiteral("The coach reviews. Second Brain drafts in your voice. You always "
                                                    "edit and publish.")),
                                   Fonts::style(TextStyle::caption), ToneLabel::Tone::tertiary, column);
    footnote->setWordWrap(true);
    v->addWidget(footnote);
    v->addStretch(1);
    setWidget(page);

    // Both sources may signal for reasons that don't concern this page. That is cheap, because
    // refresh() returns early while the fingerprint is the same.
    if (m_ai)
        connect(m_ai, &AI::changed, this, &SecondBrainScreen::refresh);
    if (ctx.store)
        connect(ctx.store, &KestStore::changed, this, &SecondBrainScreen::refresh);
    // The first fill has to come after m_slot is in the page, since refresh() takes the new
    // content's parent from it.
    refresh();
}

// The sheet is parented to the window, so it would outlive this screen if it were not closed here.
// The connection made in startDraft() still stands at this point, because QObject drops
// connections in its own destructor, which runs later.
SecondBrainScreen::~SecondBrainScreen()
{
    if (m_sheet)
        m_sheet->reject();
}

DraftSheet* SecondBrainScreen::draftSheet() const { return m_sheet.data(); }

// Drops items made up of blanks, and empty ones too, since all_of is true for an empty range. What
// stays is passed on untrimmed and in order. An empty structure or formatting text therefore
// yields no section at all.
QStringList SecondBrainScreen::sectionItems(const QStringList& items)
{
    QStringList out;
    for (const QString& i : items)
        if (!std::all_of(i.begin(), i.end(), isBlank))
            out << i;
    return out;
}

// How many samples came after the profile was learned, never below zero. With 12 samples, a
// builtFrom of 10 gives 2, a builtFrom of 15 gives 0 (posts may have been removed since), and -5
// is read as 0 and gives 12.
qint64 SecondBrainScreen::newPosts(qint64 samples, qint64 builtFrom)
{
    // A hand-edited count below zero counts as none (and cannot overflow the difference).
    const qint64 d = samples - std::max<qint64>(builtFrom, 0);
    return d < 1 ? 0 : d;
}

// The fingerprint of what the cards display. A new value shown on a card must be added here too,
// or a change to it alone would not redraw the page. The typed topic is left out on purpose:
// including it would make a refresh during typing replace the field.
QString SecondBrainScreen::shape() const
{
    if (!m_ctx.store)
        return {};
    const KestData& data = m_ctx.store->data();
    QStringList s;
    const qint64 n = m_ctx.store->voiceSampleCount();
    // These five entries are present even when there is no AI, with -1 standing for a missing
    // provider, so they keep their positions ahead of the optional JSON texts.
    s << QString::number(n) << QString::number(m_ai && m_ai->isReady())
      << QString::number(m_ai ? int(m_ai->provider()) : -1) << QString::number(m_building) << m_error;
    if (data.secondBrain)
        s << QString::fromUtf8(QJsonDocument(data.secondBrain->toJson()).toJson(QJsonDocument::Compact));
    if (data.strategy)
        s << QString::fromUtf8(QJsonDocument(data.strategy->toJson()).toJson(QJsonDocument::Compact));
    return s.join(QChar(0x1f));
}

void SecondBrainScreen::refresh()
{
    const QString now = shape();
    // The check on m_content matters for the first call: without a store the fingerprint is empty,
    // equal to an untouched m_shape, and the slot would otherwise never get its content widget.
    if (now == m_shape && m_content)
        return;
    m_shape = now;
    // Read before the old card is hidden, since hiding a widget takes the focus from it. The new
    // field gets it back at the end, so a store change doesn't interrupt someone typing.
    const bool hadFocus = m_topicField && m_topicField->hasFocus();
    if (m_content) {
        // Out of the tree at once, so nothing finds the old card while it waits to be deleted.
        m_content->hide();
        m_content->setParent(nullptr);
        // Deferred because this can run inside a click on one of these very widgets: the build
        // button calls build(), which calls refresh(). Deleting at once would destroy the button
        // while its signal is still being delivered.
        m_content->deleteLater();
    }
    m_content = new QWidget(m_slot->parentWidget());
    auto* v = new QVBoxLayout(m_content);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(18);
    if (m_ctx.store) {
        const qint64 n = m_ctx.store->voiceSampleCount();
        const std::optional<SecondBrain>& b = m_ctx.store->data().secondBrain;
        // The order of the tests decides. Nine samples or fewer show the lock even with a ready
        // coach and a stored profile; from ten on, a missing coach hides the profile too. The
        // build card appears when just the profile is missing.
        if (n <= 9)
            v->addWidget(locked(n));
        else if (!m_ai || !m_ai->isReady())
            v->addWidget(needsCoach());
        else if (!b)
            v->addWidget(buildCard(n));
        else {
            v->addWidget(draftCard());
            v->addWidget(voiceCard(*b, newPosts(n, b->builtFrom)));
        }
    }
    // Added below whichever card was chosen. The message stays through later refreshes until
    // build() clears it.
    if (!m_error.isEmpty()) {
        auto* err = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), m_error,
                                Fonts::style(TextStyle::callout), Brand::flame(), m_content);
        err->setObjectName(QStringLiteral("buildError"));
        v->addWidget(err);
    }
    m_slot->addWidget(m_content);
    // During construction the page is not visible yet, so this is skipped and the content appears
    // together with its parent.
    if (m_slot->parentWidget()->isVisible())
        m_content->show(); // now, not on the layout's next turn
    if (hadFocus && m_topicField)
        m_topicField->setFocus();
}

// Expects n to be at most 9, as refresh() ensures. With 7 samples the bar stands at 7 of 10 and
// the hint asks for 3 more.
QWidget* SecondBrainScreen::locked(qint64 n)
{
    Card* c = card(m_content, 12);
    c->setObjectName(QStringLiteral("lockedCard"));
    QVBoxLayout* v = c->content();
    v->addWidget(symbolLabel(QStringLiteral("lock.fill"), format(L(QStringLiteral("Unlocks at %d published posts")), 10),
                             headline(), {}, c));
    auto* bar = new QProgressBar(c);
    bar->setObjectName(QStringLiteral("unlockProgress"));
    bar->setRange(0, 10);
    bar->setValue(int(n));
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    QPalette p = bar->palette();
    p.setColor(QPalette::Highlight, violet());
    bar->setPalette(p);
    // The track colour is written with its alpha (#AARRGGBB), as plain name() would drop it and
    // turn the faint tint solid. The chunk is opaque violet, so the short form does.
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: %1; }"
                                      "QProgressBar::chunk { border-radius: 3px; background: %2; }")
                           .arg(Colors::primaryAt(this, 0.1).name(QColor::HexArgb), violet().name()));
    v->addWidget(bar);
    v->addWidget(new ToneLabel(format(L(QStringLiteral("%d of %d posts")), n, 10), Fonts::ui(13, QFont::DemiBold),
                               ToneLabel::Tone::primary, c));
    // Nine is the one count that needs the singular, as exactly one post is missing; the other
    // counts go through the plural text with 10 - n.
    const QString more = n == 9
        ? L(QStringLiteral("Publish 1 more post to unlock it. It needs real posts to learn how you write."))
        : format(L(QStringLiteral("Publish %d more posts to unlock it. It needs real posts to learn how you write.")),
                 10 - n);
    auto* moreLabel = wrapping(new ToneLabel(more, Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, c));
    moreLabel->setObjectName(QStringLiteral("unlockHint"));
    v->addWidget(moreLabel);
    v->addWidget(wrapping(new ToneLabel(L(QStringLiteral("Posts drafted by Second Brain never count: it only learns "
                                                         "from what you wrote.")),
                                        Fonts::style(TextStyle::caption), ToneLabel::Tone::tertiary, c)));
    return c;
}

QWidget* SecondBrainScreen::needsCoach()
{
    Card* c = card(m_content, 10);
    c->setObjectName(QStringLiteral("needsCoachCard"));
    QVBoxLayout* v = c->content();
    v->addWidget(symbolLabel(QStringLiteral("sparkles"), L(QStringLiteral("Second Brain needs an AI coach")), headline(),
                             {}, c));
    v->addWidget(wrapping(new ToneLabel(L(QStringLiteral("Use the free Kestrin coach, or connect Claude or ChatGPT for "
                                                         "the best drafts.")),
                                        Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, c)));
    auto* setUp = new ProminentButton(L(QStringLiteral("Set up your coach")), {}, ProminentButton::Kind::prominent,
                                      Brand::blue(), c);
    setUp->setObjectName(QStringLiteral("setUpCoach"));
    // The click just switches section. This card goes away on a later refresh that finds the AI
    // ready.
    connect(setUp, &QPushButton::clicked, this, [this] {
        if (m_ctx.nav)
            m_ctx.nav->setSection(Navigator::Section::coach);
    });
    v->addWidget(setUp, 0, Qt::AlignLeft);
    return c;
}

QWidget* SecondBrainScreen::buildCard(qint64 n)
{
    Card* c = card(m_content, 12);
    c->setObjectName(QStringLiteral("buildCard"));
    QVBoxLayout* v = c->content();
    v->addWidget(symbolLabel(QStringLiteral("checkmark.seal.fill"), L(QStringLiteral("Ready to learn your voice")),
                             headline(), Brand::mint(), c));
    v->addWidget(wrapping(new ToneLabel(
        format(L(QStringLiteral("Second Brain will read your %d published posts and learn how you open, build and end a "
                                "post, the words you use and what you never do.")),
               n),
        Fonts::style(TextStyle::callout), ToneLabel::Tone::secondary, c)));
    // The provider is part of shape(), so switching from the local coach to another one redraws
    // the card without this hint.
    if (m_ai && m_ai->provider() == AIProvider::local) {
        auto* hint = symbolLabel(QStringLiteral("lightbulb"),
                                 L(QStringLiteral("The free coach works, but Claude or ChatGPT capture your voice much "
                                                  "better.")),
                                 Fonts::style(TextStyle::caption), {}, c);
        hint->setObjectName(QStringLiteral("localHint"));
        v->addWidget(hint);
    }
    v->addWidget(buildButton(L(QStringLiteral("Build my Second Brain")), true));
    return c;
}

// Shared by the first build and the later update, which both start build(). `prominent` chooses
// between violet and blue and nothing else. The row reads m_building once, when it is created, so
// build() has to call refresh() for the disabled state and the spinner to show.
QWidget* SecondBrainScreen::buildButton(const QString& title, bool prominent)
{
    auto* row = new QWidget(m_content);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto* b = new ProminentButton(title, QStringLiteral("brain.head.profile"), ProminentButton::Kind::prominent,
                                  prominent ? violet() : Brand::blue(), row);
    b->setObjectName(QStringLiteral("buildButton"));
    b->setEnabled(!m_building);
    connect(b, &QPushButton::clicked, this, &SecondBrainScreen::build);
    h->addWidget(b);
    if (m_building) {
        h->addWidget(new Spinner(14, row));
        h->addWidget(new ToneLabel(L(QStringLiteral("Reading your posts…")), Fonts::style(TextStyle::caption),
                                   ToneLabel::Tone::secondary, row));
    }
    h->addStretch(1);
    return row;
}

void SecondBrainScreen::build()
{
    // The button is disabled during a build, but the flag is tested here as well, so a second call
    // cannot start a parallel job.
    if (!m_ctx.store || m_building)
        return;
    m_building = true;
    m_error.clear();
    const QList<Post> samples = m_ctx.store->voiceSamples();
    const Lang lang = m_ctx.settings ? m_ctx.settings->language() : Lang::en;
    // The store owns the job: it outlives this screen and saves whatever it learns.
    KestStore* store = m_ctx.store;
    BrainBuildJob* job = SecondBrainAI::build(samples, lang, store);
    // The store is the context object, so this still runs when the screen is gone. It is connected
    // before the screen's own handler, and direct connections run in that order, so the profile is
    // already saved when the screen refreshes. deleteLater leaves the job alive for the handlers
    // that follow.
    connect(job, &BrainBuildJob::finished, store, [store, job](const SecondBrain& b) {
        job->deleteLater();
        store->saveSecondBrain(b);
    });
    connect(job, &BrainBuildJob::failed, store, [job] { job->deleteLater(); });
    // With the screen as context, this connection and the next one disappear with it, and no
    // handler touches a destroyed screen. The flag must be reset before refresh(), or the button
    // would be drawn disabled again.
    connect(job, &BrainBuildJob::finished, this, [this] {
        m_building = false;
        refresh();
    });
    connect(job, &BrainBuildJob::failed, this, [this](const CoachError& e) {
        m_building = false;
        m_error = e.description();
        refresh();
    });
    refresh();
}

// Uses the store without a check: refresh() calls this just when there is one. The card has the
// topic row first, then either a link to the strategy page or up to five ideas from the strategy.
QWidget* SecondBrainScreen::draftCard()
{
    Card* c = card(m_content, 12);
    c->setObjectName(QStringLiteral("draftCard"));
    QVBoxLayout* v = c->content();
    v->addWidget(symbolLabel(QStringLiteral("wand.and.stars"), L(QStringLiteral("Draft a post in your voice")),
                             headline(), violet(), c));

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* field = new QLineEdit(c);
    field->setObjectName(QStringLiteral("topicField"));
    field->setPlaceholderText(L(QStringLiteral("What should the post be about?")));
    // Restores what was typed before the card was rebuilt. It happens before textChanged is
    // connected, so the button's state is set separately by the enable() call below.
    field->setText(m_topic);
    field->setMinimumHeight(32);
    m_topicField = field;
    auto* go = new ProminentButton(L(QStringLiteral("Draft it")), {}, ProminentButton::Kind::prominent, violet(), c);
    go->setObjectName(QStringLiteral("draftIt"));
    // Counts visible characters rather than UTF-16 units, so an emoji made of several code units
    // counts once. "abc" gives 3 and keeps the button off; "tips" gives 4 and turns it on.
    auto enable = [go](const QString& text) { go->setEnabled(Graphemes::count(trimHorizontal(text)) >= 4); };
    enable(m_topic);
    connect(field, &QLineEdit::textChanged, this, [this, enable](const QString& t) {
        m_topic = t;
        enable(t);
    });
    // Return works even while the button is disabled, which is why startTopic() tests the length
    // again.
    connect(field, &QLineEdit::returnPressed, this, &SecondBrainScreen::startTopic);
    connect(go, &QPushButton::clicked, this, &SecondBrainScreen::startTopic);
    row->addWidget(field, 1);
    row->addWidget(go);
    v->addLayout(row);

    const std::optional<Strategy>& strategy = m_ctx.store->data().strategy;
    if (!strategy) {
        auto* link = new QHBoxLayout;
        link->setSpacing(6);
        auto* why = new ToneLabel(L(QStringLiteral("Build your strategy so drafts also push toward your goal.")),
                                  Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, c);
        why->setWordWrap(false);
        link->addWidget(why);
        auto* b = new QToolButton(c);
        b->setObjectName(QStringLiteral("buildStrategy"));
        b->setText(L(QStringLiteral("Build my strategy")));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(Fonts::style(TextStyle::caption));
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Brand::blue());
        b->setPalette(p);
        connect(b, &QToolButton::clicked, this, [this] {
            if (m_ctx.nav)
                m_ctx.nav->setSection(Navigator::Section::strategy);
        });
        link->addWidget(b);
        link->addStretch(1);
        v->addLayout(link);
        return c;
    }
    // Takes the first five unused ideas in the strategy's order. With eight ideas of which the
    // second is used, the first, third, fourth, fifth and sixth are shown. If none is left, the
    // card ends after the topic row.
    QList<StrategyIdea> ideas;
    for (const StrategyIdea& i : strategy->ideas)
        if (!i.used && ideas.size() < 5)
            ideas << i;
    if (ideas.isEmpty())
        return c;
    QFont boldCaption = Fonts::style(TextStyle::caption);
    boldCaption.setBold(true);
    auto* from = new ToneLabel(L(QStringLiteral("From your strategy")), boldCaption, ToneLabel::Tone::secondary, c);
    from->setContentsMargins(0, 4, 0, 0);
    v->addWidget(from);
    for (const StrategyIdea& idea : ideas) {
        auto* r = new QWidget(c);
        r->setObjectName(QStringLiteral("ideaRow"));
        auto* h = new QHBoxLayout(r);
        h->setContentsMargins(0, 2, 0, 2);
        h->setSpacing(10);
        h->addWidget(new QLabel(emoji(idea.kind), r), 0, Qt::AlignVCenter);
        auto* col = new QVBoxLayout;
        col->setSpacing(1);
        QLabel* text = PlainText::newLabel(LongText::shown(idea.text, 500), r); // two lines of it show
        text->setObjectName(QStringLiteral("ideaText"));
        text->setFont(Fonts::ui(13));
        text->setWordWrap(true);
        // Caps the label at two lines and 2 pixels to spare: a line spacing of 16 gives 34. The
        // full idea text still goes into the request.
        text->setMaximumHeight(QFontMetrics(text->font()).lineSpacing() * 2 + 2);
        col->addWidget(text);
        // An idea may name a pillar the strategy doesn't have. It then gets no pillar line, and
        // its request carries no pillar.
        const std::optional<Pillar> pillar = strategy->pillar(idea.pillarID);
        if (pillar) {
            auto* pl = new ToneLabel({}, Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, r);
            PlainText::label(pl);
            pl->setObjectName(QStringLiteral("ideaPillar"));
            pl->setText(pillar->emoji + QLatin1Char(' ') + LongText::shown(pillar->name, 500));
            col->addWidget(pl);
        }
        h->addLayout(col, 1);
        auto* draft = new QPushButton(L(QStringLiteral("Draft")), r);
        draft->setObjectName(QStringLiteral("draftIdea"));
        DraftRequest request;
        request.topic = idea.text;
        request.kind = idea.kind;
        request.pillar = pillar;
        request.ideaID = idea.id;
        // The request is captured by value, so the click doesn't depend on the strategy or the
        // local list still existing. Each click works on a copy with a fresh id, so two drafts
        // started from one row are told apart.
        connect(draft, &QPushButton::clicked, this, [this, request] {
            DraftRequest fresh = request;
            fresh.id = QUuid::createUuid();
            startDraft(fresh);
        });
        h->addWidget(draft, 0, Qt::AlignVCenter);
        v->addWidget(r);
    }
    return c;
}

void SecondBrainScreen::startTopic()
{
    const QString topic = m_topic.trimmed();
    if (Graphemes::count(topic) < 4)
        return;
    DraftRequest request;
    request.topic = topic;
    // The topic was copied above, so it can be cleared. Clearing the field also fires textChanged,
    // which turns the button off again.
    m_topic.clear();
    if (m_topicField)
        m_topicField->clear();
    startDraft(request);
}

// Does nothing while a sheet is open, so a draft in progress is not replaced.
void SecondBrainScreen::startDraft(const DraftRequest& request)
{
    if (m_sheet)
        return;
    // The parent is the window rather than the card, so a refresh that throws the cards away
    // leaves the sheet alone.
    auto* sheet = new DraftSheet(request, m_ctx, {}, window());
    m_sheet = sheet;
    // The pointer is reset just if it still refers to this sheet. The sheet is deleted later
    // because it is still emitting its own signal here.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        if (m_sheet == sheet)
            m_sheet = nullptr;
        sheet->deleteLater();
    });
    // open() returns at once, unlike exec(), so the pointer and the connection have to be set up
    // before it.
    sheet->open();
}

// While an update runs, the old profile is still stored, so this card stays on screen with a
// spinner by its button. The new profile takes its place once saved.
QWidget* SecondBrainScreen::voiceCard(const SecondBrain& b, qint64 newPostCount)
{
    Card* c = card(m_content, 14);
    c->setObjectName(QStringLiteral("voiceCard"));
    QVBoxLayout* v = c->content();
    auto* top = new QHBoxLayout;
    top->addWidget(new ToneLabel(L(QStringLiteral("Your voice")), headline(), ToneLabel::Tone::primary, c));
    top->addStretch(1);
    auto* learned = new ToneLabel({}, Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, c);
    PlainText::label(learned);
    learned->setObjectName(QStringLiteral("learnedFrom"));
    learned->setWordWrap(false);
    // A negative stored count is shown as 0, the same reading newPosts() gives it.
    learned->setText(format(L(QStringLiteral("Learned from %d posts · %@")), std::max<qint64>(b.builtFrom, 0),
                            QLocale::system().toString(b.updated.date(), QLocale::ShortFormat)));
    top->addWidget(learned);
    v->addLayout(top);

    QLabel* summary = PlainText::newLabel(b.summary, c);
    summary->setObjectName(QStringLiteral("voiceSummary"));
    summary->setFont(Fonts::serif(15));
    summary->setWordWrap(true);
    v->addWidget(summary);

    if (!b.tone.isEmpty()) {
        // The words wrap onto further lines rather than widening the page past the window.
        auto* chipRow = new QWidget(c);
        chipRow->setObjectName(QStringLiteral("toneChips"));
        auto* chips = new FlowLayout(6, 6, chipRow);
        chips->setContentsMargins(0, 0, 0, 0);
        for (const QString& t : b.tone) {
            auto* chip = new ToneChip(t, chipRow);
            chip->setObjectName(QStringLiteral("toneChip"));
            chips->addWidget(chip);
        }
        v->addWidget(chipRow);
    }

    // The list's order is the order on the card. Structure and formatting are single texts,
    // wrapped as one-item lists so that section() can treat all six alike.
    const QList<std::pair<QString, QStringList>> sections{
        {L(QStringLiteral("How you open")), b.hooks},
        {L(QStringLiteral("How you build a post")), QStringList{b.structure}},
        {L(QStringLiteral("Your words")), b.signatures},
        {L(QStringLiteral("Formatting")), QStringList{b.formatting}},
        {L(QStringLiteral("Themes")), b.themes},
        {L(QStringLiteral("What you never do")), b.avoid},
    };
    for (const auto& [title, items] : sections)
        if (QWidget* s = section(title, items))
            v->addWidget(s);

    auto* line = new QFrame(c);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    v->addWidget(line);

    auto* bottom = new QHBoxLayout;
    // One or two new posts are not worth a notice. For a profile learned from 20 posts, 22 samples
    // show nothing and 23 show the line. The update button is there either way.
    if (newPostCount >= 3) {
        auto* label = symbolLabel(QStringLiteral("sparkles"),
                                  format(Lp(QStringLiteral("%d new post since it last learned"),
                                            QStringLiteral("%d new posts since it last learned"), newPostCount),
                                         newPostCount),
                                  Fonts::style(TextStyle::caption), Brand::blue(), c);
        label->setObjectName(QStringLiteral("newPosts"));
        bottom->addWidget(label);
    }
    bottom->addStretch(1);
    bottom->addWidget(buildButton(L(QStringLiteral("Update my voice")), false));
    v->addLayout(bottom);
    return c;
}

// Returns null when no item is left after filtering, so the caller must test the result before
// adding it; a title never stands alone.
QWidget* SecondBrainScreen::section(const QString& title, const QStringList& items)
{
    const QStringList shown = sectionItems(items);
    if (shown.isEmpty())
        return nullptr;
    auto* w = new QWidget(m_content);
    w->setObjectName(QStringLiteral("voiceSection"));
    w->setAccessibleName(title);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    QFont boldCaption = Fonts::style(TextStyle::caption);
    boldCaption.setBold(true);
    v->addWidget(new ToneLabel(title, boldCaption, ToneLabel::Tone::secondary, w));
    for (const QString& item : shown) {
        // The bullet depends on the filtered count: of three items with two blank, the one left is
        // shown as plain text.
        QLabel* l = PlainText::newLabel(shown.size() == 1 ? item : QStringLiteral("• ") + item, w);
        l->setObjectName(QStringLiteral("sectionItem"));
        l->setFont(Fonts::ui(13));
        l->setWordWrap(true);
        v->addWidget(l);
    }
    return w;
}

} // namespace kest
