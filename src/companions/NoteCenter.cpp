#include "companions/NoteCenter.h"

namespace kest {

NoteCenter& NoteCenter::shared()
{
    static NoteCenter* n = new NoteCenter;
    return *n;
}

void NoteCenter::evaluate() {}

void NoteCenter::open(const std::optional<QString>&) {}

} // namespace kest
