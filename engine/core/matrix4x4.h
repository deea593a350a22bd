#pragma once
// 4x4 matrices for placement and projection. Column-major (m[column * 4 + row]), column vectors,
// so A * B applies B first. Projections follow the GL clip space (-1..1 in x, y and z) but look
// along +z, matching the left-handed world.

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees; the camera looks along +z.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World to view for an eye at 'eye' looking at 'target' (view space: +z forward, +y up).
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // A singular matrix gives the identity.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // With the perspective divide (w is taken as 1 in, divided out).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine only: no divide, the bottom row is ignored.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // x, y, z of M * (p, 1) and its w, for callers that clip before dividing.
    Vector3 MultiplyPointNoDivide(Vector3 p, float* w) const;
};

}  // namespace engine
