/*
 * Moves a bird by the change in a three-axis sine offset instead of placing it at a fixed point,
 * so movement from elsewhere is kept. Start picks the phases and the first offset, and each
 * animator move then applies one step and advances the angles.
 */
#include "game/props/bird.h"

#include <cmath>

#include "engine/core/random.h"

ENGINE_REGISTER_COMPONENT(Bird, "Bird", engine::Component)

namespace {
float SinDeg(float degrees) { return std::sin(degrees * engine::Mathf::Deg2Rad); }
}  // namespace

engine::Vector3 Bird::GetNewPos() const {
    return {SinDeg(angleX) * amplitudeX, SinDeg(angleY) * amplitudeY, SinDeg(angleZ) * amplitudeZ};
}

void Bird::Start() {
    anim = GetComponent<engine::Animator>();
    if (!anim) engine::Log::Warning("Bird on \"" + name() + "\": no animator, so it never moves");
    // Random phases keep the birds of a flock from bobbing in unison.
    angleX = static_cast<float>(engine::Random::Range(0, 360));
    angleY = static_cast<float>(engine::Random::Range(0, 360));
    angleZ = static_cast<float>(engine::Random::Range(0, 360));
    // Taken from the starting angles, so the first move adds zero and the bird does not jump.
    lastPosition = GetNewPos();
}

void Bird::OnAnimatorMove() {
    if (engine::Animator* animator = anim.Get()) {
        if (animator->GetCurrentAnimatorStateInfo(0).IsName(kPickState)) {
            // This latch allows one draw per visit to the state; it is set again only once the
            // animator has left it.
            if (canChangeAnim) {
                animator->SetInteger(kAnimParameter, engine::Random::Range(0, animCount + 1));
                canChangeAnim = false;
            }
        } else {
            canChangeAnim = true;
        }
    }
    engine::Vector3 wave = GetNewPos();
    // If the x offset goes from 0.2 to 0.5, the bird moves 0.3.
    transform()->SetPosition(transform()->position() + (wave - lastPosition));
    lastPosition = wave;
    const float dt = engine::Time::deltaTime();
    // The sign of a speed is dropped, so angles never run backwards.
    angleX += std::abs(speedX) * dt;
    angleY += std::abs(speedY) * dt;
    angleZ += std::abs(speedZ) * dt;
}

void Bird::VisitFields(engine::FieldVisitor& v) {
    v.Field("animCount", animCount);
    v.Field("speedX", speedX);
    v.Field("speedY", speedY);
    v.Field("speedZ", speedZ);
    v.Field("amplitudeX", amplitudeX);
    v.Field("amplitudeY", amplitudeY);
    v.Field("amplitudeZ", amplitudeZ);
    v.Field("anim", anim);
    v.Field("canChangeAnim", canChangeAnim);
    v.Field("angleX", angleX);
    v.Field("angleY", angleY);
    v.Field("angleZ", angleZ);
    v.Field("lastPosition", lastPosition);
}
