/*
 * Copies the readings of a wheel collider into plain fields on each Update and shows those fields
 * as read-only in the inspector. Data flows one way, from the collider to the fields, so changing
 * a field here never reaches the wheel. A new reading needs both a line in Update and a marked
 * entry in VisitFields.
 */
#include "tools/inspectors/wheel_collider_infos.h"

using namespace engine;

void WheelColliderInfos::VisitFields(FieldVisitor& v) {
    // The mirrors are read-outs; only the target is set.
    const char* names[] = {"isGrounded", "steerAngle", "brakeTorque", "motorTorque", "wheelDampingRate", "rpm", "mass"};
    // The mark holds for the next field alone, so it is repeated before each mirror and left out
    // before target.
    v.MarkReadOnly();
    v.Field(names[0], isGrounded);
    // Pointers, so that the visitor gets the members themselves and not copies. The order must
    // match names from its second entry on.
    float* values[] = {&steerAngle, &brakeTorque, &motorTorque, &wheelDampingRate, &rpm, &mass};
    for (int i = 0; i < 6; ++i) {
        v.MarkReadOnly();
        // names[0] is isGrounded, so i = 0 pairs names[1], "steerAngle", with the first pointer,
        // and i = 5 pairs "mass" with the last.
        v.Field(names[i + 1], *values[i]);
    }
    v.MarkReadOnly();
    v.Record("suspensionSpring", suspensionSpring);
    v.MarkReadOnly();
    v.Field("suspensionDistance", suspensionDistance);
    v.MarkReadOnly();
    v.Field("radius", radius);
    v.MarkReadOnly();
    v.Field("center", center);
    v.MarkReadOnly();
    v.Field("forceAppPointDistance", forceAppPointDistance);
    v.MarkReadOnly();
    v.Field("sprungMass", sprungMass);
    v.Field("target", target);
}

void WheelColliderInfos::Update() {
    WheelCollider* w = target.Get();
    // Without a collider the last readings stay on show.
    if (!w) return;
    isGrounded = w->isGrounded();
    steerAngle = w->steerAngle();
    brakeTorque = w->brakeTorque();
    motorTorque = w->motorTorque();
    wheelDampingRate = w->wheelDampingRate();
    rpm = w->rpm();
    mass = w->mass();
    suspensionSpring = w->suspensionSpring();
    suspensionDistance = w->suspensionDistance();
    radius = w->radius();
    center = w->center();
    forceAppPointDistance = w->forceAppPointDistance();
    sprungMass = w->sprungMass();
}

ENGINE_REGISTER_COMPONENT(WheelColliderInfos, "WheelColliderInfos", engine::Component)
