#pragma once
// Game and real time. The engine loop advances it once a frame; tests drive it by hand through the
// loop, so the real clock is whatever the loop is told.

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }            // scaled frame time
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }  // the physics step
    static void SetFixedDeltaTime(float step);
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);                     // clamped to [0, 100]
    static double time() { return time_; }                     // scaled seconds since start
    static double unscaledTime() { return unscaledTime_; }
    static double fixedTime() { return fixedTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static long frameCount() { return frameCount_; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Engine loop plumbing.
    static void Reset();
    static void BeginFrame(double realDelta);  // advances real, unscaled and scaled time
    // A frame while the app is suspended: only the real clock and the frame count move.
    static void BeginSuspendedFrame(double realDelta);
    static void BeginFixedStep();              // in physics steps, deltaTime reads the step
    static void EndFixedStep();

private:
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    static inline float savedDelta_ = 0, maximumDeltaTime_ = 1.0f / 3.0f;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0;
    static inline long frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
