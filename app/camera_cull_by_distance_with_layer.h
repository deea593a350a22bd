#pragma once
// Gives the camera on its object a cull distance per layer.

#include <string>

#include "engine/core/core.h"
#include "engine/render/camera.h"

class CameraCullByDistanceWithLayer : public engine::Component {
    ENGINE_COMPONENT(CameraCullByDistanceWithLayer)
public:
    static constexpr int kLayerCount = engine::Camera::kLayerCount;

    std::string layerName[kLayerCount];  // shown beside the distances in the inspector only
    float cullDistance[kLayerCount] = {};  // 0: the camera's far clip distance

    void ApplyConfugration();
    // Set-up aids for the inspector: every entry, or every entry of 0 or less, to the far clip distance.
    void DefaultData();
    void FreashData();

    void Start() override { ApplyConfugration(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Camera* RequireCamera(const char* what);
};
