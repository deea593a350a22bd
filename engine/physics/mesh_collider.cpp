/*
 * Turns the triangles of a Mesh into a Bullet shape: an exact triangle shape for static colliders,
 * or a convex hull when convex is set or a body is attached. Setters store the new value and call
 * ShapeChanged; CreateShape then reads the mesh as it is at that moment and bakes the scale into
 * the points. Mesh data that cannot be used is logged and gives a null shape.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_filter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider, "MeshCollider", Collider)

namespace {
// Bullet's triangle shape reads its triangles from a mesh interface it does not own; this one
// keeps them together.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles = std::make_unique<btTriangleMesh>();
};
// The order of the bases matters: TriangleStore is built before the Bullet shape that reads from
// it and destroyed after it.
class OwnedTriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : TriangleStore{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};
}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::OnEnable() {
    // A mesh found here is kept, so a later enable does not ask the filter again.
    if (!mesh_)
        if (auto* filter = GetComponent<MeshFilter>()) mesh_ = filter->sharedMesh();
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
    // With a null result PhysicsWorld::AddCollider leaves the collider registered but without a
    // collision object.
    if (!mesh_ || mesh_->vertices.empty() || mesh_->triangles.size() < 3) {
        Log::Error("MeshCollider on '" + name() + "': no mesh with triangles to collide with");
        return nullptr;
    }
    const auto& vertices = mesh_->vertices;
    const auto& indices = mesh_->triangles;
    auto at = [&](int i) {
        const Vector3& v = vertices[static_cast<std::size_t>(i)];
        return btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z);
    };
    // Moving shapes must be convex in Bullet, as in the usual engine.
    if (convex_ || attachedRigidbody()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which would otherwise run per point;
        // recalcLocalAabb does it once.
        for (std::size_t i = 0; i < vertices.size(); ++i) hull->addPoint(at(static_cast<int>(i)), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    int count = static_cast<int>(vertices.size());
    // One or two left-over indices are dropped: 7 indices give triangles at 0 and 3.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            Log::Error("MeshCollider on '" + name() + "': mesh '" + mesh_->name + "' has a triangle index out of range");
            return nullptr;
        }
        triangles->addTriangle(at(a), at(b), at(c));
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(triangles));
}

void MeshCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("convex", convex_);
    if (auto changed = VisitMeshField(v, "mesh", mesh_)) SetSharedMesh(std::move(*changed));
}

}  // namespace engine
