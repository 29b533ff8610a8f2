/*
 * Lays out the page that explains the strategy and the pitch shown while no coach is ready. Most
 * of the text is fixed when the widgets are built. The privacy note and the pitch texts depend on
 * shared AI state, so their labels start empty and are filled by an update method. Each
 * constructor calls that method once itself and connects it to the matching changed signal, so the
 * first text and later ones come from the same code.
 */
#include "strategy/StrategyGuide.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "coach/CoachActivateCard.h"
#include "store/Loc.h"
#include "store/Strategy.h"
#include "strategy/StrategyLook.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/SymbolLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kest {

namespace {

// Builds one numbered row: the emoji in a column of its own, the title and wrapped text beside it.
// Everything is parented to the returned widget, which belongs to parent.
QWidget* step(int number, const QString& emoji, const QString& title, const QString& text, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    QLabel* e = PlainText::newLabel(emoji, Fonts::ui(22), w);
    // A fixed width, because emoji differ in width and the titles of the four steps would
    // otherwise not line up.
    e->setFixedWidth(30);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    h->addWidget(e, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    v->setSpacing(3);
    v->addWidget(PlainText::newLabel(QString::number(number) + QStringLiteral(". ") + title, Fonts::ui(14, QFont::Bold), w));
    QLabel* body = look::secondary(text, Fonts::ui(12.5), w);
    body->setWordWrap(true);
    v->addWidget(body);
    // The stretch gives the text column all the remaining width, which the wrapped body needs.
    h->addLayout(v, 1);
    // All four steps carry the same object name, so a lookup by name has to ask for the list of
    // children, not for a single one.
    w->setObjectName(QStringLiteral("guideStep"));
    return w;
}

} // namespace

// Steps count from 1 and the array from 0, so step 3 reads entry 2. Any number outside 1 to 4
// gives an empty string instead of reading past the array. The entries are UTF-16 strings and not
// single characters because these emoji take more than one code unit, and the tag has a variation
// selector after it.
QString StrategyGuide::stepEmoji(int step)
{
    static constexpr const char16_t* emoji[] = {u"🎯", u"✨", u"🏷️", u"📊"};
    return step >= 1 && step <= 4 ? QString::fromUtf16(emoji[step - 1]) : QString();
}

// Stacks the steps, the kinds box and the privacy note from top to bottom. The step number is
// passed twice, once for the title and once for the emoji, and the two must agree.
StrategyGuide::StrategyGuide(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(14);
    v->addWidget(step(1, stepEmoji(1), L(QStringLiteral("Pick your goal")),
                      L(QStringLiteral("Your goal sets your content mix: how many of your posts tell a personal story, teach "
                                       "something, show proof, share an opinion or make an offer. Selling software needs "
                                       "more proof; growing a coaching practice needs more personal stories.")),
                      this));
    v->addWidget(step(2, stepEmoji(2), L(QStringLiteral("Your AI coach builds the plan")),
                      L(QStringLiteral("With the free AI coach, Kestrin writes a one-line positioning, 3–4 content pillars "
                                       "(the topics you keep coming back to) and short post ideas for each one. They're "
                                       "prompts, not posts: you always write in your own words. No coach yet? You still get "
                                       "the mix and can add your own pillars.")),
                      this));
    v->addWidget(step(3, stepEmoji(3), L(QStringLiteral("Tag each post")),
                      L(QStringLiteral("Every draft has a post type button next to its status. Pick the type yourself, or "
                                       "let the coach suggest one when it reviews your draft. Starting from an idea tags it "
                                       "for you.")),
                      this));
    v->addWidget(step(4, stepEmoji(4), L(QStringLiteral("Follow your mix")),
                      L(QStringLiteral("Kestrin compares what you published in the last 30 days with your target. Today "
                                       "shows which kind of post you need next, with an idea to start from.")),
                      this));

    auto* box = new Card(Card::wash(12, 0.035), this); // the kinds box: a faint rounded panel
    box->setObjectName(QStringLiteral("kindsBox"));
    auto* kv = new QVBoxLayout(box);
    kv->setContentsMargins(12, 12, 12, 12);
    kv->setSpacing(8);
    QLabel* heading = PlainText::newLabel(L(QStringLiteral("The five kinds of posts")), Fonts::ui(13, QFont::Bold), box);
    heading->setContentsMargins(0, 4, 0, 0);
    kv->addWidget(heading);
    // The rows follow allPostKinds(), but the heading above says "five" in words and the text of
    // step 1 describes the kinds one by one. Both need an edit when a kind is added or removed.
    for (PostKind k : allPostKinds()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(PlainText::newLabel(emoji(k), Fonts::ui(12.5), box), 0, Qt::AlignTop);
        QLabel* t = PlainText::newLabel(title(k), Fonts::ui(12.5, QFont::DemiBold), box);
        // Named after the raw value, so the label can be found without depending on the title
        // shown in it.
        t->setObjectName(QStringLiteral("kind_") + rawValue(k));
        look::setTextColor(t, kindColor(k));
        row->addWidget(t, 0, Qt::AlignTop);
        QLabel* sub = look::secondary(subtitle(k), Fonts::ui(12.5), box);
        sub->setWordWrap(true);
        // Only the subtitle stretches; the emoji and the title keep their natural width, and a
        // long subtitle wraps beside them.
        row->addWidget(sub, 1, Qt::AlignTop);
        kv->addLayout(row);
    }
    v->addWidget(box);

    // Created without text. It has to exist before updatePrivacy() runs, which writes to it
    // without a null check.
    m_privacy = new SymbolLabel(QStringLiteral("lock.fill"), {}, Fonts::style(TextStyle::caption), this);
    m_privacy->setObjectName(QStringLiteral("privacyNote"));
    v->addWidget(m_privacy);
    updatePrivacy();
    // This widget is the receiver, so Qt drops the connection when the page is destroyed, even
    // though the shared AI object goes on.
    connect(AI::shared(), &AI::changed, this, &StrategyGuide::updatePrivacy);
}

// Reads the label itself, so it gives the note as shown at this moment.
QString StrategyGuide::privacyText() const { return m_privacy->text(); }

// Runs on every AI::changed, so the promise disappears as soon as the user switches away from the
// local provider and returns with it. The test names local alone: any other provider, including
// one added later, gets the shorter note.
void StrategyGuide::updatePrivacy()
{
    // "Private on your computer" holds only while the local coach does the work.
    m_privacy->setText(AI::shared()->provider() == AIProvider::local
                           ? L(QStringLiteral("Your goal changed? Edit your answers anytime and build a new plan. "
                                              "Everything stays private on your computer."))
                           : L(QStringLiteral("Your goal changed? Edit your answers anytime and build a new plan.")));
}

// With a headline the content sits in a card of its own; without one it goes straight into this
// widget, for a place that already has a frame or title.
CoachStrategyPitch::CoachStrategyPitch(bool showHeadline, QWidget* parent)
    : QWidget(parent)
    , m_engine(CoachEngine::shared())
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // v and host say where the content goes: this widget at first, the card once there is one. The
    // code after the branch adds to them and needs no second version.
    QVBoxLayout* v = outer;
    QWidget* host = this;
    if (showHeadline) {
        auto* card = new Card(18, this);
        card->setObjectName(QStringLiteral("pitchCard"));
        outer->addWidget(card);
        v = card->content();
        host = card;
        // Stays null when no headline is wanted, which refresh() checks before it writes.
        m_headline = PlainText::newLabel({}, Fonts::ui(15, QFont::Bold), {.wrap = true}, host);
        m_headline->setObjectName(QStringLiteral("pitchHeadline"));
        v->addWidget(m_headline);
    }
    v->setSpacing(12);
    m_text = look::secondary({}, Fonts::style(TextStyle::callout), host);
    m_text->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("pitchText"));
    v->addWidget(m_text);
    auto* card = new CoachActivateCard(true, host);
    card->setObjectName(QStringLiteral("activateCard"));
    v->addWidget(card);
    // There may be no engine. The pitch then never changes after the first refresh() and shows the
    // download text.
    if (m_engine)
        connect(m_engine, &CoachEngine::changed, this, &CoachStrategyPitch::refresh);
    // Has to follow the creation of m_text, which refresh() uses unchecked.
    refresh();
}

// Chooses among three texts. An engine in any state but unsupported, or no engine, gives the
// download pitch. Unsupported with archSupported false offers only the user's own API key.
// Unsupported with archSupported true also names the local model server, since installing it would
// help on that computer.
void CoachStrategyPitch::refresh()
{
    // Without the server program (or on a processor that cannot run it) there is nothing to
    // download: the pitch says what gets a coach here, as the card below it does.
    const bool unsupported = m_engine && m_engine->state().is(EngineState::Kind::unsupported);
    // Because unsupported is already false without an engine, the config is never read through a
    // null pointer.
    const bool processor = unsupported && !m_engine->config().archSupported;
    // The headline has two forms where the text has three: both unsupported cases share the one
    // about setting up a coach.
    if (m_headline)
        m_headline->setText(unsupported ? L(QStringLiteral("Set up an AI coach to get your own strategy"))
                                        : L(QStringLiteral("Download the free AI coach to get your own strategy")));
    if (!unsupported)
        m_text->setText(L(QStringLiteral(
            "Once it's downloaded, your coach writes your positioning, content pillars and post ideas for "
            "your goal in about 30 seconds. It's a one-time download, it's free, and it runs privately on "
            "your computer. It also reviews your drafts before you post.")));
    else if (processor)
        m_text->setText(
            L(QStringLiteral("Once it's set up, your coach writes your positioning, content pillars and post ideas for "
                             "your goal in about 30 seconds. It also reviews your drafts before you post. On this "
                             "computer, use ChatGPT or Claude with your own API key.")));
    else
        m_text->setText(
            L(QStringLiteral("Once it's set up, your coach writes your positioning, content pillars and post ideas for "
                             "your goal in about 30 seconds. It also reviews your drafts before you post. For the free "
                             "coach, install the local model server named below; or use ChatGPT or Claude with your "
                             "own API key.")));
}

} // namespace kest
