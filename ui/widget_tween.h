#pragma once
// The widget library's property tween: one property of its object (position, scale, rotation,
// size, colour, canvas-group alpha, fill amount or a colour along a gradient) between a show-start,
// a shown and a hidden value. Enabled tweens are registered under their name, so that code shows,
// hides or sets every tween of a name at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/core/gradient.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_options.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Sprite2D;
}  // namespace engine

namespace Lumisk::Widget {

enum class UITweenType {
    uiPosition = 0,
    uiScale = 1,
    uiRotate = 2,
    uiRectTransfrom = 3,
    uiColor = 4,
    CanvasGroupAlpha = 5,
    FillAmount = 6,
    uiColorGradient = 7,
};

class UITween : public engine::Component {
    ENGINE_COMPONENT(UITween)
public:
    UITween();

    UITweenType tweenType = UITweenType::uiPosition;
    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0;
    float hideDelayTime = 0;
    engine::Ease showEase = engine::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    engine::AnimationCurve hideAnimationgCurve;
    engine::Ease hideEase = engine::Ease::Linear;
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    engine::LoopType showLoopType = engine::LoopType::Restart;
    int hideLoopTime = 1;
    engine::LoopType hideLoopType = engine::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isHideFromTarget = true;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0;
    float HideOverNextIDToPlayerDelay = 0;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
    float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
    float startFillAmont = 0, showTargetFillAmont = 0, hideFillAmont = 0;
    engine::Gradient colorGradient;
    float currentGradient = 0;
    float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;
    bool hideActive = false;
    bool showActive = true;
    engine::Handle<engine::GameObject> rootTarget;
    engine::Handle<UITween> m_handler;
    // Runs once at the end of the next animation that completes, then is cleared.
    std::function<void()> OverCallBack;
    // Shared, so that a tween configured from a template fires the template's events.
    std::shared_ptr<engine::Event<>> TweenStartEvent = std::make_shared<engine::Event<>>();
    std::shared_ptr<engine::Event<>> TweenOverEvent = std::make_shared<engine::Event<>>();
    engine::Tween waitForDestroyTweener;

    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    void SetActive();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName() { ShowTween(tweenName, true); }
    void HideUIByName() { HideTween(tweenName, true); }
    void SetUIShowByName() { SetTweenShow(tweenName); }
    void SetUITargetByName() { SetTweenTarget(tweenName); }
    void SetUIHideByName() { SetTweenHide(tweenName); }
    // The callback is not used: nothing settles when it should run.
    void PerformOnHideTweens(const std::function<void()>& callBack);
    UITween* GetTweenHandler() const { return m_handler.Get(); }

    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::Image* GetUIImage();
    engine::Sprite2D* GetSpriteRender();
    engine::CanvasGroup* GetCanvasGroup();
    void CheckAndAddCanvasGroup();

    engine::Color uIComponentColor();
    void SetUIComponentColor(engine::Color color);
    void SetGradientValue(float value);
    void UpdateCurrentGradientColorValue();

    engine::Vector3 GetPositionValue();
    void SetPositionValue(engine::Vector3 value);
    engine::Vector3 GetRotationValue();
    void SetRotationValue(engine::Vector3 value);
    engine::Vector3 GetScaleValue();
    void SetScaleValue(engine::Vector3 value);
    engine::Vector2 GetUiRectSizeValue();
    void SetUiRectSizeValue(engine::Vector2 value);
    engine::Color GetColorValue() { return uIComponentColor(); }
    void SetColorValue(engine::Color value) { SetUIComponentColor(value); }
    float AlphaValue();
    void SetAlphaValue(float value);
    float FillAmountValue();
    void SetFillAmountValue(float value);

    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();

    // The name registry. By-name operations reach the enabled tweens of that exact name in the
    // order they were enabled; an empty name reaches nothing.
    static void ShowTween(const std::string& tweenId, bool ingorePreState);
    static void HideTween(const std::string& tweenId, bool ingorePreState);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId);
    static void ToggleToState(const std::string& tweenName, bool showFlag, bool ingorePreState, bool withoutTween);

    using NameList = std::vector<std::string>;
    static void ShowTween(const NameList& tweenIds, bool ingorePreState);
    static void HideTween(const NameList& tweenIds, bool ingorePreState);
    static void SetTweenShow(const NameList& tweenIds);
    static void SetTweenTarget(const NameList& tweenIds);
    static void SetTweenHide(const NameList& tweenIds);
    static void ToggleToState(const NameList& tweenNames, bool showFlag, bool ingorePreState, bool withoutTween);

    // A missing item is reported with the game time.
    static void ShowTween(UITween* item, bool ingorePreState);
    static void HideTween(UITween* item, bool ingorePreState);
    static void SetTweenShow(UITween* item);
    static void SetTweenTarget(UITween* item);
    static void SetTweenHide(UITween* item);

    // Missing entries are skipped.
    using ItemList = std::vector<engine::Handle<UITween>>;
    static void ShowTween(const ItemList& items, bool ingorePreState);
    static void HideTween(const ItemList& items, bool ingorePreState);
    static void SetTweenShow(const ItemList& items);
    static void SetTweenTarget(const ItemList& items);
    static void SetTweenHide(const ItemList& items);
    static void ToggleToState(const ItemList& items, bool showFlag, bool ingorePreState, bool withoutTween);
    static void UpdateShowStartValue(const ItemList& items);
    static void UpdateTargetValue(const ItemList& items);
    static void UpdateHideValue(const ItemList& items);
    static void UpdateCurrentGradientColorValue(const ItemList& items);

    static void PaterConfigureFromPrefabTween(UITween* target, const UITween* prefab);

    // The enabled tweens in registration order (destroyed ones read as null until the next walk).
    static std::vector<UITween*> totalTweenList();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    enum class Pose { ShowStart, Shown, Hidden };
    // The tween to 'pose', or an empty handle when the kind's target is missing.
    engine::Tween MakeTween(Pose pose, float seconds);
    void ApplyPose(Pose pose);
    void KillTargetTweens();
    // CanvasGroupAlpha without a canvas group or FillAmount without a UI image: nothing to move.
    bool TargetMissing();
    bool NeedsRectTransform() const;
    void Play(bool show);
    void RunChain(const std::string& name, bool useShow, float delay);
    void Later(float delay, bool realTime, std::function<void()> call);
    void StoreValue(Pose pose);
    std::string Describe() const;

    template <typename F>
    static void ForEachNamed(const std::string& tweenId, F&& f);
    // ToggleToState for a name or a list of tweens.
    template <typename Tweens>
    static void Toggle(const Tweens& tweens, bool showFlag, bool ingorePreState, bool withoutTween);

    engine::Handle<engine::RectTransform> rectTransform_;
    engine::Handle<engine::Graphic> image_;
    engine::Handle<engine::Image> uiImage_;
    engine::HandleBase spriteRenderer_;
    engine::Handle<engine::CanvasGroup> canvasGroup_;
    bool reportedMissingTarget_ = false;
};

}  // namespace Lumisk::Widget
