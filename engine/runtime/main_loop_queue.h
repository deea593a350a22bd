#pragma once
// Work handed to the main loop from any thread (an SDK's worker, a callback that must not run
// inside the call that caused it). Posted calls run at the start of the next frame, in the order
// posted, each guarded; a call posted while the queue runs waits for the frame after. While the
// app is suspended (app_suspension.h) they wait for it to resume.

#include <functional>

namespace engine {

class MainLoopQueue {
public:
    static void Post(std::function<void()> call);
    // The loop's step; tests may call it to drain by hand.
    static void RunPending();
    static std::size_t PendingCount();
    // Forgets what is waiting (end of a session).
    static void Clear();
};

}  // namespace engine
