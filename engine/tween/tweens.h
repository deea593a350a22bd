#pragma once
// Making tweens and finding them again. Every tween is driven by the frame loop: it first moves on
// the next pass of its update type, never inside the call that made it.

#include <functional>
#include <string>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_sequence.h"

namespace engine::Tweens {

// A property read through 'getter' (when the tween starts) and written through 'setter' (every
// step) towards 'endValue' over 'seconds'.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float seconds);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float seconds);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float seconds);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float seconds);
// A rotation towards Euler angles (degrees).
Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                 float seconds, RotateMode mode = RotateMode::Fast);
// A text that turns into 'endText' from the front and ends exactly on it.
Tween ToText(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
             std::string endText, float seconds);

TweenSequence Sequence();
// 'callback' after 'delaySeconds' of real time (or game time, stopped while the time scale is 0).
Tween DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale = true);

// Ends the tweens whose id is 'targetOrId' or whose target is that address, parts of sequences
// included; with 'complete' each first jumps to its end. Returns how many were ended.
int Kill(const TweenId& targetOrId, bool complete = false);
bool IsTweening(const TweenId& targetOrId);
int KillAll(bool complete = false);
int ActiveCount();

// The ease of new tweens (OutQuad until changed; restored when an engine session ends).
Ease defaultEase();
void SetDefaultEase(Ease ease);

}  // namespace engine::Tweens
