#pragma once
// Turns its object with the mouse: yaw about the up axis, pitch within limits.

#include "engine/core/core.h"

class MouseLook : public engine::Component {
    ENGINE_COMPONENT(MouseLook)
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    float rotationY = 0;

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
