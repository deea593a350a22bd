#pragma once
// Gives every obstacle a copy of its mesh on the "EyeCamLayer" layer, for the camera that sees
// only that layer.

#include <vector>

#include "engine/core/core.h"

class ObstaclesMainCs : public engine::Component {
    ENGINE_COMPONENT(ObstaclesMainCs)
public:
    static constexpr const char* kObstacleTag = "Obstacle";
    static constexpr const char* kCopyName = "DuplicatedObstacle";
    static constexpr const char* kCopyTag = "DuplicatedObstacle";
    static constexpr const char* kCopyLayer = "EyeCamLayer";

    std::vector<engine::Handle<engine::GameObject>> obstacles;
    int eyeCamLayer = 0;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Duplicate(engine::GameObject* obstacle);
};
