/*
 * Declares the scene graph node that links a placement to a parent and children. Only local values
 * are stored; world position, rotation and scale, the direction vectors and both matrices are
 * computed from the parent chain at each call, so their cost grows with depth. Code that keeps a
 * world value can compare changeCount() to learn when it has gone stale.
 */
#pragma once
// Placement of a scene object: local position, rotation and scale under a parent.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

// Accessors with 'local' in their name are relative to the parent; position, rotation, eulerAngles
// and lossyScale are in world space. For a root the two agree.
class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    // Worked out from the quaternion, so the angles read can differ from those set while
    // describing the same rotation.
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    // The three axes follow the world rotation alone; scale does not affect them.
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are only rotated: unlike TransformPoint, neither position nor scale applies.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());

    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its world placement under the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // This is the live list, so reordering or reparenting children while iterating over it
    // invalidates the loop.
    const std::vector<Transform*>& Children() const { return children_; }
    // A direct child by name, or a path "a/b/c".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Grows at every change of this transform or an ancestor's; physics reads it to follow moves.
    unsigned long changeCount() const { return changeCount_; }

    void VisitFields(FieldVisitor& v) override;

private:
    // Gives World access to the private links that SetParent asks it to change.
    friend class World;
    void Touch();
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    // This and the parent's children_ describe one link from both ends and must change together,
    // since the sibling methods search that list for this transform.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long changeCount_ = 0;
};

}  // namespace engine
