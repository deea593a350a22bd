#pragma once
// The state every tween shares: its settings, its place on its timeline, its callbacks, and the
// engine objects whose end stops it. Each kind of tween (values, rotations, texts, sequences)
// captures its start when it starts and applies a position of one loop; the timeline is here.
// Game code reaches this through engine::Tween (tween_handle.h).

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/animation_curve.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_options.h"

namespace engine {

class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, written through Tween's setters.
    TweenId id;
    const void* target = nullptr;
    float delay = 0;
    float duration = 0;  // of one loop
    int loops = 1;       // -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve;  // replaces 'ease' when set
    UpdateType updateType = UpdateType::Normal;
    bool ignoreTimeScale = false;
    bool relative = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // The tween stops silently (no callback) once the target object or the owner is gone, so it
    // never writes into a destroyed object. The target is also what Tweens::Kill(target) finds.
    void SetTargetObject(const Object* object);
    void SetOwner(const Object* owner);
    bool LinksAlive() const;

    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool inSequence() const { return inSequence_; }
    // Seconds since the delay ended, loops included.
    double elapsed() const { return elapsed_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // A frame of a tween on its own: 'dt' seconds of its clock.
    void Advance(double dt);
    // Puts a tween of a sequence 't' seconds past its place there (its delay included).
    void SeekInParent(double t);
    // Ends the tween: with 'complete' it first jumps to its end and runs its completion.
    void Kill(bool complete);
    // Ends it without any callback: its objects are gone or the engine session ended.
    void KillSilently();

    virtual void ForEachChild(const std::function<void(TweenCore&)>&) {}

protected:
    TweenCore() = default;
    // Called once, when the delay has passed: start values are read here.
    virtual void Startup() {}
    // 'fraction' is the linear progress through loop 'loopIndex' (already reversed for the
    // backward loops of a yoyo); the kind eases it with Eased and writes its value.
    virtual void Apply(double fraction, int loopIndex) = 0;
    virtual void OnKilled() {}
    float Eased(double fraction) const;

private:
    friend class SequenceCore;
    void Seek(double t, bool toEnd);
    void Rewind();
    void Run(const std::function<void()>& callback, const char* what);

    HandleBase targetLink_, ownerLink_;
    bool targetLinked_ = false, ownerLinked_ = false;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    bool started_ = false, completed_ = false, killed_ = false, inSequence_ = false;
};

}  // namespace engine
