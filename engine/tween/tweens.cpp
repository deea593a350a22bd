/*
 * Makes tweens and passes searches, kills and the default ease on to the TweenManager. The
 * factories for values, rotations and texts check their arguments, build the matching tweener and
 * register it, which sets its ease and puts it in the manager's list. No getter or setter is
 * called here; that waits until a pass drives the tween. Bad arguments are logged: a missing
 * function gives an empty handle, a bad time becomes 0.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/tween/rotation_tweener.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/text_tweener.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweener.h"

namespace engine::Tweens {
namespace {

// Checks what every tween needs; null with a logged reason when the tween cannot be made.
template <typename Getter, typename Setter>
bool Valid(const char* what, const Getter& getter, const Setter& setter, float& seconds) {
    if (!getter || !setter) {
        Log::Error(std::string("Tweens::") + what + ": the getter and the setter are both needed; no tween made");
        return false;
    }
    // NaN fails this test as well and becomes 0. The parameter is a reference, so the caller
    // builds its tween with the corrected value.
    if (!(seconds >= 0)) {
        Log::Error(std::string("Tweens::") + what + ": a duration of " + std::to_string(seconds) +
                   " s; durations cannot be negative, using 0");
        seconds = 0;
    }
    return true;
}

Tween Register(std::shared_ptr<TweenCore> core) {
    TweenManager& manager = TweenManager::Instance();
    // The default is copied when the tween is made, so SetDefaultEase() affects only tweens made
    // later. SetEase() on the returned handle can still replace it.
    core->ease = manager.defaultEase();
    manager.Add(core);
    return Tween(std::move(core));
}

template <typename T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds) {
    // Has to run before the tweener is built, both to correct the seconds and because the
    // functions are moved away on the next line.
    if (!Valid("To", getter, setter, seconds)) return {};
    return Register(std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, seconds));
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float seconds) {
    return MakeValue<float>(std::move(getter), std::move(setter), endValue, seconds);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float seconds) {
    return MakeValue<Vector2>(std::move(getter), std::move(setter), endValue, seconds);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float seconds) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), endValue, seconds);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float seconds) {
    return MakeValue<Color>(std::move(getter), std::move(setter), endValue, seconds);
}

Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                 float seconds, RotateMode mode) {
    if (!Valid("ToRotation", getter, setter, seconds)) return {};
    return Register(std::make_shared<RotationTweener>(std::move(getter), std::move(setter), endEuler, seconds, mode));
}

Tween ToText(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
             std::string endText, float seconds) {
    if (!Valid("ToText", getter, setter, seconds)) return {};
    return Register(std::make_shared<TextTweener>(std::move(getter), std::move(setter), std::move(endText), seconds));
}

// Adds the core directly instead of through Register(), so the default ease is not applied to the
// sequence itself. Its parts already got theirs when they were made.
TweenSequence Sequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Instance().Add(core);
    return TweenSequence(std::move(core));
}

Tween DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale) {
    if (!callback) {
        Log::Error("Tweens::DelayedCall: no callback given; nothing scheduled");
        return {};
    }
    if (!(delaySeconds >= 0)) {
        Log::Error("Tweens::DelayedCall: a delay of " + std::to_string(delaySeconds) + " s; using 0");
        delaySeconds = 0;
    }
    // The delay is a sequence holding nothing but an interval, and the callback is its completion.
    // Even with a delay of 0 the callback waits for a pass and does not run inside this call.
    // Killing the returned tween without completing it cancels the call.
    TweenSequence s = Sequence();
    s.AppendInterval(delaySeconds);
    s.OnComplete(std::move(callback)).SetUpdate(UpdateType::Normal, ignoreTimeScale);
    // Converts to a plain Tween that shares the same core, so the sequence methods are not offered
    // to the caller.
    return s;
}

// An address matches both ids and targets, while a text or a number matches ids only. An empty id
// matches nothing.
int Kill(const TweenId& targetOrId, bool complete) { return TweenManager::Instance().Kill(targetOrId, complete); }

bool IsTweening(const TweenId& targetOrId) { return TweenManager::Instance().IsTweening(targetOrId); }

int KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }

int ActiveCount() { return TweenManager::Instance().ActiveCount(); }

Ease defaultEase() { return TweenManager::Instance().defaultEase(); }

void SetDefaultEase(Ease ease) { TweenManager::Instance().SetDefaultEase(ease); }

}  // namespace engine::Tweens
