/*
 * Overwrites the world rotation and position the shadow would inherit from its parent, so the
 * car's pitch, roll and height do not move it.
 */
#include "game/props/shadow.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(Shadow, "Shadow", engine::Component)

float Shadow::AlphaAt(float carHeight) const { return std::max(zeroy - carHeight + 1, 0.0f); }

void Shadow::Update() {
    engine::Transform* car = transform()->parent();
    if (!car) return;
    engine::Vector3 forward = car->forward();
    // Heading from the horizontal part of forward: (1, 0, 0) gives 90 degrees.
    float yaw = std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
    transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    engine::Vector3 carPosition = car->position();
    // With zeroy at 0, a car at height 0.25 gives alpha 0.75, and from height 1 upward it is 0.
    if (engine::Sprite2D* sprite = shadow.Get()) sprite->SetColor({0, 0, 0, AlphaAt(carPosition.y)});
    transform()->SetPosition({carPosition.x, oldy, carPosition.z});
}

void Shadow::VisitFields(engine::FieldVisitor& v) {
    v.Field("oldy", oldy);
    v.Field("zeroy", zeroy);
    v.Field("shadow", shadow);
}
