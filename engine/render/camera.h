#pragma once
// A camera: projection, clip planes, per-layer cull distances, culling mask and clear colour, and
// the conversions between world, viewport and screen points. View space looks along +z (the
// world is left-handed). Screen points are pixels from the bottom left; their z is the distance
// in front of the camera (negative behind it).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/ray.h"
#include "engine/core/vector.h"
#include "engine/render/camera_clear_flags.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr int kLayerCount = 32;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, lowest depth first (drawing order).
    static std::vector<Camera*> allCameras();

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
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    // The part of the screen drawn on, as fractions from the bottom left.
    Rect rect{0, 0, 1, 1};

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Viewport: 0..1 across the screen from the bottom left.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    friend class RenderPass;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
