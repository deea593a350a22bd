#include "game/cars/set_center_of_mass.h"

#include "engine/physics/rigidbody.h"

ENGINE_REGISTER_COMPONENT(SetCenterOfMass, "SetCenterOfMass", engine::Component,
                          ENGINE_METHOD(SetCenterOfMass, GetItems), ENGINE_METHOD(SetCenterOfMass, CheckRigidodyCenter))

void SetCenterOfMass::GetItems() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody>();
    if (!COM) COM = transform()->Find(kMarkerName);
}

void SetCenterOfMass::CheckRigidodyCenterOfMass(engine::Rigidbody* rigid, engine::Transform* COM) {
    if (!rigid || !COM) return;
    engine::Transform* body = rigid->transform();
    // The body's centre of mass is along its axes and unscaled, so the marker is read the same way.
    engine::Vector3 local = body->InverseTransformDirection(COM->position() - body->position());
    if ((rigid->centerOfMass() - local).SqrMagnitude() > 1e-10f) rigid->SetCenterOfMass(local);
}

void SetCenterOfMass::VisitFields(engine::FieldVisitor& v) {
    v.Field("rigid", rigid);
    v.Field("COM", COM);
}
