#pragma once
// The keyboard axes behind Input::GetAxis and the simulated tilt, smoothed the way the usual
// engine's input manager does (gravity and sensitivity 3 per second, snap on reversal). Each axis
// catches up on the frames since it was last read, so nothing has to step it every frame.

#include <optional>
#include <string_view>

namespace engine::InputAxes {

enum class Axis { Horizontal, Vertical, KeyTilt };
inline constexpr float kSensitivity = 3;  // towards a held direction, per second
inline constexpr float kGravity = 3;      // back to 0 once released, per second
inline constexpr float kKeyTiltG = 0.5f;  // tilt at a fully held Q or E

std::optional<Axis> Find(std::string_view name);
float Raw(Axis axis);
float Smoothed(Axis axis);
void Reset();

}  // namespace engine::InputAxes
