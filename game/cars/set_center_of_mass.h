#pragma once
// Holds a rigid body's centre of mass on a marker object, so moving the "COM" marker moves it.

#include "engine/core/core.h"

namespace engine {
class Rigidbody;
}

class SetCenterOfMass : public engine::Component {
    ENGINE_COMPONENT(SetCenterOfMass)
public:
    static constexpr const char* kMarkerName = "COM";

    engine::Handle<engine::Rigidbody> rigid;  // its own when missing
    engine::Handle<engine::Transform> COM;    // its direct child "COM" when missing

    void GetItems();
    void CheckRigidodyCenter() { CheckRigidodyCenterOfMass(rigid.Get(), COM.Get()); }
    static void CheckRigidodyCenterOfMass(engine::Rigidbody* rigid, engine::Transform* COM);

    void Start() override { GetItems(); }
    void Update() override { CheckRigidodyCenter(); }
    void VisitFields(engine::FieldVisitor& v) override;
};
