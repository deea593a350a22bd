/*
 * Sets the object's uniform scale every frame from two factors: a slow pulse held in nowValue and
 * a press boost switched by clickDir. Pointer events and the by-name calls both end in OnDown and
 * OnUp, which change only clickDir; Update does the moving. The goal ignores the object's own
 * scale, so one laid out at another size is drawn towards about 1.
 */
#include "services/watch_ad_get_reward_button_effect.h"

ENGINE_REGISTER_COMPONENT(WatchAdGetRewardButtonEffect, "WatchAdGetRewardButtonEffect", engine::Component,
                          ENGINE_METHOD(WatchAdGetRewardButtonEffect, OnDown), ENGINE_METHOD(WatchAdGetRewardButtonEffect, OnUp))

void WatchAdGetRewardButtonEffect::VisitFields(engine::FieldVisitor& v) {
    v.Field("clickEffect", clickEffect);
    v.Field("IsAnimate", IsAnimate);
    v.Field("animteValue", animteValue);
    v.Field("clickvalue", clickvalue);
}

void WatchAdGetRewardButtonEffect::Update() {
    float dt = engine::Time::deltaTime();
    // At nowValue 1.05 and clickvalue 0.1, a pressed button aims for 1.05 * 1.1 = 1.155.
    float target = nowValue * (1 + clickvalue * static_cast<float>(clickDir));
    engine::Vector3 scale = transform()->localScale();
    engine::Vector3 goal(target, target, target);
    // Approaches the goal by at most dt per frame, so presses and releases ease in instead of
    // jumping.
    transform()->SetLocalScale(engine::Vector3::MoveTowards(scale, goal, dt));
    if (IsAnimate) {
        // Moves 0.2 per second, so with animteValue 0.1 the pulse takes about half a second each
        // way.
        nowValue += dt * static_cast<float>(nowDir) * 0.2f;
        // Sets the direction from the side that was crossed instead of flipping it, so a value
        // still outside the range on the next frame keeps heading back in.
        if (nowValue > animteValue + 1 || nowValue < 1) nowDir = nowValue < 1 ? 1 : -1;
    }
}

void WatchAdGetRewardButtonEffect::OnPointerDown(engine::PointerEventData&) { OnDown(); }
void WatchAdGetRewardButtonEffect::OnPointerUp(engine::PointerEventData&) { OnUp(); }
void WatchAdGetRewardButtonEffect::OnDown() {
    if (clickEffect) clickDir = 1;
}
void WatchAdGetRewardButtonEffect::OnUp() {
    if (clickEffect) clickDir = 0;
}
