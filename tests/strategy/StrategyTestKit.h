/*
 * Builds the JSON a provider would send back and the strategy a store would hold, so tests can
 * state just the parts they care about. Ideas go into pillars and pillars into a strategy, which
 * genStrategy() turns into compact bytes; messageOf() goes the other way and reads texts from a
 * captured request. The functions are inline so that several test sources can include the header
 * without clashing definitions.
 */
#pragma once
// What the strategy tests share: answers in the provider's wire format, and a store with a
// strategy on a real temporary folder.
#include "ReadyAI.h"
#include "StoreFixture.h"
#include "store/KestStore.h"
#include "store/Strategy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kest::test {

inline QJsonObject genIdea(const QString& text, const QString& kind = QStringLiteral("value"))
{
    return QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("kind"), kind}};
}

// Ideas come before the emoji and the reason so that these two can be left to their defaults.
inline QJsonObject genPillar(const QString& name, const QJsonArray& ideas, const QString& emoji = QStringLiteral("🧭"),
                             const QString& why = QStringLiteral("Because."))
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("why"), why},
                       {QStringLiteral("emoji"), emoji},
                       {QStringLiteral("ideas"), ideas}};
}

inline QByteArray genStrategy(const QString& positioning, const QJsonArray& pillars)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("positioning"), positioning}, {QStringLiteral("pillars"), pillars}})
        .toJson(QJsonDocument::Compact);
}

// A plain answer with n pillars named "P1"... of two ideas each.
inline QByteArray simpleStrategy(int n, const QString& positioning = QStringLiteral("I help clinics grow."))
{
    // Numbering starts at 1, and n = 0 gives an empty array. Pillar P1 holds "P1 idea a" of kind
    // value and "P1 idea b" of kind proof, so texts are unique across the answer.
    QJsonArray pillars;
    for (int i = 1; i <= n; ++i)
        pillars.append(genPillar(QStringLiteral("P%1").arg(i),
                                 QJsonArray{genIdea(QStringLiteral("P%1 idea a").arg(i)),
                                            genIdea(QStringLiteral("P%1 idea b").arg(i), QStringLiteral("proof"))}));
    return genStrategy(positioning, pillars);
}

// An answer with ideas alone, without positioning or pillars. They share the kind opinion, which
// differs from genIdea()'s default.
inline QByteArray genIdeas(const QStringList& texts)
{
    QJsonArray ideas;
    for (const QString& t : texts)
        ideas.append(genIdea(t, QStringLiteral("opinion")));
    return QJsonDocument(QJsonObject{{QStringLiteral("ideas"), ideas}}).toJson(QJsonDocument::Compact);
}

// The system and user texts of a captured chat request.
inline QString messageOf(const Request& r, const QString& role)
{
    // Returns the first message with this role; later ones are ignored. Without a match the result
    // is an empty string.
    for (const QJsonValue& m : r.json().value(QStringLiteral("messages")).toArray())
        if (m.toObject().value(QStringLiteral("role")).toString() == role)
            return m.toObject().value(QStringLiteral("content")).toString();
    return {};
}

// The text comes before the kind here, but after it in StrategyIdea, so the last two arguments can
// be left out.
inline StrategyIdea idea(const QString& id, const QString& pillar, const QString& text, bool used = false,
                         PostKind kind = PostKind::value)
{
    return StrategyIdea{id, pillar, kind, text, used};
}

// A stored strategy with pillars P and Q; P has ideas A (used), B, C (used), D.
inline Strategy sampleStrategy(const QDateTime& now)
{
    Strategy s(BrandGoal::clients, QStringLiteral("Founders of small clinics"), QStringLiteral("A booking app"),
               QStringLiteral("Healthcare"), now);
    s.positioning = QStringLiteral("I help small clinics fill their calendars.");
    // Q has neither a reason nor an emoji, which gives tests a pillar with its optional texts
    // empty.
    s.pillars = {Pillar{QStringLiteral("P"), QStringLiteral("Clinic lessons"), QStringLiteral("Shows I know clinics."),
                        QStringLiteral("🏥")},
                 Pillar{QStringLiteral("Q"), QStringLiteral("Team life"), QString(), QString()}};
    // Tests address these by position: ideas[1] is B and ideas[4] is D. X of pillar Q stands
    // between B and C, so code that picks P's ideas has to skip it and keep the order A, B, C, D.
    s.ideas = {idea(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("Idea A"), true),
               idea(QStringLiteral("B"), QStringLiteral("P"), QStringLiteral("Idea B")),
               idea(QStringLiteral("X"), QStringLiteral("Q"), QStringLiteral("Idea X"), false, PostKind::personal),
               idea(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("Idea C"), true),
               idea(QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("Idea D"), false, PostKind::proof)};
    return s;
}

} // namespace kest::test
