#pragma once
// A collider made from a triangle mesh. Static colliders keep the exact triangles; with 'convex'
// set, or on a body (where only convex shapes can move), the mesh's convex hull is used. Without a
// mesh of its own it takes the MeshFilter's on the same object when enabled. Scene files name the
// mesh like a MeshFilter does: "mesh": "Cube" or "mesh": "road_piece".

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // The triangles are read now; later edits to the mesh need another SetSharedMesh.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    void OnEnable() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
