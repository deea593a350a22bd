#pragma once
// A sequence: tweens and callbacks placed on one timeline that plays as a single tween. Its parts
// start (and read their start values) when the timeline reaches them; parts run in the order of
// their places, so a part appended after another on the same property starts where that one ended.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // False with a logged reason when 'part' cannot join (see TweenSequence).
    bool Insert(double at, const std::shared_ptr<TweenCore>& part, const char* operation);
    bool InsertCallback(double at, std::function<void()> callback);
    // Moves everything later by 'seconds'.
    bool Prepend(double seconds);
    bool Extend(double seconds);
    // Where the last part added through Append, Join or Insert begins (Join adds there).
    double lastPartPlace() const { return lastPlace_; }

    void ForEachChild(const std::function<void(TweenCore&)>& f) override;

protected:
    void Startup() override;
    void Apply(double fraction, int loopIndex) override;
    void OnKilled() override;

private:
    struct Part {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    bool Open(const char* operation) const;
    void MoveTo(double position);

    std::vector<Part> parts_;
    double lastPlace_ = 0;
    double lastPosition_ = -1;  // below 0: nothing reached yet, callbacks at 0 still due
    int lastLoop_ = -1;
};

}  // namespace engine
