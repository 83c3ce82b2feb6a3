/*
 * Simulates bodies over many frames and checks how they fall, rest, follow their transforms, hang
 * from a joint and answer to forces. The fixture builds a kinematic floor and dynamic balls from
 * the collider helpers, and RunSeconds turns simulated time into whole frames. Since a simulation
 * is not exact, resting and hinge positions are compared with wide tolerances, while velocities
 * set directly are compared closely.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using testing::Near;

class RigidbodyTest : public testing::PhysicsTest {
protected:
    static constexpr int FramesPerSecond = 60;

    // The slab is 1 thick and centred at y = -0.5, so its top is at y = 0 and a ball of radius 0.5
    // comes to rest with its centre at 0.5. Being kinematic, it stays put under load.
    Rigidbody& Floor() {
        BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Rigidbody& body = floor.GetSceneObject().AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        return body;
    }

    Rigidbody& Ball(const Vector3& position) {
        SphereCollider& ball = Sphere("Ball", position, 0.5f);
        return ball.GetSceneObject().AddComponent<Rigidbody>();
    }

    static void RunSeconds(float seconds) {
        // The cast drops a partial frame: 0.5 s gives 30 frames, and 0.01 s would give none.
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond); ++i) {
            RunFrame();
        }
    }
};

TEST_F(RigidbodyTest, ABallFallsOntoAKinematicFloorAndRestsOnIt) {
    Rigidbody& floor = Floor();
    Rigidbody& ball = Ball({0, 3, 0});
    RunSeconds(0.3f);
    const float falling = ball.GetTransform().Position().y;
    EXPECT_LT(falling, 3.0f);
    EXPECT_LT(ball.Velocity().y, -1.0f) << "gravity pulls it down";
    RunSeconds(3.0f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f) << "the ball lies on the floor's top face";
    EXPECT_TRUE(Near(floor.GetTransform().Position(), {0, -0.5f, 0})) << "a kinematic body is not pushed";
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndReportsNoVelocity) {
    Rigidbody& body = Ball({0, 2, 0});
    body.SetIsKinematic(true);
    // The velocity given to a kinematic body has no effect: it reads back as zero and the position
    // does not change.
    body.SetVelocity({5, 0, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(body.GetTransform().Position(), {0, 2, 0})) << "no gravity, no velocity";
    EXPECT_TRUE(Near(body.Velocity(), {}));
    body.GetTransform().SetPosition({1, 2, 0});
    RunFrame();
    EXPECT_TRUE(Near(body.GetTransform().Position(), {1, 2, 0}));

    body.SetIsKinematic(false);
    // The velocity is set again after the switch, because the one given while kinematic did not
    // take. At 2 m/s one frame moves the body about 0.03, hence only a greater-than check.
    body.SetVelocity({2, 0, 0});
    RunFrame();
    EXPECT_GT(body.GetTransform().Position().x, 1.0f) << "simulated again, it moves with its velocity";
}

TEST_F(RigidbodyTest, AJointHoldsAHangingBodyAtItsAnchor) {
    Rigidbody& anchor = Ball({0, 5, 0});
    anchor.SetIsKinematic(true);
    Rigidbody& limb = Ball({0, 4, 0});
    limb.GetSceneObject().SetName("Limb");
    CharacterJoint& joint = limb.GetSceneObject().AddComponent<CharacterJoint>();
    // The anchor is in the limb's own space: from y = 4, one unit up is (0, 5, 0). The connected
    // anchor, in the other body's space, therefore has to come out as zero.
    joint.SetAnchor({0, 1, 0}); // at the anchor body's centre
    joint.SetConnectedBody(&anchor);
    // A sideways push makes the limb swing, so the joint has to hold against motion and not only
    // against gravity.
    limb.SetVelocity({3, 0, 0});
    RunSeconds(2.0f);
    // Going through the limb's current transform makes the hinge point follow its rotation, so any
    // drift away from the anchor shows as a gap.
    const Vector3 hinge = limb.GetTransform().TransformPoint({0, 1, 0});
    EXPECT_TRUE(Near(hinge, {0, 5, 0}, 0.05f)) << "the limb swings about the anchor but stays on it";
    EXPECT_LT(limb.GetTransform().Position().y, 5.0f);
    EXPECT_TRUE(Near(joint.ConnectedAnchor(), {}, 1e-3f)) << "the connected anchor was found where the bodies stood";
}

TEST_F(RigidbodyTest, ForcesImpulsesAndSleep) {
    Rigidbody& body = Ball({0, 0, 0});
    // Gravity would add to the velocity in each frame run below and spoil the comparisons.
    body.SetUseGravity(false);
    body.SetMass(2);
    RunFrame();
    body.AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_TRUE(Near(body.Velocity(), {2, 0, 0})) << "an impulse of 4 on 2 kg gives 2 m/s";
    // Mass plays no part in this mode: 2 + 1 = 3, where an impulse of 1 on 2 kg would have added
    // only 0.5.
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(Near(body.Velocity(), {3, 0, 0}));
    body.AddForce({100, 0, 0});
    // An impulse has already changed the velocity by the time the call returns, but this force
    // waits for the next step and can still be withdrawn.
    body.ClearForces();
    RunFrame();
    EXPECT_TRUE(Near(body.Velocity(), {3, 0, 0})) << "cleared forces do not act";
    body.SetVelocity({});
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
}

} // namespace
} // namespace engine
