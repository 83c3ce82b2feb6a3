/*
 * Checks the arithmetic of transforms and the tree they hang in: reparenting, Euler angles, motion
 * helpers, space conversions and pose versions. Several tests share MakeParent, whose move,
 * quarter turn and scale differ enough that a step left out or done in the wrong order changes the
 * result. Points go from local to world by scaling, then turning, then moving. A turn of 90
 * degrees about Y takes forward (+Z) to +X and +X to -Z, which explains most of the expected
 * numbers.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "tests/engine/scene/HookRecorder.h"

namespace engine {
namespace {

// Absolute slack per component, since rotations go through floating-point trigonometry and rarely
// give exact values.
constexpr float Tolerance = 1e-4f;

// Compares each axis separately, so a failure shows which one is off; the text tells apart the
// many checks within one test.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class TransformTest : public ::testing::Test {
protected:
    void TearDown() override {
        Scenes::Unload(*scene);
        testing::RunFrame();
    }

    // Runs when the fixture is constructed, so each test gets its own scene before its body
    // starts.
    Scene* scene = &Scenes::Create("Transforms");
};

// A parent at (1, 2, 3), turned 90 degrees about Y, scaled by 2.
SceneObject& MakeParent(Scene& scene) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({1, 2, 3});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    return parent;
}

TEST_F(TransformTest, ReparentKeepingTheWorldPoseRecomputesTheLocalOne) {
    SceneObject& parent = MakeParent(*scene);
    SceneObject& child = scene->CreateObject("Child");
    child.GetTransform().SetLocalPosition({5, 2, 3});
    child.SetParent(&parent, true);
    // (5,2,3) - (1,2,3) = (4,0,0); undone by -90 about Y gives (0,0,4); halved gives (0,0,2).
    ExpectNear(child.GetTransform().LocalPosition(), {0, 0, 2}, "local position");
    // The child has no turn in the world, so locally it must undo the parent's 90: -90, read back
    // as 270.
    ExpectNear(child.GetTransform().LocalEulerAngles(), {0, 270, 0}, "local euler");
    // Half the size cancels the parent's scale of 2 and keeps the world scale at 1.
    ExpectNear(child.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}, "local scale");
    ExpectNear(child.GetTransform().Position(), {5, 2, 3}, "world position");
    ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1}, "lossy scale");
}

TEST_F(TransformTest, ReparentWithoutKeepingTheWorldPoseKeepsTheLocalOne) {
    SceneObject& parent = MakeParent(*scene);
    SceneObject& child = scene->CreateObject("Child");
    child.GetTransform().SetLocalPosition({5, 2, 3});
    child.SetParent(&parent, false);
    // Scaled (10,4,6); 90 about Y takes x to -z and z to x: (6,4,-10); plus (1,2,3).
    ExpectNear(child.GetTransform().LocalPosition(), {5, 2, 3}, "local position");
    ExpectNear(child.GetTransform().Position(), {7, 6, -7}, "world position");
    ExpectNear(child.GetTransform().EulerAngles(), {0, 90, 0}, "world euler");
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2}, "lossy scale");

    // Going back to the root with the pose kept turns the world position into the local one.
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectNear(child.GetTransform().LocalPosition(), {7, 6, -7}, "back at the root");
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndReadBackWrapped) {
    // Angles as they are set, and as they should read back, wrapped into the range from 0 up to
    // 360.
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    // For example -89 reads as 271, 720.5 loses two full turns and reads 0.5, and -170 reads 190.
    // Values a hair away from a full turn must read as 0, not as almost 360, or the comparison
    // would fail.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},           {{-90 + 1, 0, 0}, {271, 0, 0}},    {{0, 359.9999f, 0}, {0, 0, 0}},
        {{0, 720.5f, -0.00001f}, {0, 0.5f, 0}}, {{10, -170, 200}, {10, 190, 200}},
    };
    SceneObject& object = scene->CreateObject("Object");
    for (const Case& c : cases) {
        object.GetTransform().SetLocalEulerAngles(c.set);
        ExpectNear(object.GetTransform().LocalEulerAngles(), c.read, "euler read back");
    }

    // Z first takes right to up, which Y then leaves alone. Z takes up to -X, and Y carries that
    // on to +Z. In the opposite order right would end at -Z.
    object.GetTransform().SetEulerAngles({0, 90, 90});
    ExpectNear(object.GetTransform().Right(), {0, 1, 0}, "Z then Y turns right to up");
    ExpectNear(object.GetTransform().Up(), {0, 0, 1}, "Z then Y turns up to forward");
    object.GetTransform().SetEulerAngles({90, 90, 0});
    ExpectNear(object.GetTransform().Forward(), {0, -1, 0}, "X pitches forward down; Y then leaves it");
}

TEST_F(TransformTest, MotionHelpers) {
    Transform& t = scene->CreateObject("Mover").GetTransform();
    t.SetLocalEulerAngles({0, 90, 0});
    // The offset is in the object's own axes, and its forward now points along +X.
    t.Translate({0, 0, 1});
    ExpectNear(t.Position(), {1, 0, 0}, "translate along own forward");
    t.Translate({0, 0, 1}, true);
    ExpectNear(t.Position(), {1, 0, 1}, "translate in world space");

    t.SetPositionAndRotation({1, 0, 0}, Quaternion::Identity());
    // The quarter turn takes +X to -Z, so the object moves along the circle and its own rotation
    // turns by the same angle.
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.Position(), {0, 0, -1}, "rotate around the origin");
    ExpectNear(t.EulerAngles(), {0, 90, 0}, "rotate around turns too");

    t.SetPosition({0, 0, 0});
    t.LookAt({1, 0, 1});
    ExpectNear(t.EulerAngles(), {0, 45, 0}, "look at");
    // Looking straight up puts the view direction parallel to the usual up vector. Their cross
    // product is zero, and normalizing it would give NaN, which is why Right is checked below.
    t.LookAt({0, 5, 0});
    ExpectNear(t.Forward(), {0, 1, 0}, "look straight up");
    EXPECT_FALSE(std::isnan(t.Right().x));

    // Drops the upward look, so the next rotation starts from a known pose.
    t.SetRotation(Quaternion::Identity());
    t.Rotate({0, 0, 90});
    ExpectNear(t.Right(), {0, 1, 0}, "rotate about own Z");
}

TEST_F(TransformTest, ConversionsBetweenLocalAndWorld) {
    SceneObject& parent = MakeParent(*scene);
    const Transform& t = parent.GetTransform();
    // (0,0,1) is scaled to (0,0,2), turned to (2,0,0) and moved by (1,2,3), giving (3,2,3).
    ExpectNear(t.TransformPoint({0, 0, 1}), {3, 2, 3}, "point");
    ExpectNear(t.InverseTransformPoint({3, 2, 3}), {0, 0, 1}, "inverse point");
    // Direction, vector and point differ in what they apply: turn only, turn and scale, or both
    // plus the move.
    ExpectNear(t.TransformDirection({0, 0, 1}), {1, 0, 0}, "direction ignores scale");
    ExpectNear(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1}, "inverse direction");
    ExpectNear(t.TransformVector({0, 0, 1}), {2, 0, 0}, "vector is scaled");
    ExpectNear(t.InverseTransformVector({2, 0, 0}), {0, 0, 1}, "inverse vector");
    const Matrix4x4 toLocal = t.WorldToLocalMatrix();
    // Multiplies one matrix row by the point, taking 1 as its fourth coordinate so that the last
    // column adds the translation.
    const auto apply = [&toLocal](int row, const Vector3& p) {
        return toLocal(row, 0) * p.x + toLocal(row, 1) * p.y + toLocal(row, 2) * p.z + toLocal(row, 3);
    };
    ExpectNear({apply(0, {3, 2, 3}), apply(1, {3, 2, 3}), apply(2, {3, 2, 3})}, {0, 0, 1}, "world to local matrix");
    // Row 0 of that column is the parent's x position, 1.
    EXPECT_FLOAT_EQ(t.LocalToWorldMatrix()(0, 3), 1.0f) << "translation in the last column";
}

TEST_F(TransformTest, PoseVersionGrowsOnEveryWorldChangeAlsoThroughAnAncestor) {
    SceneObject& parent = scene->CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    SceneObject& grandchild = child.CreateChild("Grandchild");
    const std::uint64_t before = grandchild.GetTransform().PoseVersion();
    // Reading the position first gives a cached value that would be stale if the move below did
    // not reach the grandchild.
    ExpectNear(grandchild.GetTransform().Position(), {0, 0, 0}, "cached at the origin");
    parent.GetTransform().SetLocalPosition({0, 4, 0});
    // Only growth is required, not a fixed step, so callers can compare versions but should not
    // count changes with them.
    EXPECT_GT(grandchild.GetTransform().PoseVersion(), before);
    ExpectNear(grandchild.GetTransform().Position(), {0, 4, 0}, "cache invalidated through the ancestor");
    const std::uint64_t parentVersion = parent.GetTransform().PoseVersion();
    child.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(parent.GetTransform().PoseVersion(), parentVersion) << "a child's move leaves its parent alone";
}

TEST_F(TransformTest, ParentCycleIsRefusedAndLeavesTheTreeAlone) {
    SceneObject& a = scene->CreateObject("A");
    SceneObject& b = a.CreateChild("B");
    SceneObject& c = b.CreateChild("C");
    // C lies below A, so this would close a loop and cut all three off from the scene root.
    EXPECT_THROW(a.SetParent(&c), InvalidOperationError);
    // An object as its own parent is the shortest loop.
    EXPECT_THROW(a.SetParent(&a), InvalidOperationError);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(c.Path(), "A/B/C");
}

TEST_F(TransformTest, MovingToAnotherParentMovesOwnershipAndScene) {
    SceneObject& oldParent = scene->CreateObject("Old");
    SceneObject& moved = oldParent.CreateChild("Moved");
    Scene& other = Scenes::Create("Other");
    SceneObject& newParent = other.CreateObject("New");
    const Ref<SceneObject> movedRef(moved);
    // The new parent lives in another scene, so the object changes owner and scene together.
    moved.SetParent(&newParent);
    EXPECT_EQ(oldParent.ChildCount(), 0u);
    EXPECT_EQ(&newParent.Child(0), &moved);
    EXPECT_EQ(moved.GetScene(), &other);
    // If the old parent still owned the object, it would be destroyed here as well.
    SceneObject::Destroy(oldParent);
    testing::RunFrame();
    EXPECT_TRUE(movedRef);
    Scenes::Unload(other);
    testing::RunFrame();
    // The object now goes down with its new scene, and the reference turns false by itself.
    EXPECT_FALSE(movedRef);
}

} // namespace
} // namespace engine
