#include "engine/scene/dont_save.h"

#include <cstdint>
#include <unordered_set>

#include "engine/core/game_object.h"

namespace engine::DontSave {
namespace {
// By instance id: ids are never reused, so a destroyed object's entry can never mark another.
std::unordered_set<std::int64_t>& Marked() {
    static std::unordered_set<std::int64_t> marked;
    return marked;
}
}  // namespace

void Mark(const GameObject* go, bool dontSave) {
    if (!go) return;
    if (dontSave)
        Marked().insert(go->GetInstanceID());
    else
        Marked().erase(go->GetInstanceID());
}

bool Is(const GameObject* go) { return go && Marked().count(go->GetInstanceID()) > 0; }

}  // namespace engine::DontSave
