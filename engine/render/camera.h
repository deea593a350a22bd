#pragma once
// A camera's settings: projection, clip planes, per-layer cull distances, culling mask and clear
// colour. Only data for now; the 3D renderer reads it once it draws scenes.

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/vector.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr int kLayerCount = 32;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Per layer; 0 means the far clip distance.
    float layerCullDistances[kLayerCount] = {};
    LayerMask cullingMask = LayerMask::Everything();
    Color clearColor{0.19f, 0.3f, 0.47f, 0};
    float depth = 0;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
