#pragma once
// A box collider: size in the object's local units around a local centre.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

    void VisitFields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
