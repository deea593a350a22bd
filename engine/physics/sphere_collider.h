#pragma once
// A sphere collider; its radius grows with the largest axis of the lossy scale.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    // Takes effect at once; trigger overlaps are worked out anew at the next step.
    void SetRadius(float r);

    void VisitFields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
