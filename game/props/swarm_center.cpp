/*
 * Applies a random yaw once, then adds speed times frame time in Update, so the turning rate does
 * not depend on the frame rate.
 */
#include "game/props/swarm_center.h"

#include "engine/core/random.h"

ENGINE_REGISTER_COMPONENT(SwarmCenter, "SwarmCenter", engine::Component)

void SwarmCenter::Start() { transform()->Rotate({0, engine::Random::Range(0.0f, 360.0f), 0}); }

void SwarmCenter::Update() { transform()->Rotate({0, speed * engine::Time::deltaTime(), 0}); }

void SwarmCenter::VisitFields(engine::FieldVisitor& v) { v.Field("speed", speed); }
