/*
 * Rendering stamps the current time, and Update compares that stamp with the one it saw last, so
 * an unchanged stamp means not rendered.
 */
#include "game/traffic/is_in_camera.h"

ENGINE_REGISTER_COMPONENT(IsInCamera, "IsInCamera", engine::Component)

void IsInCamera::OnWillRenderObject() { curtTime = static_cast<float>(engine::Time::time()); }

void IsInCamera::Update() {
    isRendering = curtTime != lastTime;
    lastTime = curtTime;
}

void IsInCamera::VisitFields(engine::FieldVisitor& v) {
    v.Field("isRendering", isRendering);
    v.Field("lastTime", lastTime);
    v.Field("curtTime", curtTime);
}
