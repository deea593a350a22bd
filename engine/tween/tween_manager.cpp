/*
 * Holds the list of top-level tweens and advances them from hooks in the engine loop, one pass per
 * update type. Killing and searching first collect the matching tweens, walking into sequences,
 * and act on that collected list afterwards. Ended tweens are only marked at first; Compact()
 * takes them out of the list when no pass is running. A tween adopted by a sequence leaves the
 * list the same way, since its sequence drives it from then on.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/engine_loop.h"

namespace engine {
namespace {
constexpr Ease kDefaultEase = Ease::OutQuad;

bool Matches(const TweenCore& t, const TweenId& key) {
    // Without this, an empty key would equal the id of every tween that was never given one.
    if (key.empty()) return false;
    return t.id == key || (key.address() && t.target == key.address());
}

// The tween and, for sequences, every part inside it, at any depth. A part is handed out through
// an aliasing pointer that keeps its top-level tween alive.
void Visit(const std::shared_ptr<TweenCore>& owner, TweenCore& t, std::vector<std::shared_ptr<TweenCore>>& out,
           const TweenId& key) {
    if (t.killed()) return;
    if (!t.LinksAlive()) {
        t.KillSilently();
        return;
    }
    // A sequence and a part inside it can both match, so both may end up in the list.
    if (Matches(t, key)) out.push_back(std::shared_ptr<TweenCore>(owner, &t));
    t.ForEachChild([&](TweenCore& part) { Visit(owner, part, out, key); });
}

// Collected first by the caller: a kill's callbacks may make or kill other tweens.
int KillEach(const std::vector<std::shared_ptr<TweenCore>>& tweens, bool complete) {
    int killed = 0;
    for (const auto& t : tweens) {
        // An earlier kill in this loop may have ended this one too. If the first of two tweens
        // kills the second from its callback, the result is 1.
        if (t->killed()) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}
}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    using HP = EngineLoop::HookPoint;
    EngineLoop::AddHook(HP::AfterUpdate, [](const EngineLoop::HookContext&) {
        Instance().Pass(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    EngineLoop::AddHook(HP::AfterLateUpdate, [](const EngineLoop::HookContext&) {
        Instance().Pass(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    EngineLoop::AddHook(HP::AfterFixedUpdate, [](const EngineLoop::HookContext& context) {
        // Physics steps only happen while the time scale is above 0.
        float scale = Time::timeScale();
        // A step of 0.02 s at a time scale of 0.5 stands for 0.04 s of real time; the check on the
        // scale avoids dividing by 0.
        Instance().Pass(UpdateType::Fixed, context.deltaTime, scale > 0 ? context.deltaTime / scale : context.deltaTime);
    });
    EngineLoop::AddHook(HP::Shutdown, [](const EngineLoop::HookContext&) { Instance().Clear(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Pass(UpdateType type, double scaledDelta, double unscaledDelta) {
    // Erasing shifts later entries down, so a nested pass must not compact: the outer loop's index
    // would then skip tweens.
    if (passDepth_ == 0) Compact();
    ++passDepth_;
    // Tweens made during the pass wait for the next one; the list may grow while this runs.
    const std::size_t count = tweens_.size();
    // Indexes are used because Add() may reallocate the list during the loop, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenCore* t = tweens_[i].get();
        // A part of a sequence may still be listed until the next Compact(); advancing it here as
        // well would move it twice.
        if (t->killed() || t->inSequence() || t->updateType != type) continue;
        double dt = t->ignoreTimeScale ? unscaledDelta : scaledDelta;
        // A getter or setter that throws ends its tween rather than failing every frame.
        if (!Guarded("tween", nullptr, [&] { t->Advance(dt); })) t->KillSilently();
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

// Keeps the order of the remaining tweens, and with it the creation order in which passes run.
void TweenManager::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed() || t->inSequence(); });
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Matching(const TweenId& key) {
    std::vector<std::shared_ptr<TweenCore>> found;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!tweens_[i]->inSequence()) Visit(tweens_[i], *tweens_[i], found, key);
    return found;
}

int TweenManager::Kill(const TweenId& key, bool complete) {
    int killed = KillEach(Matching(key), complete);
    if (passDepth_ == 0) Compact();
    return killed;
}

// The search silently ends tweens whose linked objects are gone, so those do not count as running.
bool TweenManager::IsTweening(const TweenId& key) { return !Matching(key).empty(); }

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> all;
    // Sequences are collected whole, so each adds one to the result however many parts it has.
    for (auto& t : tweens_)
        if (!t->killed() && !t->inSequence()) all.push_back(t);
    int killed = KillEach(all, complete);
    if (passDepth_ == 0) Compact();
    return killed;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->killed() && !t->inSequence() && t->LinksAlive();
    }));
}

void TweenManager::Clear() {
    std::vector<std::shared_ptr<TweenCore>> all;
    all.swap(tweens_);
    for (auto& t : all) t->KillSilently();
    defaultEase_ = kDefaultEase;
}

void TweenManager::SetDefaultEase(Ease ease) {
    // Register() and SetEase() copy the default into tweens as it is, so Unset here would leave
    // them without a real ease.
    if (ease == Ease::Unset) {
        Log::Error("tweens: the default ease cannot be Unset; it stays " + std::string(Eases::Name(defaultEase_)));
        return;
    }
    defaultEase_ = ease;
}

}  // namespace engine

