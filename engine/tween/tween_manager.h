#pragma once
// Runs every tween that is not part of a sequence, in creation order, in the frame pass it asked
// for. Plugs into the engine loop on first use and forgets everything when an engine session ends.

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class TweenManager {
public:
    static TweenManager& Instance();

    void Add(std::shared_ptr<TweenCore> tween);
    // One pass: every tween of 'type' made before the pass began advances by its clock's delta.
    void Pass(UpdateType type, double scaledDelta, double unscaledDelta);

    // Tweens whose id is 'key', or whose target is the address 'key' holds; parts of sequences too.
    int Kill(const TweenId& key, bool complete);
    bool IsTweening(const TweenId& key);
    int KillAll(bool complete);
    // Tweens running on their own (parts of sequences count with their sequence).
    int ActiveCount() const;
    // Drops everything without callbacks and restores the defaults.
    void Clear();

    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease);

private:
    TweenManager();
    void Compact();
    // Every live tween matching 'key', top-level or nested.
    std::vector<std::shared_ptr<TweenCore>> Matching(const TweenId& key);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int passDepth_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
