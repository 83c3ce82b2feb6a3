/*
 * Checks the 4x4 matrix: its storage order, how transforms are composed and undone, and the
 * projection and look-at matrices. Points are columns on the right of the matrix, so in a product
 * the rightmost factor acts first. View space looks along +z, and both projections map depth to -1
 * at the near plane and 1 at the far plane. The two helpers compare within a tolerance, since
 * trigonometry and inversion leave small errors.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Matrix4x4.h"

namespace engine {
namespace {

// Prints both vectors on failure, because the bare Approximately result would only say false.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

void ExpectIdentity(const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, 1e-5f) << row << "," << column;
        }
    }
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Column 3 starts at index 3 * 4 = 12 and holds the translation, so m[12] is x. The call
    // operator takes row then column, which makes (1, 3) the y part.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t.Transpose()(3, 2), 3.0f);
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(10, 40, 70);
    const Vector3 scale{2, 3, 4};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p{0.5f, -1, 2};
    ExpectNear(m.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p));
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    // A direction has no position, so the translation must not show up here.
    ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    const Matrix4x4 composed = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    ExpectNear(composed.MultiplyPoint3x4(p), m.MultiplyPoint3x4(p));
    // Rotation and scale can be read back because the scales are positive; a mirrored axis could
    // be explained by more than one pair.
    EXPECT_LT(Quaternion::Angle(m.Rotation(), rotation), 1e-2f);
    ExpectNear(m.LossyScale(), scale);
}

TEST(Matrix4x4, InverseRoundTrips) {
    // The perspective matrix has a bottom row that isn't (0, 0, 0, 1), so an inverse meant for
    // affine matrices alone would fail on it.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({5, -2, 7}, Quaternion::Euler(30, 60, 90), {2, 0.5f, 3}),
        Matrix4x4::Perspective(60, 0.5625f, 0.3f, 100),
        Matrix4x4::Ortho(-3, 5, -2, 8, 0.1f, 50),
    };
    for (const Matrix4x4& m : matrices) {
        ExpectIdentity(m * m.Inverse());
        // Both orders are tried, so that a matrix that is an inverse on one side within tolerance
        // isn't enough.
        ExpectIdentity(m.Inverse() * m);
    }
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // Scaling y by 0 can't be undone. The result is the zero matrix, not infinities or NaN, and
    // callers can test for it.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Determinant(), 0.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace) {
    const float fov = 90.0f;
    const float aspect = 2.0f;
    const float zNear = 1.0f;
    const float zFar = 10.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // MultiplyPoint divides by w, which the 3x4 variant leaves out, so projections have to go
    // through this one.
    ExpectNear(p.MultiplyPoint({0, 0, zNear}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, zFar}), {0, 0, 1});
    // tan(45 degrees) is 1: at depth d the frustum reaches up d and right d * aspect.
    ExpectNear(p.MultiplyPoint({zNear * aspect, zNear, zNear}), {1, 1, -1});
    // The field of view is vertical and aspect widens x: at depth 10 the corner lies at (-20,
    // -10).
    ExpectNear(p.MultiplyPoint({-zFar * aspect, -zFar, zFar}), {-1, -1, 1});
    // Clip w is the view depth, so points behind the camera have a negative w.
    EXPECT_LT((p * Vector4(0, 0, -1, 1)).w, 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheViewBoxOntoClipSpace) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 6, 1, 21);
    ExpectNear(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 6, 21}), {1, 1, 1});
    // The middle of the box, (-2 + 6) / 2 = 2 in y and (1 + 21) / 2 = 11 in depth, lands on the
    // origin.
    ExpectNear(o.MultiplyPoint({0, 2, 11}), {0, 0, 0});
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    const Vector3 from{0, 5, -10};
    const Vector3 to{0, 0, 0};
    // The pose maps the object's own space to the world, so its inverse is what serves as a view
    // matrix.
    const Matrix4x4 pose = Matrix4x4::LookAt(from, to, Vector3::Up());
    ExpectNear(pose.GetPosition(), from);
    const float distance = Vector3::Distance(from, to);
    ExpectNear(pose.MultiplyPoint3x4(Vector3::Forward() * distance), to);
    // As a camera's view matrix, the target lies straight ahead.
    ExpectNear(pose.Inverse().MultiplyPoint3x4(to), {0, 0, distance});
    EXPECT_GT(pose.MultiplyVector(Vector3::Up()).y, 0.0f);
}

} // namespace
} // namespace engine
