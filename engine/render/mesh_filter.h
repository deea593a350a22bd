#pragma once
// Holds the mesh a MeshRenderer on the same object draws. Scene files name it: "mesh": "Cube" (a
// primitive) or "mesh": "police_car" (assets/meshes/police_car.obj).

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy, made on first use so edits touch no other object; an empty new mesh
    // when there was none (components that make their own geometry fill it).
    const std::shared_ptr<Mesh>& mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

    void VisitFields(FieldVisitor& v) override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownMesh_ = false;
};

}  // namespace engine
