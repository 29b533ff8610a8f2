#pragma once
// The content strategy records carried in the data file, the post kinds and brand goals.
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace kest {

enum class PostKind { personal, value, proof, opinion, offer };

const QList<PostKind>& allPostKinds(); // personal, value, proof, opinion, offer
QString rawValue(PostKind k);
std::optional<PostKind> postKindFromRaw(const QString& raw);
QString title(PostKind k);    // translated
QString emoji(PostKind k);
QString subtitle(PostKind k); // translated
// A colour reference for the theme: "Brand.<name>" for a brand colour, "#RRGGBB" otherwise.
QString color(PostKind k);
// The fixed English description of a kind in every AI prompt that names kinds.
QString promptLabel(PostKind k);

enum class BrandGoal { product, clients, career, audience, authority };

const QList<BrandGoal>& allBrandGoals();
QString rawValue(BrandGoal g);
std::optional<BrandGoal> brandGoalFromRaw(const QString& raw);
QString title(BrandGoal g);    // translated
QString subtitle(BrandGoal g); // translated
QString emoji(BrandGoal g);
// Recommended target percent per kind; every kind has an entry, zeros included.
QMap<PostKind, qint64> defaultMix(BrandGoal g);
QString goalSentence(BrandGoal g); // English: it goes to the AI

struct Pillar {
    QString id;
    QString name;
    QString why;
    QString emoji;

    bool operator==(const Pillar&) const = default;
    QJsonObject toJson() const;
    static std::optional<Pillar> fromJson(const QJsonObject& o, QString* error = nullptr);
};

struct StrategyIdea {
    QString id;
    QString pillarID;
    PostKind kind = PostKind::value;
    QString text;
    bool used = false;

    bool operator==(const StrategyIdea&) const = default;
    QJsonObject toJson() const;
    static std::optional<StrategyIdea> fromJson(const QJsonObject& o, QString* error = nullptr);
};

struct Strategy {
    BrandGoal goal = BrandGoal::career;
    QString audience;
    QString offer;
    QString topics;
    QString positioning;
    QList<Pillar> pillars;
    QMap<QString, qint64> mix; // keyed by PostKind raw value; unknown keys are kept
    QList<StrategyIdea> ideas;
    QDateTime updated;

    Strategy() = default;
    // A new strategy: the goal's default mix, no pillars or ideas, updated = now.
    Strategy(BrandGoal goal, const QString& audience, const QString& offer, const QString& topics,
             const QDateTime& now = QDateTime::currentDateTime());

    std::optional<Pillar> pillar(const std::optional<QString>& id) const;
    qint64 target(PostKind k) const;
    qint64 mixTotal() const;
    QList<StrategyIdea> ideasFor(const Pillar& p) const;
    QString coachFacts() const; // English, for the AI

    bool operator==(const Strategy&) const = default;
    QJsonObject toJson() const;
    static std::optional<Strategy> fromJson(const QJsonObject& o, QString* error = nullptr);
};

struct MixActual {
    QMap<PostKind, qint64> counts; // kinds with no post may be absent
    qint64 untagged = 0;

    qint64 total() const;
    qint64 share(PostKind k) const; // whole percent of total, halves away from zero; 0 when empty
    bool operator==(const MixActual&) const = default;
};

// The saved strategy for code without access to the store (coach and Second Brain prompts).
// Set only by the store; safe to read from any thread.
namespace StrategyContext {
std::optional<Strategy> current();
void setCurrent(const std::optional<Strategy>& s);
} // namespace StrategyContext

} // namespace kest
