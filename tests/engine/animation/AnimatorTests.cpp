/*
 * Runs the Animator's state machine over small slide clips and reads the result from the x of one
 * child object, from state infos and from a log of callbacks. Most tests step the animator by hand
 * with Update; those about the frame loop and the time scale run whole frames. They cover playing,
 * transitions, layers, cross fades, behaviours, errors in a controller and loading from a folder.
 * A controller takes its clips from the fixture's set when Use is called, so clips must be added
 * before that.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine {
namespace {

using testing::ClipSet;
using testing::ControllerFrom;
using testing::SlideClip;

constexpr float Tolerance = 1e-3f;
constexpr double Frame = 1.0 / 60.0;

/// Notes its state callbacks as "label:Enter:State" lines into a shared log.
class Recording final : public StateMachineBehaviour {
public:
    // The log is held by reference and must outlive every callback that can still arrive.
    Recording(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Note("Enter", info); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        // Repeated updates of one state are noted once in a row, so the log shows the order of
        // callbacks and not the number of frames.
        if (_log.empty() || _log.back() != _label + ":Update") {
            _log.push_back(_label + ":Update");
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Note("Exit", info); }

private:
    void Note(const char* callback, const AnimatorStateInfo& info) {
        // A "?" is added when the info passed in belongs to a state other than the one the
        // behaviour was attached to, so such a mix-up breaks the comparison of the logs.
        _log.push_back(_label + ":" + callback + (info.IsName(_label) ? "" : "?"));
    }

    std::vector<std::string>& _log;
    std::string _label;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time scale is global. It is set to 1 here and again in TearDown, so a test that
        // pauses the game cannot affect the next one.
        Time::SetTimeScale(1.0f);
        scene = &Scenes::Create("Animators");
        root = &scene->CreateObject("Box");
        child = &root->CreateChild("Child");
        animator = &root->AddComponent<Animator>();
        // Idle moves x from 0 to 1 and Open from 10 to 20, so x alone tells which state is
        // playing. The Hold clips keep x still at 0 or 10, so x during a blend is ten times the
        // weight of Hold10.
        clips["Idle"] = SlideClip("Idle", 0.0f, 1.0f);
        clips["Open"] = SlideClip("Open", 10.0f, 20.0f, 2.0f);
        clips["Hold0"] = SlideClip("Hold0", 0.0f, 0.0f);
        clips["Hold10"] = SlideClip("Hold10", 10.0f, 10.0f);
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Scenes::Unload(*scene);
    }

    // Call it after the objects that the clips name have been created, so that their paths can be
    // bound.
    void Use(std::string_view json) { animator->SetController(ControllerFrom(json, clips)); }
    float X() const { return child->GetTransform().LocalPosition().x; }
    // Runs the whole frame loop with a fixed frame of 1/60 s, so 60 frames are one second at a
    // time scale of 1.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameLoop::RunFrame(Frame, false);
        }
    }

    Scene* scene = nullptr;
    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    Animator* animator = nullptr;
    ClipSet clips;
};

// Idle is the default although Open is listed first. Leaving Idle takes both the trigger and a
// normalised time of at least 1.
constexpr const char* BoxController = R"({
    "parameters": [{"name": "Open", "type": "trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"clip": "Open"}, {"clip": "Idle"}],
        "transitions": [{"from": "Idle", "to": "Open", "exitTime": 1, "conditions": [{"parameter": "Open"}]}]}]
})";

TEST_F(AnimatorTest, DefaultStatePlaysInTheFrameLoopAndItsTimeRunsPastOne) {
    Use(BoxController);
    RunFrames(30);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    // A state answers to its short name and to its name with the layer in front.
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_NEAR(X(), 0.5f, Tolerance);
    // 90 frames make 1.5 s. The clip lasts 1 s, so x has stopped at 1 while the time has not.
    RunFrames(60);
    const AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 1.5f, Tolerance) << "a once clip keeps counting, the box relies on it";
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_NEAR(X(), 1.0f, Tolerance);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
    Use(BoxController);
    animator->Play("Open", 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open")) << "Play takes effect at once";
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, Tolerance);
    // Play has switched the state, and this step of 0 writes its pose: half of 2 s gives x = 10 +
    // 5.
    animator->Update(0.0f);
    EXPECT_NEAR(X(), 15.0f, Tolerance);
    // Half a second of a clip of 2 s adds 0.25 to the normalised time, which makes 0.75.
    animator->Update(0.5f);
    animator->Play("Open");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.75f, Tolerance)
        << "playing the state that plays keeps its time";
    // Layer -1 together with a hash in place of the name finds the state as well.
    animator->Play(Animator::StringToHash("Idle"), -1, 1.0f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f, Tolerance);
    animator->Play("Nowhere");
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle")) << "an unknown state changes nothing";
}

TEST_F(AnimatorTest, StatesPlayedInARowAtTheirEndsEachLeaveTheirPose) {
    clips["Lift"] = testing::ClipFrom(
        R"({"length": 1, "curves": [{"path": "Other", "property": "localPosition.y", "keys": [[0, 0], [1, 3]]}]})",
        "Lift");
    SceneObject& other = root->CreateChild("Other");
    Use(R"({"layers": [{"name": "Base", "states": [{"clip": "Hold0"}, {"clip": "Open"}, {"clip": "Lift"}]}]})");
    // Two states are entered with no Update between them. Lift does not drive "Child", so x can
    // only be 20 if Open's end pose was written although Open never had a step of its own.
    animator->Play("Open", 0, 1.0f);
    animator->Play("Lift", 0, 1.0f);
    animator->Update(0.0f);
    EXPECT_NEAR(X(), 20.0f, Tolerance);
    EXPECT_NEAR(other.GetTransform().LocalPosition().y, 3.0f, Tolerance);
}

TEST_F(AnimatorTest, TriggerTransitionWaitsForItsExitTimeAndConsumesTheTrigger) {
    Use(BoxController);
    animator->Update(0.2f);
    animator->SetTrigger("Open");
    animator->Update(0.7f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle")) << "exit time 1 not reached at 0.9";
    // Idle's clock goes from 0.9 to 1.1, over the exit time, with the trigger still set.
    animator->Update(0.2f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open"));
    // Open starts at 0; the 0.1 s by which Idle overshot is not carried over.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f, Tolerance);

    animator->Play("Idle", 0, 0.0f);
    // Crosses the exit time with no trigger set, so one of the two conditions for leaving is
    // absent.
    animator->Update(1.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle")) << "the trigger was used up";
    animator->SetTrigger("Open");
    // Idle stands at 1.5, past its exit time. The transition does not wait for another whole pass.
    animator->Update(0.01f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open")) << "past its exit time it fires on the trigger";
}

TEST_F(AnimatorTest, ConditionsOnNumbersAndBoolsFromAnyState) {
    // The first transition has no "from", so it applies in any state, and both of its conditions
    // must hold together. The condition on Done gives no mode, which for a bool means that it must
    // be true.
    Use(R"({
        "parameters": [{"name": "Speed", "type": "float"}, {"name": "Step", "type": "int", "default": 1},
                       {"name": "Done", "type": "bool"}],
        "layers": [{"name": "Base", "states": [{"clip": "Idle"}, {"clip": "Open"}, {"clip": "Hold0"}],
            "transitions": [
                {"to": "Open", "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.5},
                                              {"parameter": "Step", "mode": "equals", "value": 2}]},
                {"from": "Open", "to": "Hold0", "conditions": [{"parameter": "Done"}]}]}]})");
    animator->SetFloat("Speed", 1.0f);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle")) << "Step is still 1";
    animator->SetInteger("Step", 2);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open"));
    // Speed and Step still satisfy the transition to Open, which is the state already playing.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open")) << "no transition to itself from any state";
    animator->SetBool(Animator::StringToHash("Done"), true);
    // Step leaves 2, so the transition from any state no longer holds and cannot pull Hold0 back
    // to Open.
    animator->SetInteger("Step", 3);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Hold0"));
    EXPECT_TRUE(animator->GetBool("Done"));
    EXPECT_EQ(animator->GetInteger("Step"), 3);
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f) << "an unknown parameter reads as 0";
}

TEST_F(AnimatorTest, UpperLayerOverridesByItsWeight) {
    Use(R"({"layers": [{"name": "Base", "states": [{"clip": "Hold0"}]},
                       {"name": "Top", "weight": 0.5, "states": [{"clip": "Hold10"}]}]})");
    animator->Update(0.1f);
    // The upper layer counts for half: 0 from the base and 10 from the top give 5.
    EXPECT_NEAR(X(), 5.0f, Tolerance);
    animator->SetLayerWeight(animator->GetLayerIndex("Top"), 1.0f);
    animator->Update(0.1f);
    EXPECT_NEAR(X(), 10.0f, Tolerance);
    // With the top layer at 0 only the base pose is left, at x = 0. The call for layer 0 has no
    // effect.
    animator->SetLayerWeight(1, 0.0f);
    animator->SetLayerWeight(0, 0.0f);
    animator->Update(0.1f);
    EXPECT_NEAR(X(), 0.0f, Tolerance) << "the base layer always weighs 1";
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsHalfwayAtHalfItsDuration) {
    Use(R"({"layers": [{"name": "Base", "states": [{"clip": "Hold0"}, {"clip": "Hold10"}]}]})");
    animator->Update(0.1f);
    // The duration is in seconds here, whereas CrossFade below takes it as a share of the current
    // state's length.
    animator->CrossFadeInFixedTime("Hold10", 1.0f);
    animator->Update(0.5f);
    EXPECT_NEAR(X(), 5.0f, Tolerance);
    EXPECT_TRUE(animator->IsInTransition(0));
    // During the blend the state being left is still the current one and the target is the next.
    // They change over when the blend ends, after which the next state's info is empty, with a
    // hash of 0.
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Hold0"));
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Hold10"));
    animator->Update(0.5f);
    EXPECT_NEAR(X(), 10.0f, Tolerance);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Hold10"));
    EXPECT_EQ(animator->GetNextStateInfo(0).shortNameHash, 0);

    animator->CrossFade("Hold0", 0.25f); // a quarter of Hold10's one second
    // Half of the 0.25 s blend, this time from 10 down to 0, so x passes 5 again.
    animator->Update(0.125f);
    EXPECT_NEAR(X(), 5.0f, Tolerance);
}

TEST_F(AnimatorTest, StateBehavioursEnterAndExitInOrder) {
    Use(R"({"layers": [{"name": "Base", "states": [{"clip": "Idle"}, {"clip": "Open"}, {"clip": "Hold0"}],
        "transitions": [{"from": "Idle", "to": "Open", "exitTime": 0.5, "duration": 0.2}]}]})");
    std::vector<std::string> log;
    // The behaviours are attached after Use has set the controller, which is why the log has no
    // "Idle:Enter".
    for (const char* state : {"Idle", "Open", "Hold0"}) {
        animator->AddStateBehaviour(0, state, std::make_unique<Recording>(log, state));
    }
    animator->Update(0.3f);
    animator->Update(0.3f); // crosses the exit time: Open enters as the blend starts
    animator->Update(0.1f);
    animator->Update(0.15f); // the blend ends: Idle exits
    // No Update follows, so the last two lines show that Play itself calls exit on the old state
    // and then enter on the new one.
    animator->Play("Hold0");
    EXPECT_EQ(log, (std::vector<std::string>{"Idle:Update", "Open:Enter", "Idle:Update", "Open:Update", "Idle:Update",
                                             "Open:Update", "Idle:Exit", "Open:Update", "Open:Exit", "Hold0:Enter"}));
    // A lookup by the base class finds the same behaviour as one by the exact type.
    EXPECT_EQ(animator->GetBehaviour<Recording>(), animator->GetBehaviour<StateMachineBehaviour>());
    EXPECT_THROW(animator->AddStateBehaviour(0, "Nowhere", std::make_unique<Recording>(log, "x")),
                 ArgumentOutOfRangeError);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPausedAndSpeedScalesTime) {
    Use(BoxController);
    Animator& menu = root->CreateChild("Menu").AddComponent<Animator>();
    // Both animators share one controller, but each keeps its own state, time, speed and update
    // mode.
    menu.SetController(animator->Controller());
    menu.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    menu.SetSpeed(2.0f);
    Time::SetTimeScale(0.0f);
    // 15 frames are 0.25 s of unscaled time, doubled by the speed to 0.5 of Idle's one second. The
    // other animator follows the time scale of 0 and stays at the start.
    RunFrames(15);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f, Tolerance);
    EXPECT_NEAR(menu.GetCurrentStateInfo(0).normalizedTime, 0.5f, Tolerance);
    // Disabled before time runs again, so the next 15 frames would move it if the flag were
    // ignored.
    animator->SetEnabled(false);
    Time::SetTimeScale(1.0f);
    RunFrames(15);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f, Tolerance) << "disabled animators rest";
}

TEST_F(AnimatorTest, ControllerFaultsNameThePlace) {
    struct Case {
        const char* json;
        const char* place;
    };
    // In order: a transition to an unknown state, a condition on a float without a mode, a
    // transition with neither exit time nor conditions, two states of one name, a behaviour that
    // is not registered, and no layers. In the fourth case the names clash because a state without
    // a name takes that of its clip.
    const Case cases[] = {
        {R"({"layers": [{"name": "B", "states": [{"clip": "Idle"}],
             "transitions": [{"to": "Gone", "exitTime": 1}]}]})",
         "/layers/0/transitions/0/to"},
        {R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"name": "B", "states": [{"clip": "Idle"}],
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "F"}]}]}]})",
         "/layers/0/transitions/0/conditions/0/mode"},
        {R"({"layers": [{"name": "B", "states": [{"clip": "Idle"}], "transitions": [{"to": "Idle"}]}]})",
         "/layers/0/transitions/0/conditions"},
        {R"({"layers": [{"name": "B", "states": [{"clip": "Idle"}, {"clip": "Idle"}]}]})", "/layers/0/states/1/name"},
        {R"({"layers": [{"name": "B", "states": [{"clip": "Idle", "behaviours": ["Unheard"]}]}]})",
         "/layers/0/states/0/behaviours/0"},
        {R"({"layers": []})", "/layers"},
    };
    for (const Case& c : cases) {
        try {
            // The clips come from the fixture, so "Idle" resolves and the fault lies in the
            // controller alone.
            ControllerFrom(c.json, clips);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("animators/Controller.json: ") + c.place),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(AnimatorTest, LibraryLoadsSharedAssetsByPathAndRefusesPathsOutOfItsFolder) {
    // The process id is part of the name, so test runs at the same time do not write into each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nookwise-animation-library-" + std::to_string(::getpid()) + "");
    std::filesystem::create_directories(folder / "animations" / "Box");
    std::filesystem::create_directories(folder / "animators");
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the library reads it.
    std::ofstream(folder / "animations" / "Box" / "Open.json") << R"({"length": 2 /* seconds */})";
    std::ofstream(folder / "animators" / "Box.json")
        << R"({"layers": [{"name": "Base", "states": [{"clip": "Box/Open"}]}]})";
    StateMachineBehaviour::Register<StateMachineBehaviour>("Plain");

    AnimationLibrary library(folder);
    const auto controller = library.LoadController("Box");
    // Loading the same path again returns the same object and not an equal copy.
    EXPECT_EQ(controller, library.LoadController("Box"));
    // The state takes its name from the last part of the clip's path: "Box/Open" gives "Open".
    EXPECT_EQ(controller->Layers()[0].states[0].name, "Open");
    EXPECT_EQ(controller->Layers()[0].states[0].clip, library.LoadClip("Box/Open"));
    // Refused here are paths that climb out with "..", at the start or further in, an absolute
    // path, an empty one and one with a backslash.
    for (const char* path : {"../Box", "/etc/passwd", "Box/../../x", "", "Box\\Open"}) {
        EXPECT_THROW(library.LoadClip(path), Error) << path;
    }
    EXPECT_THROW(library.LoadClip("Box/Missing"), Error);

    // Json::Read receives no library, only the animator, so the folder behind the controller's
    // path has to be set first.
    AnimationLibrary::SetSharedAssetsFolder(folder);
    Json::Read(nlohmann::json::parse(R"({"controller": "Box", "updateMode": "UnscaledTime", "speed": 2})"), *animator);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open")) << "a scene file names the controller by path";
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    // Writing gives back the path "Box" and not the controller's contents, so the saved JSON can
    // be read again in the same way.
    EXPECT_EQ(Json::Write(*animator)["controller"], "Box");
    Types::Register<Animator>("Animator");
    Animator& copy = *SceneObject::Instantiate(*root).GetComponent<Animator>();
    EXPECT_EQ(copy.Controller(), animator->Controller()) << "a copy shares the controller of the same path";
    EXPECT_EQ(copy.UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine
