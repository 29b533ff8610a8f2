#pragma once
// One message of a coach conversation: the author's reply or the coach's answer.
#include <QString>
#include <QUuid>
#include <optional>

namespace kest {

struct CoachMessage {
    enum class Role { user, assistant };

    QUuid id = QUuid::createUuid();
    Role role = Role::assistant;
    QString text; // what the thread shows; the coach's answer grows while it streams
    std::optional<QString> sent; // for the author's replies: what goes to the AI instead of text

    static QString rawValue(Role r) { return r == Role::user ? QStringLiteral("user") : QStringLiteral("assistant"); }
    bool operator==(const CoachMessage&) const = default;
};

} // namespace kest
