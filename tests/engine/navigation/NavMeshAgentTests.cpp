/*
 * Walks agents over freshly baked ground frame by frame and checks where they stand, how far they
 * still have to go and how they treat links and each other. Each test bakes first and makes its
 * agents afterwards, because an agent snaps to the surface when it is made. A destination is just
 * a request until a frame has run, so the tests step frames before they read a path. Limits on
 * distance and time leave slack for the coarseness of the mesh and for speeding up and slowing
 * down.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/navigation/OffMeshLink.h"
#include "tests/engine/navigation/NavigationTestScene.h"

namespace engine {
namespace {

class NavMeshAgents : public testing::NavigationTest {
protected:
    /// Two islands joined by a link of length 4 from (-2, 0, 0) to (2, 0, 0).
    void Islands() {
        // West stops at x = -1 and East begins at x = 1, so 2 units of nothing lie between them.
        // The link's ends sit 1 unit inside those edges, which is more than the agent radius of
        // 0.5 that the bake keeps clear.
        Ground("West", -10, -1, -5, 5);
        Ground("East", 1, 10, -5, 5);
        Bake();
        SceneObject& from = scene->CreateObject("From");
        from.GetTransform().SetPosition({-2, 0, 0});
        SceneObject& to = scene->CreateObject("To");
        to.GetTransform().SetPosition({2, 0, 0});
        OffMeshLink& link = scene->CreateObject("Link").AddComponent<OffMeshLink>();
        link.SetStart(&from.GetTransform());
        link.SetEnd(&to.GetTransform());
        // The link gets its ends after it has been added, so one frame passes before a caller
        // plans a path over it.
        RunFrame();
    }

    // Height is left out because the baked surface may lie slightly off the ground's y = 0; the
    // warp test allows 0.15 for that.
    static float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(NavMeshAgents, WarpPlacesTheAgentOnTheSurfaceOrRefusesFarFromIt) {
    Ground("Floor", -10, 10, -10, 10);
    Bake();
    NavMeshAgent& agent = Agent("Walker", {0, 1.5f, 0});
    EXPECT_TRUE(agent.IsOnNavMesh()) << "it snaps down onto the ground when made";
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.15f);

    EXPECT_TRUE(agent.Warp({4, 0.2f, -3}));
    EXPECT_NEAR(FlatDistance(agent.GetTransform().Position(), {4, 0, -3}), 0.0f, 0.01f);
    // The point is 50 units past the floor's edge on both axes. The refused warp also takes the
    // agent off the surface, which the next two checks depend on.
    EXPECT_FALSE(agent.Warp({60, 0, 60}));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0})) << "an agent off the surface can't walk";
}

TEST_F(NavMeshAgents, AWalkIsPendingThenCountsDownItsRemainingDistanceAndStopsAtTheEnd) {
    Ground("Floor", -10, 10, -10, 10);
    Block("Wall", {0, 1, 0}, {12, 2, 1});
    Bake();
    NavMeshAgent& agent = Agent("Walker", {0, 0, -5});
    agent.SetSpeed(4);
    agent.SetStoppingDistance(0.1f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    // No frame has run since the request, so there is no path to measure yet and the distance
    // reads as infinite.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));

    RunFrame();
    EXPECT_FALSE(agent.PathPending());
    ASSERT_TRUE(agent.HasPath());
    const float planned = agent.RemainingDistance();
    // The straight line is 10 long. Rounding an end of the wall at about x = 6.5 costs at least 2
    // * sqrt(5² + 6.5²), about 16.4.
    EXPECT_GT(planned, 16.0f) << "around the wall";
    RunSeconds(1.0f);
    // A second at speed 4 covers at most 4 units, so asking for 3 leaves room for speeding up.
    EXPECT_LT(agent.RemainingDistance(), planned - 3.0f);

    RunSeconds(6.0f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {0, 0, 5}), 0.2f);
    EXPECT_TRUE(Vector3::Approximately(agent.Velocity(), Vector3::Zero()));
}

TEST_F(NavMeshAgents, AvoidanceKeepsTwoOncomingAgentsApartAndNoneLetsThemMeet) {
    Ground("Floor", -10, 10, -10, 10);
    Bake();
    for (ObstacleAvoidanceType avoidance : {ObstacleAvoidanceType::None, ObstacleAvoidanceType::HighQuality}) {
        NavMeshAgent& a = Agent("A", {-6, 0, 0});
        NavMeshAgent& b = Agent("B", {6, 0, 0});
        for (NavMeshAgent* agent : {&a, &b}) {
            agent->SetObstacleAvoidanceType(avoidance);
            agent->SetSpeed(3);
        }
        a.SetDestination({6, 0, 0});
        b.SetDestination({-6, 0, 0});
        // Larger than the floor's diagonal of about 28, so the first frame replaces it.
        float closest = 100.0f;
        // 360 frames are 6 seconds, enough for 18 units at speed 3, while the walk is 12 and a
        // detour adds little.
        for (int frame = 0; frame < 360; ++frame) {
            RunFrame();
            closest = std::min(closest, FlatDistance(a.NextPosition(), b.NextPosition()));
        }
        if (avoidance == ObstacleAvoidanceType::None) {
            EXPECT_LT(closest, 0.2f) << "without avoidance they walk through each other";
        } else {
            EXPECT_GT(closest, 2.0f * AgentRadius - 0.1f) << "with avoidance they pass side by side";
            EXPECT_LT(FlatDistance(a.NextPosition(), {6, 0, 0}), 0.5f);
        }
        SceneObject::Destroy(a.GetSceneObject());
        SceneObject::Destroy(b.GetSceneObject());
        // Destroying takes effect as the frame runs. Without it the first pair could still stand
        // in the way of the second.
        RunFrame();
    }
}

TEST_F(NavMeshAgents, AnAgentCrossesALinkByItselfAtItsSpeed) {
    Islands();
    NavMeshAgent& agent = Agent("Walker", {-6, 0, 0});
    agent.SetSpeed(2);
    // Speed 2 is reached in 0.02 seconds, so the time on the link isn't stretched by acceleration.
    agent.SetAcceleration(100);
    agent.SetDestination({6, 0, 0});
    int framesOnLink = 0;
    // The pending check keeps the loop alive until the first frame has planned the path. The cap
    // of 600 frames ends a walk that never arrives.
    for (int frame = 0; frame < 600 && (agent.HasPath() || agent.PathPending()); ++frame) {
        RunFrame();
        framesOnLink += agent.IsOnOffMeshLink() ? 1 : 0;
    }
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {6, 0, 0}), 0.2f);
    EXPECT_NEAR(framesOnLink * Frame, 2.0f, 0.1f) << "4 units at 2 a second";
}

TEST_F(NavMeshAgents, WithoutAutomaticTraversalAnAgentWaitsOnALinkUntilItIsCompleted) {
    Islands();
    NavMeshAgent& agent = Agent("Walker", {-6, 0, 0});
    agent.SetAutoTraverseOffMeshLink(false);
    agent.SetDestination({6, 0, 0});
    for (int frame = 0; frame < 600 && !agent.IsOnOffMeshLink(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(agent.IsOnOffMeshLink());
    const OffMeshLinkData link = agent.CurrentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    EXPECT_LT(FlatDistance(link.endPos, {2, 0, 0}), 0.3f);
    const Vector3 waiting = agent.GetTransform().Position();
    RunSeconds(1.0f);
    EXPECT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), waiting), 1e-3f);
    EXPECT_TRUE(agent.HasPath());

    // Completing moves the agent to the far end at once, before another frame runs. Its path is
    // kept, so it walks the last 4 units without a new destination.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {2, 0, 0}), 0.3f);
    RunSeconds(3.0f);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {6, 0, 0}), 0.2f);
}

} // namespace
} // namespace engine
