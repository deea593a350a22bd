/*
 * At Start, switches the Camera on the same object to orthographic and centres it over the design
 * resolution, which is also published through the static screenSize.
 */
#include "app/ortho_camera_setter.h"

ENGINE_REGISTER_COMPONENT(OrthoCameraSetter, "OrthoCameraSetter", engine::Component)

namespace {
constexpr float kFarClip = 10000;
constexpr float kCameraDepth = -1500;
}  // namespace

void OrthoCameraSetter::Start() {
    // Set before the camera check, so screenSize is filled in even when the object has no Camera.
    screenSize_ = engine::Vector2(static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    camera = GetComponent<engine::Camera>();
    transform_ = transform();
    if (!camera) {
        engine::Log::Error("OrthoCameraSetter on '" + name() + "': no Camera on the object; nothing set up");
        return;
    }
    camera->orthographic = true;
    camera->farClipPlane = kFarClip;
    // The size is half the visible height: 768 gives 384, and with the camera at y 384 the view
    // spans 0 to 768.
    camera->orthographicSize = static_cast<float>(targetHeight) / 2;
    transform_->SetPosition({static_cast<float>(targetWidth) / 2, static_cast<float>(targetHeight) / 2, kCameraDepth});
}

void OrthoCameraSetter::VisitFields(engine::FieldVisitor& v) {
    v.Field("targetWidth", targetWidth);
    v.Field("targetHeight", targetHeight);
}
