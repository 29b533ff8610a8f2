/*
 * Builds the stored state that a brain test starts from: a filled-in profile, a strategy with one
 * pillar, and a run of published posts. The profile and the strategy are plain values that a test
 * saves itself, while the posts go in through the StoreFixture it passes. The profile's date is
 * fixed and the posts take theirs from f.now.
 */
#pragma once
// The Second Brain's views on a real store: published posts long enough to teach it, a stored
// profile and a strategy with ideas.
#include "IsolatedSettings.h"
#include "ReadyAI.h"
#include "StoreFixture.h"
#include "store/SecondBrain.h"
#include "store/Strategy.h"

namespace kest::test {

inline SecondBrain sampleProfile(qint64 builtFrom = 10)
{
    SecondBrain b;
    b.summary = QStringLiteral("A builder who talks straight to other founders, with short lines and real numbers.");
    b.tone = {QStringLiteral("direct"), QStringLiteral("warm"), QStringLiteral("practical")};
    // The second hook is only white space, so code that uses the hooks meets a blank entry too.
    b.hooks = {QStringLiteral("Opens with a number: \"3 years, 0 vacations\""), QStringLiteral("  ")};
    b.structure = QStringLiteral("Hook, a short story, the lesson, a question.");
    b.signatures = {QStringLiteral("Here's the thing"), QStringLiteral("Ship it")};
    b.formatting = QStringLiteral("One sentence per line, no hashtags.");
    b.themes = {QStringLiteral("Hiring"), QStringLiteral("Bootstrapping")};
    b.avoid = {QStringLiteral("Hashtags"), QStringLiteral("Jargon")};
    // The language is an English name, not a code; the sheet's tests expect it to be read as "es".
    b.language = QStringLiteral("Spanish");
    b.builtFrom = builtFrom;
    b.averageLength = 640;
    b.updated = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    return b;
}

// Ideas i1..i<count>, all in pillar p1, kinds in turn.
inline Strategy sampleStrategy(int ideas = 3)
{
    Strategy s(BrandGoal::clients, QStringLiteral("CTOs"), QStringLiteral("audits"), QStringLiteral("cloud costs"));
    s.pillars = {Pillar{QStringLiteral("p1"), QStringLiteral("Cloud bills"), QStringLiteral("They hurt"),
                        QStringLiteral("💸")}};
    // i starts at 1, so i1 takes allPostKinds()[1] and i5 wraps round to [0]. The list must hold
    // at least five kinds.
    for (int i = 1; i <= ideas; ++i)
        s.ideas << StrategyIdea{QStringLiteral("i%1").arg(i), QStringLiteral("p1"), allPostKinds()[i % 5],
                                QStringLiteral("Idea number %1").arg(i), false};
    return s;
}

inline void publishSamples(StoreFixture& f, int n)
{
    for (int i = 0; i < n; ++i) {
        f.later();
        f.published(QStringLiteral("Post %1: we cut our cloud bill in half by turning off the servers nobody had "
                                   "looked at in months, and here is how we did it.")
                        .arg(i),
                    f.now, false);
    }
}

} // namespace kest::test
