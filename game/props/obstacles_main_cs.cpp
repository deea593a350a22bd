/*
 * Finds the tagged obstacles once, in Start, and hands each live one to Duplicate, which builds a
 * child object with the same mesh on the layer looked up beforehand. Obstacles that appear later
 * get no copy from this component.
 */
#include "game/props/obstacles_main_cs.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

ENGINE_REGISTER_COMPONENT(ObstaclesMainCs, "ObstaclesMainCs", engine::Component)

void ObstaclesMainCs::Start() {
    obstacles.clear();
    for (engine::GameObject* obstacle : engine::GameObject::FindGameObjectsWithTag(kObstacleTag))
        obstacles.emplace_back(obstacle);
    eyeCamLayer = engine::Layers::NameToLayer(kCopyLayer);
    // A negative index means the layer name is unknown; stopping here keeps Duplicate from passing
    // it to SetLayer.
    if (eyeCamLayer < 0) {
        engine::Log::Error(std::string("ObstaclesMainCs: there is no layer \"") + kCopyLayer + "\"; no copies made");
        return;
    }
    for (const auto& obstacle : obstacles)
        if (obstacle) Duplicate(obstacle.Get());
}

void ObstaclesMainCs::Duplicate(engine::GameObject* obstacle) {
    auto* filter = obstacle->GetComponent<engine::MeshFilter>();
    // Skips just this obstacle; the loop in Start goes on with the rest.
    if (!filter) {
        engine::Log::Error("ObstaclesMainCs: obstacle \"" + obstacle->name() + "\" has no mesh to copy");
        return;
    }
    engine::Transform* source = obstacle->transform();
    engine::GameObject* copy = engine::GameObject::Create(kCopyName);
    engine::Transform* placed = copy->transform();
    // Given the obstacle's world position and rotation before parenting, so the copy lies over it
    // and then follows it as a child.
    placed->SetPositionAndRotation(source->position(), source->rotation());
    placed->SetLocalScale(source->localScale());
    placed->SetParent(source, true);
    // The mesh is shared with the obstacle, so a change to the mesh itself shows in both.
    copy->AddComponent<engine::MeshFilter>()->SetSharedMesh(filter->sharedMesh());
    copy->AddComponent<engine::MeshRenderer>();
    copy->SetLayer(eyeCamLayer);
    // Differs from kObstacleTag, so a later search for obstacles does not pick up the copies.
    copy->SetTag(kCopyTag);
}

void ObstaclesMainCs::VisitFields(engine::FieldVisitor& v) {
    v.Field("obstacles", obstacles);
    v.Field("eyeCamLayer", eyeCamLayer);
}
