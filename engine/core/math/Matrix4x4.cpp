/*
 * Inverts and decomposes 4x4 matrices and builds projection and pose matrices. Determinant and
 * Inverse share one elimination routine, which works on double copies, so rounding to float
 * happens once, on the results. Rotation and LookAt both leave the choice of axes to
 * Quaternion::LookRotation.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int Size = 4;

// Gauss-Jordan elimination with partial pivoting, in double; fills `inverse` and returns the determinant (0 when
// the matrix is singular, `inverse` then undefined).
double Eliminate(const Matrix4x4& matrix, double (&inverse)[Size][Size]) {
    double work[Size][Size];
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            work[row][column] = matrix(row, column);
            inverse[row][column] = row == column ? 1.0 : 0.0;
        }
    }
    double determinant = 1.0;
    for (int pivot = 0; pivot < Size; ++pivot) {
        int best = pivot;
        for (int row = pivot + 1; row < Size; ++row) {
            if (std::fabs(work[row][pivot]) > std::fabs(work[best][pivot])) {
                best = row;
            }
        }
        // `best` has the largest magnitude left in this column, so zero means no row can serve as
        // pivot. The test is exact: a tiny pivot still counts as invertible.
        if (work[best][pivot] == 0.0) {
            return 0.0;
        }
        if (best != pivot) {
            std::swap(work[best], work[pivot]);
            std::swap(inverse[best], inverse[pivot]);
            determinant = -determinant;
        }
        // Copied first, because the loop below turns work[pivot][pivot] itself into 1; `factor` is
        // copied for the same reason.
        const double scale = work[pivot][pivot];
        determinant *= scale;
        for (int column = 0; column < Size; ++column) {
            work[pivot][column] /= scale;
            inverse[pivot][column] /= scale;
        }
        for (int row = 0; row < Size; ++row) {
            const double factor = work[row][pivot];
            if (row == pivot || factor == 0.0) {
                continue;
            }
            for (int column = 0; column < Size; ++column) {
                work[row][column] -= factor * work[pivot][column];
                inverse[row][column] -= factor * inverse[pivot][column];
            }
        }
    }
    return determinant;
}

} // namespace

float Matrix4x4::Determinant() const {
    double unused[Size][Size];
    return static_cast<float>(Eliminate(*this, unused));
}

Matrix4x4 Matrix4x4::Inverse() const {
    double inverse[Size][Size];
    // Tested in double, so an inverse can exist where Determinant() returns 0: a uniform scale of
    // 1e-20 has determinant 1e-60, which underflows float, yet the inverse holds 1e20.
    if (Eliminate(*this, inverse) == 0.0) {
        return Zero();
    }
    Matrix4x4 result;
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            result(row, column) = static_cast<float>(inverse[row][column]);
        }
    }
    return result;
}

// Column 0 is not read: LookRotation normalises the forward column and rebuilds the right axis
// from the other two.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(GetColumn(2).XYZ(), GetColumn(1).XYZ());
}

Vector3 Matrix4x4::LossyScale() const {
    return {GetColumn(0).XYZ().Magnitude(), GetColumn(1).XYZ().Magnitude(), GetColumn(2).XYZ().Magnitude()};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float focal = 1.0f / std::tan(fovDegrees * Deg2Rad * 0.5f);
    // Starts from zero, not identity, so that the bottom row makes w equal to the view-space z.
    // With zNear 1 and zFar 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3
    // / 3 = 1.
    Matrix4x4 r = Zero();
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

} // namespace engine
