/*
 * Forwards calls on a tween handle to the shared TweenCore behind it and answers queries from that
 * core's state. Setters store their value in the core and return the handle so that calls chain;
 * copies of a handle act on the same tween. Without a core, setters do nothing and queries give
 * zero, false or an empty value. The delay and the relative flag are refused once the tween has
 * started.
 */
#include "engine/tween/tween_handle.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Unset is resolved to the default of this moment, so a later change of the default does not reach
// this tween. A curve set earlier is dropped, so the last SetEase call wins.
Tween& Tween::SetEase(Ease ease) {
    if (!core_) return *this;
    core_->ease = ease == Ease::Unset ? TweenManager::Instance().defaultEase() : ease;
    core_->curve.reset();
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (!core_) return *this;
    if (curve.empty()) {
        Log::Warning("tween: an ease curve without keys; the tween eases linearly instead");
        core_->ease = Ease::Linear;
        core_->curve.reset();
        return *this;
    }
    // The tween keeps its own copy, so the caller may change or destroy the curve afterwards.
    core_->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!core_) return *this;
    if (core_->started()) {
        Log::Warning("tween: SetDelay after the tween started has no effect");
        return *this;
    }
    // The negated test also catches NaN, which fails every ordered comparison, and turns it into
    // 0.
    if (!(seconds >= 0)) {
        Log::Error("tween: a delay of " + std::to_string(seconds) + " s; delays cannot be negative, using 0");
        seconds = 0;
    }
    core_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (!core_) return *this;
    if (core_->inSequence() && count < 0) {
        Log::Warning("tween: endless loops inside a sequence would never let it end; the tween plays once");
        count = 1;
    }
    // -5 is stored as -1, 0 as 1 and 3 as 3; Duration() reads a negative count as endless.
    core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    core_->loopType = type;
    return *this;
}

// Leaving out the second argument also goes back to scaled time, undoing an earlier
// SetUpdate(true).
Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (!core_) return *this;
    core_->updateType = type;
    core_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!core_) return *this;
    if (core_->started()) {
        Log::Warning("tween: SetRelative after the tween started has no effect");
        return *this;
    }
    core_->relative = relative;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) core_->SetTargetObject(target);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) {
        core_->SetTargetObject(nullptr);
        core_->target = target;
    }
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    if (core_) core_->SetOwner(owner);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

// More than a query: when a linked object is gone, the tween is ended here, without callbacks,
// before false is returned.
bool Tween::IsActive() const {
    if (!core_ || core_->killed()) return false;
    if (!core_->LinksAlive()) {
        core_->KillSilently();
        return false;
    }
    return true;
}

bool Tween::IsPlaying() const { return IsActive() && !core_->completed(); }

bool Tween::IsComplete() const { return core_ && core_->completed(); }

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    double e = core_->elapsed();
    if (!includeLoops && core_->duration > 0) {
        // With a duration of 2 s, 5 s elapsed gives 1. Exactly 4 s leaves a remainder of 0 and is
        // reported as 2, the end of a loop rather than the start of the next. A zero duration
        // skips this, as fmod by 0 gives NaN.
        e = std::fmod(e, core_->duration);
        if (e == 0 && core_->elapsed() > 0) e = core_->duration;
    }
    return static_cast<float>(e);
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    if (core_->loops < 0) return std::numeric_limits<float>::infinity();
    return core_->duration * static_cast<float>(core_->loops);
}

float Tween::Delay() const { return core_ ? core_->delay : 0; }

TweenId Tween::id() const { return core_ ? core_->id : TweenId(); }

const void* Tween::target() const { return core_ ? core_->target : nullptr; }

}  // namespace engine
