/*
 * Checks which enter and exit calls a trigger's listener receives, and in what order, as colliders
 * move, appear, are disabled or are destroyed. A box zone at the origin carries a listener that
 * writes each call as a line into one shared list. Tests change the scene, let Steps run some
 * frames, and compare the lines it takes out of that list. Text lines make both order and
 * repetition visible in one comparison.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/ITriggerListener.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

// The list lives as long as the process and is shared by all tests here, so SetUp has to empty it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Doorbell final : public Component, public ITriggerListener {
public:
    bool throwOnEnter = false;

    // The line is written before the throw, so a failing listener still leaves proof that it was
    // called.
    void HandleTriggerEnter(Collider& other) override {
        Heard().push_back("enter " + other.GetSceneObject().Name());
        if (throwOnEnter) {
            throw std::runtime_error("listener failed");
        }
    }
    void HandleTriggerExit(Collider& other) override { Heard().push_back("exit " + other.GetSceneObject().Name()); }
};

class Triggers : public testing::PhysicsTest {
protected:
    // The base SetUp must come first, since Box needs the scene. The fixed step matches the 1/60 s
    // of RunFrame, so that frames and physics steps keep pace.
    void SetUp() override {
        PhysicsTest::SetUp();
        Time::SetFixedDeltaTime(1.0f / 60.0f);
        zone = &Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->SetIsTrigger(true);
        bell = &zone->GetSceneObject().AddComponent<Doorbell>();
        Heard().clear();
    }

    // Swapping empties the shared list, so each call returns only what was heard since it was last
    // emptied, including lines written before these frames.
    std::vector<std::string> Steps(int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            RunFrame();
        }
        std::vector<std::string> heard;
        heard.swap(Heard());
        return heard;
    }

    BoxCollider* zone = nullptr;
    Doorbell* bell = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(Triggers, MovingColliderEntersOnceAndExitsOnce) {
    BoxCollider& cat = Box("Cat", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Steps(), Lines{});
    // The zone spans -1 to 1 and the cat reaches 0.25 from its centre. At x = 0.5 it is well
    // inside; at 1.25 its near side is exactly on the face at 1.
    cat.GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Steps(), Lines{"enter Cat"});
    cat.GetTransform().SetPosition({0.2f, 0.1f, 0});
    EXPECT_EQ(Steps(), Lines{}) << "moving inside is no new entry";
    cat.GetTransform().SetPosition({1.25f, 0, 0}); // touching the face is outside
    EXPECT_EQ(Steps(), Lines{"exit Cat"});
    EXPECT_EQ(Steps(), Lines{});
}

TEST_F(Triggers, SeveralEntriesComeInCreationOrderAndExitsBeforeEntries) {
    BoxCollider& first = Box("First", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    BoxCollider& second = Box("Second", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Second was already inside when made while First has to be moved in, yet First is told first
    // because it was created earlier.
    first.GetTransform().SetPosition({0.4f, 0, 0});
    EXPECT_EQ(Steps(), (Lines{"enter First", "enter Second"}));
    second.GetTransform().SetPosition({9, 0, 0});
    // Third appears in the same step in which Second has left, which puts an exit and an entry
    // side by side.
    Box("Third", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Steps(), (Lines{"exit Second", "enter Third"}));
}

TEST_F(Triggers, DisablingOrDestroyingAColliderInsideTellsItsExitAtOnce) {
    BoxCollider& cat = Box("Cat", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    BoxCollider& dog = Box("Dog", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Steps(), (Lines{"enter Cat", "enter Dog"}));
    cat.SetEnabled(false);
    // No frame has run since the collider was disabled, so the exit must have been told within
    // SetEnabled itself. Reading the list directly does not empty it, hence the clear that
    // follows.
    EXPECT_EQ(Heard(), Lines{"exit Cat"});
    Heard().clear();
    SceneObject::Destroy(dog.GetSceneObject());
    // A single frame is enough for the destroyed object's exit to arrive.
    EXPECT_EQ(Steps(1), Lines{"exit Dog"});
    // Enabling it again in place counts as a fresh entry, though the cat never moved.
    cat.SetEnabled(true);
    EXPECT_EQ(Steps(), Lines{"enter Cat"});
}

TEST_F(Triggers, NonTriggersAndQuietListenersHearNothing) {
    Box("Cat", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    zone->SetIsTrigger(false);
    EXPECT_EQ(Steps(), Lines{});
    // The listener is turned off before the zone becomes a trigger, so the cat's entry takes place
    // unheard. Turning it on later does not replay that entry.
    bell->SetEnabled(false);
    zone->SetIsTrigger(true);
    EXPECT_EQ(Steps(), Lines{}) << "a disabled listener is not told";
    bell->SetEnabled(true);
    EXPECT_EQ(Steps(), Lines{}) << "the entry happened while it was not listening";
}

TEST_F(Triggers, AThrowingListenerIsLoggedAndTheStepGoesOn) {
    bell->throwOnEnter = true;
    Box("Cat", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Box("Dog", {0.1f, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Dog's line shows that the exception from Cat's entry did not end the step, and the lack of
    // repeats shows that the failed call is not tried again.
    EXPECT_EQ(Steps(), (Lines{"enter Cat", "enter Dog"}));
}

} // namespace
} // namespace engine
