#pragma once
// The handle of a sequence. Parts are added before it starts (it starts on its first update):
//   Tweens::Sequence().Append(fadeIn).AppendInterval(1).Append(fadeOut).AppendCallback([] { ... });
// A part is a tween that has not started and is in no other sequence; it leaves the manager's own
// list and is driven by the sequence from then on. An empty sequence completes on its first update.

#include <functional>

#include "engine/tween/tween_handle.h"

namespace engine {

class SequenceCore;

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<SequenceCore> core);

    // At the end of the sequence as it is now.
    TweenSequence& Append(const Tween& tween);
    // At the place of the last part added through Append, Join or Insert.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float atSeconds, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    // Moves everything already added later by 'seconds'.
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

private:
    SequenceCore* sequence() const;
};

}  // namespace engine
