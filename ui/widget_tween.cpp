/*
 * Animates one property of an object, chosen by tweenType, between three stored poses: show start,
 * shown and hidden. Play snaps to a start pose where needed, builds the engine tween and leaves
 * its end to TweenOver, which runs the callbacks, sets the root object's active state and may
 * chain to other tweens by name. Enabled tweens sit in one shared registry that the static calls
 * walk by name. SetShow, SetTarget and SetHide jump to a pose without animating. Listeners may
 * destroy or disable tweens midway, so handles are tested again after outside code has run.
 */
#include "ui/widget_tween.h"

#include <algorithm>

#include "engine/runtime/engine_loop.h"
#include "engine/tween/tweens.h"
#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/ui_shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/sprite_access.h"
#include "ui/tween_addition_extensity.h"
#include "ui/ui_tween.h"

namespace Lumisk::Widget {
namespace {
// The global UITween owns the short name "UITween"; registering it first keeps it so.
[[maybe_unused]] const bool globalTweenFirst = (::UITween::StaticType(), true);
}  // namespace
}  // namespace Lumisk::Widget

ENGINE_REGISTER_COMPONENT(Lumisk::Widget::UITween, "Lumisk.Widget.UITween", engine::Component,
                          ENGINE_METHOD(Lumisk::Widget::UITween, Show), ENGINE_METHOD(Lumisk::Widget::UITween, Hide),
                          ENGINE_METHOD(Lumisk::Widget::UITween, SetShow),
                          ENGINE_METHOD(Lumisk::Widget::UITween, SetTarget),
                          ENGINE_METHOD(Lumisk::Widget::UITween, SetHide),
                          ENGINE_METHOD(Lumisk::Widget::UITween, ShowAllThisName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, HideAllThisName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, ShowUIByName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, HideUIByName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, SetUIShowByName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, SetUITargetByName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, SetUIHideByName),
                          ENGINE_METHOD(Lumisk::Widget::UITween, UpdateShowStartValue),
                          ENGINE_METHOD(Lumisk::Widget::UITween, UpdateTargetValue),
                          ENGINE_METHOD(Lumisk::Widget::UITween, UpdateHideValue),
                          ENGINE_METHOD(Lumisk::Widget::UITween, ShowOverPlayNextTween),
                          ENGINE_METHOD(Lumisk::Widget::UITween, HideOverPlayNextTween))

namespace Lumisk::Widget {
namespace {

// Entries of tweens disabled during a walk are blanked rather than erased, so a walk by index
// never skips or repeats an entry; the blanks go once no walk runs.
struct Registry {
    // In order of enabling. A null handle is a blank, which readers have to skip.
    std::vector<engine::Handle<UITween>> entries;
    // Counts the walks now running, nested ones included. Entries may be erased only at 0, because
    // erasing shifts the indices a walk relies on.
    int walking = 0;

    // The hook captures this, so the registry must never be copied or moved; TheRegistry therefore
    // hands out a reference to a single static.
    Registry() {
        engine::EngineLoop::AddHook(engine::EngineLoop::HookPoint::Shutdown,
                                    [this](const engine::EngineLoop::HookContext&) { entries.clear(); });
    }
    void Compact() {
        if (walking == 0) std::erase_if(entries, [](const engine::Handle<UITween>& h) { return !h; });
    }
};

// Built on first use, not during static initialisation, so the shutdown hook is added no earlier
// than the first access.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Marks one walk for as long as it is in scope, also when the walk is left by an exception. With a
// walk inside a walk the count goes 2, then 1, where Compact does nothing, then 0, where the
// blanks are erased.
struct WalkScope {
    Registry& r;
    explicit WalkScope(Registry& registry) : r(registry) { ++r.walking; }
    ~WalkScope() {
        --r.walking;
        r.Compact();
    }
};

// Chains that run at once while another chain is running up the stack wait for the tween
// library's next update instead, so a chain back to its own name cannot recurse.
int chainDepth = 0;

// The pose is the Pose enum cast to int: 0 gives the show start, 1 the shown value and anything
// else the hidden one. Reordering the enum would swap stored values without a compile error;
// StoreValue depends on the same numbers.
template <typename T>
T Pick(int pose, const T& showStart, const T& shown, const T& hidden) {
    return pose == 0 ? showStart : pose == 1 ? shown : hidden;
}

}  // namespace

// Runs f on each enabled tween of that name. An empty name matches nothing, so unnamed tweens
// can't be started as a group by accident. f may show, hide, enable or disable tweens, and may
// start another walk.
template <typename F>
void UITween::ForEachNamed(const std::string& tweenId, F&& f) {
    if (tweenId.empty()) return;
    Registry& r = TheRegistry();
    WalkScope scope(r);
    // A tween that f disables and enables again has its old entry blanked and a new one appended.
    // Without this list the walk would meet it a second time at the end, and could go on forever
    // if f did so each time.
    std::vector<const UITween*> visited;
    // By index: entries enabled during the walk are appended and reached too, each tween once.
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        // Fetched afresh on each step, since an earlier f may have blanked the entry or made the
        // vector reallocate.
        UITween* t = r.entries[i].Get();
        if (!t || t->tweenName != tweenId) continue;
        if (std::find(visited.begin(), visited.end(), t) != visited.end()) continue;
        visited.push_back(t);
        f(*t);
    }
}

UITween::UITween() = default;

// A snapshot of raw pointers to the enabled tweens. It isn't updated later, so use it before
// anything can destroy one of them.
std::vector<UITween*> UITween::totalTweenList() {
    std::vector<UITween*> out;
    for (auto& h : TheRegistry().entries)
        if (h) out.push_back(h.Get());
    return out;
}

// ---- lifecycle

void UITween::Awake() {
    // isTweening is among the visited fields, so stored data may bring it in as true although no
    // tween runs yet. The stored isShow and isHide are kept and decide the root's active state
    // here.
    isTweening = false;
    SetActive();
}

// A tween is entered at most once, whatever the number of calls. Only enabled tweens are in the
// registry, so the calls by name don't reach disabled ones.
void UITween::OnEnable() {
    Registry& r = TheRegistry();
    for (auto& h : r.entries)
        if (h.Get() == this) return;
    r.entries.emplace_back(this);
}

void UITween::OnDisable() {
    Registry& r = TheRegistry();
    // Blanks first and leaves the erasing to Compact, which holds back while a walk is running;
    // OnDisable can be reached from inside one, when showing or hiding a tween deactivates a root.
    for (auto& h : r.entries)
        if (h.Get() == this) h.Reset();
    r.Compact();
}

void UITween::Start() {
    if (autoPlay) Show();
    // Starts the whole group of that name, not just this tween, and also those already marked as
    // shown.
    if (autoPlayThisID) ShowTween(tweenName, true);
}

// Holds the last tween that Play started, so an animation still running doesn't go on after its
// component.
void UITween::OnDestroy() { waitForDestroyTweener.Kill(false); }

// ---- caches

engine::RectTransform* UITween::GetRectTrandform() {
    // Only a hit is cached. After a miss, or once the cached component is gone, the next call
    // searches again, so a component added later is found. The other cached getters work the same
    // way.
    if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_.Get();
}

engine::Graphic* UITween::GetImage() {
    if (!image_) image_ = GetComponent<engine::Graphic>();
    return image_.Get();
}

engine::Image* UITween::GetUIImage() {
    if (!uiImage_) uiImage_ = GetComponent<engine::Image>();
    return uiImage_.Get();
}

// Not cached, unlike the other components: each call searches the object.
engine::Sprite2D* UITween::GetSpriteRender() { return SpriteAccess::Find(gameObject()); }

engine::CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.Get();
}

// Reached through StoreValue, that is, when an alpha pose is captured. Playing doesn't add a
// group: TargetMissing then just reports that there is nothing to animate.
void UITween::CheckAndAddCanvasGroup() {
    if (!GetCanvasGroup()) canvasGroup_ = gameObject()->AddComponent<engine::CanvasGroup>();
}

// ---- current values

engine::Color UITween::uIComponentColor() {
    // isSprite picks the source for reading and writing alike. With no UI graphic the result is a
    // default Color, so StoreValue checks for the component before it trusts this value.
    if (isSprite) return SpriteAccess::ColorOf(GetSpriteRender());
    engine::Graphic* graphic = GetImage();
    return graphic ? graphic->color() : engine::Color();
}

void UITween::SetUIComponentColor(engine::Color color) {
    if (isSprite) {
        SpriteAccess::SetColor(GetSpriteRender(), color);
    } else if (engine::Graphic* graphic = GetImage()) {
        graphic->SetColor(color);
    }
}

// The tweened quantity is the position along colorGradient, not a colour. It is stored first
// because the update evaluates the gradient at currentGradient; a capture later reads back the
// same number.
void UITween::SetGradientValue(float value) {
    currentGradient = value;
    UpdateCurrentGradientColorValue();
}

void UITween::UpdateCurrentGradientColorValue() { SetUIComponentColor(colorGradient.Evaluate(currentGradient)); }

// Uses the anchored position unless isTransfromPosition asks for the local one, and falls back to
// the local one when there is no RectTransform. The setter chooses in the same way, so a captured
// value is written back in the space it was read from.
engine::Vector3 UITween::GetPositionValue() {
    engine::RectTransform* rect = isTransfromPosition ? nullptr : GetRectTrandform();
    return rect ? rect->anchoredPosition3D() : transform()->localPosition();
}

void UITween::SetPositionValue(engine::Vector3 value) {
    engine::RectTransform* rect = isTransfromPosition ? nullptr : GetRectTrandform();
    if (rect)
        rect->SetAnchoredPosition3D(value);
    else
        transform()->SetLocalPosition(value);
}

engine::Vector3 UITween::GetRotationValue() { return transform()->localEulerAngles(); }
void UITween::SetRotationValue(engine::Vector3 value) { transform()->SetLocalEulerAngles(value); }
engine::Vector3 UITween::GetScaleValue() { return transform()->localScale(); }
void UITween::SetScaleValue(engine::Vector3 value) { transform()->SetLocalScale(value); }

engine::Vector2 UITween::GetUiRectSizeValue() {
    engine::RectTransform* rect = GetRectTrandform();
    return rect ? rect->sizeDelta() : engine::Vector2();
}

void UITween::SetUiRectSizeValue(engine::Vector2 value) {
    if (engine::RectTransform* rect = GetRectTrandform()) rect->SetSizeDelta(value);
}

// Without a CanvasGroup this reads 0, which can't be told from a fully transparent group.
// FillAmountValue does the same without an Image.
float UITween::AlphaValue() {
    engine::CanvasGroup* group = GetCanvasGroup();
    return group ? group->alpha() : 0.0f;
}

void UITween::SetAlphaValue(float value) {
    if (engine::CanvasGroup* group = GetCanvasGroup()) group->SetAlpha(value);
}

float UITween::FillAmountValue() {
    engine::Image* image = GetUIImage();
    return image ? image->fillAmount() : 0.0f;
}

void UITween::SetFillAmountValue(float value) {
    if (engine::Image* image = GetUIImage()) image->SetFillAmount(value);
}

// ---- capture aids

void UITween::StoreValue(Pose pose) {
    int p = static_cast<int>(pose);
    // Generic so that one lambda serves vectors, colours and floats. For uiScale and Pose::Shown,
    // p is 1 and the current scale lands in showTargetScale.
    auto store = [p](auto& showStart, auto& shown, auto& hidden, auto value) {
        (p == 0 ? showStart : p == 1 ? shown : hidden) = value;
    };
    switch (tweenType) {
        case UITweenType::uiPosition: store(showStartPosition, showTargetPosition, hidePosition, GetPositionValue()); break;
        case UITweenType::uiScale: store(showStartScale, showTargetScale, hideScale, GetScaleValue()); break;
        case UITweenType::uiRotate: store(showStartAngle, showTargetAngle, hideAngle, GetRotationValue()); break;
        case UITweenType::uiRectTransfrom: store(showStartSize, showTargetSize, hideSize, GetUiRectSizeValue()); break;
        case UITweenType::uiColor:
            // With no component to read, the stored colour is kept; otherwise the default colour
            // would overwrite it. FillAmount is guarded below for the same reason.
            if (isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr)
                store(showStartColor, showTargetColor, hideColor, uIComponentColor());
            break;
        case UITweenType::CanvasGroupAlpha:
            // Has to come before AlphaValue, which would read 0 from a missing group.
            CheckAndAddCanvasGroup();
            store(startAlpha, showTargetAlpha, hideAlpha, AlphaValue());
            break;
        case UITweenType::FillAmount:
            if (GetUIImage()) store(startFillAmont, showTargetFillAmont, hideFillAmont, FillAmountValue());
            break;
        case UITweenType::uiColorGradient:
            store(showStartColorGradient, showTargetColorGradient, hideColorGradient, currentGradient);
            break;
    }
}

void UITween::UpdateShowStartValue() { StoreValue(Pose::ShowStart); }
void UITween::UpdateTargetValue() { StoreValue(Pose::Shown); }
void UITween::UpdateHideValue() { StoreValue(Pose::Hidden); }

// ---- targets and poses

std::string UITween::Describe() const {
    return "Lumisk.Widget.UITween \"" + tweenName + "\" on \"" + (gameObject() ? gameObject()->name() : "") + "\"";
}

// A size tween needs a RectTransform in every case, a position tween only while it works on the
// anchored position.
bool UITween::NeedsRectTransform() const {
    return (tweenType == UITweenType::uiPosition && !isTransfromPosition) || tweenType == UITweenType::uiRectTransfrom;
}

// Says whether the component that tweenType needs is absent. Missing CanvasGroups and Images are
// reported to the caller without a log entry; the other cases log an error. Scale, rotation and
// gradient tweens are never counted as missing a target.
bool UITween::TargetMissing() {
    if (tweenType == UITweenType::CanvasGroupAlpha) return GetCanvasGroup() == nullptr;
    if (tweenType == UITweenType::FillAmount) return GetUIImage() == nullptr;
    const char* lacking = nullptr;
    if (NeedsRectTransform() && !GetRectTrandform())
        lacking = "a RectTransform";
    else if (tweenType == UITweenType::uiColor && isSprite && !GetSpriteRender())
        lacking = "a Sprite2D";
    else if (tweenType == UITweenType::uiColor && !isSprite && !GetImage())
        lacking = "a UI graphic";
    if (!lacking) return false;
    // Logged once per component, since a looping chain or repeated Show calls would otherwise fill
    // the log with the same line.
    if (!reportedMissingTarget_) {
        engine::Log::Error(Describe() + ": its object has no " + lacking + " to animate; nothing is moved");
        reportedMissingTarget_ = true;
    }
    return true;
}

// Writes a stored pose to the object at once; the counterpart of StoreValue. The setters skip a
// missing component, but callers test TargetMissing first.
void UITween::ApplyPose(Pose pose) {
    int p = static_cast<int>(pose);
    switch (tweenType) {
        case UITweenType::uiPosition: SetPositionValue(Pick(p, showStartPosition, showTargetPosition, hidePosition)); break;
        case UITweenType::uiScale: SetScaleValue(Pick(p, showStartScale, showTargetScale, hideScale)); break;
        case UITweenType::uiRotate: SetRotationValue(Pick(p, showStartAngle, showTargetAngle, hideAngle)); break;
        case UITweenType::uiRectTransfrom: SetUiRectSizeValue(Pick(p, showStartSize, showTargetSize, hideSize)); break;
        case UITweenType::uiColor: SetUIComponentColor(Pick(p, showStartColor, showTargetColor, hideColor)); break;
        case UITweenType::CanvasGroupAlpha: SetAlphaValue(Pick(p, startAlpha, showTargetAlpha, hideAlpha)); break;
        case UITweenType::FillAmount: SetFillAmountValue(Pick(p, startFillAmont, showTargetFillAmont, hideFillAmont)); break;
        case UITweenType::uiColorGradient:
            SetGradientValue(Pick(p, showStartColorGradient, showTargetColorGradient, hideColorGradient));
            break;
    }
}

// Kills by animated object rather than by waitForDestroyTweener. Position, scale, rotation and
// size all name the transform, so tweens that other components run on that transform can be
// stopped too.
void UITween::KillTargetTweens() {
    const engine::Object* target = nullptr;
    switch (tweenType) {
        case UITweenType::uiPosition:
        case UITweenType::uiScale:
        case UITweenType::uiRotate:
        case UITweenType::uiRectTransfrom: target = transform(); break;
        case UITweenType::uiColor:
            target = isSprite ? SpriteAccess::AsObject(GetSpriteRender()) : static_cast<const engine::Object*>(GetImage());
            break;
        case UITweenType::CanvasGroupAlpha: target = GetCanvasGroup(); break;
        case UITweenType::FillAmount: target = GetUIImage(); break;
        // The gradient drives a number held by this component, so the component is the target.
        // MakeTween sets the same one explicitly.
        case UITweenType::uiColorGradient: target = this; break;
    }
    // The library is handed a bare address. Going through engine::Object first gives the same
    // address as the SetTarget call in MakeTween, whatever the layout of the base classes.
    if (target) engine::Tweens::Kill(static_cast<const void*>(target));
}

// Builds the tween from the current value to the given pose, without delay, ease or loops; Play
// adds those. The components are used unchecked, so TargetMissing must have returned false before.
engine::Tween UITween::MakeTween(Pose pose, float seconds) {
    int p = static_cast<int>(pose);
    switch (tweenType) {
        case UITweenType::uiPosition: {
            engine::Vector3 end = Pick(p, showStartPosition, showTargetPosition, hidePosition);
            return isTransfromPosition ? engine::Tweens::LocalMove(transform(), end, seconds)
                                       : engine::Tweens::AnchorPos3D(GetRectTrandform(), end, seconds);
        }
        case UITweenType::uiScale:
            return engine::Tweens::Scale(transform(), Pick(p, showStartScale, showTargetScale, hideScale), seconds);
        case UITweenType::uiRotate:
            return engine::Tweens::LocalRotate(transform(), Pick(p, showStartAngle, showTargetAngle, hideAngle), seconds,
                                               engine::RotateMode::Fast);
        case UITweenType::uiRectTransfrom:
            return engine::Tweens::SizeDelta(GetRectTrandform(), Pick(p, showStartSize, showTargetSize, hideSize), seconds);
        case UITweenType::uiColor: {
            engine::Color end = Pick(p, showStartColor, showTargetColor, hideColor);
            return isSprite ? TweenAdditionExtensity::DoSpriteColor(GetSpriteRender(), seconds, end)
                            : engine::Tweens::ColorOf(GetImage(), end, seconds);
        }
        case UITweenType::CanvasGroupAlpha:
            return engine::Tweens::Fade(GetCanvasGroup(), Pick(p, startAlpha, showTargetAlpha, hideAlpha), seconds);
        case UITweenType::FillAmount:
            return engine::Tweens::FillAmount(GetUIImage(), Pick(p, startFillAmont, showTargetFillAmont, hideFillAmont),
                                              seconds);
        case UITweenType::uiColorGradient: {
            // The getter and setter run on later updates, so they hold a handle and not this: once
            // the component is gone they read 0 and write nothing.
            engine::Handle<UITween> self(this);
            return engine::Tweens::To([self] { return self ? self->currentGradient : 0.0f; },
                                      [self](float value) {
                                          if (self) self->SetGradientValue(value);
                                      },
                                      Pick(p, showStartColorGradient, showTargetColorGradient, hideColorGradient), seconds)
                .SetTarget(static_cast<const engine::Object*>(this));
        }
    }
    // Reached for a tweenType with no case above, such as a bad stored number. Play treats the
    // empty tween as nothing to run.
    return {};
}

// Linked to this component, because the calls passed in by Play capture this and depend on it when
// they run.
void UITween::Later(float delay, bool realTime, std::function<void()> call) {
    engine::Tweens::DelayedCall(delay, std::move(call), realTime).SetLink(this);
}

// ---- animations

void UITween::Play(bool show) {
    // Done for a hide as well, so that the hide animation can be seen; hideActive is applied only
    // when it ends. Activating the root may enable more tweens, which join a walk that is in
    // progress.
    if (engine::GameObject* root = rootTarget.Get()) root->SetActive(true);
    // Set at the start and not at the end, so calls that respect the earlier state skip a tween
    // that is still on its way to the wanted one.
    isShow = show;
    isHide = !show;
    float delay = show ? showDelayTime : hideDelayTime;
    const char* message = show ? "BraskUIShow" : "BraskUIHide";
    Later(delay, ignoreTimeScale, [this, message] { SendMessage(message); });
    // The start event runs on real time whatever ignoreTimeScale says, while the message above
    // follows it. With showDelayTime 1, ignoreTimeScale off and a time scale of 0.5, the event
    // comes after 1 real second and the message after 2.
    if (show) Later(delay, true, [this] { TweenStartEvent->Invoke(); });

    // Tested after the calls are scheduled, so the message and the start event still go out when
    // there is nothing to animate. TweenOver doesn't follow in that case.
    if (TargetMissing()) return;
    // A show starts from its start pose. A hide starts from wherever the object is, unless
    // isHideFromTarget first puts it in the shown pose. A relative tween builds on the current
    // value, so snapping would shift its end. The pose is applied now, before the delay has run.
    if (!isRelated && (show || isHideFromTarget)) ApplyPose(show ? Pose::ShowStart : Pose::Shown);

    engine::Tween tween = MakeTween(show ? Pose::Shown : Pose::Hidden, show ? showTime : hideTime);
    if (!tween) return;
    const bool useCurve = show ? useShowAnmation : useHideAnmation;
    const engine::AnimationCurve& curve = show ? showAnimationCurve : hideAnimationgCurve;
    // A curve that is switched on but has no keys falls back to the named ease.
    if (useCurve && !curve.empty())
        tween.SetEase(curve);
    else
        tween.SetEase(show ? showEase : hideEase);
    tween.SetDelay(delay)
        .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelated)
        .SetLink(this)
        .OnComplete([this] { TweenOver(); });
    // Set only once a tween exists. TweenOver and the three instant operations clear it.
    isTweening = true;
    waitForDestroyTweener = tween;
}

void UITween::Show() { Play(true); }
void UITween::Hide() { Play(false); }
void UITween::PerformOnHideTweens(const std::function<void()>&) { Hide(); }

// Runs when the tween completes. The order is fixed: the one-time callback, the event, the root's
// active state, then the chain. The callback and the event may destroy this component, hence the
// handle tests before members are used again.
void UITween::TweenOver() {
    engine::Handle<UITween> self(this);
    if (OverCallBack) {
        // Moved out and cleared before the call, so it runs once, and a callback that assigns a
        // new OverCallBack has that one kept for the next end. The explicit nullptr is needed
        // because a moved-from std::function has an unspecified state.
        std::function<void()> call = std::move(OverCallBack);
        OverCallBack = nullptr;
        engine::Guarded("UITween over callback", this, call);
        if (!self) return;
    }
    TweenOverEvent->Invoke();
    if (!self) return;
    // Cleared after the callback and the event, so GetIsTweening still counts this tween when they
    // ask.
    isTweening = false;
    SetActive();
    if (!useTweenOverCall) return;
    if (isShow && !ShowOverNextIDToPlayer.empty())
        RunChain(ShowOverNextIDToPlayer, showOverIsUseShow, ShowOverNextIDToPlayerDelay);
    // The show chain above may have destroyed this component, so self is tested before isHide is
    // read.
    if (self && isHide && !HideOverNextIDToPlayer.empty())
        RunChain(HideOverNextIDToPlayer, HideOverIsUseShow, HideOverNextIDToPlayerDelay);
}

void UITween::RunChain(const std::string& name, bool useShow, float delay) {
    // Copies the name and doesn't capture this: the string passed in is a member of a component
    // that may be changed or destroyed before a delayed chain runs, or while the chain is running.
    auto chain = [name, useShow] {
        ++chainDepth;
        if (useShow)
            ShowTween(name, true);
        else
            HideTween(name, true);
        --chainDepth;
    };
    // Only an outermost chain with no delay runs at once. If a chain from A ends B at once and B
    // chains on to C, chainDepth is 1 by then, so C goes through Later even with a delay of 0.
    if (delay == 0 && chainDepth == 0)
        chain();
    else
        Later(delay, ignoreTimeScale, chain);
}

// Starts the follow-up by hand: neither useTweenOverCall nor the current state is checked, unlike
// at the end of a tween.
void UITween::ShowOverPlayNextTween() {
    if (!ShowOverNextIDToPlayer.empty()) RunChain(ShowOverNextIDToPlayer, showOverIsUseShow, ShowOverNextIDToPlayerDelay);
}

void UITween::HideOverPlayNextTween() {
    if (!HideOverNextIDToPlayer.empty()) RunChain(HideOverNextIDToPlayer, HideOverIsUseShow, HideOverNextIDToPlayerDelay);
}

// Applies showActive or hideActive to the root. When neither flag is set, as for a tween that was
// never shown or hidden, the root is left alone; if stored data has both set, isShow wins.
void UITween::SetActive() {
    engine::GameObject* root = rootTarget.Get();
    if (!root) return;
    if (isShow)
        root->SetActive(showActive);
    else if (isHide)
        root->SetActive(hideActive);
}

// The test looks at this tween alone. If it isn't shown, the whole group plays, including members
// that already are. HideAllThisName mirrors this with isHide.
void UITween::ShowAllThisName() {
    if (!isShow) ShowTween(tweenName, true);
}

void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName, true);
}

// ---- instant operations

void UITween::SetShow() {
    isShow = false;
    isHide = true;
    engine::Handle<UITween> self(this);
    TweenStartEvent->Invoke();
    // The event may have destroyed this component. SetHide needs the same test after its own
    // event.
    if (!self) return;
    // Without a component to pose, the flags and the root's active state are still updated.
    if (TargetMissing()) return SetActive();
    // Must come before the pose is written: a tween still running would overwrite it on its next
    // update.
    KillTargetTweens();
    ApplyPose(Pose::ShowStart);
    isTweening = false;
    SetActive();
}

// Jumps to the end of a show. It invokes no event, unlike SetShow and SetHide.
void UITween::SetTarget() {
    isShow = true;
    isHide = false;
    if (TargetMissing()) return SetActive();
    KillTargetTweens();
    ApplyPose(Pose::Shown);
    isTweening = false;
    SetActive();
}

// Jumps to the end of a hide. TweenOverEvent is invoked before the pose and the root change, so
// listeners still see the object as it was, but with isHide already set. OverCallBack and the
// chains aren't run.
void UITween::SetHide() {
    isShow = false;
    isHide = true;
    engine::Handle<UITween> self(this);
    TweenOverEvent->Invoke();
    if (!self) return;
    if (TargetMissing()) return SetActive();
    KillTargetTweens();
    ApplyPose(Pose::Hidden);
    isTweening = false;
    SetActive();
}

// ---- the name registry

void UITween::ShowTween(const std::string& tweenId, bool ingorePreState) {
    ForEachNamed(tweenId, [ingorePreState](UITween& t) {
        if (ingorePreState || !t.isShow) t.Show();
    });
}

void UITween::HideTween(const std::string& tweenId, bool ingorePreState) {
    ForEachNamed(tweenId, [ingorePreState](UITween& t) {
        if (ingorePreState || !t.isHide) t.Hide();
    });
}

void UITween::SetTweenShow(const std::string& tweenId) {
    ForEachNamed(tweenId, [](UITween& t) { t.SetShow(); });
}

void UITween::SetTweenTarget(const std::string& tweenId) {
    ForEachNamed(tweenId, [](UITween& t) { t.SetTarget(); });
}

void UITween::SetTweenHide(const std::string& tweenId) {
    ForEachNamed(tweenId, [](UITween& t) { t.SetHide(); });
}

// True if at least one enabled tween of that name is animating. Nothing here calls outside code,
// so the loop needs no WalkScope; it just skips blanks.
bool UITween::GetIsTweening(const std::string& tweenId) {
    if (tweenId.empty()) return false;
    for (auto& h : TheRegistry().entries)
        if (h && h->tweenName == tweenId && h->isTweening) return true;
    return false;
}

// Shared by names and item lists; overloads pick the matching calls. The instant form of showing
// is SetTweenTarget, the shown pose, and not SetTweenShow, which goes to the pose before a show.
// ingorePreState has no effect on the instant forms.
template <typename Tweens>
void UITween::Toggle(const Tweens& tweens, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (showFlag) {
        if (withoutTween)
            SetTweenTarget(tweens);
        else
            ShowTween(tweens, ingorePreState);
    } else {
        if (withoutTween)
            SetTweenHide(tweens);
        else
            HideTween(tweens, ingorePreState);
    }
}

void UITween::ToggleToState(const std::string& tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
    Toggle(tweenName, showFlag, ingorePreState, withoutTween);
}

// Each name gets its own walk, in list order, so a name listed twice is played twice when
// ingorePreState is true. An empty list does nothing.
void UITween::ShowTween(const NameList& tweenIds, bool ingorePreState) {
    for (const auto& name : tweenIds) ShowTween(name, ingorePreState);
}
void UITween::HideTween(const NameList& tweenIds, bool ingorePreState) {
    for (const auto& name : tweenIds) HideTween(name, ingorePreState);
}
void UITween::SetTweenShow(const NameList& tweenIds) {
    for (const auto& name : tweenIds) SetTweenShow(name);
}
void UITween::SetTweenTarget(const NameList& tweenIds) {
    for (const auto& name : tweenIds) SetTweenTarget(name);
}
void UITween::SetTweenHide(const NameList& tweenIds) {
    for (const auto& name : tweenIds) SetTweenHide(name);
}
void UITween::ToggleToState(const NameList& tweenNames, bool showFlag, bool ingorePreState, bool withoutTween) {
    for (const auto& name : tweenNames) ToggleToState(name, showFlag, ingorePreState, withoutTween);
}

namespace {
// Guards the calls for a single item: null is logged with the game time and the call does nothing.
// The list calls drop null entries without a log entry.
bool ItemPresent(const UITween* item) {
    if (item) return true;
    engine::Log::Error("Target Item is null. --> " + engine::ToText(engine::Time::time()));
    return false;
}

// A copy of the list's live entries: an operation on one may change the list the caller holds.
std::vector<engine::Handle<UITween>> Present(const UITween::ItemList& items) {
    // Holds handles rather than raw pointers, so the callers can see when an item has been
    // destroyed after the copy was made.
    std::vector<engine::Handle<UITween>> out;
    for (const auto& h : items)
        if (h) out.push_back(h);
    return out;
}
}  // namespace

void UITween::ShowTween(UITween* item, bool ingorePreState) {
    if (ItemPresent(item) && (ingorePreState || !item->isShow)) item->Show();
}
void UITween::HideTween(UITween* item, bool ingorePreState) {
    if (ItemPresent(item) && (ingorePreState || !item->isHide)) item->Hide();
}
void UITween::SetTweenShow(UITween* item) {
    if (ItemPresent(item)) item->SetShow();
}
void UITween::SetTweenTarget(UITween* item) {
    if (ItemPresent(item)) item->SetTarget();
}
void UITween::SetTweenHide(UITween* item) {
    if (ItemPresent(item)) item->SetHide();
}

void UITween::ShowTween(const ItemList& items, bool ingorePreState) {
    // The test of h is repeated though Present has dropped the nulls: showing one item may destroy
    // a later one. isShow is likewise read just before each call, so it reflects what earlier
    // items changed.
    for (auto& h : Present(items))
        if (h && (ingorePreState || !h->isShow)) h->Show();
}
void UITween::HideTween(const ItemList& items, bool ingorePreState) {
    for (auto& h : Present(items))
        if (h && (ingorePreState || !h->isHide)) h->Hide();
}
void UITween::SetTweenShow(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->SetShow();
}
void UITween::SetTweenTarget(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->SetTarget();
}
void UITween::SetTweenHide(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->SetHide();
}
// Passes the list on whole, so one snapshot covers the operation; the version for names goes name
// by name instead.
void UITween::ToggleToState(const ItemList& items, bool showFlag, bool ingorePreState, bool withoutTween) {
    Toggle(items, showFlag, ingorePreState, withoutTween);
}
// Captures the current value of each item as its show start pose, each according to its own
// tweenType.
void UITween::UpdateShowStartValue(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->UpdateShowStartValue();
}
void UITween::UpdateTargetValue(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->UpdateTargetValue();
}
void UITween::UpdateHideValue(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->UpdateHideValue();
}
void UITween::UpdateCurrentGradientColorValue(const ItemList& items) {
    for (auto& h : Present(items))
        if (h) h->UpdateCurrentGradientColorValue();
}

// Copies settings, poses and state flags field by field onto an existing component, without
// starting a tween. A field added to the class isn't carried over until it is listed here.
void UITween::PaterConfigureFromPrefabTween(UITween* target, const UITween* prefab) {
    if (!target || !prefab) {
        engine::Log::Error("Lumisk.Widget.UITween.PaterConfigureFromPrefabTween: the target or the template is null");
        return;
    }
    UITween& t = *target;
    const UITween& p = *prefab;
    t.tweenType = p.tweenType;
    t.tweenName = p.tweenName;
    t.showTime = p.showTime;
    t.hideTime = p.hideTime;
    t.showDelayTime = p.showDelayTime;
    t.hideDelayTime = p.hideDelayTime;
    t.showEase = p.showEase;
    t.hideEase = p.hideEase;
    t.useShowAnmation = p.useShowAnmation;
    t.useHideAnmation = p.useHideAnmation;
    t.showAnimationCurve = p.showAnimationCurve;
    t.hideAnimationgCurve = p.hideAnimationgCurve;
    t.ignoreTimeScale = p.ignoreTimeScale;
    t.showLoopTime = p.showLoopTime;
    t.showLoopType = p.showLoopType;
    t.hideLoopTime = p.hideLoopTime;
    t.hideLoopType = p.hideLoopType;
    t.autoPlay = p.autoPlay;
    t.autoPlayThisID = p.autoPlayThisID;
    t.isRelated = p.isRelated;
    t.isTransfromPosition = p.isTransfromPosition;
    t.isSprite = p.isSprite;
    t.isTweening = p.isTweening;
    t.isShow = p.isShow;
    t.isHide = p.isHide;
    t.useTweenOverCall = p.useTweenOverCall;
    t.ShowOverNextIDToPlayer = p.ShowOverNextIDToPlayer;
    t.HideOverNextIDToPlayer = p.HideOverNextIDToPlayer;
    t.ShowOverNextIDToPlayerDelay = p.ShowOverNextIDToPlayerDelay;
    t.HideOverNextIDToPlayerDelay = p.HideOverNextIDToPlayerDelay;
    t.showOverIsUseShow = p.showOverIsUseShow;
    t.HideOverIsUseShow = p.HideOverIsUseShow;
    t.showStartPosition = p.showStartPosition;
    t.showTargetPosition = p.showTargetPosition;
    t.hidePosition = p.hidePosition;
    t.showStartAngle = p.showStartAngle;
    t.showTargetAngle = p.showTargetAngle;
    t.hideAngle = p.hideAngle;
    t.showStartScale = p.showStartScale;
    t.showTargetScale = p.showTargetScale;
    t.hideScale = p.hideScale;
    t.showStartSize = p.showStartSize;
    t.showTargetSize = p.showTargetSize;
    t.hideSize = p.hideSize;
    t.showStartColor = p.showStartColor;
    t.showTargetColor = p.showTargetColor;
    t.hideColor = p.hideColor;
    t.startAlpha = p.startAlpha;
    t.showTargetAlpha = p.showTargetAlpha;
    t.hideAlpha = p.hideAlpha;
    t.hideActive = p.hideActive;
    t.showActive = p.showActive;
    t.OverCallBack = p.OverCallBack;
    t.TweenStartEvent = p.TweenStartEvent;
    t.TweenOverEvent = p.TweenOverEvent;
    // A template whose root is its own object means "my own object", so the target gets its own
    // object and not the template's. If a template on P has root P, a target on T gets root T; if
    // the root is another object Q, both share Q; with no root the target has none.
    engine::GameObject* prefabRoot = p.rootTarget.Get();
    if (!prefabRoot)
        t.rootTarget = nullptr;
    else if (prefabRoot == p.gameObject())
        t.rootTarget = t.gameObject();
    else
        t.rootTarget = prefabRoot;
}

// The keys repeat the member names exactly, odd spellings included, and serve as the names of
// stored data; renaming a member shouldn't change its key. Curves and the gradient go through
// Record, the rest through Field.
void UITween::VisitFields(engine::FieldVisitor& v) {
    v.Field("tweenType", tweenType);
    v.Field("tweenName", tweenName);
    v.Field("showTime", showTime);
    v.Field("hideTime", hideTime);
    v.Field("showDelayTime", showDelayTime);
    v.Field("hideDelayTime", hideDelayTime);
    v.Field("showEase", showEase);
    v.Field("useShowAnmation", useShowAnmation);
    v.Field("useHideAnmation", useHideAnmation);
    v.Record("showAnimationCurve", showAnimationCurve);
    v.Record("hideAnimationgCurve", hideAnimationgCurve);
    v.Field("hideEase", hideEase);
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("showLoopTime", showLoopTime);
    v.Field("showLoopType", showLoopType);
    v.Field("hideLoopTime", hideLoopTime);
    v.Field("hideLoopType", hideLoopType);
    v.Field("autoPlay", autoPlay);
    v.Field("autoPlayThisID", autoPlayThisID);
    v.Field("isTweening", isTweening);
    v.Field("isRelated", isRelated);
    v.Field("isHideFromTarget", isHideFromTarget);
    v.Field("isTransfromPosition", isTransfromPosition);
    v.Field("isSprite", isSprite);
    v.Field("isShow", isShow);
    v.Field("isHide", isHide);
    v.Field("useTweenOverCall", useTweenOverCall);
    v.Field("ShowOverNextIDToPlayer", ShowOverNextIDToPlayer);
    v.Field("HideOverNextIDToPlayer", HideOverNextIDToPlayer);
    v.Field("ShowOverNextIDToPlayerDelay", ShowOverNextIDToPlayerDelay);
    v.Field("HideOverNextIDToPlayerDelay", HideOverNextIDToPlayerDelay);
    v.Field("showOverIsUseShow", showOverIsUseShow);
    v.Field("HideOverIsUseShow", HideOverIsUseShow);
    v.Field("showStartPosition", showStartPosition);
    v.Field("showTargetPosition", showTargetPosition);
    v.Field("hidePosition", hidePosition);
    v.Field("showStartAngle", showStartAngle);
    v.Field("showTargetAngle", showTargetAngle);
    v.Field("hideAngle", hideAngle);
    v.Field("showStartScale", showStartScale);
    v.Field("showTargetScale", showTargetScale);
    v.Field("hideScale", hideScale);
    v.Field("showStartSize", showStartSize);
    v.Field("showTargetSize", showTargetSize);
    v.Field("hideSize", hideSize);
    v.Field("showStartColor", showStartColor);
    v.Field("showTargetColor", showTargetColor);
    v.Field("hideColor", hideColor);
    v.Field("startAlpha", startAlpha);
    v.Field("showTargetAlpha", showTargetAlpha);
    v.Field("hideAlpha", hideAlpha);
    v.Field("startFillAmont", startFillAmont);
    v.Field("showTargetFillAmont", showTargetFillAmont);
    v.Field("hideFillAmont", hideFillAmont);
    v.Record("colorGradient", colorGradient);
    v.Field("currentGradient", currentGradient);
    v.Field("showStartColorGradient", showStartColorGradient);
    v.Field("showTargetColorGradient", showTargetColorGradient);
    v.Field("hideColorGradient", hideColorGradient);
    v.Field("hideActive", hideActive);
    v.Field("showActive", showActive);
    v.Field("rootTarget", rootTarget);
    v.Field("m_handler", m_handler);
}

}  // namespace Lumisk::Widget
