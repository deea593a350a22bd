#pragma once
// The scene field of a component that holds a shared mesh (MeshFilter, MeshCollider): a loaded mesh
// by its name ("Cube", "road_piece"), one made in code by live reference ("#12"), "" for none.

#include <memory>
#include <optional>

#include "engine/render/mesh.h"

namespace engine {

class FieldVisitor;

// Visits 'mesh' as the field 'name'. When the visitor changed the field, the mesh it now names
// (null for none, or when not found: that is logged); otherwise nothing.
std::optional<std::shared_ptr<Mesh>> VisitMeshField(FieldVisitor& v, const char* name,
                                                    const std::shared_ptr<Mesh>& mesh);

}  // namespace engine
