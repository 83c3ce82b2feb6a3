/*
 * Runs three scene components through real engine frames and checks the transforms they produce.
 * Objects are made in a test scene, and component fields are filled from JSON as an asset would
 * fill them. A frame is then run so that the component can act, and positions, scales and collider
 * centres are compared with values worked out by hand. The freezer tests depend on a first frame
 * that records the starting state before the parent is moved.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/components/Aligner.h"
#include "toolkit/components/Area.h"
#include "toolkit/components/ChildrenTransformFreezer.h"

namespace zorn {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Values that went through rotation or scaling carry rounding errors, so they are compared within
// 1e-4 and not exactly.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Approximately(a, b, 1e-4f);
}

// The scene is a member initialiser, so it exists before SetUp installs the runtime.
class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SceneRuntime::Install(); }
    engine::Scene& scene = engine::Scenes::Create("Test");
};

TEST_F(ComponentsTest, AlignerCopiesItsTemplateAndCentresTheCopiesAlongItsAxis) {
    quillora::testing::UseFixtureAssets();
    engine::SceneObject& row = scene.CreateObject("Row");
    Aligner& aligner = row.AddComponent<Aligner>();
    engine::Json::Read(nlohmann::json::parse(R"({"_itemTemplate": "Pot", "_multiplications": 3, "_margin": 2,
        "_axis": [0, 0, 1]})"),
                       aligner);
    engine::FrameLoop::RunFrame(Frame, false);
    ASSERT_EQ(aligner.Items().size(), 3u);
    EXPECT_EQ(row.ChildCount(), 3u);
    // Three copies spaced by 2 are centred on the row: copy i sits at (i - 1) * 2 along z, which
    // gives -2, 0 and 2.
    EXPECT_EQ(aligner.Items()[0]->LocalPosition(), (engine::Vector3{0, 0, -2}));
    EXPECT_EQ(aligner.Items()[1]->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(aligner.Items()[2]->LocalPosition(), (engine::Vector3{0, 0, 2}));
}

TEST_F(ComponentsTest, AreaDrawsInsideTheBoxCachedAtCreation) {
    engine::SceneObject& object = scene.CreateObject("Spawn");
    object.GetTransform().SetPosition({10, 0, 0});
    Area& area = object.AddComponent<Area>();
    engine::Json::Read(nlohmann::json::parse(R"({"_center": [0, 1, 0], "_size": [2, 2, 2]})"), area);
    // The cache is taken while the object stands at x = 10. With half a size of 1 around the
    // centre, world x runs from 9 to 11 and y from 0 to 2. The later move to 100 must not shift
    // these bounds.
    area.CalculateCache();
    object.GetTransform().SetPosition({100, 0, 0});
    // Positions are drawn at random, so many draws are checked against the box.
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 world = area.GetGlobalPosition();
        EXPECT_TRUE(world.x >= 9 && world.x <= 11 && world.y >= 0 && world.y <= 2) << world.x;
        const engine::Vector3 local = area.GetLocalPosition();
        EXPECT_TRUE(local.x >= -1 && local.x <= 1 && local.y >= 0 && local.y <= 2);
    }
}

// The members depend on their order of declaration: the parent must exist before the child and the
// components that are added to it.
class FreezerTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        child.GetTransform().SetLocalPosition({1, 0, 0});
        engine::Json::Read(nlohmann::json::parse(R"({"_keepColliders": true})"), freezer);
    }
    engine::SceneObject& parent = scene.CreateObject("Parent");
    engine::SceneObject& child = parent.CreateChild("Child");
    engine::BoxCollider& box = parent.AddComponent<engine::BoxCollider>();
    engine::NavMeshObstacle& obstacle = parent.AddComponent<engine::NavMeshObstacle>();
    ChildrenTransformFreezer& freezer = parent.AddComponent<ChildrenTransformFreezer>();
};

TEST_F(FreezerTest, ChildrenAndCollidersStayPutWhileTheParentMovesTurnsAndScales) {
    // This frame lets the freezer record the transforms that later moves are measured against.
    engine::FrameLoop::RunFrame(Frame, false);
    const engine::Vector3 childWorld = child.GetTransform().Position();
    const engine::Vector3 childScale = child.GetTransform().LossyScale();
    parent.GetTransform().SetPosition({3, 0, 2});
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_TRUE(Near(child.GetTransform().Position(), childWorld));
    // Collider centres are local to the parent, so a move by (3, 0, 2) is cancelled by shifting
    // them by (-3, 0, -2).
    EXPECT_TRUE(Near(box.Center(), {-3, 0, -2}));
    EXPECT_TRUE(Near(obstacle.Center(), {-3, 0, -2}));

    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_TRUE(Near(child.GetTransform().Position(), childWorld));
    // With the parent doubled, the child's local scale has to halve for its world scale to stay
    // the same.
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), childScale));
}

TEST_F(FreezerTest, AZeroScaleFrameLeavesChildrenAloneAndRemembersNothing) {
    engine::FrameLoop::RunFrame(Frame, false);
    const engine::Vector3 childWorld = child.GetTransform().Position();
    // A scale of 0 on one axis cannot be divided out, so no local position could cancel the move
    // made in this frame.
    parent.GetTransform().SetLocalScale({0, 1, 1});
    parent.GetTransform().SetPosition({5, 0, 0});
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_EQ(child.GetTransform().LocalPosition(), (engine::Vector3{1, 0, 0}));
    parent.GetTransform().SetLocalScale({1, 1, 1});
    engine::FrameLoop::RunFrame(Frame, false);
    // The parent is still at x = 5, so the child's local x must become -4 to bring it back to
    // world x = 1. Had the zero-scale frame been remembered, the move would count as already
    // handled and the child would stay at 6.
    EXPECT_TRUE(Near(child.GetTransform().Position(), childWorld)) << "the move is undone from the last good values";
}

} // namespace
} // namespace zorn
