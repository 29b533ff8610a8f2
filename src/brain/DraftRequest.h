#pragma once
// What opens a guided draft: a topic, and for a strategy idea its kind, pillar and idea id.
#include "store/Strategy.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace kest {

struct DraftRequest {
    QUuid id = QUuid::createUuid(); // new for every request, so each opens a fresh sheet
    QString topic;
    std::optional<PostKind> kind;
    std::optional<Pillar> pillar; // none when the idea's pillar is gone
    std::optional<QString> ideaID;

    bool operator==(const DraftRequest&) const = default;
};

} // namespace kest
