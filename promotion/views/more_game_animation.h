#pragma once
// The decoration of a menu's more-games button: one object while the more-games list is ready,
// another while it is not, and every few seconds a flip-book on the ready object followed by a
// named shake tween.

#include <string>

#include "engine/core/core.h"
#include "engine/core/routine.h"

class UiAnimation;

namespace PromotSystem {

class MoreGameAnimation : public engine::Component {
    ENGINE_COMPONENT(MoreGameAnimation)
public:
    bool hasPromote = false;  // not read
    engine::Handle<engine::GameObject> hasObject;
    engine::Handle<engine::GameObject> noObject;
    float timeDuration = 3;
    engine::Handle<UiAnimation> dorvaAnimation;
    float timer = 0;
    bool isPlaying = false;
    std::string uitweenname = "dorvaShake";

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void StartPlay();
    void EndPlay();
    engine::Routine EndAfter(float seconds);
};

}  // namespace PromotSystem
