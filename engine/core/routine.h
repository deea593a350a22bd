#pragma once
// Routines: C++20 coroutines the engine resumes once a frame.
//
//   engine::Routine Fade() {
//       co_await engine::WaitForSeconds(1);          // game seconds: waits while the time scale is 0
//       co_await engine::WaitForSecondsRealtime(1);  // real seconds
//       co_await engine::NextFrame();
//       co_await engine::WaitForEndOfFrame();
//       co_await engine::WaitUntil([&] { return ready; });
//   }
//   StartCoroutine(Fade());
//
// A routine is started through a component, runs at once up to its first wait and dies with the
// component. An exception inside it is logged and ends that routine alone.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

struct RoutineWait {
    enum class Phase { Frame, EndOfFrame };
    Phase phase = Phase::Frame;
    std::function<bool()> ready;  // empty: the next pass
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// The awaiter behind every wait.
struct Wait {
    RoutineWait state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait NextFrame();
Wait WaitForEndOfFrame();
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace engine
