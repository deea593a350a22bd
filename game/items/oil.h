#pragma once
// The oil slick the police car drops: it spreads and shows itself in half a second, lies for
// 'overTime', then fades out in half a second and is gone. Criminal cars skid in its trigger
// (they look for an object named "Oil").

#include "engine/core/core.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Renderer;
}

class OIL : public engine::Component {
    ENGINE_COMPONENT(OIL)
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFullScale = 10;

    float overTime = 5;  // seconds before the fade

    void FadeOut();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Tween TweenColor(engine::Color endValue, float seconds);

    engine::Handle<engine::Renderer> renderer_;
    engine::Tween colorTween_;
};
