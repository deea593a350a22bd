#pragma once
// Wipes the preferences store: a test scene's button.

#include "engine/core/core.h"

class PlayerPrefManager : public engine::Component {
    ENGINE_COMPONENT(PlayerPrefManager)
public:
    void ClearPlayerPref() { ClearAllPlayerPref(); }
    static void ClearAllPlayerPref();
};

// The holder of the line-geometry test scene's points; no behaviour.
class LineMathfTestDemo : public engine::Component {
    ENGINE_COMPONENT(LineMathfTestDemo)
public:
    engine::Handle<engine::Transform> targetPoint, point1, point2, resultPoint;
    engine::Vector3 resultPosition;
    engine::Handle<engine::Transform> anglePivotPoint;
    float angle = 0;
    void VisitFields(engine::FieldVisitor& v) override;
};
