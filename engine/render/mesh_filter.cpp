#include "engine/render/mesh_filter.h"

#include "engine/core/log.h"
#include "engine/render/asset_reference.h"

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
    std::string name;
    if (mesh_) name = Meshes::IsLoaded(mesh_.get()) ? mesh_->name : LiveAssets<Mesh>::Keep(mesh_);
    const std::string before = name;
    v.Field("mesh", name);
    if (name == before) return;
    if (name.empty()) {
        SetSharedMesh(nullptr);
    } else if (LiveAssets<Mesh>::IsLiveReference(name)) {
        auto found = LiveAssets<Mesh>::Find(name);
        if (!found) Log::Error("mesh filter: the mesh " + name + " it was copied from is gone");
        SetSharedMesh(std::move(found));
    } else {
        SetSharedMesh(Meshes::Load(name));
    }
}

}  // namespace engine
