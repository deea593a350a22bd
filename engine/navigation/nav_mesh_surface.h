#pragma once
// Builds the NavMesh at Start from the solid box and mesh colliders of its own object tree
// (itself and every descendant) whose object's layer is in 'layerMask' and whose name starts with
// 'namePrefix' (empty: any name).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavMeshSurface : public Component {
    ENGINE_COMPONENT(NavMeshSurface)
public:
    LayerMask layerMask = LayerMask::Everything();
    std::string namePrefix;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.75f;

    // Collects the matching colliders now and builds; an error is logged when none match or the
    // build fails.
    void BuildNavMesh();
    // The world-space triangles BuildNavMesh would use.
    std::vector<NavMeshSourceMesh> CollectSources() const;

    void Start() override { BuildNavMesh(); }
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
