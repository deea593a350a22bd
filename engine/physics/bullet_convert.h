#pragma once
// Engine values to Bullet's and back. Both use the same quaternion and cross-product formulas, so
// the left-handed world maps component for component.

#include <btBulletDynamicsCommon.h>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace engine
