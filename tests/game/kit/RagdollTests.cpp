/*
 * Lets a small jointed figure fall on a floor and checks the way from animation to physics and
 * back. RagdollAnimator is the entry point: it switches the animator off and the Ragdoll on, and
 * later either disables the ragdoll or blends the bones back to the animated pose. Some tests
 * drive the Ragdoll directly to look at body velocities. Time passes through the fixture's frames
 * and seconds, so each expectation belongs to a moment after the fall began.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/kit/Ragdoll.h"
#include "game/kit/RagdollAnimator.h"
#include "game/kit/RagdollBodyPart.h"
#include "game/kit/RigidbodyExtensions.h"
#include "tests/game/kit/KitFixture.h"

namespace stowly {
namespace {

// The two layers just have to differ: the figure is set up on the first and moved to the second,
// so a test can tell whether its own layer came back.
constexpr int BaseLayer = 3;
constexpr int CrowdLayer = 5;

/// A small figure: hips with a head above and two feet below, each a jointed body tagged as a body part, standing
/// on a kinematic floor.
class RagdollTest : public testing::KitTest {
protected:
    void SetUp() override {
        // Comes first, because Object needs the scene that the base fixture sets up.
        KitTest::SetUp();
        // The box is one unit high and centred at -0.5, so its top lies at y = 0.
        engine::SceneObject& floor = Object("Floor", {0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        floor.AddComponent<engine::Rigidbody>().SetIsKinematic(true);

        character = &Object("Character");
        character->SetLayer(BaseLayer);
        engine::SceneObject& rig = character->CreateChild("Rig");
        // The hips get no joint, since the other three bones are joined to them. They stand at y =
        // 1, which puts the feet at 0.2; with a radius of 0.15 these start just above the floor.
        engine::SceneObject& hips = Bone(rig, "Hips", {0, 1, 0}, nullptr);
        Bone(hips, "Head", {0, 0.6f, 0}, &hips);
        Bone(hips, "LeftFoot", {-0.2f, -0.8f, 0}, &hips);
        Bone(hips, "RightFoot", {0.2f, -0.8f, 0}, &hips);
        animator = &character->AddComponent<engine::Animator>();
        engine::HumanoidAvatar& avatar = character->AddComponent<engine::HumanoidAvatar>();
        // The paths start below the character and must match the names given to the bones above.
        avatar.SetBonePath(engine::HumanBodyBones::Hips, "Rig/Hips");
        avatar.SetBonePath(engine::HumanBodyBones::Head, "Rig/Hips/Head");
        avatar.SetBonePath(engine::HumanBodyBones::LeftFoot, "Rig/Hips/LeftFoot");
        avatar.SetBonePath(engine::HumanBodyBones::RightFoot, "Rig/Hips/RightFoot");
        ragdoll = &rig.AddComponent<Ragdoll>();
        ragdoll->SetHips(hips.GetComponent<engine::Rigidbody>());
        ragdollAnimator = &character->AddComponent<RagdollAnimator>();
        ragdollAnimator->SetAnimator(animator);
        ragdollAnimator->SetRagdoll(ragdoll);
        // Done once all the bones exist, so that every one of them is on the layer before the
        // first frame.
        character->SetLayerRecursively(BaseLayer);
        Frame();
    }

    engine::SceneObject& Bone(engine::SceneObject& parent, const char* name, const engine::Vector3& local,
                              engine::SceneObject* joinedTo) {
        engine::SceneObject& bone = parent.CreateChild(name);
        bone.SetTag("BodyPart");
        bone.GetTransform().SetLocalPosition(local);
        bone.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
        engine::Rigidbody& body = bone.AddComponent<engine::Rigidbody>();
        // Bodies start kinematic, so the figure stands still until the ragdoll is switched on.
        body.SetIsKinematic(true);
        if (joinedTo != nullptr) {
            engine::CharacterJoint& joint = bone.AddComponent<engine::CharacterJoint>();
            joint.SetConnectedBody(joinedTo->GetComponent<engine::Rigidbody>());
        }
        return bone;
    }

    engine::SceneObject* character = nullptr;
    engine::Animator* animator = nullptr;
    Ragdoll* ragdoll = nullptr;
    RagdollAnimator* ragdollAnimator = nullptr;
};

engine::Vector3 HipsPosition(const Ragdoll& ragdoll) {
    return ragdoll.Hips()->GetTransform().Position();
}

TEST_F(RagdollTest, FallsWithTheAnimatorOffAndTakesItsLayerBackHalfASecondLater) {
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_EQ(ragdoll->Rigidbodies().size(), 4u);
    // Moved after the set-up, so the figure has a layer to return to that differs from its current
    // one.
    character->SetLayerRecursively(CrowdLayer);
    ragdollAnimator->EnableRagdoll({0, 0, 2});
    EXPECT_TRUE(ragdoll->IsActive());
    EXPECT_FALSE(animator->Enabled());
    // The two waits lie on either side of half a second: 0.4 s is too early, 0.4 + 0.2 = 0.6 s is
    // late enough.
    Seconds(0.4);
    EXPECT_EQ(character->Find("Rig/Hips/Head")->Layer(), CrowdLayer) << "not yet back on its own layer";
    Seconds(0.2);
    EXPECT_EQ(character->Find("Rig/Hips/Head")->Layer(), BaseLayer);
    Seconds(1.5);
    EXPECT_LT(HipsPosition(*ragdoll).y, 0.8f) << "the figure fell";
    EXPECT_GT(HipsPosition(*ragdoll).y, 0.0f) << "onto the floor, not through it";

    const engine::Vector3 lying = HipsPosition(*ragdoll);
    ragdollAnimator->EnableRagdoll({0, 5, 0});
    Frame();
    EXPECT_LT((HipsPosition(*ragdoll) - lying).Magnitude(), 0.2f) << "a ragdoll already down is not thrown again";
}

TEST_F(RagdollTest, SetVelocityStopsExactlyOrSpreadsEachBodyALittle) {
    ragdoll->SetActive(true, 0);
    Frame();
    // Each body gets the given velocity plus a random part of up to one per axis, so x lies
    // between 10 and 11 and y between 0 and 1. A zero velocity gets no such part, so that a stop
    // is exact for all bodies.
    ragdoll->SetVelocity({10, 0, 0});
    std::vector<engine::Vector3> velocities;
    for (const auto& body : ragdoll->Rigidbodies()) {
        const engine::Vector3 v = body->Velocity();
        EXPECT_GE(v.x, 10.0f);
        EXPECT_LE(v.x, 11.0f);
        EXPECT_GE(v.y, 0.0f);
        EXPECT_LE(v.y, 1.0f);
        velocities.push_back(v);
    }
    EXPECT_NE(velocities[0], velocities[1]) << "each body draws its own part";
    ragdoll->SetVelocity({});
    for (const auto& body : ragdoll->Rigidbodies()) {
        EXPECT_EQ(body->Velocity(), engine::Vector3());
    }
}

TEST_F(RagdollTest, DisablingOrBlendingBackNeedsAFallenRagdoll) {
    ragdollAnimator->DisableRagdoll();
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_TRUE(animator->Enabled()) << "nothing changes on a ragdoll that stands";

    ragdollAnimator->EnableRagdoll({});
    Seconds(1.0);
    ragdollAnimator->DisableRagdoll();
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_FALSE(animator->Enabled()) << "stepped once into its pose, then off again";
    // The rig is back at its starting place below the character and not where the fall took it.
    EXPECT_EQ(ragdoll->GetTransform().LocalPosition(), engine::Vector3());
}

TEST_F(RagdollTest, BlendingBackTurnsTheFigureToWhereItLayAndRestartsTheAnimator) {
    ragdollAnimator->EnableRagdoll({3, 0, 0});
    Seconds(2.0);
    ragdollAnimator->BlendToAnimator();
    EXPECT_FALSE(ragdoll->IsActive());
    ASSERT_EQ(ragdollAnimator->BodyParts().size(), 4u);
    // The hips come first in the list of parts, ahead of the bones that hang on them.
    EXPECT_FALSE(ragdollAnimator->BodyParts()[0]->BlendRotationOnly()) << "the hips blend their position too";
    EXPECT_TRUE(ragdollAnimator->BodyParts()[1]->BlendRotationOnly());
    EXPECT_TRUE(ragdollAnimator->IsBlending());
    // The margin of 0.1 s carries the test past the end of the blend; after that the animator runs
    // and the bodies are kinematic again.
    Seconds(ragdollAnimator->BlendTime() + 0.1);
    EXPECT_FALSE(ragdollAnimator->IsBlending());
    EXPECT_TRUE(animator->Enabled());
    for (const auto& body : ragdoll->Rigidbodies()) {
        EXPECT_TRUE(body->IsKinematic());
    }
}

TEST_F(RagdollTest, ResettingForcesKeepsOrDropsTheMovement) {
    // The bones start kinematic, so the ragdoll is switched on before a velocity is set on the
    // hips.
    ragdoll->SetActive(true, 0);
    Frame();
    engine::Rigidbody& hips = *ragdoll->Hips();
    hips.SetVelocity({1, 0, 0});
    RigidbodyExtensions::ResetAllForces(hips);
    EXPECT_EQ(hips.Velocity(), engine::Vector3(1, 0, 0));
    RigidbodyExtensions::ResetAllForcesAndMovement(hips);
    EXPECT_EQ(hips.Velocity(), engine::Vector3());
    EXPECT_EQ(hips.AngularVelocity(), engine::Vector3());
}

} // namespace
} // namespace stowly
