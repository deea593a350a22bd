/*
 * Holds a table of cull distances, one entry per layer, and copies it onto the Camera on the same
 * object at Start. DefaultData and FreashData change only the table, so ApplyConfugration has to
 * run after them before the camera sees the new values.
 */
#include "app/camera_cull_by_distance_with_layer.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(CameraCullByDistanceWithLayer, "CameraCullByDistanceWithLayer", engine::Component,
                          ENGINE_METHOD(CameraCullByDistanceWithLayer, ApplyConfugration),
                          ENGINE_METHOD(CameraCullByDistanceWithLayer, DefaultData),
                          ENGINE_METHOD(CameraCullByDistanceWithLayer, FreashData))

engine::Camera* CameraCullByDistanceWithLayer::RequireCamera(const char* what) {
    // The text in 'what' only names the caller in the log; callers do nothing when this gives
    // null.
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) engine::Log::Error(std::string("CameraCullByDistanceWithLayer.") + what + " on '" + name() +
                                    "': no Camera on the object");
    return camera;
}

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    if (auto* camera = RequireCamera("ApplyConfugration"))
        std::copy(std::begin(cullDistance), std::end(cullDistance), std::begin(camera->layerCullDistances));
}

void CameraCullByDistanceWithLayer::DefaultData() {
    if (auto* camera = RequireCamera("DefaultData"))
        std::fill(std::begin(cullDistance), std::end(cullDistance), camera->farClipPlane);
}

// Distances above 0 are kept: with a far plane of 1000, entries 50, 0 and -1 become 50, 1000 and
// 1000.
void CameraCullByDistanceWithLayer::FreashData() {
    if (auto* camera = RequireCamera("FreashData"))
        for (float& d : cullDistance)
            if (d <= 0) d = camera->farClipPlane;
}

void CameraCullByDistanceWithLayer::VisitFields(engine::FieldVisitor& v) {
    v.Field("layerName", layerName);
    v.Field("cullDistance", cullDistance);
}
