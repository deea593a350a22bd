/*
 * Accumulates a UV offset in LateUpdate and writes it to one material of the renderer, for the
 * main texture and optionally the bump map. The offset advances even while the renderer is missing
 * or disabled, so scrolling picks up further along, not where it stopped.
 */
#include "game/props/scrolling_uvs.h"

#include "engine/render/renderer.h"

ENGINE_REGISTER_COMPONENT(ScrollingUVs, "ScrollingUVs", engine::Component)

void ScrollingUVs::LateUpdate() {
    uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->enabled()) return;
    const auto& materials = renderer->materials();
    // The range tests come first so that the null test never indexes outside the list.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) || !materials[materialIndex]) {
        if (!reportedBadIndex_)
            engine::Log::Error("ScrollingUVs on \"" + name() + "\": its renderer has no material " +
                               std::to_string(materialIndex));
        reportedBadIndex_ = true;
        return;
    }
    // Armed again once the index is valid, so a later bad index is logged once more.
    reportedBadIndex_ = false;
    engine::Material& material = *materials[static_cast<std::size_t>(materialIndex)];
    material.SetTextureOffset(textureName, uvOffset);
    if (ScrollBump) material.SetTextureOffset(bumpName, uvOffset);
}

void ScrollingUVs::VisitFields(engine::FieldVisitor& v) {
    v.Field("materialIndex", materialIndex);
    v.Field("uvAnimationRate", uvAnimationRate);
    v.Field("textureName", textureName);
    v.Field("ScrollBump", ScrollBump);
    v.Field("bumpName", bumpName);
    v.Field("uvOffset", uvOffset);
}
