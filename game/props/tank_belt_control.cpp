/*
 * Keeps a running offset that Update advances from the body's velocity and ApplyOffset writes to
 * the material. Init sets it back to zero, at Start or when called by name. The material is
 * shared, so everything drawn with it scrolls together.
 */
#include "game/props/tank_belt_control.h"

#include <cmath>

#include "engine/render/material_field.h"

ENGINE_REGISTER_COMPONENT(TankBeltControl, "TankBeltControl", engine::Component,
                          ENGINE_METHOD(TankBeltControl, Init))

void TankBeltControl::Init() {
    offset = {0, 0};
    ApplyOffset();
}

void TankBeltControl::ApplyOffset() {
    if (!beltMaterial) return;
    beltMaterial->SetTextureOffset("_MainTex", offset);
    beltMaterial->SetTextureOffset("_Detail", offset);
}

void TankBeltControl::Update() {
    engine::Rigidbody* rb = body.Get();
    if (!rb) return;
    engine::Vector3 velocity = rb->velocity();
    // Under 90 degrees from forward counts as driving ahead; 90 or more scrolls backwards.
    angle = engine::Vector3::Angle(velocity, rb->transform()->forward());
    // Per frame on purpose: the belt's look was tuned to the frame rate, not to time.
    float step = speedScale * velocity.Magnitude();
    offset.x += angle < 90 ? step : -step;
    // Keeps x within one texture repeat in either direction: -0.2 minus its floor of -1 gives 0.8.
    offset.x -= std::floor(offset.x);
    ApplyOffset();
}

void TankBeltControl::VisitFields(engine::FieldVisitor& v) {
    v.Field("body", body);
    engine::VisitMaterialField(v, "beltMaterial", beltMaterial);
    v.Field("speedScale", speedScale);
    v.Field("offset", offset);
    v.Field("angle", angle);
}
