#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera, "Camera", Component)

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("layerCullDistances", layerCullDistances);
    // Stored as a signed number so that "everything" reads as -1 in the scene files.
    int mask = static_cast<int>(cullingMask.value);
    v.Field("cullingMask", mask);
    cullingMask.value = static_cast<unsigned int>(mask);
    v.Field("clearColor", clearColor);
    v.Field("depth", depth);
}

}  // namespace engine
