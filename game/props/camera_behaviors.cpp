/*
 * Each frame turns the axis input into a smoothed speed, then adds that speed to the position and
 * clamps the result. Input runs before movement, so a key press already counts in the frame it is
 * read.
 */
#include "game/props/camera_behaviors.h"

#include "engine/input/input.h"

ENGINE_REGISTER_COMPONENT(CameraBehaviors, "CameraBehaviors", engine::Component,
                          ENGINE_METHOD(CameraBehaviors, UpdateInput), ENGINE_METHOD(CameraBehaviors, UpdatePosition))

namespace {
// Inverted panning swaps which bound is the lower one.
float Pan(float at, float speed, bool invert, float low, float high) {
    // With left 10, right -10 and inversion on, a camera at 5 with speed 1 goes to 4, clamped
    // between -10 and 10.
    return invert ? engine::Mathf::Clamp(at - speed, high, low) : engine::Mathf::Clamp(at + speed, low, high);
}
}  // namespace

void CameraBehaviors::Update() {
    UpdateInput();
    UpdatePosition();
}

void CameraBehaviors::UpdateInput() {
    dest_speedX = engine::Input::GetAxis("Horizontal");
    dest_speedZ = engine::Input::GetAxis("Vertical");
    // Covers a fixed share of the remaining gap per call: at 0.1, a full press gives 0.1, then
    // 0.19, then 0.271.
    speedX = engine::Mathf::Lerp(speedX, dest_speedX, breakSpeed);
    speedZ = engine::Mathf::Lerp(speedZ, dest_speedZ, breakSpeed);
}

void CameraBehaviors::UpdatePosition() {
    engine::Vector3 p = transform()->position();
    // Height is kept; on z, the top bound is the lower limit unless inverted.
    transform()->SetPosition(
        {Pan(p.x, speedX, InvertX, BoundLeft, BoundRight), p.y, Pan(p.z, speedZ, InvertZ, BoundTop, BoundBottom)});
}

void CameraBehaviors::VisitFields(engine::FieldVisitor& v) {
    v.Field("maxSpeed", maxSpeed);
    v.Field("breakSpeed", breakSpeed);
    v.Field("BoundTop", BoundTop);
    v.Field("BoundBottom", BoundBottom);
    v.Field("BoundLeft", BoundLeft);
    v.Field("BoundRight", BoundRight);
    v.Field("InvertX", InvertX);
    v.Field("InvertZ", InvertZ);
    v.Field("dest_speedX", dest_speedX);
    v.Field("dest_speedZ", dest_speedZ);
    v.Field("speedX", speedX);
    v.Field("speedZ", speedZ);
}
