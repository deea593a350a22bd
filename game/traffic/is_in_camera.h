#pragma once
// Tells the traffic car's driver whether the car was rendered since the previous frame.

#include "engine/core/core.h"
#include "engine/render/visibility_listener.h"

class IsInCamera : public engine::Component, public engine::VisibilityListener {
    ENGINE_COMPONENT(IsInCamera)
public:
    bool isRendering = false;
    float lastTime = 0;
    float curtTime = 0;

    void OnWillRenderObject() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
