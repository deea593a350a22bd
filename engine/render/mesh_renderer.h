#pragma once
// Draws the mesh of the MeshFilter on its object with its materials (one draw per material).

#include <cstdint>

#include "engine/core/object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    bool ComputeWorldBounds(Bounds& out) const override;
    void SubmitDraws(DrawList& list, const Camera& camera) const override;

    // The MeshFilter on its object, found again only when the object's components change.
    MeshFilter* filter() const;

private:
    mutable Handle<MeshFilter> filter_;
    mutable std::size_t filterScanSize_ = static_cast<std::size_t>(-1);
    mutable bool hadFilter_ = false;
    // The world box is kept until the transform or the mesh changes.
    mutable const void* cachedMesh_ = nullptr;
    mutable std::uint64_t cachedMeshVersion_ = 0;
    mutable unsigned long cachedTransformChange_ = 0;
    mutable bool cacheValid_ = false;
    mutable Bounds cachedBounds_;
};

}  // namespace engine
