/*
 * Checks that a three-finger tap completes the running level stage once the trigger is bound to
 * the developer console, and does nothing before that. Touches are injected finger by finger and
 * frames are run between them, so a gesture takes the path from input to stage. The effect is read
 * from the finishes stage: its progress stands at 0 after set-up and jumps to 1 when
 * auto-completion ran. Stub console classes supply what binding needs without any real console.
 */
#include "devconsole/IDevConsole.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/level/Level.h"
#include "game/level/stages/CompleteStageTrigger.h"
#include "game/level/stages/FloorWallsStage.h"
#include "game/level/stages/StowlyStage.h"
#include "tests/game/level/LevelFixture.h"

namespace stowly::testing {
namespace {

using engine::InputDevices;
using engine::TouchAction;

// Stands in for the console when a trigger is bound. It reports itself closed whatever is called,
// since Open and Close keep no state.
class BareConsole final : public vantor::devconsole::IDevConsole {
public:
    bool IsOpen() const override { return false; }
    void Open() override {}
    void Close() override {}
};

// Hands out no dashboard or overlay, so an action that asks for them gets null.
class BareDesigner final : public vantor::devconsole::IDevConsoleDesigner {
public:
    vantor::devconsole::IConsoleDashboardDesigner* Dashboard() override { return nullptr; }
    vantor::devconsole::IConsoleOverlayDesigner* Overlay() override { return nullptr; }
    void AddPage(vantor::devconsole::IConsolePage&) override {}
    // The action runs inside this call, so whatever a trigger registers this way has taken effect
    // by the time BindToDevConsole returns, with no frame needed.
    void AddInitializeAction(InitializeAction action) override { action(*this); }
};

/// A level whose running stage is the finishes, with walls still to be chosen; the stage's auto-completion chooses
/// them all, so its progress shows whether the gesture reached it.
class CompleteStageTriggerTest : public LevelTest {
protected:
    // The walls and both stages must be in the scene before StartLevel. The closing assertion
    // fixes the starting point at 0, without which a later reading of 1 would prove nothing about
    // the gesture.
    void SetUp() override {
        LevelTest::SetUp();
        engine::InputSystem::Install();
        AddRoom("Room");
        engine::SceneObject& stageObject = AddChild(*root, "Finishes");
        finishes = &stageObject.AddComponent<FloorWallsStage>();
        for (int i = 0; i < 2; ++i) {
            AddWall(stageObject, "Wall" + std::to_string(i));
        }
        AddChild(*root, "Stowly").AddComponent<StowlyStage>();
        StartLevel();
        ASSERT_EQ(finishes->CalculateProgress(), 0.0f);
    }

    engine::SceneObject& AddChild(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = scene->CreateObject(name);
        object.SetParent(&parent, false);
        return object;
    }
    // Builds a wall with two variants, each with an icon object of its own. The CustomizableObject
    // is added last, when the content and variants it works with are already children.
    void AddWall(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = AddChild(parent, name);
        AddChild(object, "Content");
        for (int i = 0; i < 2; ++i) {
            AddChild(object, name + "_v" + std::to_string(i)).AddComponent<CustomizeVariant>().Icon =
                AddChild(object, name + "_icon" + std::to_string(i)).GetTransform();
        }
        object.AddComponent<CustomizableObject>();
    }

    /// Three fingers land one after the other; the third is lifted after `heldFrames` frames, then the others.
    static void ThreeFingers(int heldFrames) {
        // A frame follows each landing, so the fingers arrive in separate frames, at x = 100, 250
        // and 400.
        for (int finger = 0; finger < CompleteStageTrigger::RequiredTouches; ++finger) {
            InputDevices::InjectTouch(finger, TouchAction::Down, 100.0f + 150.0f * finger, 600.0f);
            engine::FrameLoop::RunFrame(Frame, false);
        }
        for (int i = 0; i < heldFrames; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
        // The fingers lift in reverse order, 2, 1, 0, with no frame between, so all three releases
        // reach the input system together in the next frame.
        for (int finger = CompleteStageTrigger::RequiredTouches - 1; finger >= 0; --finger) {
            InputDevices::InjectTouch(finger, TouchAction::Up, 0, 0);
        }
        // Gives the releases, and a completion they may set off, frames to be handled before the
        // caller reads the progress.
        for (int i = 0; i < 3; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    FloorWallsStage* finishes = nullptr;
    BareConsole console;
    BareDesigner designer;
};

// The third finger stays down for the frame it landed in plus `heldFrames`: 5 frames for the tap,
// 61 for the hold. The same tap is made before and after binding, so binding alone accounts for
// the different outcome.
TEST_F(CompleteStageTriggerTest, ThirdFingerTapAutoCompletesTheRunningStageOnceBound) {
    CompleteStageTrigger trigger;
    ASSERT_NE(trigger.Action(), nullptr);
    ThreeFingers(4);
    EXPECT_EQ(finishes->CalculateProgress(), 0.0f) << "the console has not bound the trigger yet";

    trigger.BindToDevConsole(designer, console);
    ThreeFingers(60);
    EXPECT_EQ(finishes->CalculateProgress(), 0.0f) << "holding three fingers is no tap";
    ThreeFingers(4);
    EXPECT_EQ(finishes->CalculateProgress(), 1.0f);
}

// With too few touches the trigger builds no action, yet binding it must still succeed and mark it
// bound.
TEST_F(CompleteStageTriggerTest, DeviceWithoutThreeTouchesWarnsAndStaysInert) {
    std::vector<std::string> warnings;
    // Declared after `warnings` and so destroyed before it, which keeps the vector the lambda
    // refers to alive for as long as this lifetime lasts.
    const engine::Lifetime listener;
    engine::Log::MessageLogged().SubscribeFor(listener, [&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    });
    for (const int touches : {0, 2}) {
        CompleteStageTrigger trigger(touches);
        EXPECT_EQ(trigger.Action(), nullptr) << touches;
        trigger.BindToDevConsole(designer, console);
        EXPECT_TRUE(trigger.IsBound());
        ThreeFingers(4);
        EXPECT_EQ(finishes->CalculateProgress(), 0.0f) << touches;
    }
    // Comparing the whole list also shows that each trigger warned once, with the text for its own
    // touch count, and that binding and tapping added no further warning.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Touchscreen is not supported.", "Touchscreen doesn't support 3 fingers."}));
}

} // namespace
} // namespace stowly::testing
