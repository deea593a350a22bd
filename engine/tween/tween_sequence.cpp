/*
 * Builds up a sequence by turning each chained call into a time and passing it to the
 * SequenceCore. A handle without a core ignores every call.
 */
#include "engine/tween/tween_sequence.h"

#include "engine/tween/sequence_core.h"

namespace engine {

TweenSequence::TweenSequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// The cast holds because the only constructor that fills core_ takes a SequenceCore; a null
// pointer stays null.
SequenceCore* TweenSequence::sequence() const { return static_cast<SequenceCore*>(core_.get()); }

// The current duration is the start time: with 2 s already in the sequence, the new part begins at
// 2.
TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Insert(s->duration, tween.core(), "Append");
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Insert(s->lastPartPlace(), tween.core(), "Join");
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Insert(atSeconds, tween.core(), "Insert");
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->Extend(seconds);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->Prepend(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = sequence()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

}  // namespace engine
