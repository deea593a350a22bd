/*
 * Each shortcut checks the transform, pairs one of its getters with the matching setter, and links
 * the tween to the transform through SetTarget. That link is required: the lambdas hold a bare
 * pointer, and only the link check before each step keeps them from using a destroyed transform.
 */
#include "engine/tween/transform_shortcuts.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {
namespace {

// 'what' is the shortcut's name for the log, so the message points at the call that failed.
bool Present(const Transform* t, const char* what) {
    if (t) return true;
    Log::Error(std::string("Tweens::") + what + ": no transform given; no tween made");
    return false;
}

}  // namespace

// The getters and setters keep a raw pointer: the target link stops the tween before the
// transform is gone.

Tween LocalMove(Transform* t, Vector3 endValue, float seconds) {
    if (!Present(t, "LocalMove")) return {};
    return To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue, seconds)
        .SetTarget(t);
}

// Reads and writes the world position, unlike LocalMove, whose end value is relative to the
// parent.
Tween Move(Transform* t, Vector3 endValue, float seconds) {
    if (!Present(t, "Move")) return {};
    return To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, seconds).SetTarget(t);
}

Tween Scale(Transform* t, Vector3 endValue, float seconds) {
    if (!Present(t, "Scale")) return {};
    return To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, seconds)
        .SetTarget(t);
}

Tween LocalRotate(Transform* t, Vector3 endEuler, float seconds, RotateMode mode) {
    if (!Present(t, "LocalRotate")) return {};
    return ToRotation([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, endEuler,
                      seconds, mode)
        .SetTarget(t);
}

// As LocalRotate, but the start is read and each step written as a world rotation.
Tween Rotate(Transform* t, Vector3 endEuler, float seconds, RotateMode mode) {
    if (!Present(t, "Rotate")) return {};
    return ToRotation([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, endEuler, seconds,
                      mode)
        .SetTarget(t);
}

}  // namespace engine::Tweens
