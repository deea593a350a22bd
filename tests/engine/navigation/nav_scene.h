#pragma once
// Road layouts for the navigation tests: flat slabs as raw triangles or as box colliders.

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "support/engine_fixture.h"

namespace nav_testing {

using engine::Vector3;

// The top of a slab centred at 'center' (x, z) with 'size' (x, z) at height y, winding facing up.
inline engine::NavMeshSourceMesh Slab(float cx, float cz, float sx, float sz, float y = 0) {
    const float x0 = cx - sx / 2, x1 = cx + sx / 2, z0 = cz - sz / 2, z1 = cz + sz / 2;
    return {{{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {0, 1, 2, 0, 2, 3}};
}

// Two 8-wide roads of length 60 crossing at the origin; the four quadrants between them are empty.
constexpr float kArm = 60, kRoadWidth = 8;
inline std::vector<engine::NavMeshSourceMesh> PlusRoads() {
    return {Slab(0, 0, kArm, kRoadWidth), Slab(0, 0, kRoadWidth, kArm)};
}
inline bool OnPlus(Vector3 p, float margin = 0.01f) {
    const float half = kRoadWidth / 2 + margin, end = kArm / 2 + margin;
    return (std::fabs(p.z) <= half && std::fabs(p.x) <= end) || (std::fabs(p.x) <= half && std::fabs(p.z) <= end);
}

inline engine::NavMeshBuildSettings CarSettings() {
    engine::NavMeshBuildSettings s;
    s.agentRadius = 1.0f;
    s.cellSize = 0.5f;
    return s;
}

// A road slab 0.1 thick whose top is at y = 0, as the city's road pieces are built.
inline engine::GameObject* RoadBox(const char* name, Vector3 center, Vector3 size, engine::Transform* parent) {
    engine::GameObject* g = engine::GameObject::Create(name);
    if (parent) g->transform()->SetParent(parent, false);
    g->transform()->SetLocalPosition(center + Vector3{0, -0.05f, 0});
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return g;
}

class NavTest : public testing_support::EngineFixture {};

}  // namespace nav_testing
