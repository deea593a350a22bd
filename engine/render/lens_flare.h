#pragma once
// A glow drawn over the scene at its object's screen position while a camera sees that point; it
// fades in and out at 'fadeSpeed' (brightness per second) as it comes into and leaves the view.

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {

class LensFlare : public Component {
    ENGINE_COMPONENT(LensFlare)
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float brightness() const { return brightness_; }
    void SetBrightness(float b) { brightness_ = b; }
    float fadeSpeed() const { return fadeSpeed_; }
    void SetFadeSpeed(float s) { fadeSpeed_ = s; }
    // 0 hidden to 1 fully shown, after the last frame's fade.
    float fade() const { return fade_; }

    ~LensFlare() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class RenderPass;
    Color color_ = Color::White();
    float brightness_ = 1;
    float fadeSpeed_ = 3;
    float fade_ = 0;
    bool seen_ = false;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
