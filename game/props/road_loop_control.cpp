#include "game/props/road_loop_control.h"

#include <cmath>
#include <string>

#include "engine/runtime/engine_loop.h"
#include "game/props/material_field.h"

ENGINE_REGISTER_COMPONENT(RoadLoopControl, "RoadLoopControl", engine::Component,
                          ENGINE_METHOD(RoadLoopControl, SetScaleLoopRoadMaterial))

namespace {
// The materials belong to the session that made them.
[[maybe_unused]] const int kShutdownHook = engine::EngineLoop::AddHook(
    engine::EngineLoop::HookPoint::Shutdown,
    [](const engine::EngineLoop::HookContext&) { RoadLoopControl::allScaleMaterialList.clear(); });
}  // namespace

int RoadLoopControl::LoopCountOf(float xScale) {
    if (!std::isfinite(xScale)) {
        engine::Log::Error("RoadLoopControl: a road piece's X scale is not a number; counted as 1");
        return 1;
    }
    float whole = std::trunc(std::abs(xScale));
    if (whole > kMaxLoopCount) {
        engine::Log::Error("RoadLoopControl: a road piece of X scale " + std::to_string(xScale) + " counted as " +
                           std::to_string(kMaxLoopCount));
        return kMaxLoopCount;
    }
    return std::max(1, static_cast<int>(whole));
}

void RoadLoopControl::SetScaleLoopRoadMaterial() {
    int loops = LoopCountOf(transform()->localScale().x);
    std::shared_ptr<engine::Material> material = GetTargetScaleMaterial(loops, scaleMaterialList);
    if (!material) {
        engine::Log::Error("RoadLoopControl on \"" + name() + "\": no road material; its renderers keep theirs");
        return;
    }
    for (const auto& renderer : rendererList)
        if (renderer) renderer->SetSharedMaterial(material);
}

std::shared_ptr<engine::Material> RoadLoopControl::GetTargetScaleMaterial(
    int scaleValue, const std::vector<std::shared_ptr<engine::Material>>& oldList) {
    if (scaleValue < 1 || scaleValue > kMaxLoopCount) {
        int fixed = scaleValue < 1 ? 1 : kMaxLoopCount;
        engine::Log::Error("RoadLoopControl: road length " + std::to_string(scaleValue) + " taken as " +
                           std::to_string(fixed));
        scaleValue = fixed;
    }
    auto& cache = allScaleMaterialList;
    if (cache.empty()) {
        for (const auto& seed : oldList)
            if (seed) cache.push_back(seed);
        if (cache.size() != oldList.size())
            engine::Log::Error("RoadLoopControl: empty entries in the road seed materials were left out");
    }
    if (cache.empty()) {
        engine::Log::Error("RoadLoopControl: no road seed materials to tile");
        return nullptr;
    }
    while (cache.size() < static_cast<std::size_t>(scaleValue) + 1) {
        const std::size_t index = cache.size();
        std::shared_ptr<engine::Material> copy = cache.back()->Clone();
        engine::Vector2 tiling = copy->mainTextureScale();
        tiling.y = static_cast<float>(index + 1);
        copy->SetMainTextureScale(tiling);
        copy->SetName(cache.front()->name() + " x" + std::to_string(index + 1));
        cache.push_back(std::move(copy));
    }
    return cache[static_cast<std::size_t>(scaleValue) - 1];
}

void RoadLoopControl::VisitFields(engine::FieldVisitor& v) {
    VisitMaterialField(v, "normalScaleMaterial", normalScaleMaterial);
    VisitMaterialListField(v, "scaleMaterialList", scaleMaterialList);
    v.Field("rendererList", rendererList);
}
