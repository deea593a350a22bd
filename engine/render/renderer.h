#pragma once
// Base of everything the cameras draw: materials, world bounds, visibility and sorting. Enabled
// renderers on active objects are tested against every camera each frame (drawn or headless).
//
// Scene files name materials: "materials": ["Asphalt", "CarPaint"] (assets/materials/NAME.json).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
struct DrawList;

class Renderer : public Component {
    ENGINE_COMPONENT(Renderer)
public:
    Renderer();
    ~Renderer() override;

    // The first material, shared with every renderer that uses it.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material, made on first use; it takes the shared one's
    // place, so changing it touches no other renderer. Null when there is no material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // World-space box around what is drawn; empty (zero extents at the object) when nothing is.
    Bounds bounds() const;
    // Seen by at least one camera in the last visibility pass.
    bool isVisible() const;
    // Within a render queue, transparent things draw lower orders first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

    // Filled by subclasses: the world bounds of what they draw (false when they draw nothing), and
    // the items a camera draws. Called by the render pass only.
    virtual bool ComputeWorldBounds(Bounds& out) const;
    virtual void SubmitDraws(DrawList& list, const Camera& camera) const;

private:
    friend class RenderPass;
    // Replaces the slot's shared material with a copy of its own, once.
    void OwnMaterial(std::size_t slot);
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<char> ownMaterial_;  // per slot: made by material()/materials()
    int sortingOrder_ = 0;
    bool visible_ = false;
    bool seenThisPass_ = false;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    // Which components of the object hear about visibility, found again when their count changes.
    std::size_t listenerScanSize_ = static_cast<std::size_t>(-1);
    bool hasListeners_ = false;
    std::uint64_t listedPass_ = 0;  // the pass count when it was enabled
};

}  // namespace engine
