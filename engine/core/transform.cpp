/*
 * Stores placement relative to the parent and works out world values on demand by walking up the
 * chain of parents. World setters convert their input to local space and hand it to the local
 * setters, which raise the change count of the whole subtree. SetParent leaves the relinking to
 * World, then restores the world placement if asked.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Transform, "Transform", Component)

void Transform::Touch() {
    // Goes through the whole subtree because world values are not stored: a descendant would
    // otherwise give no sign that it has moved.
    ++changeCount_;
    for (Transform* c : children_) c->Touch();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Kept at unit length, since the world rotation is a product of these and any error in length
    // would multiply down the chain.
    localRotation_ = q.Normalized();
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Parents multiply on the left, so the local rotation applies first and the root's last.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

// Multiplies the scales axis by axis and ignores the rotations between levels, so it is exact only
// where those do not mix the axes. A local scale of (3, 1, 1) under a parent of (2, 1, 1) gives
// (6, 1, 1).
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
    return s;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* p = parent_; p; p = p->parent_)
        m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
    return m;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    // Each level scales, rotates and then moves, as a TRS matrix does, climbing from this
    // transform to the root. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0)
    // becomes (7, 0, 0).
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

// A zero scale has flattened its axis and cannot be undone, so that axis reads 0 instead of
// infinity or NaN.
static Vector3 SafeDivide(Vector3 v, Vector3 s) {
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

// The recursion undoes the root's level first and this one last, each in reverse order: move,
// rotation, scale. With scale 2 and position (5, 0, 0), (7, 0, 0) goes back to (1, 0, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) {
    // The world rotation is parent * local, so the local one is the parent's inverse times the
    // wanted rotation.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    // TransformDirection turns the delta without scaling it, so the distance is in world units
    // either way.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 e, bool relativeToSelf) {
    Quaternion r = Quaternion::Euler(e);
    // A factor on the right turns about the object's own axes, one on the left about the world's.
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 d = worldPoint - position();
    // Closer than 1e-5 units there is no usable direction, so the rotation stays as it is.
    if (d.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform.GetChild: index " + std::to_string(index) + " out of range on '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf also counts the transform itself, so an object cannot become its own parent
    // either. A cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform.SetParent: '" + name() + "' cannot become a child of its own descendant");
        return;
    }
    // Taken before the relink, because these three read through parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    World::Instance().Reparent(gameObject(), newParent ? newParent->gameObject() : nullptr);
    // Without this step the local values stay as they are, and the object takes a new world
    // placement from its new parent.
    if (worldPositionStays) {
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        localScale_ = SafeDivide(ws, ps);
        SetRotation(wr);
        SetPosition(wp);
    }
    Touch();
}

// Descends one name at a time, taking the first child that matches; a miss sets 't' to null and
// ends the search. An empty path returns this transform, and a trailing slash changes nothing:
// "a/" finds "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    // A root appears in no parent's list, so World supplies its index.
    if (!parent_) return World::Instance().RootIndex(gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // The index counts places after this transform is taken out: in A, B, C, moving A to 1 gives
    // B, A, C. The change count stays, as order does not affect placement.
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// Any index past the end would do; the clamp brings it down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::VisitFields(FieldVisitor& v) {
    // The visitor works on copies, and whatever it leaves in them is stored back, with the
    // rotation normalised. This counts as a change even when the values are the same.
    Vector3 p = localPosition_, s = localScale_;
    Quaternion r = localRotation_;
    v.Field("position", p);
    v.Field("rotation", r);
    v.Field("scale", s);
    localPosition_ = p;
    localRotation_ = r.Normalized();
    localScale_ = s;
    Touch();
}

}  // namespace engine
