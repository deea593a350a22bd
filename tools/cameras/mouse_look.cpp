/*
 * Reads the mouse axes each frame and turns the transform in one of three modes. Horizontal-only
 * mode adds a relative turn; the others write absolute local angles with roll set to zero.
 */
#include "tools/cameras/mouse_look.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

void MouseLook::VisitFields(FieldVisitor& v) {
    v.Field("axes", axes);
    v.Field("sensitivityX", sensitivityX);
    v.Field("sensitivityY", sensitivityY);
    v.Field("minimumX", minimumX);
    v.Field("maximumX", maximumX);
    v.Field("minimumY", minimumY);
    v.Field("maximumY", maximumY);
    v.Field("rotationY", rotationY);
}

void MouseLook::Start() {
    // Keeps physics from turning the body against the mouse.
    if (auto* body = GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
}

void MouseLook::Update() {
    float mx = Input::GetAxis("Mouse X"), my = Input::GetAxis("Mouse Y");
    Transform* t = transform();
    if (axes == RotationAxes::MouseX) {
        t->Rotate(Vector3{0, mx * sensitivityX, 0});
        return;
    }
    float yaw = t->localEulerAngles().y + (axes == RotationAxes::MouseXAndY ? mx * sensitivityX : 0);
    // Pitch is accumulated in a field because angles read back may wrap, -10 returning as 350,
    // which would defeat the clamp.
    rotationY = std::clamp(rotationY + my * sensitivityY, minimumY, maximumY);
    t->SetLocalEulerAngles({-rotationY, yaw, 0});
}

ENGINE_REGISTER_COMPONENT(MouseLook, "MouseLook", engine::Component)
