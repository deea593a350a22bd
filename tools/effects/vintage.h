#pragma once
// A vintage look: the picture under yellow, cyan and magenta inks, then faded with dark corners.

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/render/image_effect.h"

class Vintage : public engine::ImageEffect {
    ENGINE_COMPONENT(Vintage)
public:
    std::string curShader;
    engine::Color Yellow{1, 0.9215686f, 0.0156863f, 1};
    engine::Color Cyan{0, 1, 1, 1};
    engine::Color Magenta{1, 0, 1, 1};
    float YellowLevel = 0.01f;
    float CyanLevel = 0.03f;
    float MagentaLevel = 0.04f;

    void Start() override;
    void OnRenderImage(engine::ImageChain& chain) override;
    void OnDisable() override { curMaterial.reset(); }
    void VisitFields(engine::FieldVisitor& v) override;

    std::shared_ptr<engine::Material> curMaterial;
};
