/*
 * Converts a held touch into a clamped deflection with x and y parts, and animates the knob and
 * arrow to match. The touch item's press and release handlers only flip isTouch; Update then runs
 * either FollowTouch or ReturnHome on each frame. FollowTouch gets its point from TouchInJoystick,
 * which maps the screen position into the joystick's local plane.
 */
#include "game/hud/car_ui_ctrl.h"

#include <algorithm>

#include "engine/render/camera.h"

ENGINE_REGISTER_COMPONENT(CarUICtrl, "CarUICtrl", engine::Component, ENGINE_METHOD(CarUICtrl, OnDown),
                          ENGINE_METHOD(CarUICtrl, OnUp))

namespace {
constexpr float kKnobDepth = -0.15f;
constexpr float kTouchedAlpha = 0.8f, kFadeInPerSecond = 5;
constexpr float kIdleAlpha = 0.5f, kFadeOutPerSecond = 2;
constexpr float kArrowTurnRate = 5, kKnobReturnRate = 10;

void SetAlpha(engine::Sprite2D* knob, float alpha) { knob->SetColor({1, 1, 1, alpha}); }
}  // namespace

void CarUICtrl::Start() {
    if (range <= 0) engine::Log::Error("CarUICtrl on '" + name() + "': range must be above 0; the joystick gives no input");
    auto* item = GetComponent<engine::UIItem>();
    if (!item) {
        engine::Log::Warning("CarUICtrl on '" + name() + "': no UIItem on its object; the joystick takes no touch");
        return;
    }
    item->onDown.Add(this, [this] { OnDown(); });
    // The release, not the leaving: a drag beyond the pad keeps steering.
    item->onRelease.Add(this, [this] { OnUp(); });
    // A touchzone assigned beforehand wins; the component's own item is the fallback, so presses
    // and positions may come from different items.
    if (!touchzone) touchzone = item;
}

void CarUICtrl::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* knob = touchPoint ? touchPoint->transform() : nullptr;
    if (isTouch)
        FollowTouch(knob, dt);
    else
        ReturnHome(knob, dt);
    // Both branches can move the knob in depth, so its z is put back afterwards, and
    // pointLocalPosition records the final place.
    if (knob) {
        engine::Vector3 p = knob->localPosition();
        knob->SetLocalPosition({p.x, p.y, kKnobDepth});
        pointLocalPosition = knob->localPosition();
    }
}

bool CarUICtrl::TouchInJoystick(engine::Vector3* local) {
    if (!touchzone) return false;
    engine::Vector2 screen = touchzone->touchScreenPosition();
    touchSave = screen;
    engine::Vector3 world;
    if (engine::Camera* cam = uicamera.Get()) {
        engine::Transform* eye = cam->transform();
        // ScreenToWorldPoint needs a distance along the view axis, so the joystick's offset from
        // the camera is projected onto the camera's forward direction.
        float depth = engine::Vector3::Dot(transform()->position() - eye->position(), eye->forward());
        world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    } else if (touchzone->uiCamera()) {
        world = touchzone->touchWorldPosition();
    } else {
        return false;
    }
    *local = transform()->InverseTransformPoint(world);
    // Flattened so that depth adds nothing to the distance measured from the centre.
    local->z = 0;
    return true;
}

void CarUICtrl::FollowTouch(engine::Transform* knob, float dt) {
    if (touchPoint && touchPoint->color().a < kTouchedAlpha)
        SetAlpha(touchPoint.Get(), std::min(kTouchedAlpha, touchPoint->color().a + kFadeInPerSecond * dt));
    engine::Vector3 local;
    // Leaving here keeps the previous deflection. The range test also protects the divisions by
    // range below.
    if (!TouchInJoystick(&local) || range <= 0) return;
    float distance = local.Magnitude();
    if (distance > range) {
        // Shortens the vector without turning it: with range 10, a touch at (12, 16) has distance
        // 20 and becomes (6, 8), giving input 1, xinput 0.6 and yinput 0.8.
        local = local * (range / distance);
        distance = range;
    }
    touchPosition = local;
    pointDistance = distance;
    if (knob) knob->SetLocalPosition(local);

    angle = engine::Vector3::Angle(engine::Vector3::Up(), local);
    // Angle returns an unsigned 0 to 180, so the right half is mirrored: a touch straight left
    // stays at 90, one straight right becomes 270.
    if (local.x > 0) angle = 360 - angle;
    if (touchDir) {
        engine::Transform* arrow = touchDir->transform();
        arrow->SetLocalRotation(engine::Quaternion::Slerp(arrow->localRotation(), engine::Quaternion::Euler(0, 0, angle),
                                                          kArrowTurnRate * dt));
    }
    input = distance / range;
    xinput = local.x / range;
    yinput = local.y / range;
}

void CarUICtrl::ReturnHome(engine::Transform* knob, float dt) {
    if (touchPoint && touchPoint->color().a > kIdleAlpha)
        SetAlpha(touchPoint.Get(), std::max(kIdleAlpha, touchPoint->color().a - kFadeOutPerSecond * dt));
    // The deflection drops to zero at once, while the knob and arrow take several frames to
    // settle.
    input = xinput = yinput = 0;
    // Covers a share of the remaining way per frame, 0.2 of it at a dt of 0.02; the clamp keeps a
    // long frame from overshooting the centre.
    if (knob)
        knob->SetLocalPosition(
            engine::Vector3::Lerp(knob->localPosition(), engine::Vector3::Zero(), engine::Mathf::Clamp01(kKnobReturnRate * dt)));
    if (touchDir) {
        engine::Transform* arrow = touchDir->transform();
        arrow->SetLocalRotation(
            engine::Quaternion::Slerp(arrow->localRotation(), engine::Quaternion::Identity(), kArrowTurnRate * dt));
    }
}

void CarUICtrl::VisitFields(engine::FieldVisitor& v) {
    v.Field("range", range);
    v.Field("touchPoint", touchPoint);
    v.Field("touchDir", touchDir);
    v.Field("touchzone", touchzone);
    v.Field("uicamera", uicamera);
    v.Field("pointLocalPosition", pointLocalPosition);
}
