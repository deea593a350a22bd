#pragma once
// What a camera clears before it draws: the sky colour, its own clear colour, only depth (drawing
// over the cameras before it, as a HUD camera does), or nothing.

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace engine
