/*
 * Taps toggles on the fixture's canvas and checks their state, their check mark and the rule a
 * group puts on its members. A last test, which needs no canvas, looks up component types by name
 * after they have been registered.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/core/types/Types.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class ToggleTest : public CanvasFixture {
protected:
    Toggle& AddToggle(std::string name, Vector2 center, ToggleGroup* group) {
        Image& back = AddImage(*canvasObject, name, center, {120, 120});
        Toggle& toggle = back.GetSceneObject().AddComponent<Toggle>();
        Image& check = AddImage(back.GetSceneObject(), name + "Check", {60, 60}, {60, 60});
        // The check lies over the middle of the toggle, exactly where the tests tap. Taking it out
        // of raycasts lets the touch reach the back image, which carries the toggle.
        check.SetRaycastTarget(false);
        toggle.SetCheckGraphic(&check);
        toggle.SetGroup(group);
        return toggle;
    }
};

TEST_F(ToggleTest, TapFlipsTheValueAndShowsTheCheck) {
    Toggle& toggle = AddToggle("Music", {300, 300}, nullptr);
    std::vector<bool> changes;
    toggle.OnValueChanged.Subscribe(toggle, [&changes](bool on) { changes.push_back(on); });
    Frame();
    Tap(300, 300);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.CheckGraphic()->Tint().a, 1.0f);
    Tap(300, 300);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.CheckGraphic()->Tint().a, 0.0f);
    // This third change must not reach the subscriber, so the list keeps just the two taps.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    ToggleGroup& group = canvasObject->AddComponent<ToggleGroup>();
    Toggle& a = AddToggle("A", {300, 300}, &group);
    Toggle& b = AddToggle("B", {600, 300}, &group);
    a.SetIsOn(true);
    Frame();
    Tap(600, 300);
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    // B is the only one on, so this tap would leave the group empty; the group refuses it until
    // switching off is allowed.
    Tap(600, 300);
    EXPECT_TRUE(b.IsOn());
    group.SetAllowSwitchOff(true);
    Tap(600, 300);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(CanvasTypes, EveryComponentCanBeNamedInSceneFiles) {
    RegisterCanvasTypes();
    // The second call is deliberate: registering the same types again has to be harmless.
    RegisterCanvasTypes();
    for (const char* name : {"RectTransform", "Canvas", "Image", "Text", "ScrollRect", "GridLayoutGroup"}) {
        EXPECT_NE(Types::Find(name), nullptr) << name;
    }
}

} // namespace
} // namespace engine
