/*
 * Turns a mesh pointer into text for a field visitor and, if the visitor changed the text, back
 * into a mesh.
 */
#include "engine/render/mesh_field.h"

#include <string>

#include "engine/core/field_visitor.h"
#include "engine/core/log.h"
#include "engine/render/asset_reference.h"

namespace engine {

std::optional<std::shared_ptr<Mesh>> VisitMeshField(FieldVisitor& v, const char* name,
                                                    const std::shared_ptr<Mesh>& mesh) {
    std::string reference;
    // IsLoaded compares the pointer too, so an edited copy that kept a cached mesh's name still
    // goes by live reference.
    if (mesh) reference = Meshes::IsLoaded(mesh.get()) ? mesh->name : LiveAssets<Mesh>::Keep(mesh);
    const std::string before = reference;
    v.Field(name, reference);
    // An empty optional means "leave the mesh alone"; an optional holding null means "set none".
    if (reference == before) return std::nullopt;
    if (reference.empty()) return std::shared_ptr<Mesh>();
    if (!LiveAssets<Mesh>::IsLiveReference(reference)) return Meshes::Load(reference);  // logs a missing one
    auto found = LiveAssets<Mesh>::Find(reference);
    if (!found) Log::Error("mesh " + reference + " is gone: the object it was copied from no longer holds it");
    return found;
}

}  // namespace engine
