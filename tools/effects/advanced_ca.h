#pragma once
// Colour fringes towards the screen's edges: red against blue, or red against green.

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/render/image_effect.h"

class AdvancedCA : public engine::ImageEffect {
    ENGINE_COMPONENT(AdvancedCA)
public:
    enum class ColorSet { RedBlue = 0, RedGreen = 1 };
    std::string curShader;  // by name; loaded at start
    float DispersionAmount = 1;
    ColorSet Colors = ColorSet::RedBlue;

    void Start() override;
    void Update() override;
    void OnRenderImage(engine::ImageChain& chain) override;
    void OnDisable() override { curMaterial.reset(); }
    void VisitFields(engine::FieldVisitor& v) override;

    // Made from the shader on first use; never saved.
    std::shared_ptr<engine::Material> curMaterial;
};
