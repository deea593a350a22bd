#include "game/criminals/criminal_car.h"

#include "engine/physics/collision.h"

ENGINE_REGISTER_COMPONENT(CriminalCar, "CriminalCar", engine::Component)

void CriminalCar::ReSetHp(float rhp) {
    HP = rhp;
    MaxHP = rhp;
}

void CriminalCar::VisitFields(engine::FieldVisitor& v) {
    v.Field("HP", HP);
    v.Field("MaxHP", MaxHP);
}

void CriminalCar::HitWithPoliceCar(const engine::Collision&) { ++rams; }
