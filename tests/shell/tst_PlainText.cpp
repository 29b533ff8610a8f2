// No text from the user, the data file, a server or the AI is ever rendered as markup: every
// screen of the main window, every post open in the editor and in focus mode, with markup in
// every text field, shows no label that renders it and no tooltip that would.
#include "StoreFixture.h"

#include "companions/QuickCapture.h"
#include "shell/MainView.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

using namespace kest;
using namespace kest::test;

namespace {

// What a label or tooltip must never render: an image of any size and a bold run.
const QString kMark = QStringLiteral("M4RK");
const QString kMarkup = QStringLiteral("<b>M4RK</b><img src=\"qrc:/nowhere.png\" width=900 height=700>");

QString marked(const QString& before = {})
{
    // Long enough to be elided wherever a line is short (an elided label tells all in its tooltip).
    return before + kMarkup + QStringLiteral(" and then a long tail of words so that no narrow label shows it whole");
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool rendersMarkup(const QLabel* l)
{
    switch (l->textFormat()) {
    case Qt::PlainText:
        return false;
    case Qt::AutoText:
        return Qt::mightBeRichText(l->text());
    default:
        return true;
    }
}

// Every widget alive, painted first (some set their tooltip as they paint).
QStringList offenders(const QString& where)
{
    QStringList out;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            (void)top->grab();
    for (QWidget* w : QApplication::allWidgets()) {
        const QString name = where + u' ' + QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text().contains(kMark) && rendersMarkup(l))
            out << name + QStringLiteral(" label: ") + l->text();
        const QString tip = w->toolTip();
        if (tip.contains(QStringLiteral("<b>M4RK")) && Qt::mightBeRichText(tip))
            out << name + QStringLiteral(" tooltip: ") + tip;
    }
    return out;
}

int labelsShowing(const QString& text)
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text().contains(text))
            ++n;
    return n;
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        Fonts::install();
    }

    void helper()
    {
        QLabel l;
        PlainText::set(&l, kMarkup);
        QCOMPARE(l.textFormat(), Qt::PlainText);
        QCOMPARE(l.text(), kMarkup);
        const QString tip = PlainText::toolTip(kMarkup + QStringLiteral("\nline two"));
        QTextDocument doc;
        doc.setHtml(tip);
        QCOMPARE(doc.toPlainText(), kMarkup + QStringLiteral("\nline two")); // shown as written
        QVERIFY(!tip.contains(QStringLiteral("<img")));
        QCOMPARE(PlainText::toolTip(QStringLiteral("plain")), QStringLiteral("plain"));
        QCOMPARE(PlainText::toolTip({}), QString());
    }

    void everyScreenShowsMarkupAsText()
    {
        StoreFixture f;
        f.settings->setName(kMarkup);
        f.settings->setHeadline(kMarkup);
        Strategy s(BrandGoal::clients, kMarkup, kMarkup, kMarkup, f.now);
        s.positioning = kMarkup;
        s.pillars = {{QStringLiteral("p1"), marked(), marked(), QStringLiteral("🧲")}};
        s.ideas = {{QStringLiteral("i1"), QStringLiteral("p1"), PostKind::value, marked(), false}};
        f.store->saveStrategy(s);
        SecondBrain b;
        b.summary = kMarkup;
        b.tone = {kMarkup};
        b.hooks = {kMarkup};
        b.themes = {kMarkup};
        b.language = kMarkup;
        f.store->saveSecondBrain(b);

        QList<Post> posts;
        posts << f.store->addIdea(marked(QStringLiteral("Idea ")));
        f.later();
        Post draft = f.store->newDraft(marked(QStringLiteral("Draft ")), marked());
        f.store->setPillar(draft.id, marked());
        f.store->setTactic(draft.id, kMarkup);
        f.store->setTranslation(draft.id, marked(), kMarkup);
        posts << *f.store->post(draft.id);
        f.later();
        posts << f.published(marked(QStringLiteral("Live ")), f.now.addSecs(-3600), false, QStringLiteral("https://example.com/") + kMarkup);
        f.later();
        posts << f.published(marked(QStringLiteral("Soon ")), f.now.addDays(2), true, kMarkup); // not a web address
        f.later();
        posts << f.store->newDraft(QString(), kMarkup); // an empty draft titled by its prompt

        MainView view(f.ctx());
        view.resize(1200, 760);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QStringList bad;
        for (Navigator::Section section : Navigator::allSections()) {
            f.nav.setSection(section);
            settle();
            bad << offenders(QVariant::fromValue(section).toString());
        }
        int shown = 0;
        for (const Post& p : posts) {
            f.nav.open(p);
            settle();
            bad << offenders(QStringLiteral("editor of ") + p.text.left(5));
            shown += labelsShowing(kMarkup) > 0;
        }
        // (The walk does reach the texts: the prompts and links are on screen, as text.)
        QVERIFY(shown >= 2);
        f.nav.enterFocus(draft.id);
        settle();
        bad << offenders(QStringLiteral("focus mode"));
        f.nav.exitFocus();
        // Quick capture shows what was typed into it.
        QuickCapture::shared().store = f.store.get();
        QuickCapture::shared().show();
        settle();
        bad << offenders(QStringLiteral("quick capture"));
        QuickCapture::shared().close();
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
        QVERIFY(view.grab().save(outputDir() + QStringLiteral("/plain-text-walk.png")));
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_PlainText.moc"
