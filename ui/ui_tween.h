#pragma once
// Base of the named panel tweens: a show and a hide movement of a panel object, found by name
// through UITweenCtrl. Subclasses move, turn, scale or colour the object.

#include <string>

#include "engine/core/core.h"
#include "engine/tween/tween_handle.h"
#include "ui/legacy_tween_codes.h"

class UITween : public engine::Component {
    ENGINE_COMPONENT(UITween)
public:
    std::string tweenName;
    float tweenShowTime = 0.5f;
    float tweenHideTime = 0.5f;
    float showDelayTime = 0;
    float hideDelayTime = 0;
    LegacyEaseType ShowEaseType = LegacyEaseType::Linear;
    LegacyEaseType HideEaseType = LegacyEaseType::Linear;
    LegacyUpdateType updateType = LegacyUpdateType::Normal;
    bool hideAtFirst = true;
    bool isTweening = false;
    bool autoPlay = false;

    virtual void Show() { isTweening = true; }
    virtual void Hide() { isTweening = true; }
    virtual void SetShow() {}
    virtual void SetHide() {}
    virtual void TweenOver() { isTweening = false; }

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Applies the shared settings in their order (ease, delay, update, completion) to a show
    // (true) or hide tween the subclass made, and marks the tween running. The tween dies with
    // this component.
    void Launch(engine::Tween tween, bool show);
};
