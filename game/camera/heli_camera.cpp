#include "game/camera/heli_camera.h"

ENGINE_REGISTER_COMPONENT(HeliCamera, "HeliCamera", engine::Component)

void HeliCamera::Update() {
    if (target) transform()->LookAt(target->position());
}
