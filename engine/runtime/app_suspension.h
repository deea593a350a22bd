#pragma once
// The game stepping aside for something that covers it, as a phone app does behind a full-screen
// ad: while suspended the loop runs no game step (no physics, frame, routine, delayed call or
// tween) and the game gets no input; only the overlays take the frame. Components hear it as
// focus lost and application pause, and the reverse when it ends.

#include <functional>

namespace engine {

class AppSuspension {
public:
    // Each call must be matched by one Resume; the game runs again once all have resumed.
    static void Suspend();
    static void Resume();
    static bool suspended();

    // Overlays step every frame, suspended or not, before the game's step, with the real time
    // of the frame. Kept across sessions, like the loop's hooks.
    using Overlay = std::function<void(double realDelta)>;
    static int AddOverlay(Overlay overlay);
    static void RunOverlays(double realDelta);

    // End of a session: nothing stays suspended (no pause callbacks are sent).
    static void Reset();
};

}  // namespace engine
