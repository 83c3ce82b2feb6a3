#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// Records every notification of one action as "started 1", "performed (3, 4)", ...
class Recorder {
public:
    explicit Recorder(InputAction& action) {
        action.started.SubscribeFor(_lifetime, [this](const auto& context) { Note("started", context); });
        action.performed.SubscribeFor(_lifetime, [this](const auto& context) { Note("performed", context); });
        action.canceled.SubscribeFor(_lifetime, [this](const auto& context) { Note("canceled", context); });
    }
    std::vector<std::string> Take() { return std::exchange(_notes, {}); }

private:
    void Note(const char* what, const InputAction::CallbackContext& context) {
        const Vector2 value = context.ReadValue<Vector2>();
        _notes.push_back(context.Action().Type() == InputActionType::Value
                             ? fmt::format("{} ({}, {})", what, value.x, value.y)
                             : fmt::format("{} {}", what, context.ReadValue<float>()));
    }

    Lifetime _lifetime;
    std::vector<std::string> _notes;
};

using Notes = std::vector<std::string>;

class InputActionTest : public ::testing::Test {
protected:
    void SetUp() override { InputSystem::Install(); }
    static void Frame() { FrameLoop::RunFrame(FrameSeconds, false); }

    static std::unique_ptr<InputAction> Button(std::vector<InputBinding> bindings) {
        return std::make_unique<InputAction>("Contact", InputActionType::Button, std::move(bindings));
    }
};

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    auto action = Button({{"<Touchscreen>/touch0/press"}, {"<Mouse>/leftButton"}});
    Recorder recorder(*action);
    action->Enable();
    InputDevices::InjectTouch(0, TouchAction::Down, 5, 5);
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"started 1", "performed 1"}));
    EXPECT_TRUE(action->IsPressed());
    EXPECT_TRUE(action->WasPressedThisFrame());
    InputDevices::InjectTouch(0, TouchAction::Move, 50, 5);
    Frame();
    EXPECT_EQ(recorder.Take(), Notes{});
    EXPECT_FALSE(action->WasPressedThisFrame());
    InputDevices::InjectTouch(0, TouchAction::Up, 0, 0);
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"canceled 0"}));
    EXPECT_TRUE(action->WasReleasedThisFrame());
    EXPECT_EQ(action->Phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, DisablingAHeldActionCancelsIt) {
    auto action = Button({{"<Keyboard>/space"}});
    Recorder recorder(*action);
    action->Enable();
    InputDevices::InjectKey("space", true);
    Frame();
    recorder.Take();
    action->Disable();
    EXPECT_EQ(recorder.Take(), (Notes{"canceled 0"}));
    EXPECT_FALSE(action->IsEnabled());
    InputDevices::InjectKey("space", false);
    Frame();
    EXPECT_EQ(recorder.Take(), Notes{}) << "a disabled action raises nothing";
    action->Disable();
    EXPECT_EQ(recorder.Take(), Notes{});
}

TEST_F(InputActionTest, ButtonHeldWhenEnabledWaitsForTheNextPress) {
    auto action = Button({{"<Keyboard>/z"}});
    Recorder recorder(*action);
    InputDevices::InjectKey("z", true);
    Frame();
    action->Enable();
    Frame();
    EXPECT_EQ(recorder.Take(), Notes{});
    InputDevices::InjectKey("z", false);
    Frame();
    InputDevices::InjectKey("z", true);
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"started 1", "performed 1"}));
}

TEST_F(InputActionTest, ModifierMustBeHeldForTheBindingToCount) {
    auto action = Button({{"<Keyboard>/d", "<Keyboard>/ctrl"}});
    Recorder recorder(*action);
    action->Enable();
    InputDevices::InjectKey("d", true);
    Frame();
    EXPECT_EQ(recorder.Take(), Notes{});
    InputDevices::InjectKey("d", false);
    InputDevices::InjectKey("ctrl", true);
    Frame();
    InputDevices::InjectKey("d", true);
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"started 1", "performed 1"}));
}

TEST_F(InputActionTest, ValueFollowsTheControlThatMovedLast) {
    auto action = std::make_unique<InputAction>(
        "FirstFingerPos", InputActionType::Value,
        std::vector<InputBinding>{{"<Touchscreen>/touch0/position"}, {"<Mouse>/position"}}, "Vector2", true);
    Recorder recorder(*action);
    action->Enable();
    InputDevices::InjectMouseMove(3, 4);
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"started (3, 4)", "performed (3, 4)"}));
    InputDevices::InjectTouch(0, TouchAction::Down, 100, 200);
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"performed (100, 200)"}));
    EXPECT_EQ(action->ReadValue<Vector2>(), Vector2(100, 200));
    Frame();
    EXPECT_EQ(recorder.Take(), Notes{}) << "nothing changed";
    InputDevices::InjectMouseMove(7, 8);
    Frame();
    EXPECT_EQ(action->ReadValue<Vector2>(), Vector2(7, 8));
}

TEST_F(InputActionTest, PassThroughPerformsOnEveryChange) {
    InputAction action("Scroll", InputActionType::PassThrough, {{"<Mouse>/scroll"}});
    Recorder recorder(action);
    action.Enable();
    InputDevices::InjectMouseWheel(0, 1);
    Frame();
    Frame();
    EXPECT_EQ(recorder.Take(), (Notes{"performed 1", "performed 0"}));
}

TEST_F(InputActionTest, HandlerMayDisableOtherActionsWhileInputRuns) {
    auto first = Button({{"<Keyboard>/a"}});
    auto second = Button({{"<Keyboard>/a"}});
    Recorder secondRecorder(*second);
    const Lifetime owner;
    first->started.SubscribeFor(owner, [&](const auto&) { second->Disable(); });
    first->Enable();
    second->Enable();
    InputDevices::InjectKey("a", true);
    Frame();
    EXPECT_EQ(secondRecorder.Take(), Notes{});

    std::vector<InputAction*> enabled;
    InputSystem::ListEnabledActions(enabled);
    EXPECT_EQ(enabled, std::vector<InputAction*>{first.get()});
}

TEST_F(InputActionTest, TapPerformsOnAQuickLiftNearThePressAndAHoldOrADragDoesNot) {
    auto action = Button({{"<Touchscreen>/touch2/tap"}});
    Recorder recorder(*action);
    action->Enable();
    const auto frames = [](int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    };
    struct Gesture {
        const char* name;
        int heldFrames;
        std::vector<Vector2> moves; // while held, one a frame
        bool canceled;
        Notes expected;
    };
    const Notes tap{"started 1", "performed 1", "canceled 0"};
    const std::vector<Gesture> gestures{
        {"a quick tap", 6, {}, false, tap},
        {"a tap that rolls a little", 6, {{210, 505}, {215, 510}}, false, tap},
        {"a slow tap", 24, {}, false, tap},
        {"a hold", 40, {}, false, {}},
        {"a drag", 6, {{240, 500}}, false, {}},
        {"a drag that comes back", 6, {{260, 500}, {200, 500}}, false, {}},
        {"a tap canceled by losing focus", 6, {}, true, {}},
    };
    for (const Gesture& gesture : gestures) {
        InputDevices::InjectTouch(0, TouchAction::Down, 50, 500);
        InputDevices::InjectTouch(2, TouchAction::Down, 200, 500);
        Frame();
        for (const Vector2 move : gesture.moves) {
            InputDevices::InjectTouch(2, TouchAction::Move, move.x, move.y);
            Frame();
        }
        frames(gesture.heldFrames - static_cast<int>(gesture.moves.size()));
        EXPECT_EQ(recorder.Take(), Notes{}) << gesture.name << ": nothing while the finger is down";
        if (gesture.canceled) {
            InputDevices::InjectReleaseAll();
        } else {
            InputDevices::InjectTouch(2, TouchAction::Up, 0, 0);
            InputDevices::InjectTouch(0, TouchAction::Up, 0, 0);
        }
        frames(3);
        EXPECT_EQ(recorder.Take(), gesture.expected) << gesture.name;
    }
}

TEST_F(InputActionTest, UnknownControlOrInteractionIsRefused) {
    EXPECT_THROW(Button({{"<Touchscreen>/touch3/press"}}), ArgumentOutOfRangeError);
    EXPECT_THROW(Button({{"<Gamepad>/buttonSouth"}}), ArgumentOutOfRangeError);
    EXPECT_THROW(Button({{"<Keyboard>/space", "", "Hold"}}), ArgumentOutOfRangeError);
}

class InputActionAssetTest : public InputActionTest {};

TEST_F(InputActionAssetTest, GameplayAssetDrivesTheTouchMap) {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    auto asset = InputActionAsset::Load(std::filesystem::path(source) / "assets", "GameplayInputActions");
    InputActionMap* touch = asset->FindActionMap("Touch");
    ASSERT_NE(touch, nullptr);
    std::vector<std::string> names;
    for (const auto& action : touch->Actions()) {
        names.push_back(action->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"FirstFingerPos", "SecondFingerPos", "FirstFingerContact",
                                               "SecondFingerContact", "SpacePressed"}));

    asset->Enable();
    Recorder first(touch->GetAction("FirstFingerContact"));
    Recorder second(*asset->FindAction("Touch/SecondFingerContact"));
    Recorder space(touch->GetAction("SpacePressed"));
    InputDevices::InjectTouch(0, TouchAction::Down, 10, 20);
    InputDevices::InjectKey("z", true); // the mouse player's second finger
    InputDevices::InjectKey("space", true);
    Frame();
    EXPECT_EQ(first.Take(), (Notes{"started 1", "performed 1"}));
    EXPECT_EQ(second.Take(), (Notes{"started 1", "performed 1"}));
    EXPECT_EQ(space.Take(), (Notes{"started 1", "performed 1"}));
    EXPECT_EQ(touch->GetAction("FirstFingerPos").ReadValue<Vector2>(), Vector2(10, 20));

    touch->Disable();
    EXPECT_EQ(first.Take(), (Notes{"canceled 0"}));
    EXPECT_FALSE(asset->IsEnabled());
}

TEST_F(InputActionAssetTest, ErrorsNameTheFileAndThePlace) {
    const auto errorOf = [](std::string_view json) {
        try {
            InputActionAsset::FromJson(json, "Broken.json");
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(errorOf(R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "bindngs": []}]}]})"),
              "Broken.json at maps[0].actions[0]: unknown field 'bindngs'");
    EXPECT_EQ(errorOf(R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Toggle"}]}]})"),
              "Broken.json at maps[0].actions[0].type: unknown action type 'Toggle' (Button, Value or PassThrough)");
    EXPECT_EQ(errorOf(R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button",
                          "bindings": [{"path": "<Mouse>/fourthButton"}]}]}]})"),
              "Broken.json at maps[0].actions[0]: The action 'A' binds '<Mouse>/fourthButton', which names no "
              "control.");
    EXPECT_EQ(errorOf(R"({"maps": [{"name": "M"}, {"name": "M"}]})"),
              "Broken.json at maps[1]: The input asset already has a map 'M'.");
    EXPECT_NE(errorOf("{ // comments are allowed\n \"maps\": [ }").find("Broken.json: "), std::string::npos);
    EXPECT_THROW(InputActionAsset::Load("/nonexistent", "../GameplayInputActions"), Error);
}

} // namespace
} // namespace engine
