/*
 * Builds a timeline from tweens and callbacks, then plays it as one tween. The building methods go
 * through Open, so the list of parts is fixed once the sequence starts. Startup sorts the parts,
 * Apply turns loop progress into a position in seconds, and MoveTo brings each part there.
 * lastPosition_ and lastLoop_ carry over between Apply calls and decide which callbacks are due
 * and when a loop has ended.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <string>

#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace engine {

bool SequenceCore::Open(const char* operation) const {
    if (killed()) {
        Log::Error(std::string("tween sequence: ") + operation + " on a sequence that was killed; ignored");
        return false;
    }
    if (started()) {
        Log::Error(std::string("tween sequence: ") + operation + " after the sequence started; ignored");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& part, const char* operation) {
    if (!Open(operation)) return false;
    std::string why;
    // The null test must come first, as the later branches read through the pointer.
    if (!part)
        why = "an empty tween handle";
    else if (part.get() == this)
        why = "the sequence itself";
    else if (part->killed())
        why = "a tween that was killed";
    else if (part->inSequence())
        why = "a tween that is already in a sequence";
    else if (part->started())
        why = "a tween that has already started";
    if (!why.empty()) {
        Log::Error(std::string("tween sequence: ") + operation + " of " + why + "; ignored");
        return false;
    }
    // FullDuration of an endless part is infinite, and would make the sequence's own duration
    // infinite below.
    if (part->loops < 0) {
        Log::Warning("tween sequence: a tween with endless loops would never let the sequence end; it plays once");
        part->loops = 1;
    }
    if (at < 0) at = 0;
    part->inSequence_ = true;
    parts_.push_back({at, part, {}});
    lastPlace_ = at;
    // The sequence lasts until its latest part ends. A part at 2 s with a delay of 0.5 s and two
    // loops of 1 s ends at 4.5 s.
    duration = static_cast<float>(std::max<double>(duration, at + part->FullDuration()));
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!Open("adding a callback")) return false;
    if (!callback) {
        Log::Error("tween sequence: adding an empty callback; ignored");
        return false;
    }
    // lastPlace_ stays as it is, so callbacks do not move the place that lastPartPlace reports.
    parts_.push_back({std::max(at, 0.0), nullptr, std::move(callback)});
    duration = static_cast<float>(std::max<double>(duration, at));
    return true;
}

bool SequenceCore::Prepend(double seconds) {
    if (!Open("PrependInterval")) return false;
    if (seconds < 0) {
        Log::Error("tween sequence: PrependInterval of " + std::to_string(seconds) + " s; an interval cannot be negative");
        return false;
    }
    for (Part& p : parts_) p.at += seconds;
    lastPlace_ += seconds;
    duration = static_cast<float>(duration + seconds);
    return true;
}

bool SequenceCore::Extend(double seconds) {
    if (!Open("AppendInterval")) return false;
    if (seconds < 0) {
        Log::Error("tween sequence: AppendInterval of " + std::to_string(seconds) + " s; an interval cannot be negative");
        return false;
    }
    duration = static_cast<float>(duration + seconds);
    return true;
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& f) {
    for (Part& p : parts_)
        if (p.tween) f(*p.tween);
}

void SequenceCore::Startup() {
    // The sort has to be stable: parts at the same place then run in the order they were added.
    std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.at < b.at; });
}

void SequenceCore::OnKilled() {
    // Parts end without their own onKill, even when the sequence itself was ended by Kill.
    for (Part& p : parts_)
        if (p.tween) p.tween->KillSilently();
}

void SequenceCore::Apply(double fraction, int loopIndex) {
    double position = Eased(fraction) * duration;
    if (lastLoop_ >= 0 && loopIndex > lastLoop_) {
        // Finish the loop that ended, then start the new one where its direction begins.
        bool yoyo = loopType == LoopType::Yoyo;
        // An odd yoyo loop ran backwards and so ended at 0; other loops ended at the full
        // duration.
        MoveTo(yoyo && lastLoop_ % 2 == 1 ? 0 : duration);
        if (killed()) return;
        if (!yoyo) {
            MoveTo(0);
            // Makes callbacks placed at 0 due again in the new loop.
            lastPosition_ = -1;
        }
    }
    lastLoop_ = loopIndex;
    MoveTo(position);
}

void SequenceCore::MoveTo(double position) {
    if (position >= lastPosition_) {
        // A callback or a part's handler can kill the sequence, hence the test on each step.
        for (std::size_t i = 0; i < parts_.size() && !killed(); ++i) {
            Part& p = parts_[i];
            if (p.tween) {
                p.tween->SeekInParent(position - p.at);
            } else if (p.at > lastPosition_ && p.at <= position) {
                std::function<void()> call = p.callback;
                Guarded("sequence callback", nullptr, call);
            }
        }
    } else {
        // Backwards the parts unwind from the last, so the earliest start value is written last.
        for (std::size_t i = parts_.size(); i-- > 0 && !killed();)
            if (parts_[i].tween) parts_[i].tween->SeekInParent(position - parts_[i].at);
    }
    // Returning to 0 from a later position counts as nothing reached, so a following forward move
    // runs callbacks at 0 again.
    lastPosition_ = position <= 0 && position < lastPosition_ ? -1 : position;
}

}  // namespace engine
