/*
 * Holds one mesh and a flag telling whether it is this filter's own, so that mesh() copies a
 * shared mesh before handing it out for editing.
 */
#include "engine/render/mesh_filter.h"

#include "engine/render/mesh_field.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshFilter, "MeshFilter", Component)

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownMesh_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!ownMesh_) {
        auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        if (mesh_) copy->name = mesh_->name + " Instance";
        // Copying the struct copied its version too; the copy needs a number of its own.
        copy->MarkChanged();
        mesh_ = std::move(copy);
        ownMesh_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownMesh_ = mesh_ != nullptr;
}

void MeshFilter::VisitFields(FieldVisitor& v) {
    if (auto changed = VisitMeshField(v, "mesh", mesh_)) SetSharedMesh(std::move(*changed));
}

}  // namespace engine
