#pragma once
// The rewarded-video button with a ready and a waiting look. So far only the switch the menus and
// the level share: an object's active state changed only when it differs.

namespace engine {
class GameObject;
}

class WatchAdButtonWithTwoStates {
public:
    // A null target is ignored: the menus and the level pass optional designer objects.
    static void ToggleActive(engine::GameObject* target, bool flag);
};
