// Every landed screen in the main window, in English and German, at the size the window opens
// at and at its minimum size: nothing may be cut off (a child past its parent's visible area,
// a text that does not fit). The renders are left under the build folder to be looked at.
#include "CutOff.h"
#include "ReadyAI.h"
#include "StoreFixture.h"

#include "ai/AI.h"
#include "ai/CoachEngine.h"
#include "shell/MainView.h"
#include "shell/SidebarHeader.h"
#include "store/Levels.h"
#include "store/SavedCoach.h"
#include "store/Loc.h"
#include "ui/ElidedLabel.h"
#include "ui/FitRow.h"
#include "ui/Fonts.h"
#include "ui/Maker.h"
#include "ui/MakerCard.h"
#include "shell/QtTranslations.h"
#include "ui/SideTab.h"
#include "coach/ProviderCard.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace kest;
using namespace kest::test;
using S = Navigator::Section;

namespace {

void settle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

// A well-used store: a ready draft with a long title, ideas, a scheduled and a linked post.
void fill(StoreFixture& f)
{
    f.settings->setName(QStringLiteral("Maximiliane Musterfrau-Schneider"));
    f.store->addIdea(QStringLiteral("Why the best onboarding documents are written by the newest person on the team"));
    f.later();
    f.store->addIdea(QStringLiteral("Three meetings I cancelled this quarter and what happened next"));
    f.later();
    f.published(QStringLiteral("Our launch retrospective\nWhat went well, what did not."), f.now.addDays(-2), false,
                QStringLiteral("https://www.linkedin.com/feed/update/urn:li:activity:1234567890"));
    f.later();
    f.published(QStringLiteral("Hiring for curiosity\nA post for next week."), f.now.addDays(1), true);
    f.later();
    f.draft(QStringLiteral("The hardest lesson of my first year as a manager was learning to stay quiet in meetings\n"
                           "I used to fill every silence.\nThen a colleague told me what it cost the team.\n"
                           "Here is what I do instead, and why it works better for everyone involved."),
            true);
}

// The editor's side panel: its preview and tactic tabs, and its coach tab in every state the
// coach can be in.
const QStringList sideScreens{
    QStringLiteral("side-preview"),
    QStringLiteral("side-tactic"),
    QStringLiteral("side-coach-unknown"),
    QStringLiteral("side-coach-checking"),
    QStringLiteral("side-coach-noprogram"),
    QStringLiteral("side-coach-processor"),
    QStringLiteral("side-coach-notinstalled"),
    QStringLiteral("side-coach-downloading"),
    QStringLiteral("side-coach-failed"),
    QStringLiteral("side-coach-ready"),
    QStringLiteral("side-coach-claude-nokey"),
    QStringLiteral("side-coach-review"),
    QStringLiteral("side-coach-thread"),
};

// A review long enough that the panel scrolls, with what the coach's answers hold: headings,
// a numbered and a bulleted list, emphasis, code, and a link too long for one line.
const QString longReview = QStringLiteral(
    "### What works\n"
    "Your hook works. Read it aloud: the first line makes a promise, and the rest of the post keeps it. "
    "The story of the silence is specific and honest, which is what makes people stop scrolling.\n\n"
    "### What to fix first\n"
    "1. **Cut the second paragraph.** It repeats the first in other words.\n"
    "2. Move the question to the very end, where readers decide whether to comment.\n"
    "3. Name the colleague's role, not their name: *\"a senior engineer on my team\"*.\n\n"
    "### Smaller things\n"
    "- Replace `everyone involved` with who it was: your team.\n"
    "- The link you mention reads as a wall of characters: "
    "https://www.linkedin.com/pulse/the-hardest-lesson-of-my-first-year-as-a-manager-learning-to-stay-quiet\n"
    "- Keep it under 1,300 characters so the whole post shows before \"see more\".\n\n"
    "```\nI used to fill every silence.\nThen a colleague told me what it cost the team.\n```\n\n"
    "Which of these would you like to talk through?");

// The AI and the local engine a side-panel screen stands for.
std::unique_ptr<ReadyAI> aiFor(const QString& screen, const QString& folder)
{
    using K = EngineState::Kind;
    EngineConfig c = ReadyAI::engineConfig(folder);
    c.archSupported = screen != QLatin1String("side-coach-processor");
    auto ai = std::make_unique<ReadyAI>(false, c);
    ai->ai->setProvider(screen.endsWith(QLatin1String("claude-nokey")) ? AIProvider::anthropic : AIProvider::local);
    CoachEngine& e = ai->engine;
    if (screen.endsWith(QLatin1String("-unknown")) || screen.endsWith(QLatin1String("-checking")))
        e.setState(EngineState{screen.endsWith(QLatin1String("-unknown")) ? K::unknown : K::checking, 0, {}});
    else if (screen.endsWith(QLatin1String("-notinstalled")))
        e.setState(EngineState::notInstalled());
    else if (screen.endsWith(QLatin1String("-downloading")))
        e.setState(EngineState::downloading(0.42));
    else if (screen.endsWith(QLatin1String("-failed")))
        e.setState(EngineState::failed(QStringLiteral("Not enough free disk space. The coach needs about 4.3 GB.")));
    else if (screen.endsWith(QLatin1String("-review")) || screen.endsWith(QLatin1String("-thread"))) {
        ai->setReady(true); // a cloud coach that has answered
        ai->ai->setProvider(AIProvider::openai);
    } else if (screen.endsWith(QLatin1String("-ready"))) {
        e.setModel(QStringLiteral("qwen3.5:4b-q4_K_M"));
        e.setState(EngineState::ready());
    } else {
        // Looked up once, so showing the panel does not look again.
        e.check();
        if (!QTest::qWaitFor([&e] { return e.state().is(K::unsupported); }, 5000))
            qWarning("the engine check did not end in time");
    }
    return ai;
}

} // namespace

class TestRender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }
    void cleanup()
    {
        Loc::setLang(Lang::en);
        QtTranslations::apply(Lang::en);
        SideTabs::write(SideTab::preview);
    }
    void nothingCutOff_data();
    void nothingCutOff();
    void rankNameShrinksBeforeItIsCut();
    void makerCardWholeInEveryLanguage();
    void editorPillsWholeAtTheMinimumSize_data();
    void editorPillsWholeAtTheMinimumSize();
};

void TestRender::nothingCutOff_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("screen");
    const QStringList screens{QStringLiteral("today-new"), QStringLiteral("today"),     QStringLiteral("ideas"),
                              QStringLiteral("drafts"),    QStringLiteral("published"), QStringLiteral("coach"),
                              QStringLiteral("settings")};
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("de")})
        for (const QSize& size : {QSize(1120, 740), QSize(1080, 600)})
            for (const QString& screen : screens + sideScreens) {
                const QString name =
                    QStringLiteral("%1-%2x%3-%4").arg(lang).arg(size.width()).arg(size.height()).arg(screen);
                QTest::newRow(qPrintable(name)) << lang << size << screen;
            }
}

void TestRender::nothingCutOff()
{
    QFETCH(QString, lang);
    QFETCH(QSize, size);
    QFETCH(QString, screen);
    StoreFixture f;
    f.settings->setLanguage(*langFromRaw(lang));
    QtTranslations::apply(*langFromRaw(lang));
    if (screen != QLatin1String("today-new"))
        fill(f);
    QTemporaryDir engineDir;
    std::unique_ptr<ReadyAI> ai;
    const bool side = screen.startsWith(QLatin1String("side-"));
    if (side) {
        ai = aiFor(screen, engineDir.path());
        SideTabs::write(screen == QLatin1String("side-preview")  ? SideTab::preview
                        : screen == QLatin1String("side-tactic") ? SideTab::tactic
                                                                 : SideTab::coach);
    }

    // A review shown: alone, with its follow-up questions, or further into the talk about a
    // draft that has changed since.
    const bool reviewed = screen == QLatin1String("side-coach-review") || screen == QLatin1String("side-coach-thread");
    if (reviewed) {
        const Post draft = f.store->posts(PostStatus::draft).first();
        SavedCoach saved;
        saved.messages << SavedCoach::Message{QStringLiteral("assistant"), longReview, std::nullopt};
        if (screen.endsWith(QLatin1String("-thread"))) {
            const QString question = QStringLiteral("Which of the three fixes would change the most for readers who "
                                                    "only see the first two lines?");
            saved.messages << SavedCoach::Message{QStringLiteral("user"), question, question}
                           << SavedCoach::Message{QStringLiteral("assistant"),
                                  QStringLiteral("The first: **cut the second paragraph**."), std::nullopt};
        }
        saved.scores = CoachScores{8, 9, 6, 7, 4, std::nullopt};
        saved.system = QStringLiteral("s");
        saved.firstUser = QStringLiteral("u");
        saved.draftSent = screen.endsWith(QLatin1String("-thread")) ? QStringLiteral("An earlier draft") : draft.text;
        saved.date = f.now.addDays(-1);
        f.store->setCoach(draft.id, saved);
    }

    MainView view(f.ctx());
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (screen.startsWith(QLatin1String("today"))) {
        f.nav.setSection(S::today);
    } else if (screen == QLatin1String("ideas")) {
        f.nav.open(f.store->posts(PostStatus::idea).first());
    } else if (screen == QLatin1String("drafts") || side) {
        f.nav.open(f.store->posts(PostStatus::draft).first());
    } else if (screen == QLatin1String("published")) {
        // The linked one: its bar has the most to show.
        for (const Post& p : f.store->posts(PostStatus::published))
            if (p.url)
                f.nav.open(p);
    } else if (screen == QLatin1String("coach")) {
        f.nav.setSection(S::coach);
    } else {
        f.nav.setSection(S::settings);
    }
    settle();
    if (screen.startsWith(QLatin1String("today"))) {
        // The coach banner follows the engine check's answer once it comes; render what stays.
        QTRY_VERIFY(!CoachEngine::shared()->state().is(EngineState::Kind::unknown)
                    && !CoachEngine::shared()->state().is(EngineState::Kind::checking));
        settle();
    }
    if (screen == QLatin1String("coach")) {
        // The local card shows the engine check's answer once it comes; render what stays.
        auto* local = view.findChild<ProviderCard*>(QStringLiteral("card-local"));
        QVERIFY(local);
        QTRY_VERIFY(local->status() != L(QStringLiteral("Checking this computer…")));
        settle();
    }
    if (reviewed) {
        // The case that matters: the review makes the panel scroll, so its bar takes room.
        auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("sideScroll"));
        QVERIFY(scroll);
        QTRY_VERIFY(view.findChild<QWidget*>(QStringLiteral("scoreCard")));
        settle();
        QVERIFY(scroll->verticalScrollBar()->isVisible());
    }
    QCOMPARE(view.size(), size);

    const QString file = QStringLiteral("%1/render-%2-%3x%4-%5.png")
                             .arg(outputDir(), lang)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(screen);
    QVERIFY(view.grab().save(file));
    if (auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("sideScroll")); scroll && reviewed) {
        // The whole panel, scrolled or not, to be looked at.
        QVERIFY(
            scroll->widget()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-panel.png"))));
    }
    const QStringList cut = cutOff(&view);
    QVERIFY2(cut.isEmpty(), qPrintable(file + QStringLiteral("\n  ") + cut.join(QStringLiteral("\n  "))));
    // Nothing of the panel waits off its right edge, where no bar leads.
    if (auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("sideScroll")))
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
}

// Every rank in every language on the sidebar at its usual width: the name shrinks (down to
// three quarters of its size) rather than losing letters.
void TestRender::rankNameShrinksBeforeItIsCut()
{
    for (Lang lang : allLangs()) {
        Loc::setLang(lang);
        for (const Levels::Rank& rank : Levels::ranks()) {
            StoreFixture f;
            f.settings->setLanguage(lang);
            SidebarHeader header(f.store.get());
            header.resize(220, header.sizeHint().height());
            header.show();
            auto* name = header.findChild<ElidedLabel*>(QStringLiteral("rankName"));
            QVERIFY(name);
            name->setText(L(rank.name));
            settle();
            const QString what = rawValue(lang) + QStringLiteral(": ") + L(rank.name);
            QVERIFY2(name->shownText() == L(rank.name), qPrintable(what + QStringLiteral(" shown as ") + name->shownText()));
            QVERIFY2(name->fittedFont().pixelSize() >= 11, qPrintable(what));
        }
    }
}

// The sidebar's maker card of a build that names its maker, in every language: a longer text
// takes a second line rather than losing its end.
void TestRender::makerCardWholeInEveryLanguage()
{
    Maker::setConfig(Maker::Config{QStringLiteral("Ada Example"), QStringLiteral("https://example.com/ada")});
    const auto restore = qScopeGuard([] { Maker::setConfig(std::nullopt); });
    for (Lang lang : allLangs()) {
        StoreFixture f;
        f.settings->setLanguage(lang);
        QtTranslations::apply(lang);
        MainView view(f.ctx());
        view.resize(view.minimumSize());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        settle();
        auto* card = view.findChild<MakerCard*>();
        QVERIFY(card && card->isVisible() && card->isCompact());
        const QStringList cut = cutOff(card);
        QVERIFY2(cut.isEmpty(), qPrintable(rawValue(lang) + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
        QVERIFY2(card->height() >= card->heightForWidth(card->width()), qPrintable(rawValue(lang)));
        QVERIFY(card->parentWidget()->rect().contains(card->geometry()));
        QVERIFY(card->grab().save(outputDir() + QStringLiteral("/render-maker-card-%1.png").arg(rawValue(lang))));
    }
}

void TestRender::editorPillsWholeAtTheMinimumSize_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("kind");
    for (Lang lang : allLangs())
        for (const QString& kind : {QStringLiteral("idea"), QStringLiteral("draft"), QStringLiteral("ready")})
            QTest::newRow(qPrintable(rawValue(lang) + u'-' + kind)) << rawValue(lang) << kind;
}

// The editor's pills at the window's minimum size, in every language and for every status
// that shows all of them: the compact form fits, so each pill is whole in the row's visible
// part and nothing waits off the edge, reachable only by scrolling.
void TestRender::editorPillsWholeAtTheMinimumSize()
{
    QFETCH(QString, raw);
    QFETCH(QString, kind);
    const Lang lang = *langFromRaw(raw);
    StoreFixture f;
    f.settings->setLanguage(lang);
    QtTranslations::apply(lang);
    ReadyAI ai(true);
    const QString text = QStringLiteral("The hardest lesson of my first year as a manager\nI used to fill every silence.");
    const Post post = kind == QLatin1String("idea") ? f.store->addIdea(text) : f.draft(text, kind == QLatin1String("ready"));
    MainView view(f.ctx());
    view.resize(view.minimumSize());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    f.nav.open(*f.store->post(post.id));
    settle();
    auto* row = view.findChild<FitRow*>(QStringLiteral("pillsRow"));
    QVERIFY(row && row->isVisible());
    QTRY_VERIFY(row->isCompact());
    settle();
    const QRect visible = row->viewport()->rect();
    int pills = 0;
    for (QWidget* pill : row->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!pill->isVisible())
            continue;
        ++pills;
        const QRect g(pill->mapTo(row->viewport(), QPoint(0, 0)), pill->size());
        QVERIFY2(visible.contains(g), qPrintable(describe(pill) + QStringLiteral(" at %1..%2 of %3")
                                                                   .arg(g.left())
                                                                   .arg(g.right())
                                                                   .arg(visible.width())));
        QCOMPARE(pill->width(), pill->sizeHint().width());
    }
    QCOMPARE(pills, 7); // status, kind, tactics, music, focus, coach, translate
    QCOMPARE(row->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
