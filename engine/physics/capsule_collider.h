#pragma once
// A capsule collider: 'height' is the whole length, caps included, along the axis 'direction'
// (0 x, 1 y, 2 z).

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

    void VisitFields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
