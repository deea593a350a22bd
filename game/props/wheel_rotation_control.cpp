/*
 * Turns its own transform each frame by the wheel collider's rpm times speedScale, about
 * rotationDirection. At 60 rpm and a scale of 0.1 that is 6 degrees per frame.
 */
#include "game/props/wheel_rotation_control.h"

ENGINE_REGISTER_COMPONENT(WheelRotationControl, "WheelRotationControl", engine::Component)

void WheelRotationControl::Start() {
    // Replaces whatever the visited field held, so the model turned is this component's own
    // object.
    wheelTransform = transform();
    // Reduced to unit length so that speedScale alone sets the amount of turn.
    rotationDirection = rotationDirection.Normalized();
    if (!wheelCollider) engine::Log::Error("WheelRotationControl on \"" + name() + "\": no wheel collider");
}

void WheelRotationControl::Update() {
    engine::WheelCollider* wheel = wheelCollider.Get();
    engine::Transform* model = wheelTransform.Get();
    if (!wheel || !model) return;
    // Degrees per frame, as tuned: rpm times the designer's scale.
    model->Rotate(rotationDirection * (wheel->rpm() * speedScale));
}

void WheelRotationControl::VisitFields(engine::FieldVisitor& v) {
    v.Field("wheelCollider", wheelCollider);
    v.Field("speedScale", speedScale);
    v.Field("rotationDirection", rotationDirection);
    v.Field("wheelTransform", wheelTransform);
}
