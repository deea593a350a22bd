/*
 * Advances several clocks from the real time given to each frame: the real clock takes all of it,
 * the unscaled clock at most maximumDeltaTime_, and the scaled clock that capped amount times the
 * time scale. BeginFixedStep and EndFixedStep must come in pairs, as they swap the physics step
 * into deltaTime and back.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

void Time::SetFixedDeltaTime(float step) {
    // Written as a negated test so that NaN, which fails every comparison, is replaced too.
    if (!(step > 0.0001f)) {
        // A step of 0 would stall the physics loop for good.
        Log::Warning("Time: physics step must be above 0.0001 s, kept at the smallest allowed");
        step = 0.0001f;
    }
    fixedDeltaTime_ = step;
}

void Time::SetTimeScale(float scale) {
    // Checked first because NaN would pass through the clamp and spoil the scaled time for good.
    if (std::isnan(scale)) scale = 0;
    timeScale_ = std::clamp(scale, 0.0f, 100.0f);
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = savedDelta_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    time_ = unscaledTime_ = fixedTime_ = realtime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

void Time::BeginFrame(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    realtime_ += realDelta;
    // A 2 s hitch adds 2 to the real clock but only 1/3 to the unscaled one; at a scale of 0.5,
    // scaled time grows by 1/6.
    float dt = std::min(static_cast<float>(realDelta), maximumDeltaTime_);
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::BeginSuspendedFrame(double realDelta) {
    if (realDelta > 0) realtime_ += realDelta;
    unscaledDeltaTime_ = 0;
    deltaTime_ = 0;
    ++frameCount_;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    // Steps must not nest: a second begin would save the physics step over the frame's own delta.
    savedDelta_ = deltaTime_;
    deltaTime_ = fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
}

void Time::EndFixedStep() {
    inFixedStep_ = false;
    deltaTime_ = savedDelta_;
}

}  // namespace engine
