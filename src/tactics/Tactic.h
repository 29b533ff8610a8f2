#pragma once
// A writing tactic of the built-in catalogue: a named sequence of steps the author follows.
// The catalogue itself is still empty, so find() gives none for every id; the coach already
// asks it, so a post's tactic reaches the review as soon as the catalogue has one.
#include <QList>
#include <QString>
#include <optional>

namespace kest {

struct TacticStep {
    QString title;
    QString guide;
};

struct Tactic {
    QString id;
    QString name;
    QList<TacticStep> steps;

    // The catalogue's tactic with this id; none for an absent or unknown id.
    static std::optional<Tactic> find(const std::optional<QString>& id);
    // What the coach is told about the tactic (English: it goes to the AI).
    QString coachNote() const;
};

} // namespace kest
