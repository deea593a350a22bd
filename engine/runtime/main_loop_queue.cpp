/*
 * Collects calls under a mutex; the main loop swaps the whole batch out and runs it with the lock
 * released.
 */
#include "engine/runtime/main_loop_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/guarded.h"

namespace engine {
namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainLoopQueue::Post(std::function<void()> call) {
    // An empty function would throw when called, so it is never queued.
    if (!call) return;
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(call));
}

void MainLoopQueue::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(QueueMutex());
        due.swap(Queue());
    }
    // A call may Post again here without deadlock, and its new call lands in the emptied queue.
    for (auto& call : due) Guarded("main loop call", nullptr, call);
}

std::size_t MainLoopQueue::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainLoopQueue::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

}  // namespace engine
