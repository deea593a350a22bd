#pragma once
// The game's handle to a tween. Setters chain:
//   Tweens::LocalMove(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] { Done(); });
// A default-constructed handle holds nothing and every call on it does nothing. A handle keeps the
// tween's state readable after it ended (IsActive() is then false).

#include <functional>
#include <memory>

#include "engine/core/animation_curve.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_options.h"

namespace engine {

class TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Ease::Unset gives the current default ease.
    Tween& SetEase(Ease ease);
    // The curve maps progress 0..1 onto its own time from 0 to its last key.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds before the tween starts; its start values are read when they have passed.
    Tween& SetDelay(float seconds);
    // 'count' runs in all; -1 (any negative) is endless, 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    // Keeps the update pass; true runs on real time, also while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value becomes an offset added to the start value when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(TweenId id);
    // What Tweens::Kill(target) and IsTweening(target) find. An engine object also ties the
    // tween's life to it: once it is destroyed the tween stops without any callback.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* target);
    Tween& SetTarget(std::nullptr_t) { return SetTarget(static_cast<const void*>(nullptr)); }
    // Ties the tween's life to an object that is not its target (for example the component that
    // started a tween on some other object's property).
    Tween& SetLink(const Object* owner);

    Tween& OnStart(std::function<void()> callback);     // when the delay has passed
    Tween& OnUpdate(std::function<void()> callback);    // after every applied step
    Tween& OnComplete(std::function<void()> callback);  // once, at the end of the last loop
    Tween& OnKill(std::function<void()> callback);      // when it ends, completed or killed

    // Stops the tween; with 'complete' it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;    // not yet ended
    bool IsPlaying() const;   // active and not yet complete (also while waiting out its delay)
    bool IsComplete() const;
    // Seconds past the delay: across every loop, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop or every loop (infinite for endless loops); the delay is not included.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    TweenId id() const;
    const void* target() const;

    explicit operator bool() const { return core_ != nullptr; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
