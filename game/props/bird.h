#pragma once
// One bird of a flock: bobs on three sine waves as its animator moves it, and picks a new
// animation at random each time its animator comes back to the "NewAnim" state.

#include "engine/animation/animator.h"
#include "engine/animation/animator_move_listener.h"
#include "engine/core/core.h"

class Bird : public engine::Component, public engine::AnimatorMoveListener {
    ENGINE_COMPONENT(Bird)
public:
    static constexpr const char* kPickState = "NewAnim";
    static constexpr const char* kAnimParameter = "AnimNum";

    int animCount = 2;
    float speedX = 0, speedY = 0, speedZ = 0;  // degrees per second
    float amplitudeX = 0, amplitudeY = 0, amplitudeZ = 0;
    engine::Handle<engine::Animator> anim;
    bool canChangeAnim = false;
    float angleX = 0, angleY = 0, angleZ = 0;  // degrees
    engine::Vector3 lastPosition;

    engine::Vector3 GetNewPos() const;

    void Start() override;
    void OnAnimatorMove() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
