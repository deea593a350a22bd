#pragma once
// How a tween is driven and how it repeats.

namespace engine {

// The frame pass a tween advances in.
enum class UpdateType {
    Normal,  // once a frame, after the components' Update
    Late,    // once a frame, after LateUpdate
    Fixed,   // once a physics step, after FixedUpdate
};

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop continues from where the last ended (start + change per loop)
};

// How a rotation tween gets from its start to its end.
enum class RotateMode {
    Fast,           // the short way on each Euler axis, never beyond 360 degrees
    FastBeyond360,  // the end angles as given, whole turns included
    WorldAxisAdd,   // the end angles added to the start in world axes
    LocalAxisAdd,   // the end angles added to the start in the object's own axes
};

}  // namespace engine
