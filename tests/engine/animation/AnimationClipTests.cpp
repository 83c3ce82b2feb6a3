/*
 * Builds clips from JSON and plays them through an Animator on a small object tree, Box/Lid/Flap.
 * Time moves only through direct calls of Update, so each expected pose follows from the sum of
 * the steps so far. The tests cover curves on transforms, on the active flag and on component
 * fields, the wrap modes, events, the default length and the places named in error messages. Scene
 * and animator are created anew for each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Errors.h"
#include "engine/core/math/Color.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/core/types/Types.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine {
namespace {

using testing::ClipFrom;
using testing::ClipSet;
using testing::ControllerFrom;

constexpr float Tolerance = 1e-4f;
constexpr float Step = 1.0f / 60.0f;

constexpr const char* LidClip = R"({
    // the lid's flap swings open while the box rises
    "length": 1,
    "curves": [
        {"path": "Lid/Flap", "property": "localEulerAngles.x", "keys": [[0, 0], [1, 90]]},
        {"path": "Lid/Flap", "property": "localPosition.y", "keys": [[0, 0], [0.5, 2], [1, 2]]},
        {"path": "", "property": "localScale.y", "keys": [[0, 1], [1, 3, 0, 0]]}
    ]
})";

/// Remembers every event it hears.
class EventLog final : public Component, public IAnimationEventReceiver {
public:
    // Notes "function:string"; an event without a string leaves a bare colon, as in "Start:".
    void HandleAnimationEvent(const AnimationEvent& animationEvent) override {
        heard.push_back(animationEvent.functionName + ":" + animationEvent.stringParameter);
    }
    std::vector<std::string> heard;
};

/// A described component whose number and colour clips can drive.
class Glow final : public Component {
public:
    // The names given here are the ones a clip's "property" refers to. _label is described as
    // well, so a curve can name a field that holds no number.
    static void Describe(TypeBuilder<Glow>& type) {
        type.Field("_intensity", &Glow::_intensity);
        type.Field("_tint", &Glow::_tint);
        type.Field("_label", &Glow::_label);
    }
    float _intensity = 1.0f;
    Color _tint = Color(1, 1, 1, 1);
    std::string _label;
};

class AnimationClipTest : public ::testing::Test {
protected:
    // The scene is registered with the static Scenes, not owned by the fixture, so TearDown must
    // unload it or it would still be there for the next test.
    void SetUp() override {
        scene = &Scenes::Create("Clips");
        box = &scene->CreateObject("Box");
        flap = &box->CreateChild("Lid").CreateChild("Flap");
        animator = &box->AddComponent<Animator>();
    }
    void TearDown() override { Scenes::Unload(*scene); }

    /// Plays `clip` as the only state of the animator.
    void PlayOnly(std::shared_ptr<const AnimationClip> clip) {
        // The clip is filed under its own name because the controller below looks it up by that
        // name. The name is pasted into the JSON unescaped, so it must not hold quotes or
        // backslashes.
        clips[clip->Name()] = clip;
        animator->SetController(ControllerFrom(
            R"({"layers": [{"name": "Base", "states": [{"clip": ")" + clip->Name() + R"("}]}]})", clips));
    }

    void Advance(float seconds) {
        // The half step of slack keeps rounding in the sum from adding or losing a step. 1.25 s
        // gives 75 steps; 0.49 s gives 29, which is about 0.483 s.
        for (float done = 0.0f; done + Step / 2 < seconds; done += Step) {
            animator->Update(Step);
        }
    }

    Scene* scene = nullptr;
    SceneObject* box = nullptr;
    SceneObject* flap = nullptr;
    Animator* animator = nullptr;
    ClipSet clips;
};

TEST_F(AnimationClipTest, MovesAChildAtItsKeyTimesAndInBetween) {
    PlayOnly(ClipFrom(LidClip, "Lid"));
    // A step of 0 moves no time but still writes the pose of the first frame.
    animator->Update(0.0f);
    EXPECT_NEAR(flap->GetTransform().LocalPosition().y, 0.0f, Tolerance);
    animator->Update(0.25f);
    EXPECT_NEAR(flap->GetTransform().LocalPosition().y, 1.0f, Tolerance) << "halfway to the key at 0.5";
    EXPECT_NEAR(flap->GetTransform().LocalEulerAngles().x, 22.5f, 1e-2f);
    animator->Update(0.25f);
    EXPECT_NEAR(flap->GetTransform().LocalPosition().y, 2.0f, Tolerance);
    animator->Update(0.5f);
    EXPECT_NEAR(flap->GetTransform().LocalEulerAngles().x, 90.0f, 1e-2f);
    EXPECT_NEAR(box->GetTransform().LocalScale().y, 3.0f, Tolerance) << "the path \"\" is the animated object";
    // The clock now stands at 3 s, far past the length of 1.
    animator->Update(2.0f);
    EXPECT_NEAR(flap->GetTransform().LocalPosition().y, 2.0f, Tolerance) << "a once clip holds its last frame";
    EXPECT_NEAR(flap->GetTransform().LocalPosition().x, 0.0f, Tolerance) << "unanimated components stay";
}

TEST_F(AnimationClipTest, WrapModesMapTimeIntoTheClip) {
    struct Case {
        const char* mode;
        float time;
        float local;
    };
    // At 1.25, pingPong is on its way back, 2 - 1.25 = 0.75; at 2.25 it runs forwards again from
    // the start. A loop at exactly 2 reads as the start, not as the end.
    const Case cases[] = {
        {"once", 1.5f, 1.0f}, {"clampForever", 7.0f, 1.0f}, {"loop", 1.25f, 0.25f},
        {"loop", 2.0f, 0.0f}, {"pingPong", 1.25f, 0.75f},   {"pingPong", 2.25f, 0.25f},
    };
    for (const Case& c : cases) {
        const auto clip = ClipFrom(std::string(R"({"length": 1, "wrapMode": ")") + c.mode + "\"}");
        EXPECT_NEAR(clip->LocalTime(c.time), c.local, Tolerance) << c.mode << " at " << c.time;
    }
}

TEST_F(AnimationClipTest, LoopingClipRepeatsItsMotion) {
    PlayOnly(testing::SlideClip("Slide", 0.0f, 4.0f, 1.0f, "loop"));
    box->CreateChild("Child");
    // "Child" did not exist when the controller was set, so the animator has to bind its paths
    // again before the curve can reach it.
    animator->Rebind();
    Advance(1.25f);
    // 1.25 s wraps to 0.25 s into the slide from 0 to 4, so x is 1. The normalised time does not
    // wrap and keeps counting passes.
    EXPECT_NEAR(box->Find("Child")->GetTransform().LocalPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.25f, 1e-3f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).loop);
}

TEST_F(AnimationClipTest, EventFiresOncePerPassAtItsTimeAndReachesEveryReceiver) {
    EventLog& first = box->AddComponent<EventLog>();
    EventLog& second = box->AddComponent<EventLog>();
    second.SetEnabled(false);
    PlayOnly(ClipFrom(R"({"length": 1, "wrapMode": "loop", "events": [
        {"time": 0, "function": "Start"}, {"time": 0.5, "function": "DoOpenVfx", "string": "puff"}]})",
                      "Loop"));
    Advance(0.49f);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"Start:"})) << "an event at 0 fires as the state starts";
    // Brings the clock to about 2.58 s, which crosses 0.5, 1, 1.5, 2 and 2.5: three puffs and two
    // further starts.
    Advance(2.1f);
    const std::vector<std::string> expected{
        "Start:", "DoOpenVfx:puff", "Start:", "DoOpenVfx:puff", "Start:", "DoOpenVfx:puff"};
    EXPECT_EQ(first.heard, expected);
    EXPECT_EQ(second.heard, expected) << "disabled receivers hear events too";
}

TEST_F(AnimationClipTest, EventOfAOnceClipFiresOnlyOnceEvenWhenStepsJumpPastIt) {
    EventLog& log = box->AddComponent<EventLog>();
    PlayOnly(ClipFrom(R"({"length": 1, "events": [{"time": 1, "function": "DoOpenCallback"}]})", "Open"));
    animator->Update(0.4f);
    EXPECT_TRUE(log.heard.empty());
    // Jumps from 0.4 s to 5.4 s, over the event at 1 s. The next step begins behind the event, so
    // it adds nothing.
    animator->Update(5.0f);
    animator->Update(5.0f);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"DoOpenCallback:"}));
    // Starting from 0 puts the event ahead again, and the step of 1 s reaches it exactly.
    animator->Play("Open", 0, 0.0f);
    animator->Update(1.0f);
    EXPECT_EQ(log.heard.size(), 2u) << "playing the state again is another pass";
}

TEST_F(AnimationClipTest, ContentFaultsNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* place;
    };
    // In order: an unknown property, a key with three numbers, key times that run backwards, an
    // event without a function, an unknown wrap mode and a misspelt setting. Each place is a JSON
    // pointer into the clip, with indices from 0.
    const Case cases[] = {
        {R"({"curves": [{"path": "A", "property": "colour", "keys": [[0, 1]]}]})", "/curves/0/property"},
        {R"({"curves": [{"path": "A", "property": "active", "keys": [[0, 1, 2]]}]})", "/curves/0/keys/0"},
        {R"({"curves": [{"property": "active", "keys": [[1, 1], [0, 1]]}]})", "/curves/0/keys/1"},
        {R"({"events": [{"time": 1}]})", "/events/0/function"},
        {R"({"wrapMode": "bounce"})", "/wrapMode"},
        {R"({"lenght": 1})", "/lenght"},
    };
    for (const Case& c : cases) {
        try {
            ClipFrom(c.json, "Broken");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const Error& error) {
            // The message must hold the file name directly followed by the place; the wording
            // after it is left open.
            EXPECT_NE(std::string(error.what()).find(std::string("animations/Broken.json: ") + c.place),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(AnimationClipTest, LengthDefaultsToTheLastKeyOrEvent) {
    EXPECT_FLOAT_EQ(ClipFrom(LidClip)->Length(), 1.0f);
    // No "length" is given and there are no curves, so the event at 2.5 s sets it.
    EXPECT_FLOAT_EQ(ClipFrom(R"({"events": [{"time": 2.5, "function": "End"}]})")->Length(), 2.5f);
}

TEST_F(AnimationClipTest, ActiveCurveSwitchesTheObject) {
    PlayOnly(ClipFrom(
        R"({"curves": [{"path": "Lid/Flap", "property": "active", "keys": [[0, 1], [0.5, 1], [0.6, 0]]}]})", "Hide"));
    animator->Update(0.1f);
    EXPECT_TRUE(flap->ActiveSelf());
    // The clock reaches 0.6 s, the time of the key with value 0, which switches the object off.
    animator->Update(0.5f);
    EXPECT_FALSE(flap->ActiveSelf());
}

TEST_F(AnimationClipTest, ComponentNumberAndColourFieldsFollowTheirCurves) {
    // Clips name a component by its registered name, so the type is registered before the clip is
    // put to use.
    Types::Register<Glow>("Tests.Glow");
    Glow& glow = flap->AddComponent<Glow>();
    // The last two curves have nothing they can drive, one a string field and one an unknown
    // component type. Both are passed over without an error, and the first two still work.
    PlayOnly(ClipFrom(R"({"length": 1, "curves": [
        {"path": "Lid/Flap", "component": "Tests.Glow", "property": "_intensity", "keys": [[0, 0], [1, 4]]},
        {"path": "Lid/Flap", "component": "Tests.Glow", "property": "_tint.a", "keys": [[0, 1], [1, 0]]},
        {"path": "Lid/Flap", "component": "Tests.Glow", "property": "_label", "keys": [[0, 1]]},
        {"path": "Lid/Flap", "component": "Tests.Missing", "property": "_x", "keys": [[0, 1]]}]})",
                      "Pulse"));
    animator->Update(0.25f);
    // A quarter of the way through, intensity is 4 * 0.25 = 1 and alpha is 1 - 0.25 = 0.75.
    EXPECT_NEAR(glow._intensity, 1.0f, Tolerance);
    EXPECT_NEAR(glow._tint.a, 0.75f, Tolerance);
    EXPECT_EQ(glow._tint.r, 1.0f) << "channels that no curve names keep their values";
    EXPECT_TRUE(glow._label.empty()) << "a field that holds no number is left alone";
}

} // namespace
} // namespace engine
