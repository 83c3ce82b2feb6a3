/*
 * Checks two behaviours that act when an animator enters a state: one sets a parameter back to
 * zero, the other gives an integer parameter a random value. Each test attaches its behaviours to
 * "Pick" before calling Play, since entering the state is what triggers them. The parameters are
 * read straight afterwards, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "toolkit/statemachine/AnimatorParameterResetter.h"
#include "toolkit/statemachine/AnimatorRandomizer.h"

namespace zorn::statemachine {
namespace {

// The integers default to 7, which lies outside the ranges of 3 and 5 used below, so an untouched
// parameter can be told from a randomized one.
constexpr const char* Controller = R"({
    "parameters": [{"name": "Open", "type": "bool"}, {"name": "Variant", "type": "int", "default": 7},
                   {"name": "Other", "type": "int", "default": 7}, {"name": "Speed", "type": "float"}],
    "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Pick"}]}]
})";

class StateBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        animator.SetController(engine::testing::ControllerFrom(Controller, {}));
    }
    engine::Scene& scene = engine::Scenes::Create("Test");
    // This initialiser uses scene, so it must stay declared after it.
    engine::Animator& animator = scene.CreateObject("Box").AddComponent<engine::Animator>();
};

TEST_F(StateBehavioursTest, ResetterClearsItsParameterOnEntry) {
    animator.AddStateBehaviour(0, "Pick", std::make_unique<AnimatorParameterResetter>(ParameterType::Int, "Variant"));
    animator.AddStateBehaviour(0, "Pick", std::make_unique<AnimatorParameterResetter>(ParameterType::Bool, "Open"));
    animator.AddStateBehaviour(0, "Pick", std::make_unique<AnimatorParameterResetter>(ParameterType::Float, "Speed"));
    // Open and Speed are moved away from false and zero so that clearing them shows; Variant
    // already starts at 7.
    animator.SetBool("Open", true);
    animator.SetFloat("Speed", 2.0f);
    animator.Play("Pick");
    EXPECT_EQ(animator.GetInteger("Variant"), 0);
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
}

TEST_F(StateBehavioursTest, RandomizerUsesTheFirstQualifyingConditionOnly) {
    // The first condition depends on Open, which stays false. The second names no bool and so
    // qualifies without one.
    std::vector<SwitchCondition> conditions{{"Open", "Variant", 3}, {"", "Other", 5}};
    animator.AddStateBehaviour(0, "Pick", std::make_unique<AnimatorRandomizer>(conditions));
    // Drawing once and then seeding again predicts the value the randomizer will get. This holds
    // as long as it makes the same single draw, so a skipped condition must not use up a random
    // number.
    engine::Random::SetSeed(9);
    const int expected = engine::Random::Range(0, 5);
    engine::Random::SetSeed(9);
    animator.Play("Pick");
    EXPECT_EQ(animator.GetInteger("Variant"), 7) << "its bool is false";
    EXPECT_EQ(animator.GetInteger("Other"), expected);
}

TEST_F(StateBehavioursTest, RandomizerWhoseConditionsAreAllFalseSetsNothing) {
    std::vector<SwitchCondition> conditions{{"Open", "Variant", 3}, {"Open", "Other", 5}};
    animator.AddStateBehaviour(0, "Pick", std::make_unique<AnimatorRandomizer>(conditions));
    animator.Play("Pick");
    // Both conditions depend on Open, which is false, so both integers keep their default.
    EXPECT_EQ(animator.GetInteger("Variant"), 7);
    EXPECT_EQ(animator.GetInteger("Other"), 7);
}

} // namespace
} // namespace zorn::statemachine
