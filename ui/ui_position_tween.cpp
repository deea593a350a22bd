/*
 * Moves the object's transform between two stored positions. Show and Hide build a tween and pass
 * it to the base class's Launch, while SetShow and SetHide write the position at once. isLocal
 * picks the space for both paths and for the position captured in Awake.
 */
#include "ui/ui_position_tween.h"

#include "engine/tween/transform_shortcuts.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER_COMPONENT(UIPositionTween, "UIPositionTween", UITween, ENGINE_METHOD(UIPositionTween, GetShowPosition),
                          ENGINE_METHOD(UIPositionTween, GetHidePosition))

void UIPositionTween::Awake() {
    // The capture has to precede SetHide; in the other order the panel would first jump to the
    // stored hidePosition and that value would be captured instead.
    if (hidePositionFromNow) hidePosition = Current();
    if (hideAtFirst) SetHide();
}

engine::Vector3 UIPositionTween::Current() const {
    return isLocal ? transform()->localPosition() : transform()->position();
}

void UIPositionTween::Place(engine::Vector3 position) {
    if (isLocal)
        transform()->SetLocalPosition(position);
    else
        transform()->SetPosition(position);
}

void UIPositionTween::Move(engine::Vector3 end, float seconds, bool show) {
    Launch(isLocal ? engine::Tweens::LocalMove(transform(), end, seconds) : engine::Tweens::Move(transform(), end, seconds),
           show);
}

void UIPositionTween::Show() { Move(showPosition, tweenShowTime, true); }
void UIPositionTween::Hide() { Move(hidePosition, tweenHideTime, false); }
void UIPositionTween::SetShow() { Place(showPosition); }

void UIPositionTween::SetHide() {
    // A tween still running would pull the panel away from hidePosition again on its next step.
    engine::Tweens::Kill(static_cast<const void*>(transform()));
    Place(hidePosition);
}

void UIPositionTween::GetShowPosition() { showPosition = transform()->localPosition(); }
void UIPositionTween::GetHidePosition() { hidePosition = transform()->localPosition(); }

void UIPositionTween::VisitFields(engine::FieldVisitor& v) {
    UITween::VisitFields(v);
    v.Field("showPosition", showPosition);
    v.Field("hidePosition", hidePosition);
    v.Field("hidePositionFromNow", hidePositionFromNow);
    v.Field("isLocal", isLocal);
}
