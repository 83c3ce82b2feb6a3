/*
 * Checks enter and exit reports between rectangle triggers by running whole engine frames. The
 * fixture gives each test a fresh active scene, and Add puts one trigger of a known size on its
 * own object. A log component beside one of the triggers records what that trigger hears, so the
 * expected lists are seen from that object's side. Position changes are followed by Step before
 * the log is read, while disabling a trigger is expected to report at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/IRectTriggerHandler.h"
#include "engine/canvas/RectTrigger.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// Writes what it hears as "+name" and "-name".
class TriggerLog final : public Component, public IRectTriggerHandler {
public:
    void HandleRectTriggerEnter(RectTrigger& other) override { heard.push_back("+" + other.GetSceneObject().Name()); }
    void HandleRectTriggerExit(RectTrigger& other) override { heard.push_back("-" + other.GetSceneObject().Name()); }
    std::vector<std::string> heard;
};

class RectTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        scene = &Scenes::Create("Triggers");
        Scenes::SetActive(*scene);
    }
    void TearDown() override {
        Scenes::Unload(*scene);
        FrameLoop::RunFrame(Frame, false);
    }
    RectTrigger& Add(const std::string& name, Vector3 position, Vector2 size) {
        SceneObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& trigger = object.AddComponent<RectTrigger>();
        trigger.SetSize(size);
        return trigger;
    }
    static void Step() { FrameLoop::RunFrame(Frame, false); }

    Scene* scene = nullptr;
};

TEST_F(RectTriggerTest, APageThatScrollsThroughTheViewportEntersAndLeavesOnce) {
    Add("Viewport", {0, 0, 0}, {100, 100});
    RectTrigger& page = Add("Page", {300, 0, 0}, {100, 100});
    // The log sits on the page, so it hears the viewport's name and not its own.
    auto& log = page.GetSceneObject().AddComponent<TriggerLog>();
    Step();
    EXPECT_TRUE(log.heard.empty());

    // Both squares are 100 wide and so overlap while x is strictly between -100 and 100. Here 120
    // is outside, 90 enters, 0 and -60 stay in without a second enter, -100 leaves, and -200 adds
    // nothing.
    for (float x : {120.0f, 90.0f, 0.0f, -60.0f, -100.0f, -200.0f}) {
        page.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    // Edges that only touch (x = 100 and -100) are no overlap.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"+Viewport", "-Viewport"}));
}

TEST_F(RectTriggerTest, DisablingOrDestroyingAnOverlappingTriggerIsAnExitForTheOther) {
    RectTrigger& viewport = Add("Viewport", {0, 0, 0}, {100, 100});
    RectTrigger& page = Add("Page", {10, 0, 0}, {100, 100});
    auto& log = page.GetSceneObject().AddComponent<TriggerLog>();
    Step();
    ASSERT_EQ(log.heard, (std::vector<std::string>{"+Viewport"}));

    viewport.SetEnabled(false);
    // No Step comes before this check, so the exit has to be raised inside SetEnabled.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"+Viewport", "-Viewport"}));
    viewport.SetEnabled(true);
    Step();
    EXPECT_EQ(log.heard.back(), "+Viewport");

    SceneObject::Destroy(viewport.GetSceneObject());
    Step();
    EXPECT_EQ(log.heard.back(), "-Viewport");
    // A trigger does not count as touching itself, although its rectangle covers itself.
    EXPECT_FALSE(page.IsTouching(page));
}

TEST_F(RectTriggerTest, TheRectangleFollowsTheObjectsScaleAndOffsetAndIgnoresItsOwnObject) {
    RectTrigger& a = Add("A", {0, 0, 0}, {10, 10});
    a.GetTransform().SetLocalScale({10, 1, 1});
    a.SetOffset({5, 0});
    // The scale applies to the offset as well as the size: the width is 10 * 10 = 100 and the
    // centre 5 * 10 = 50, so x runs from 0 to 100. The height keeps scale 1 and runs from -5 to 5.
    const Rect rect = a.WorldRect();
    EXPECT_FLOAT_EQ(rect.XMin(), 0.0f);
    EXPECT_FLOAT_EQ(rect.XMax(), 100.0f);
    EXPECT_FLOAT_EQ(rect.YMin(), -5.0f);

    auto& second = a.GetSceneObject().AddComponent<RectTrigger>();
    auto& log = a.GetSceneObject().AddComponent<TriggerLog>();
    Step();
    EXPECT_FALSE(a.IsTouching(second));
    EXPECT_TRUE(log.heard.empty());
}

} // namespace
} // namespace engine
