#pragma once
// Sets up the camera on its object as an orthographic camera over a fixed design resolution, so
// that world units are design pixels with the origin at the bottom-left corner.

#include "engine/core/core.h"
#include "engine/render/camera.h"

class OrthoCameraSetter : public engine::Component {
    ENGINE_COMPONENT(OrthoCameraSetter)
public:
    // The design resolution of the last setter that started.
    static engine::Vector2 screenSize() { return screenSize_; }

    engine::Handle<engine::Camera> camera;
    // Named apart from Component::transform(), which it caches.
    engine::Handle<engine::Transform> transform_;
    int targetWidth = 1024;
    int targetHeight = 768;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static inline engine::Vector2 screenSize_;
};
