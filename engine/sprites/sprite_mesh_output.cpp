/*
 * Gives an object its own mesh to draw. The constructor makes one mesh that this output holds for
 * its whole life, and setting a changed material first attaches that mesh and a renderer.
 */
#include "engine/sprites/sprite_mesh_output.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

SpriteMeshOutput::SpriteMeshOutput() : mesh_(std::make_shared<Mesh>()) {}

MeshRenderer* SpriteMeshOutput::Attach(GameObject* object) {
    if (!object) return nullptr;
    auto* filter = object->GetComponent<MeshFilter>();
    if (!filter) filter = object->AddComponent<MeshFilter>();
    // A filter that already holds this mesh is left alone, so attaching again is harmless.
    if (filter && filter->sharedMesh() != mesh_) filter->SetMesh(mesh_);
    auto* renderer = object->GetComponent<MeshRenderer>();
    if (!renderer) renderer = object->AddComponent<MeshRenderer>();
    return renderer;
}

void SpriteMeshOutput::SetMaterial(GameObject* object, const std::shared_ptr<Material>& material) {
    if (material == lastMaterial_) return;
    if (MeshRenderer* renderer = Attach(object)) renderer->SetSharedMaterial(material);
    lastMaterial_ = material;
}

}  // namespace engine
