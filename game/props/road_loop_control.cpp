/*
 * Picks a road material by length and assigns it to the listed renderers. Start runs
 * SetScaleLoopRoadMaterial, which turns the X scale into a whole length and asks
 * GetTargetScaleMaterial for the matching entry of the static cache, growing it when it is too
 * short. Since pieces of equal length share one material object, editing it through one piece
 * changes the others. The shutdown hook empties the cache, which would otherwise outlive the
 * session as a static.
 */
#include "game/props/road_loop_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/material_field.h"
#include "engine/runtime/engine_loop.h"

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
    // Compared as a float before the cast, because converting a float too large for int is
    // undefined. A scale of -3.7 becomes 3, and 0.4 becomes 0, which the last line raises to 1.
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
    // LoopCountOf already stays within this range; the clamp serves direct callers and keeps the
    // index below valid.
    if (scaleValue < 1 || scaleValue > kMaxLoopCount) {
        int fixed = scaleValue < 1 ? 1 : kMaxLoopCount;
        engine::Log::Error("RoadLoopControl: road length " + std::to_string(scaleValue) + " taken as " +
                           std::to_string(fixed));
        scaleValue = fixed;
    }
    auto& cache = allScaleMaterialList;
    // Seeds keep their places, a missing one included: entry i is authored for length i + 1.
    const auto present = [](const std::shared_ptr<engine::Material>& m) { return m != nullptr; };
    // The first list with at least one material seeds the cache; lists from later pieces are
    // ignored while it has entries.
    if (cache.empty() && std::any_of(oldList.begin(), oldList.end(), present)) cache = oldList;
    if (std::none_of(cache.begin(), cache.end(), present)) {
        engine::Log::Error("RoadLoopControl: no road seed materials to tile");
        return nullptr;
    }
    const std::shared_ptr<engine::Material> first = *std::find_if(cache.begin(), cache.end(), present);
    // Grows to one entry more than this length needs. With 3 seeds and length 5, entries 3, 4 and
    // 5 are added with Y tiling 4, 5 and 6, and entry 4 is returned.
    while (cache.size() < static_cast<std::size_t>(scaleValue) + 1) {
        const std::size_t index = cache.size();
        // Searches from the back past null seeds, so a gap at the end of the list still leaves
        // something to copy. Cloning keeps the new tiling off the source material.
        std::shared_ptr<engine::Material> copy = (*std::find_if(cache.rbegin(), cache.rend(), present))->Clone();
        engine::Vector2 tiling = copy->mainTextureScale();
        tiling.y = static_cast<float>(index + 1);
        copy->SetMainTextureScale(tiling);
        copy->SetName(first->name() + " x" + std::to_string(index + 1));
        cache.push_back(std::move(copy));
    }
    // A gap among the seeds is never filled by the loop above, so this entry can be null even
    // though the cache holds other materials.
    const std::shared_ptr<engine::Material>& material = cache[static_cast<std::size_t>(scaleValue) - 1];
    if (!material)
        engine::Log::Error("RoadLoopControl: the road seed material for length " + std::to_string(scaleValue) +
                           " is missing");
    return material;
}

void RoadLoopControl::VisitFields(engine::FieldVisitor& v) {
    engine::VisitMaterialField(v, "normalScaleMaterial", normalScaleMaterial);
    engine::VisitMaterialListField(v, "scaleMaterialList", scaleMaterialList);
    v.Field("rendererList", rendererList);
}
