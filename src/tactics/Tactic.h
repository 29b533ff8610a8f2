#pragma once
// The built-in library of copywriting tactics: fixed program data, never stored. A post names
// its tactic by id (Post::tactic) and keeps the indexes of the steps it ticked.
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace kest {

enum class TacticCategory { hooks, structures, story, persuasion, endings };

namespace TacticCategories {
const QList<TacticCategory>& all(); // in display order
QString rawValue(TacticCategory c);
std::optional<TacticCategory> fromRaw(const QString& raw); // exact, case-sensitive
QString title(TacticCategory c);                           // English key, shown through L()
QString emoji(TacticCategory c);
QColor color(TacticCategory c);
} // namespace TacticCategories

struct TacticStep {
    QString title; // English key
    QString guide; // English key
    bool operator==(const TacticStep&) const = default;
};

struct Tactic {
    QString id;
    TacticCategory category = TacticCategory::hooks;
    QString symbol;
    QString name;
    QString tagline;
    QString when;
    QList<TacticStep> steps;
    QString example;

    bool operator==(const Tactic&) const = default;

    // The catalogue, built once, in display order.
    static const QList<Tactic>& all();
    // The tactic with exactly this id; none for an absent or unknown id.
    static std::optional<Tactic> find(const std::optional<QString>& id);
    // The instruction the coach gets about the tactic; always English, it goes to the AI.
    QString coachNote() const;
    // The steps as bracketed guide lines in the interface language, an empty line apart.
    QString outline() const;
};

} // namespace kest
