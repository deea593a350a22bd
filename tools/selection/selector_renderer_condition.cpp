/*
 * Looks through each renderer's shared materials, in the order slot count, materials, textures,
 * shaders. Within one expect list a single match is enough, but each non-empty expect list must be
 * met. Different slots may meet different lists: the material may sit in the first slot and the
 * expected shader in the second.
 */
#include "tools/selection/selector_renderer_condition.h"

#include "engine/render/material_field.h"
#include "engine/render/renderer.h"

using namespace engine;

void SelectorRendererCondition::VisitFields(FieldVisitor& v) {
    SelectorCondition::VisitFields(v);
    VisitMaterialListField(v, "exceptMaterials", exceptMaterials);
    VisitMaterialListField(v, "expectMaterials", expectMaterials);
    v.Field("exceptTextures", exceptTextures);
    v.Field("expectTextures", expectTextures);
    v.Field("exceptShaders", exceptShaders);
    v.Field("expectShaders", expectShaders);
    v.Field("requireSingleMatetrial", requireSingleMatetrial);
    v.Field("requireMultiMatetrial", requireMultiMatetrial);
    v.Field("texturePropertyName", texturePropertyName);
}

void SelectorRendererCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Renderer");
}

// Compares pointers, so a copy with equal settings is a different material.
bool SelectorRendererCondition::ContainTargetMaterial(const Renderer* targetRenderer,
                                                      const std::shared_ptr<Material>& targetMaterial) {
    for (const auto& m : targetRenderer->sharedMaterials())
        if (m == targetMaterial) return true;
    return false;
}

// Empty slots are skipped here, unlike in the material test: a null texture matches a material
// that has none under the property, not a slot without a material.
bool SelectorRendererCondition::ContainTargetTexture(const Renderer* targetRenderer, const std::string& propertyName,
                                                     const std::shared_ptr<Texture>& targetTexture) {
    for (const auto& m : targetRenderer->sharedMaterials())
        if (m && m->GetTexture(propertyName) == targetTexture) return true;
    return false;
}

// The whole shader name must match, with case counting; empty slots never match.
bool SelectorRendererCondition::ContainTargetShader(const Renderer* targetRenderer, const std::string& targetShader) {
    for (const auto& m : targetRenderer->sharedMaterials())
        if (m && m->shader() == targetShader) return true;
    return false;
}

void SelectorRendererCondition::CullResult() {
    if (!BeginCull()) return;
    // The slots are counted, empty ones included. The single rule alone keeps renderers with 0 or
    // 1 slot, the multi rule alone those with 2 or more.
    CountFilter<Renderer>(requireSingleMatetrial, requireMultiMatetrial,
                          [](Renderer* r) { return static_cast<int>(r->sharedMaterials().size()); });
    // One excluded material in any slot removes the renderer, even if another slot holds an
    // expected one.
    ExceptExpect<Renderer, std::shared_ptr<Material>>(exceptMaterials, expectMaterials, ContainTargetMaterial);
    ExceptExpect<Renderer, std::shared_ptr<Texture>>(
        exceptTextures, expectTextures,
        [this](Renderer* r, const std::shared_ptr<Texture>& t) { return ContainTargetTexture(r, texturePropertyName, t); });
    ExceptExpect<Renderer, std::string>(exceptShaders, expectShaders, ContainTargetShader);
}

ENGINE_REGISTER_COMPONENT(SelectorRendererCondition, "SelectorRendererCondition", SelectorCondition)
