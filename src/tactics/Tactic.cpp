// Catalogue data. No Q_OBJECT here: moc trips over some of the quoted examples.
#include "tactics/Tactic.h"

#include "store/Loc.h"
#include "ui/Brand.h"

#include <QStringList>

namespace kest {

namespace TacticCategories {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. fromRaw searches only this list: a category added to the enum but not here has a key
// that can't be read back.
const QList<TacticCategory>& all()
{
    static const QList<TacticCategory> list{TacticCategory::hooks, TacticCategory::structures, TacticCategory::story,
                                            TacticCategory::persuasion, TacticCategory::endings};
    return list;
}

// The plain key for a category, kept apart from title() so that display wording can change without
// touching it. fromRaw depends on these strings being distinct. The switch has no default, which
// lets a compiler warn about a category without a case; the return after it covers a value outside
// the enum.
QString rawValue(TacticCategory c)
{
    switch (c) {
    case TacticCategory::hooks: return QStringLiteral("hooks");
    case TacticCategory::structures: return QStringLiteral("structures");
    case TacticCategory::story: return QStringLiteral("story");
    case TacticCategory::persuasion: return QStringLiteral("persuasion");
    case TacticCategory::endings: return QStringLiteral("endings");
    }
    return {};
}

// Inverts rawValue by trying each category, so the keys are written in one place only. The
// comparison is exact: "story" gives the story category, while "Story" or the title "Storytelling"
// gives nullopt, which callers have to handle.
std::optional<TacticCategory> fromRaw(const QString& raw)
{
    for (TacticCategory c : all())
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}

// Display wording, returned in English without going through L. It isn't always the key with a
// capital: story becomes "Storytelling", so a title can't be turned back into a category through
// fromRaw.
QString title(TacticCategory c)
{
    switch (c) {
    case TacticCategory::hooks: return QStringLiteral("Hooks");
    case TacticCategory::structures: return QStringLiteral("Structures");
    case TacticCategory::story: return QStringLiteral("Storytelling");
    case TacticCategory::persuasion: return QStringLiteral("Persuasion");
    case TacticCategory::endings: return QStringLiteral("Endings");
    }
    return {};
}

QString emoji(TacticCategory c)
{
    switch (c) {
    // These code points lie above U+FFFF, so they need the eight-digit \U escape. In a QString
    // each one takes two UTF-16 units: size() is 2 for a single visible symbol, and cutting the
    // string after one unit would break it.
    case TacticCategory::hooks: return QStringLiteral("\U0001FA9D");
    case TacticCategory::structures: return QStringLiteral("\U0001F9F1");
    case TacticCategory::story: return QStringLiteral("\U0001F4D6");
    case TacticCategory::persuasion: return QStringLiteral("\U0001F3AF");
    case TacticCategory::endings: return QStringLiteral("\U0001F3C1");
    }
    return {};
}

QColor color(TacticCategory c)
{
    switch (c) {
    case TacticCategory::hooks: return Brand::flame();
    case TacticCategory::structures: return Brand::blue();
    // The one colour given as a hex value here; the others come from Brand and follow any change
    // made there.
    case TacticCategory::story: return colorFromHex(QStringLiteral("8E6CEF"));
    case TacticCategory::persuasion: return Brand::mint();
    case TacticCategory::endings: return Brand::gold();
    }
    // A value outside the enum gets a usable colour, the same blue as structures, instead of the
    // invalid QColor that a bare {} would give.
    return Brand::blue();
}

} // namespace TacticCategories

namespace {

using C = TacticCategory;

// Turns one row of plain literals into a Tactic, which keeps the table in build() free of string
// conversions. The literals are read as UTF-8, so the arrows and ellipses in the examples survive.
// fromUtf8 copies the characters, so the result doesn't depend on the arguments. Nothing is
// checked here: an empty step list or a repeated id would pass.
Tactic make(const char* id, C category, const char* symbol, const char* name, const char* tagline, const char* when,
            std::initializer_list<std::pair<const char*, const char*>> steps, const char* example)
{
    Tactic t;
    t.id = QString::fromUtf8(id);
    t.category = category;
    t.symbol = QString::fromUtf8(symbol);
    t.name = QString::fromUtf8(name);
    t.tagline = QString::fromUtf8(tagline);
    t.when = QString::fromUtf8(when);
    // Steps keep the order in which they are written. coachNote and outline both walk them in that
    // order, so it is part of the tactic's meaning.
    for (const auto& [title, guide] : steps)
        t.steps.append({QString::fromUtf8(title), QString::fromUtf8(guide)});
    t.example = QString::fromUtf8(example);
    return t;
}

// The whole catalogue, grouped by category in the same order as TacticCategories::all(). Ids must
// be unique, because find stops at the first match and a second tactic with the same id could
// never be reached. Changing an id makes lookups with the old one return nullopt.
QList<Tactic> build()
{
    // After the category come four strings in a row: symbol, name, tagline and when. They share a
    // type, so two swapped ones still compile and merely show up in the wrong place. Step titles
    // and guides are also what outline() passes to L, so rewording one changes the text that is
    // looked up there.
    return {
        make("bold-claim", C::hooks, "megaphone.fill", "Bold Claim", "Open with a statement people can't ignore.",
             "When you have a strong opinion or a surprising insight.",
             {{"Claim", "What do you believe that most people don't say out loud?"},
              {"Why", "What experience gives you the right to say it?"},
              {"Proof", "What example or result backs it up?"},
              {"Invite", "Ask readers whether they agree."}},
             "Most productivity advice makes you slower."),
        make("curiosity-gap", C::hooks, "questionmark.bubble.fill", "Curiosity Gap",
             "Hint at something valuable, reveal it later.", "When the payoff is a lesson, a twist or a result.",
             {{"Tease", "What surprising outcome can you hint at without revealing it?"},
              {"Build", "What happened along the way?"},
              {"Reveal", "What's the answer or the twist?"},
              {"Lesson", "What should the reader take from it?"}},
             "One question in a job interview changed how I hire forever."),
        make("number-hook", C::hooks, "number.circle.fill", "Number Hook",
             "A specific number makes people stop scrolling.", "When you have data, a result or a timeframe.",
             {{"Number", "What specific number sums up your story?"},
              {"Context", "What does that number mean, and why does it matter?"},
              {"How", "How did you get there?"},
              {"Takeaway", "What can the reader apply?"}},
             "37 rejections. 1 yes. Here's what changed."),
        make("contrarian", C::hooks, "arrow.uturn.left.circle.fill", "Contrarian Take",
             "Challenge what everyone in your field repeats.", "When common advice didn't work for you.",
             {{"Common belief", "What does everyone in your industry say?"},
              {"Your view", "Where do you disagree, and why?"},
              {"Evidence", "What happened when you did the opposite?"},
              {"Nuance", "When is the common advice still right?"}},
             "Everyone says post every day. I posted twice a week and grew faster."),
        make("aida", C::structures, "arrow.down.forward.circle.fill", "AIDA", "Attention, Interest, Desire, Action.",
             "When you want readers to take one specific action.",
             {{"Attention", "What line will stop the scroll?"},
              {"Interest", "What detail makes them want to know more?"},
              {"Desire", "What will their life look like with this?"},
              {"Action", "What exactly should they do next?"}},
             "Attention: \"I almost quit in March.\" \u2192 Action: \"Comment 'guide' and I'll send it.\""),
        make("pas", C::structures, "bandage.fill", "Problem, Agitate, Solve",
             "Name the pain, make it felt, then offer relief.", "When your reader has a clear problem you can help with.",
             {{"Problem", "What frustrates your reader?"},
              {"Agitate", "What does it cost them if nothing changes?"},
              {"Solve", "What worked for you or your clients?"}},
             "Meetings eat your week. Deep work disappears. Here's the 1 rule that gave me my mornings back."),
        make("bab", C::structures, "arrow.left.arrow.right.circle.fill", "Before, After, Bridge",
             "Show the change and how to cross over.", "When you or a client went through a transformation.",
             {{"Before", "What was life like before?"},
              {"After", "What is it like now?"},
              {"Bridge", "What got you from one to the other?"}},
             "Before: 2 hours writing each post. After: 20 minutes. The bridge: a daily 50-word habit."),
        make("listicle", C::structures, "list.number", "Listicle", "Lessons, tips or mistakes in a scannable list.",
             "When you have several small insights on one topic.",
             {{"Promise", "How many points, and what will the reader gain?"},
              {"Points", "One short line per point, most valuable first."},
              {"Wrap-up", "Which point matters most to you, and why?"}},
             "5 things I wish I knew in my first year as a manager:"),
        make("fab", C::structures, "shippingbox.fill", "Feature, Advantage, Benefit",
             "Turn what something is into why it matters.", "When you share a product, project or launch.",
             {{"Feature", "What is it, or what does it do?"},
              {"Advantage", "What does that make better or easier?"},
              {"Benefit", "How does the reader's day or work change?"}},
             "It reminds you to post \u2192 you never forget \u2192 you finally build the habit."),
        make("mini-journey", C::story, "figure.hiking", "Mini Hero's Journey", "Struggle, turning point, lesson.",
             "When you overcame something your readers face too.",
             {{"Struggle", "Where were you stuck?"},
              {"Turning point", "What moment or decision changed things?"},
              {"Result", "What happened after?"},
              {"Lesson", "What would you tell someone in your old shoes?"}},
             "I was the quiet one in every meeting. Then a manager asked me one question\u2026"),
        make("star-story-solution", C::story, "star.fill", "Star, Story, Solution",
             "Introduce someone, tell their story, share what worked.",
             "When a client, colleague or friend has a story worth telling.",
             {{"Star", "Who is the person, and what did they want?"},
              {"Story", "What got in their way?"},
              {"Solution", "What finally worked for them?"}},
             "Lena had 3 interviews and 0 offers. Then she changed one thing in her CV."),
        make("zoom-in", C::story, "camera.macro", "Zoom-in Moment", "Drop the reader into one vivid scene.",
             "When a single moment says more than a summary.",
             {{"Scene", "Where were you, and what did you see or hear?"},
              {"Tension", "What was at stake in that moment?"},
              {"Meaning", "Why does that moment still matter to you?"}},
             "3:47 a.m. The server was down and my phone wouldn't stop buzzing."),
        make("mistake-lesson", C::story, "exclamationmark.triangle.fill", "Mistake to Lesson",
             "Own a mistake and share what it taught you.", "When you got something wrong and learned from it.",
             {{"Mistake", "What did you get wrong?"},
              {"Cost", "What did it cost you?"},
              {"Lesson", "What do you do differently now?"}},
             "I hired fast to grow fast. It cost us 6 months."),
        make("show-dont-tell", C::persuasion, "eye.fill", "Show, Don't Tell", "Replace adjectives with specifics.",
             "When your draft says 'amazing', 'huge' or 'hard work'.",
             {{"Spot", "Which vague words are you using?"},
              {"Specify", "What numbers, names or details prove them?"},
              {"Picture", "What would a camera have recorded?"}},
             "Not \"I worked hard\" but \"I wrote 200 cold emails in two weeks.\""),
        make("objection-flip", C::persuasion, "arrow.triangle.2.circlepath", "Objection Flip",
             "Answer the doubt before readers raise it.", "When readers might think 'that won't work for me'.",
             {{"Objection", "What doubt will your reader have?"},
              {"Acknowledge", "Why is that doubt fair?"},
              {"Flip", "What shows it can still work?"}},
             "\"I don't have time to post.\" Fair. That's why I write in 10-minute sprints."),
        make("question-close", C::endings, "bubble.left.and.bubble.right.fill", "Question Close",
             "End with a question people want to answer.", "When you want comments and conversation.",
             {{"Recap", "What's the core idea in one line?"},
              {"Question", "What specific, easy-to-answer question fits it?"}},
             "What's one habit that changed your work this year?"),
        make("takeaway-close", C::endings, "pin.fill", "Takeaway Close", "Leave one memorable line.",
             "When your post teaches a lesson.",
             {{"Distill", "If readers remember one sentence, what is it?"},
              {"Isolate", "Put it alone on the last line."}},
             "Consistency beats intensity."),
        make("soft-cta", C::endings, "hand.point.right.fill", "Soft CTA", "Invite a next step without selling.",
             "When you want people to follow, subscribe or try something.",
             {{"Value", "What did the reader just get from your post?"},
              {"Next step", "What small, optional step can they take?"},
              {"Why", "What's in it for them?"}},
             "I share one writing tip every Tuesday. Follow if that helps."),
    };
}

} // namespace

// Built on first use and then shared, so the strings are converted once. Keeping it inside the
// function also avoids depending on the order in which static objects of different source files
// are set up. The list is const and stays in place, so references to its entries remain valid
// while the program runs.
const QList<Tactic>& Tactic::all()
{
    static const QList<Tactic> catalogue = build();
    return catalogue;
}

// Takes an optional so that a caller with no tactic chosen can pass its value straight in. No id
// and an unknown id give the same empty result, so the caller can't tell them apart. The match is
// exact: "pas" finds "Problem, Agitate, Solve", but "PAS" finds nothing.
std::optional<Tactic> Tactic::find(const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const Tactic& t : all())
        if (t.id == *id)
            return t;
    return std::nullopt;
}

// Describes the tactic in one English paragraph with a request for feedback at the end. Unlike
// outline(), it uses the stored strings without L, so the note stays in one language whatever the
// interface shows.
QString Tactic::coachNote() const
{
    QStringList parts;
    // Each step becomes its title with the guide in brackets. For "takeaway-close" the joined part
    // reads: Distill (If readers remember one sentence, what is it?) → Isolate (Put it alone on
    // the last line.)
    for (const TacticStep& s : steps)
        parts << s.title + QStringLiteral(" (") + s.guide + u')';
    // The name is placed between quotation marks, so a name containing one would blur where it
    // ends. The last sentence refers to a heading by its wording, so it makes sense only where the
    // feedback has a heading of that name.
    return QStringLiteral("The author is following the \"") + name + QStringLiteral("\" tactic: ")
        + parts.join(QStringLiteral(" \u2192 "))
        + QStringLiteral(". Under the clarity & structure heading, comment on how well the draft follows this tactic.");
}

// Builds a skeleton to write into, with one paragraph per step. Title and guide go through L
// separately, so each needs its own entry to appear translated. The brackets are added afterwards
// and aren't part of the looked-up text.
QString Tactic::outline() const
{
    QStringList lines;
    for (const TacticStep& s : steps)
        lines << u'[' + L(s.title) + QStringLiteral("] ") + L(s.guide);
    // join puts the blank line between steps only, with none at the start or end. Untranslated,
    // "takeaway-close" gives "[Distill] If readers remember one sentence, what is it?", an empty
    // line, then "[Isolate] Put it alone on the last line." A tactic without steps would give an
    // empty string.
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace kest
