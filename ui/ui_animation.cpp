/*
 * Steps an index through a list of sprites and puts the current one on the object's Image. Update
 * gathers frame time and, once the interval has passed, hands the next index to Play, which deals
 * with the end of the list, the sprite and the listeners; StartPlay and both PlayOnce forms enter
 * through Play too. doPlay gates Update and the drawing part of Play. Awake has to come first,
 * because it finds the Image and fills _loop, the count of reruns left, from the loop setting.
 */
#include "ui/ui_animation.h"

#include <algorithm>
#include <cctype>

#include "app/time_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER_COMPONENT(UiAnimation, "UiAnimation", engine::Component, ENGINE_METHOD(UiAnimation, StartPlay),
                          ENGINE_METHOD(UiAnimation, StopPlay), ENGINE_METHOD(UiAnimation, Puase),
                          ENGINE_METHOD(UiAnimation, SortSprite))

UiAnimation::delegateMovieEvent UiAnimation::MakeMovieEvent(std::function<void()> call) {
    return std::make_shared<const std::function<void()>>(std::move(call));
}

engine::Routine UiAnimation::RealTimeWait::WaitForRealSeconds(float time) {
    // The end is fixed once and tested before the first wait, so a time of zero or less finishes
    // without waiting for a frame.
    const double end = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < end) co_await engine::NextFrame();
}

float UiAnimation::process() const {
    // The share of the list that lies before the current frame: with 8 sprites, frame 2 gives 0.25
    // and the last frame 0.875. It reaches 1 only when curFrame has moved past the end.
    return lSprites.empty() ? 0.0f : static_cast<float>(curFrame) / static_cast<float>(FrameCount());
}

float UiAnimation::showerWidth() const {
    engine::Image* image = shower.Get();
    return image && image->rectTransform() ? image->rectTransform()->rect().width : 0.0f;
}

float UiAnimation::showerHeight() const {
    engine::Image* image = shower.Get();
    return image && image->rectTransform() ? image->rectTransform()->rect().height : 0.0f;
}

void UiAnimation::Awake() {
    shower = GetComponent<engine::Image>();
    _loop = loop;
    if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::Start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::SetShowerActive(bool on) {
    if (engine::Image* image = shower.Get()) image->SetEnabled(on);
}

void UiAnimation::StartPlay() {
    doPlay = true;
    SetShowerActive(true);
    Play(curFrame);
}

void UiAnimation::Play(int iFrame) {
    if (lSprites.empty()) {
        // Nothing to show: the animation stops at once rather than looping over no frames.
        engine::Log::Warning("UiAnimation \"" + movieName + "\" on \"" + gameObject()->name() +
                             "\" has no sprites; it stops");
        _loop = loop;
        StopPlay();
        return;
    }
    // _loop counts the reruns still allowed. With 3 sprites and _loop at 1, index 3 goes back to 0
    // and leaves _loop at 0; the next time index 3 arrives, _loop is refilled from loop and the
    // animation stops.
    if (iFrame >= FrameCount()) {
        if (_loop <= 0) {
            _loop = loop;
            StopPlay();
        } else {
            --_loop;
            iFrame = 0;
        }
    }
    // A direct call while doPlay is false shows nothing and leaves curFrame as it was.
    if (!doPlay) return;
    if (iFrame < 0) iFrame = 0;
    curFrame = iFrame;
    if (engine::Image* image = shower.Get()) {
        image->SetSprite(lSprites[static_cast<std::size_t>(iFrame)]);
        if (SetNativeSize) image->SetNativeSize();
    }
    auto found = dMovieEvents.find(iFrame);
    if (found == dMovieEvents.end()) return;
    // A listener may destroy this component. The handle then turns empty, and the loop ends before
    // it touches the object again.
    engine::Handle<UiAnimation> self(this);
    // A copy: a listener may register or unregister listeners.
    std::vector<delegateMovieEvent> listeners = found->second;
    for (const auto& listener : listeners) {
        if (!self) return;
        if (listener && *listener) engine::Guarded("UiAnimation frame listener", this, *listener);
    }
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    finishAction = std::move(backAction);
    doPlay = true;
    // Overwrites the serialized setting, so the choice made here also holds for later stops.
    hideWhenStop = !finishShow;
    curFrame = 0;
    SetShowerActive(true);
    Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    doPlay = true;
    loop = 1;
    SetShowerActive(true);
    curFrame = 0;
    Play(0);
    if (autoDestory) {
        engine::GameObject* go = gameObject();
        // With 12 sprites at 0.083 seconds the delay is 0.996 seconds. The callback holds a handle
        // instead of a raw pointer, so it can tell whether the object still exists by then.
        engine::Tweens::DelayedCall(fSep * static_cast<float>(FrameCount()),
                                    [object = engine::Handle<engine::GameObject>(go)] {
                                        if (object) engine::DestroyImmediate(object.Get());
                                    })
            .SetLink(go);
    }
}

void UiAnimation::StopPlay() {
    doPlay = false;
    if (hideWhenStop) SetShowerActive(false);
    if (finishAction) {
        // Runs a copy, because the callback may assign a new finishAction, for instance through
        // PlayOnce, and that would destroy the function while it is executing.
        std::function<void()> call = finishAction;
        engine::Guarded("UiAnimation finish", this, call);
    }
}

void UiAnimation::Puase() { doPlay = false; }

void UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
    dMovieEvents[frame].push_back(std::move(delEvent));
}

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    auto found = dMovieEvents.find(frame);
    if (found == dMovieEvents.end()) return;
    auto& list = found->second;
    // Compares pointers, not the wrapped functions: two events made from the same lambda are
    // different. If one event was registered twice for the frame, one call removes only its first
    // entry.
    auto at = std::find(list.begin(), list.end(), delEvent);
    if (at != list.end()) list.erase(at);
}

void UiAnimation::SortSprite() {
    auto lower = [](const std::string& text) {
        std::string out = text;
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, which bytes above 127 would be where char is signed.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    // Case-insensitive first, as a reader orders names; case breaks ties.
    std::stable_sort(lSprites.begin(), lSprites.end(), [&](const auto& a, const auto& b) {
        // A null sprite counts as an empty name and so sorts to the front. Names compare as text,
        // not as numbers: "f10" comes before "f2", and "A2" before "a2" because only case differs.
        const std::string& an = a ? a->name : std::string();
        const std::string& bn = b ? b->name : std::string();
        std::string al = lower(an), bl = lower(bn);
        return al != bl ? al < bl : an < bn;
    });
}

void UiAnimation::Update() {
    if (!doPlay) return;
    // At time scale 0 deltaTime would stay at 0 and the animation would stand still, so unscaled
    // time takes over.
    float dt = TimeManager::scale() != 0 ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    fDelta += dt;
    if (fDelta > fSep) {
        // curFrame may pass the end: a later StartPlay then wraps or stops from there.
        ++curFrame;
        // The excess over fSep is dropped and one update advances by one frame at most. At 30
        // updates a second, an interval of 0.083 is passed on the third update, after about 0.1
        // seconds.
        fDelta = 0;
        Play(curFrame);
    }
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine UiAnimation::InvokeAfterRealTime(std::string functionName, float delay) {
    float counted = 0;
    while (counted < delay) {
        co_await engine::NextFrame();
        counted += engine::Time::unscaledDeltaTime();
    }
    SendMessage(functionName);
}

void UiAnimation::InvokeRealTime(const std::string& functionName, float delay) {
    StartCoroutine(InvokeAfterRealTime(functionName, delay));
}

void UiAnimation::VisitFields(engine::FieldVisitor& v) {
    v.Field("movieName", movieName);
    std::vector<std::string> names;
    for (const auto& sprite : lSprites) names.push_back(engine::Sprites::Reference(sprite));
    // The visitor sees the sprites as reference names. The list is rebuilt only if the visitor
    // changed those names, so a visitor that merely reads them leaves the sprite pointers alone.
    // On a rebuild, names that do not resolve are dropped and later sprites move to lower frame
    // indices.
    std::vector<std::string> before = names;
    v.Field("lSprites", names);
    if (names != before) {
        lSprites.clear();
        for (const auto& name : names) {
            if (auto sprite = engine::Sprites::Resolve(name)) lSprites.push_back(std::move(sprite));
        }
    }
    v.Field("fSep", fSep);
    v.Field("aotoPlay", aotoPlay);
    v.Field("loop", loop);
    v.Field("SetNativeSize", SetNativeSize);
    v.Field("hideWhenStop", hideWhenStop);
}
