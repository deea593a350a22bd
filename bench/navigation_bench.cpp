// Navigation at level load and per frame: building the mesh of a 300 x 300 city of road boxes
// (a 4 x 4 grid of junctions joined by streets, 16 wide) from its surface, and one agent's frame
// while it chases a destination across the city.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/core.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/headless_session.h"

namespace {
using namespace engine;

constexpr int kJunctions = 4;
constexpr float kSpacing = 284.0f / (kJunctions - 1), kStreet = 16;

void RoadPiece(Transform* parent, int index, Vector3 centre, Vector3 size) {
    GameObject* g = GameObject::Create("scp_road_part_0_" + std::to_string(index));
    g->transform()->SetParent(parent, false);
    g->transform()->SetLocalPosition(centre + Vector3{0, -0.05f, 0});
    g->AddComponent<BoxCollider>()->SetSize(size);
}

float Line(int i) { return -142.0f + static_cast<float>(i) * kSpacing; }

NavMeshSurface* City(float cellSize = 0.5f) {
    GameObject* root = GameObject::Create("RoadPieces");
    int piece = 0;
    const float length = kSpacing - kStreet;
    for (int i = 0; i < kJunctions; ++i)
        for (int j = 0; j < kJunctions; ++j) {
            RoadPiece(root->transform(), piece++, {Line(i), 0, Line(j)}, {kStreet, 0.1f, kStreet});
            if (i + 1 < kJunctions)
                RoadPiece(root->transform(), piece++, {Line(i) + kSpacing / 2, 0, Line(j)}, {length, 0.1f, kStreet});
            if (j + 1 < kJunctions)
                RoadPiece(root->transform(), piece++, {Line(i), 0, Line(j) + kSpacing / 2}, {kStreet, 0.1f, length});
        }
    // The ground under it all is not a road piece and is left out by the prefix.
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetParent(root->transform(), false);
    ground->transform()->SetLocalPosition({0, -0.55f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({300, 1, 300});
    auto* surface = root->AddComponent<NavMeshSurface>();
    surface->namePrefix = "scp_road_part";
    surface->agentRadius = 1.5f;
    surface->cellSize = cellSize;
    return surface;
}

void BM_BuildCityNavMesh(benchmark::State& state) {
    HeadlessSession session;
    NavMeshSurface* surface = City(static_cast<float>(state.range(0)) / 100.0f);
    for (auto _ : state) {
        surface->BuildNavMesh();
        if (!NavMesh::IsBuilt()) state.SkipWithError("no navmesh");
    }
}
// Cell sizes 0.5, 0.75 and 1 (in hundredths).
BENCHMARK(BM_BuildCityNavMesh)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_AgentFrame(benchmark::State& state) {
    HeadlessSession session;
    City()->BuildNavMesh();
    GameObject* g = GameObject::Create("Agent");
    g->transform()->SetPosition({Line(0), 1.5f, Line(0)});
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->speed = 20;
    agent->updatePosition = false;  // stays put so every frame does the same work
    agent->SetDestination({Line(kJunctions - 1), 0, Line(kJunctions - 1)});
    session.Step();
    for (auto _ : state) {
        agent->Update();
        benchmark::DoNotOptimize(agent->desiredVelocity());
    }
    if (!agent->hasPath()) state.SkipWithError("no path");
}
BENCHMARK(BM_AgentFrame);

}  // namespace

BENCHMARK_MAIN();
