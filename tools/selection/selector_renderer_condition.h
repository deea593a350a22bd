#pragma once
// Narrows renderers by their material slots: how many, which materials, their textures and shaders.

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tools/selection/selector_condition.h"

class SelectorRendererCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorRendererCondition)
public:
    std::vector<std::shared_ptr<engine::Material>> exceptMaterials;
    std::vector<std::shared_ptr<engine::Material>> expectMaterials;
    std::vector<std::shared_ptr<engine::Texture>> exceptTextures;
    std::vector<std::shared_ptr<engine::Texture>> expectTextures;
    // Shaders by name.
    std::vector<std::string> exceptShaders;
    std::vector<std::string> expectShaders;
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    std::string texturePropertyName = "_MainTex";
    void Reset() override;
    void CullResult() override;

    // A slot holds the material (an empty one matches an empty slot).
    static bool ContainTargetMaterial(const engine::Renderer* targetRenderer,
                                      const std::shared_ptr<engine::Material>& targetMaterial);
    // A material's texture under the property is the texture (an empty one: a material without one).
    static bool ContainTargetTexture(const engine::Renderer* targetRenderer, const std::string& propertyName,
                                     const std::shared_ptr<engine::Texture>& targetTexture);
    static bool ContainTargetShader(const engine::Renderer* targetRenderer, const std::string& targetShader);
    void VisitFields(engine::FieldVisitor& v) override;
};
