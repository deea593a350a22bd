#pragma once
// The unlock panel of lockable items. So far only its switches, which the widget buttons share:
// objects set active or inactive only where their own state differs.

#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class UnlockTypePanel {
public:
    // Missing objects are skipped.
    static void ToggleOjectActive(engine::GameObject* obj, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Handle<engine::GameObject>>& list, bool flag);
};
