/*
 * Sends a test character over small baked floors through NavigationController and checks how it
 * walks, arrives, fails, gets stuck, crosses a link and runs inside a caller's routine. In the
 * walking cases the ground is laid and baked before a walker exists. The controller is then asked
 * for a move, frames are advanced by hand, and the outcome is read from the walker's position, its
 * walking flag and the agent stored on it. A last case needs no ground or controller and checks
 * which objects NavMeshObstacleCreator puts its obstacles on.
 */
#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/navigation/INavMeshCharacter.h"
#include "game/characters/navigation/NavMeshCharacterAgent.h"
#include "game/characters/navigation/NavMeshObstacleCreator.h"
#include "game/characters/navigation/NavigationController.h"
#include "tests/engine/navigation/NavigationTestScene.h"

namespace stowly {
namespace {

/// A character without an animator that counts its walks and stays.
class TestWalker final : public engine::Component, public INavMeshCharacter {
public:
    engine::SceneObject& CharacterObject() const override { return GetSceneObject(); }
    engine::Rigidbody* GetRigidbody() const override { return body.Get(); }
    NavMeshCharacterAgent* CharacterAgent() const override { return agent.Get(); }
    // The agent is kept on the character itself, so a later lookup that may not create one still
    // finds the same agent.
    void SetCharacterAgent(NavMeshCharacterAgent* value) override { agent = value; }
    // A move asked for with speed 0 falls back to this value, so a test changes the pace by
    // writing the field before the move.
    float AgentSpeed() const override { return speed; }
    float AgentRadius() const override { return 0.5f; }
    float AgentHeight() const override { return 2.0f; }
    void Walk() override { walking = true; }
    void Stay() override { walking = false; }

    engine::Ref<NavMeshCharacterAgent> agent;
    engine::Ref<engine::Rigidbody> body;
    float speed = 2.2f;
    // Holds just the latest of Walk and Stay, so a test sees the state a walk ended in, not how
    // often it changed.
    bool walking = false;
};

class CharacterWalks : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // The object is made in the inherited scene, so the base SetUp has to run first.
        controller = &scene->CreateObject("Navigation").AddComponent<NavigationController>();
    }

    TestWalker& Walker(const engine::Vector3& position) {
        engine::SceneObject& object = scene->CreateObject("Walker");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<TestWalker>();
    }

    // Leaves height out, so a small vertical offset between the character and the floor does not
    // count as a miss.
    static float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    NavigationController* controller = nullptr;
};

TEST_F(CharacterWalks, ACharacterWalksAroundAWallAtItsOwnSpeedAndStandsOnArrival) {
    Ground("Floor", -10, 10, -10, 10);
    // The wall is 12 wide on a floor 20 wide, which leaves about 4 units free at each end. The
    // straight line from z -5 to z 5 is blocked, so the walk has to go round.
    Block("Wall", {0, 1, 0}, {12, 2, 1});
    Bake();
    TestWalker& walker = Walker({0, 0, -5});
    controller->MoveCharacterTo(walker, {0, 0, 5}, 0.0f);
    NavMeshCharacterAgent* agent = walker.CharacterAgent();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(controller->GetAgent(walker, false), agent) << "remembered on the character";
    EXPECT_TRUE(agent->IsAIMoving());
    EXPECT_TRUE(walker.walking);
    EXPECT_FLOAT_EQ(agent->Agent()->Speed(), 2.2f) << "a speed of 0 walks at the character's own";
    RunSeconds(1.0f);
    // A walk straight at the target would face along z with an x near 0, so a sideways part above
    // 0.3 shows the detour in either direction.
    EXPECT_GT(std::abs(walker.GetTransform().Forward().x), 0.3f) << "it faces its way round the wall's end";
    // The way round is roughly 7.6 + 2 + 7.6 = 17 units, about 8 s at 2.2, so 13 s in total leaves
    // room for turning and slowing down.
    RunSeconds(12.0f);
    EXPECT_FALSE(agent->IsAIMoving());
    EXPECT_FALSE(walker.walking);
    EXPECT_LT(FlatDistance(walker.GetTransform().Position(), {0, 0, 5}), 0.2f);
}

TEST_F(CharacterWalks, AWalkHoldsTheBodyKinematicWhenAskedAndGivesBackItsOwnFlag) {
    Ground("Floor", -10, 10, -10, 10);
    Bake();
    const auto walkerWithBody = [this](const engine::Vector3& position, bool kinematic) -> TestWalker& {
        engine::SceneObject& object = scene->CreateObject("Walker");
        object.GetTransform().SetPosition(position);
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        // Without gravity a loose body is not pulled down, so its position depends on the walk and
        // not on what lies beneath it.
        body.SetUseGravity(false);
        body.SetIsKinematic(kinematic);
        TestWalker& walker = object.AddComponent<TestWalker>();
        walker.body = &body;
        return walker;
    };
    TestWalker& loose = walkerWithBody({-3, 0, 0}, false);
    controller->SetEnableKinematicWhenMove(true);
    controller->MoveCharacterTo(loose, {3, 0, 0}, 0.0f);
    EXPECT_TRUE(loose.body->IsKinematic()) << "held while the agent carries it";
    // Six units at 2.2 take about 2.7 s, so the walk is over well before the flag is read again.
    RunSeconds(5.0f);
    EXPECT_FALSE(loose.CharacterAgent()->IsAIMoving());
    EXPECT_FALSE(loose.body->IsKinematic()) << "simulated again on arrival";
    EXPECT_LT(FlatDistance(loose.GetTransform().Position(), {3, 0, 0}), 0.2f);

    TestWalker& fixed = walkerWithBody({0, 0, 4}, true);
    // The target lies far off the 20 by 20 floor, so no walk gets going. The warp then goes
    // through the agent directly, and neither step may clear a flag that was set before them.
    controller->MoveCharacterTo(fixed, {80, 0, 80}, 0.0f);
    fixed.CharacterAgent()->Warp({1, 0, 4});
    EXPECT_TRUE(fixed.body->IsKinematic()) << "a body that was kinematic stays so when no walk changed it";

    controller->SetEnableKinematicWhenMove(false);
    TestWalker& free = walkerWithBody({-3, 0, -4}, false);
    controller->MoveCharacterTo(free, {3, 0, -4}, 0.0f);
    // The walk has to be under way here, otherwise the loose body below would prove nothing about
    // the switch.
    EXPECT_TRUE(free.CharacterAgent()->IsAIMoving());
    EXPECT_FALSE(free.body->IsKinematic()) << "left alone with the switch off";
}

TEST_F(CharacterWalks, AnUnreachablePointLeavesTheCharacterStandingAtOnce) {
    Ground("Floor", -10, 10, -10, 10);
    Bake();
    TestWalker& walker = Walker({0, 0, 0});
    controller->MoveCharacterTo(walker, {80, 0, 80}, 3.0f);
    // Read before a frame has run: the refusal happens inside the call, so a caller can rely on
    // the state as soon as it returns.
    EXPECT_FALSE(walker.CharacterAgent()->IsAIMoving());
    EXPECT_FALSE(walker.walking);
    RunSeconds(0.5f);
    EXPECT_LT(FlatDistance(walker.GetTransform().Position(), {0, 0, 0}), 0.01f);
}

TEST_F(CharacterWalks, AStuckCharacterFirstDropsAvoidanceThenIsPlacedAtItsDestination) {
    Ground("Floor", -10, 10, -10, 10);
    Bake();
    TestWalker& walker = Walker({-5, 0, 0});
    walker.speed = 0.1f; // 0.03 in a window of 0.3 s: stuck by the rule
    controller->MoveCharacterTo(walker, {5, 0, 0}, 0.0f);
    NavMeshCharacterAgent& agent = *walker.CharacterAgent();
    // Just over one window of 0.3 s. The first stuck window costs the character its obstacle
    // avoidance but keeps the walk going.
    RunSeconds(0.34f);
    EXPECT_TRUE(agent.IsAIMoving());
    EXPECT_EQ(agent.Agent()->GetObstacleAvoidanceType(), engine::ObstacleAvoidanceType::None);
    // The total is now 0.68 s, past the second window at 0.6 s, where the walk is given up and the
    // character is put at its target.
    RunSeconds(0.34f);
    EXPECT_FALSE(agent.IsAIMoving());
    EXPECT_FALSE(walker.walking);
    // Walking 10 units at 0.1 would take 100 s, so standing here after 0.68 s can only come from
    // being placed.
    EXPECT_LT(FlatDistance(walker.GetTransform().Position(), {5, 0, 0}), 0.05f);
}

TEST_F(CharacterWalks, ALinkOfLengthFourAtSpeedTwoTakesTwoSeconds) {
    // The two grounds leave a gap from x -1 to x 1, so the link between x -2 and x 2 is the way
    // across.
    Ground("West", -10, -1, -5, 5);
    Ground("East", 1, 10, -5, 5);
    Bake();
    engine::SceneObject& from = scene->CreateObject("From");
    from.GetTransform().SetPosition({-2, 0, 0});
    engine::SceneObject& to = scene->CreateObject("To");
    to.GetTransform().SetPosition({2, 0, 0});
    engine::OffMeshLink& link = scene->CreateObject("Link").AddComponent<engine::OffMeshLink>();
    link.SetStart(&from.GetTransform());
    link.SetEnd(&to.GetTransform());
    // The link gets a frame with both of its ends set before a walk depends on it.
    RunFrame();

    TestWalker& walker = Walker({-6, 0, 0});
    controller->MoveCharacterTo(walker, {6, 0, 0}, 2.0f);
    int onLink = 0;
    NavMeshCharacterAgent& agent = *walker.CharacterAgent();
    // The frame limit ends the loop if the walk does not finish. The position check below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 900 && agent.IsAIMoving(); ++frame) {
        RunFrame();
        onLink += agent.Agent()->IsOnOffMeshLink() ? 1 : 0;
    }
    // Frames spent on the link times the frame length give seconds: 4 units at the requested 2.0
    // take 2 s. At the walker's own 2.2 it would be about 1.82 s, outside the tolerance, so this
    // also shows that the requested speed holds on links.
    EXPECT_NEAR(onLink * Frame, 2.0f, 0.1f);
    EXPECT_LT(FlatDistance(walker.GetTransform().Position(), {6, 0, 0}), 0.2f);
}

// A coroutine keeps copies of its parameters but not of what they point to. The flag therefore has
// to outlive the routine, which it does here because the walk ends before the test returns.
engine::Routine WalkThenMark(NavigationController* controller, engine::Ref<TestWalker> walker, bool* done) {
    co_await controller->MoveCharacterToRoutine(*walker, {3, 0, 0}, 0.0f);
    *done = true;
}

TEST_F(CharacterWalks, ACallerWaitsForAWalkRunAsItsOwnRoutine) {
    Ground("Floor", -10, 10, -10, 10);
    Bake();
    TestWalker& walker = Walker({-3, 0, 0});
    bool done = false;
    engine::Routines::Start(*controller, WalkThenMark(controller, engine::Ref<TestWalker>(&walker), &done));
    EXPECT_FALSE(walker.CharacterAgent()->IsAIMoving()) << "the caller's routine, not the agent's";
    // No frame has run since Start, so the routine has already gone as far as Walk within that
    // call.
    EXPECT_TRUE(walker.walking);
    // The 6 units take about 2.7 s at 2.2, so the caller is still waiting after 1 s and has
    // resumed by 4 s.
    RunSeconds(1.0f);
    EXPECT_FALSE(done);
    RunSeconds(3.0f);
    EXPECT_TRUE(done);
    EXPECT_LT(FlatDistance(walker.GetTransform().Position(), {3, 0, 0}), 0.2f);
}

TEST_F(CharacterWalks, AnObstacleCreatorCarvesOnTheColliderOrOnAChildOfEach) {
    engine::SceneObject& single = scene->CreateObject("Single");
    single.AddComponent<engine::BoxCollider>().SetSize({2, 3, 4});
    single.AddComponent<NavMeshObstacleCreator>();
    engine::SceneObject& pair = scene->CreateObject("Pair");
    // The two colliders differ in their centre, so the obstacles made from them can be told apart
    // below.
    pair.AddComponent<engine::BoxCollider>().SetCenter({1, 0, 0});
    pair.AddComponent<engine::BoxCollider>();
    pair.AddComponent<NavMeshObstacleCreator>();
    RunFrame();

    const engine::NavMeshObstacle* own = single.GetComponent<engine::NavMeshObstacle>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->Carving());
    EXPECT_TRUE(engine::Vector3::Approximately(own->Size(), {2, 3, 4}));
    // With several colliders the object itself gets no obstacle; one child per collider carries it
    // instead.
    EXPECT_EQ(pair.GetComponent<engine::NavMeshObstacle>(), nullptr);
    ASSERT_EQ(pair.ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pair.Child(i).Name(), "Obstacle");
        EXPECT_NE(pair.Child(i).GetComponent<engine::NavMeshObstacle>(), nullptr);
    }
    // The first child matches the first collider added, so children follow the order of the
    // colliders.
    EXPECT_TRUE(
        engine::Vector3::Approximately(pair.Child(0).GetComponent<engine::NavMeshObstacle>()->Center(), {1, 0, 0}));
}

} // namespace
} // namespace stowly
