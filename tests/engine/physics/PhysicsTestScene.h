/*
 * Supplies the fixture and the vector comparison that the physics tests build on. SetUp creates a
 * fresh scene, the helpers put objects with colliders into it, and RunFrame moves the engine on by
 * one frame of fixed length. Tests that override SetUp must call this one first, because the
 * helpers go through the scene pointer.
 */
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

/// A scene of its own for each test, with helpers that place colliders.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { scene = &Scenes::Create("Physics"); }
    // The pointer is not cleared here, so neither it nor colliders from the helpers may be used
    // after this.
    void TearDown() override {
        Scenes::Unload(*scene);
        RunFrame();
    }

    // A constant 1/60 s instead of measured time keeps results independent of the machine's speed.
    static void RunFrame() { FrameLoop::RunFrame(1.0 / 60.0, false); }

    // The size is the full edge length, not half of it: height 1 at y = 0.5 puts the top at y = 1.
    BoxCollider& Box(const char* name, const Vector3& position, const Vector3& size, int layer = 0) {
        SceneObject& object = scene->CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    SphereCollider& Sphere(const char* name, const Vector3& position, float radius) {
        SceneObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        SphereCollider& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }

    Scene* scene = nullptr;
};

/// Whether two vectors agree within `tolerance` on each axis, naming both when not.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    const Vector3 gap = actual - expected;
    // The tolerance is inclusive, and a NaN on any axis fails the comparison, so it is reported as
    // a mismatch.
    if (std::fabs(gap.x) <= tolerance && std::fabs(gap.y) <= tolerance && std::fabs(gap.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace engine::testing
