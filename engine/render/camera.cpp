/*
 * Converts points between world, view, viewport and screen, and enters or leaves RenderPass as the
 * camera is enabled or disabled. Screen and viewport differ only by the pixel size; viewport and
 * world are linked by the camera's matrix and the half extents of the view at a given depth. Both
 * directions share those half extents, so one undoes the other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_pass.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera, "Camera", Component)

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    RenderPass::CamerasByDepth(cameras);
    return cameras;
}

// Also removed here, so RenderPass is not left with a dangling pointer. Remove may therefore meet
// a camera that OnDisable has already taken out.
Camera::~Camera() { RenderPass::Remove(this); }
void Camera::OnEnable() { RenderPass::Add(this); }
void Camera::OnDisable() { RenderPass::Remove(this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// A screen without height gives 1 instead of a division by zero.
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // The scale is fixed at one, so a scaled object does not stretch what its camera sees.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height: 5 on a 16:9 screen spans 10 units up and about 17.8
        // across.
        float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

namespace {
// Half the view's width and height at 'distance' in front of the camera.
Vector2 HalfExtentsAt(const Camera& c, float distance) {
    // With a 60 degree field of view, half the height at distance 10 is 10 * tan(30°), about 5.77.
    // An orthographic view is equally large at each distance.
    float h = c.orthographic ? c.orthographicSize
                             : distance * std::tan(c.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return {h * c.aspect(), h};
}
}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    // Perspective divides by the view depth; behind the camera that mirrors the point, which is
    // what callers expect (they look at z to tell behind from in front).
    float d = orthographic ? 1.0f : view.z;
    // Dividing by d brings the point to depth 1, so the extents are taken there. At 60 degrees, a
    // view point with y 5.77 and z 10 gives 0.577 / 0.577 * 0.5 + 0.5 = 1, the top edge.
    Vector2 half = HalfExtentsAt(*this, orthographic ? 0.0f : 1.0f);
    if (d == 0 || half.x == 0 || half.y == 0) return {0.5f, 0.5f, view.z};
    return {0.5f + view.x / d / half.x * 0.5f, 0.5f + view.y / d / half.y * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {pixelWidth() > 0 ? s.x / float(pixelWidth()) : 0, pixelHeight() > 0 ? s.y / float(pixelHeight()) : 0,
            s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector2 half = HalfExtentsAt(*this, v.z);
    // Maps 0..1 to -1..1, then scales by the extents at depth v.z. In perspective, z 0 collapses
    // each point onto the camera's position.
    Vector3 view{(v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z};
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // Two points at different depths serve both projections: the rays fan out in perspective and
    // run parallel in an orthographic view.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("layerCullDistances", layerCullDistances);
    v.Field("cullingMask", cullingMask);
    v.Field("clearColor", clearColor);
    v.Field("depth", depth);
    v.Field("clearFlags", clearFlags);
    float r[4] = {rect.x, rect.y, rect.width, rect.height};
    v.Field("rect", r);
    // Copied back because the visitor may have written new values into the array.
    rect = {r[0], r[1], r[2], r[3]};
}

}  // namespace engine
