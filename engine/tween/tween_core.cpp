/*
 * Drives one tween from its delay through its loops to its end. Advance (a tween on its own) and
 * SeekInParent (a part of a sequence) both lead to Seek, which starts the tween on first use,
 * finds the loop and fraction, and calls Apply and the callbacks. A callback may kill the tween,
 * so killed_ is tested after each one before going on.
 */
#include "engine/tween/tween_core.h"

#include <cmath>

#include "engine/core/guarded.h"

namespace engine {

void TweenCore::SetTargetObject(const Object* object) {
    target = object;
    targetLink_ = HandleBase(object);
    // Tells a target that was never set from one that was destroyed; both leave the link empty,
    // but only the second stops the tween.
    targetLinked_ = object != nullptr;
}

void TweenCore::SetOwner(const Object* owner) {
    ownerLink_ = HandleBase(owner);
    ownerLinked_ = owner != nullptr;
}

bool TweenCore::LinksAlive() const {
    return (!targetLinked_ || targetLink_) && (!ownerLinked_ || ownerLink_);
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * loops;
}

float TweenCore::Eased(double fraction) const {
    auto f = static_cast<float>(fraction);
    if (curve && !curve->empty()) {
        float last = curve->keys().back().time;
        // Progress is stretched over the curve's own time: with the last key at 2, a fraction of
        // 0.25 reads the curve at 0.5.
        return curve->Evaluate(f * last);
    }
    return Eases::Evaluate(ease, f);
}

void TweenCore::Run(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    // A copy: the callback may replace itself or kill the tween that holds it.
    std::function<void()> call = callback;
    Guarded(what, targetLink_.GetObject(), call);
}

void TweenCore::Advance(double dt) {
    if (killed_ || completed_) return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        // Time beyond the delay is not lost: a delay of 0.5 with 0.4 elapsed and a dt of 0.3
        // leaves 0.2 to play.
        dt = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    Seek(elapsed_ + dt, false);
    if (completed_ && !killed_) Kill(false);
}

void TweenCore::SeekInParent(double t) {
    if (killed_) return;
    if (t < delay) {
        if (started_ && (elapsed_ > 0 || completed_)) Rewind();
        return;
    }
    // A finished part of a sequence does not keep writing its end value.
    if (completed_ && t >= FullDuration()) return;
    Seek(t - delay, false);
}

// Leaves started_ set, so the start values are kept and onStart does not run again. Clearing
// completed_ lets onComplete run on the next pass.
void TweenCore::Rewind() {
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    elapsed_ = 0;
    completed_ = false;
    Apply(0, 0);
}

void TweenCore::Seek(double t, bool toEnd) {
    if (killed_) return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        Run(onStart, "tween start");
        if (killed_) return;
        if (!LinksAlive()) {
            KillSilently();
            return;
        }
    }

    double fraction;
    int loopIndex;
    bool done;
    // Handled apart because the last branch divides by the duration.
    if (duration <= 0) {
        fraction = 1;
        loopIndex = loops < 0 ? 0 : loops - 1;
        done = loops >= 0 || toEnd;
    } else if (loops >= 0 && t >= static_cast<double>(duration) * loops) {
        fraction = 1;
        loopIndex = loops - 1;
        done = true;
    } else {
        double loop = std::floor(t / duration);
        loopIndex = static_cast<int>(loop);
        fraction = toEnd ? 1.0 : (t - loop * duration) / duration;
        done = toEnd;
    }
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
    elapsed_ = t;
    // Moving back before the end clears the flag; staying at the end keeps it, so onComplete is
    // not repeated.
    completed_ = completed_ && done;

    Apply(fraction, loopIndex);
    if (killed_) return;
    Run(onUpdate, "tween update");
    if (killed_) return;
    if (done && !completed_) {
        // Set before the callback, so a Kill(true) from inside it does not seek to the end again.
        completed_ = true;
        Run(onComplete, "tween completion");
    }
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        delayElapsed_ = delay;
        // An endless tween has no last loop, so it jumps to the end of the current one.
        double end = loops >= 0 ? static_cast<double>(duration) * loops : elapsed_;
        Seek(end, true);
        if (killed_) return;
    }
    // Set before OnKilled and onKill, so a nested Kill returns at once.
    killed_ = true;
    OnKilled();
    Run(onKill, "tween kill");
}

void TweenCore::KillSilently() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
}

}  // namespace engine
