#pragma once
// The one navigation mesh of the running level, built with Recast from world-space triangles and
// queried with Detour. Gone at engine shutdown and by Clear.

#include <vector>

#include "engine/core/vector.h"

namespace engine {

// World-space triangles: three indices into 'vertices' per triangle, corners clockwise seen from
// the walkable side (the engine's front-face winding).
struct NavMeshSourceMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.75f;       // horizontal voxel size; car-scale agents need no finer
    float cellHeight = 0.2f;      // vertical voxel size
};

class NavMesh {
public:
    // Replaces the current mesh; on failure (no triangles, bad settings, nothing walkable) the old
    // mesh is gone too, the reason is logged and false returned.
    static bool Build(const std::vector<NavMeshSourceMesh>& sources, const NavMeshBuildSettings& settings);
    static bool IsBuilt();
    static void Clear();
    // Grows at every Build and Clear, so agents know their paths are stale.
    static int generation();

    // The nearest point of the mesh within 'maxDistance' of p.
    static bool SamplePosition(Vector3 p, float maxDistance, Vector3* hit);
    // Corners of the shortest path, 'from' and the end included; both ends are first moved onto the
    // mesh (a car's position a unit or two above the road is fine). False when either end is off
    // the mesh; a partial path (the goal cut off) ends at the reachable point nearest to 'to'.
    static bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>* corners);

    // The box searched around a position for the mesh below or beside it (half sizes).
    static constexpr Vector3 kSearchExtents{3.0f, 4.0f, 3.0f};
    // p is on or just above the mesh: within kSearchExtents of it.
    static bool IsNear(Vector3 p, Vector3* nearest = nullptr);
};

}  // namespace engine
