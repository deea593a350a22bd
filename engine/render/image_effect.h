#pragma once
// Full-screen image effects: components on a camera that work on its image after it rendered. Each
// frame, every enabled effect on an active camera adds steps to the frame's image chain in
// OnRenderImage; the platform then copies the image through each step's material (one pass or all
// of the shader's passes), offscreen, and shows the result. The null platform has no image effect
// support: the chain is never drawn there.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

struct ImageStep {
    std::shared_ptr<Material> material;  // null: a plain copy
    int pass = -1;                       // -1: every pass of the material's shader
};

class ImageChain {
public:
    void Blit(std::shared_ptr<Material> material, int pass = -1) { steps_.push_back({std::move(material), pass}); }
    // The image goes on unchanged.
    void Copy() { steps_.push_back({}); }
    const std::vector<ImageStep>& steps() const { return steps_; }

private:
    std::vector<ImageStep> steps_;
};

class ImageEffect : public Component {
    ENGINE_COMPONENT(ImageEffect)
public:
    virtual void OnRenderImage(ImageChain&) {}
};

namespace ImageEffects {
bool supportsImageEffects();
// Platform plumbing: on once the platform can draw the chain.
void SetSupported(bool supported);

// Global shader keywords the effect shaders read.
void EnableKeyword(std::string_view keyword);
void DisableKeyword(std::string_view keyword);
bool IsKeywordEnabled(std::string_view keyword);

// The frame's chain: each enabled effect on an object with an enabled camera, cameras in drawing
// order, effects in component order.
ImageChain CollectFrame();
}  // namespace ImageEffects

}  // namespace engine
