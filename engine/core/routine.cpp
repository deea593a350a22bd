/*
 * Creates the wait descriptions that routines suspend on, each a phase plus an optional condition,
 * and logs exceptions that escape a routine.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so that the handlers below can tell its type. Returning
        // normally afterwards takes the coroutine to its final suspend point.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

Wait WaitForSeconds(float seconds) {
    // The deadline is fixed when the wait is created, not when it is awaited, so a stored Wait
    // keeps counting.
    double until = Time::time() + seconds;
    return Wait{{RoutineWait::Phase::Frame, [until] { return Time::time() >= until; }}};
}

Wait WaitForSecondsRealtime(float seconds) {
    double until = Time::realtimeSinceStartup() + seconds;
    return Wait{{RoutineWait::Phase::Frame, [until] { return Time::realtimeSinceStartup() >= until; }}};
}

Wait NextFrame() { return Wait{{RoutineWait::Phase::Frame, {}}}; }

Wait WaitForEndOfFrame() { return Wait{{RoutineWait::Phase::EndOfFrame, {}}}; }

Wait WaitUntil(std::function<bool()> condition) { return Wait{{RoutineWait::Phase::Frame, std::move(condition)}}; }

Wait WaitWhile(std::function<bool()> condition) {
    return Wait{{RoutineWait::Phase::Frame, [c = std::move(condition)] { return !c(); }}};
}

}  // namespace engine
