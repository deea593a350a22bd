/*
 * Builds placement, view and projection matrices, combines and inverts them, and applies them to
 * points and directions. Translate, Rotate, Scale and the projections start from a default matrix,
 * which is the identity, and write just the cells they need. TRS builds on Rotate, and LookAt
 * inverts a TRS matrix. Points go through MultiplyPointNoDivide, to which MultiplyPoint adds the
 * divide by w, while MultiplyVector leaves translation out. Results are returned by value and the
 * operands stay unchanged.
 */
#include "engine/core/matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion: nothing here normalises it, and another length would distort the
// result. For a quarter turn about y, q = (0, 0.7071, 0, 0.7071), r(0, 2) becomes 2 * 0.5 = 1 and
// r(2, 2) becomes 0, so +z turns to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    r(0, 0) = 1 - 2 * (y * y + z * z);
    r(0, 1) = 2 * (x * y - z * w);
    r(0, 2) = 2 * (x * z + y * w);
    r(1, 0) = 2 * (x * y + z * w);
    r(1, 1) = 1 - 2 * (x * x + z * z);
    r(1, 2) = 2 * (y * z - x * w);
    r(2, 0) = 2 * (x * z - y * w);
    r(2, 1) = 2 * (y * z + x * w);
    r(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

// Gives the same matrix as Translate * Rotate * Scale without the two products: a point is scaled,
// then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling the columns applies the scale before the rotation, along the object's own axes;
        // scaling the rows would stretch the already rotated result.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    Matrix4x4 r;
    // f is the cotangent of half the angle: 90 degrees gives 1, so a point with y = z lands on the
    // top edge.
    float f = 1.0f / std::tan(fovDegrees * 0.5f * 3.14159265f / 180.0f);
    r(0, 0) = aspect != 0 ? f / aspect : f;
    r(1, 1) = f;
    // Looking along +z: z = near maps to -1, z = far to +1, and w = z.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With zNear = 1 and zFar = 3 this row gives 2 * z - 3: z = 1 yields -1 / 1 = -1, and z = 3
    // yields 3 / 3 = 1. The two distances must differ, as their difference is the divisor.
    r(2, 3) = -2 * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1;
    // Clears the identity's 1, which would otherwise make w = z + 1.
    r(3, 3) = 0;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Each axis maps its range to -1..1 by a scale and an offset: left = 0 and right = 10 give 0.2
    // * x - 1. The bottom row stays that of the identity, so w remains 1.
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    r(2, 2) = 2 / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // TRS places the eye in the world, so its inverse takes world to view. When target equals eye,
    // LookRotation returns the identity and just the move by -eye remains.
    return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::One()).Inverse();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion; small enough and exact enough for placement and projection matrices.
    const float* a = m;
    float inv[16];
    // inv collects the adjugate in the same column-major order as m; it becomes the inverse once
    // divided by the determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column of the matrix, reusing the cofactors already held in the
    // first row of inv.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-7
    // has a determinant of 1e-21 and gives the identity.
    if (std::fabs(det) < 1e-20f) return Identity();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Vector3 Matrix4x4::MultiplyPointNoDivide(Vector3 p, float* w) const {
    const Matrix4x4& M = *this;
    Vector3 r{M(0, 0) * p.x + M(0, 1) * p.y + M(0, 2) * p.z + M(0, 3),
              M(1, 0) * p.x + M(1, 1) * p.y + M(1, 2) * p.z + M(1, 3),
              M(2, 0) * p.x + M(2, 1) * p.y + M(2, 2) * p.z + M(2, 3)};
    if (w) *w = M(3, 0) * p.x + M(3, 1) * p.y + M(3, 2) * p.z + M(3, 3);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float w = 1;
    Vector3 r = MultiplyPointNoDivide(p, &w);
    // A w of 0 has no finite image, so the undivided coordinates come back. Affine matrices give w
    // = 1 and the divide changes nothing.
    return w != 0 ? r / w : r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return MultiplyPointNoDivide(p, nullptr); }

// Treats v as having w = 0, so the translation column drops out; rotation and scale still apply,
// and the length may change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& M = *this;
    return {M(0, 0) * v.x + M(0, 1) * v.y + M(0, 2) * v.z, M(1, 0) * v.x + M(1, 1) * v.y + M(1, 2) * v.z,
            M(2, 0) * v.x + M(2, 1) * v.y + M(2, 2) * v.z};
}

}  // namespace engine
