#pragma once
// A road piece stretched along X: its renderers get a shared material whose texture repeats once
// per unit of length, so the road's markings keep their size. Every piece of every scene of the
// session shares one cache: entry i serves pieces of length i + 1 and tiles i + 1 times in Y. The
// cache starts as the first piece's seed list (authored for lengths 1, 2, ...); longer lengths get
// copies of the last entry with only the Y tiling changed.

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class RoadLoopControl : public engine::Component {
    ENGINE_COMPONENT(RoadLoopControl)
public:
    // Lengths past this are taken as this one: each length costs a material.
    static constexpr int kMaxLoopCount = 1024;

    std::shared_ptr<engine::Material> normalScaleMaterial;
    std::vector<std::shared_ptr<engine::Material>> scaleMaterialList;
    std::vector<engine::Handle<engine::Renderer>> rendererList;
    static inline std::vector<std::shared_ptr<engine::Material>> allScaleMaterialList;

    // The whole length a piece of X scale 'xScale' counts as: cut toward zero, mirrored pieces
    // counted by their size, never below 1.
    static int LoopCountOf(float xScale);
    void SetScaleLoopRoadMaterial();
    // Null, with a logged error, when neither the cache nor 'oldList' has a material, or when the
    // seed list left out the one for this length.
    static std::shared_ptr<engine::Material> GetTargetScaleMaterial(
        int scaleValue, const std::vector<std::shared_ptr<engine::Material>>& oldList);

    void Start() override { SetScaleLoopRoadMaterial(); }
    void VisitFields(engine::FieldVisitor& v) override;
};
