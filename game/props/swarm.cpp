/*
 * Spawns the birds as children in Start, then moves only its own transform in FixedUpdate, which
 * carries them along. The angle and lastPosition link the two: Start sets a random phase and its
 * matching wave height, and each step applies the difference from the last height.
 */
#include "game/props/swarm.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/resources.h"

ENGINE_REGISTER_COMPONENT(Swarm, "Swarm", engine::Component)

engine::Vector3 Swarm::GetNewPos() const {
    return {0, std::sin(angle * engine::Mathf::Deg2Rad) * amplitude, 0};
}

// Needs a nonzero birdsDistance, which Start checks. With radius 10 and distance 2 it draws from 0
// to 5 and doubles it, giving 0 to 10; with positive settings, birds therefore scatter toward
// positive X, Y and Z from the centre.
float Swarm::RandomSpread() const {
    return engine::Random::Range(0.0f, swarmRadius / birdsDistance) * birdsDistance;
}

void Swarm::Start() {
    angle = engine::Random::Range(0.0f, 360.0f);
    // Set before the early returns, so the first step does not jump and the bobbing works without
    // any birds.
    lastPosition = GetNewPos();
    if (birdsCount <= 0) return;
    engine::GameObject* original = bird.Get();
    if (!original) {
        engine::Log::Error("Swarm on \"" + name() + "\": no bird template to copy");
        return;
    }
    const bool spread = birdsDistance != 0 && std::isfinite(swarmRadius / birdsDistance);
    if (!spread)
        engine::Log::Error("Swarm on \"" + name() + "\": birdsDistance must not be 0; the birds start together");
    engine::Transform* self = transform();
    for (int i = 0; i < birdsCount; ++i) {
        engine::Vector3 at = self->position();
        if (spread) at = at + engine::Vector3{RandomSpread(), RandomSpread(), RandomSpread()};
        engine::GameObject* copy = engine::Instantiate(original, at, self->rotation());
        if (copy) copy->transform()->SetParent(self, true);
    }
}

void Swarm::FixedUpdate() {
    engine::Vector3 wave = GetNewPos();
    // Adds only the change in the wave, so movement from elsewhere is kept: a wave going from 0 to
    // 1 raises the object by 1.
    transform()->SetPosition(transform()->position() + (wave - lastPosition));
    lastPosition = wave;
    // The sign of speed has no effect; its size is in degrees of phase per second.
    angle += std::abs(speed) * engine::Time::fixedDeltaTime();
}

void Swarm::VisitFields(engine::FieldVisitor& v) {
    v.Field("bird", bird);
    v.Field("birdsCount", birdsCount);
    v.Field("swarmRadius", swarmRadius);
    v.Field("birdsDistance", birdsDistance);
    v.Field("amplitude", amplitude);
    v.Field("speed", speed);
    v.Field("angle", angle);
    v.Field("lastPosition", lastPosition);
}
