/*
 * Finds the filter on the same object, caches its mesh's world box and submits one draw item per
 * material. Both paths go through filter() and DrawnMesh, so an object without a drawable mesh has
 * neither bounds nor draws.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_filter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer, "MeshRenderer", Renderer)

namespace {
const Mesh* DrawnMesh(const MeshFilter* filter) {
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles.empty()) return nullptr;
    return filter->sharedMesh().get();
}
}  // namespace

MeshFilter* MeshRenderer::filter() const {
    // The scan size starts at the largest value, so the first call looks. Later calls search again
    // when the component count changed, or when a filter once found is gone or being destroyed.
    const std::size_t size = gameObject()->Components().size();
    MeshFilter* f = filter_.Get();
    // A filter gone or going since the last look sends it looking again.
    if (size != filterScanSize_ || (f ? f->IsDestroyRequested() : hadFilter_)) {
        filterScanSize_ = size;
        f = GetComponent<MeshFilter>();
        filter_ = f;
        hadFilter_ = f != nullptr;
    }
    return f;
}

bool MeshRenderer::ComputeWorldBounds(Bounds& out) const {
    const Mesh* mesh = DrawnMesh(filter());
    if (!mesh) return false;
    const Transform* t = transform();
    // The pointer alone is not enough: an edit keeps the address and changes only the version.
    // 'out' stays untouched when there is no mesh.
    if (!cacheValid_ || cachedMesh_ != mesh || cachedMeshVersion_ != mesh->version() ||
        cachedTransformChange_ != t->changeCount()) {
        cachedBounds_ = mesh->bounds.Transformed(t->localToWorldMatrix());
        cachedMesh_ = mesh;
        cachedMeshVersion_ = mesh->version();
        cachedTransformChange_ = t->changeCount();
        cacheValid_ = true;
    }
    out = cachedBounds_;
    return true;
}

void MeshRenderer::SubmitDraws(DrawList& list, const Camera&) const {
    const MeshFilter* meshFilter = filter();
    if (!DrawnMesh(meshFilter)) return;
    Matrix4x4 model = transform()->localToWorldMatrix();
    // Each material draws the whole mesh, so two materials give two items; empty slots give none.
    for (const auto& material : sharedMaterials()) {
        if (!material) continue;
        DrawItem item;
        item.mesh = meshFilter->sharedMesh();
        item.material = material;
        item.model = model;
        item.queue = material->renderQueue();
        list.items.push_back(std::move(item));
    }
}

}  // namespace engine
