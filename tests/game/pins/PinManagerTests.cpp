/*
 * Checks a pool of pins that are copied from a template: how they are handed out, shown, moved
 * with a target, clicked and freed. The fixture assembles the manager and its template by hand in
 * a fresh scene for each test. The tests take pins from the manager, drive them directly and then
 * watch what freeing them does to the count, the visibility and the click handlers.
 */
#include <gtest/gtest.h>

#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/pins/Pin.h"
#include "game/pins/PinManager.h"

namespace stowly::testing {
namespace {

constexpr double Frame = 1.0 / 60.0;

class PinManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins are copied from their template, which needs their type description.
        engine::Types::Register<Pin>("Pin");
        // A tap's feedback looks for its haptics among the host's services.
        if (vantor::AppHost::Instance() == nullptr) {
            // Built only when no host exists yet; one that is already there is shared.
            vantor::AppHost::CreateDefault()->Build()->RunAsync({});
        }
        scene = &engine::Scenes::Create("pins");
        engine::SceneObject& managerObject = scene->CreateObject("Pins");
        // The manager's object stays inactive while its children, components and template are put
        // in place, and is switched on last, so the manager does not become active without a
        // template.
        managerObject.SetActive(false);
        engine::SceneObject& pinObject = scene->CreateObject("Pin");
        pinObject.SetParent(&managerObject, false);
        for (const char* icon : {"Brush", "Done", "Trash", "Skotch"}) {
            scene->CreateObject(icon).SetParent(&pinObject, false);
        }
        Pin& pinTemplate = pinObject.AddComponent<Pin>();
        manager = &managerObject.AddComponent<PinManager>();
        manager->SetTemplate(pinTemplate);
        managerObject.SetActive(true);
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }

    engine::Scene* scene = nullptr;
    PinManager* manager = nullptr;
};

TEST_F(PinManagerTest, FreedPinsAreHandedOutAgainAndThePoolGrowsOnlyWhenAllAreUsed) {
    Pin& first = manager->GetUnusedPin();
    Pin& second = manager->GetUnusedPin();
    EXPECT_NE(&first, &second);
    manager->FreePin(first);
    EXPECT_EQ(&manager->GetUnusedPin(), &first);
    // Two pins taken, one freed and one taken again leave 2 in use.
    EXPECT_EQ(manager->UsedCount(), 2);
}

TEST_F(PinManagerTest, AShownPinShowsOnlyItsIconFollowsItsObjectAndLosesItsHandlersWhenFreed) {
    engine::SceneObject& target = scene->CreateObject("Sofa");
    Pin& pin = manager->GetUnusedPin();
    int clicks = 0;
    // The handler holds a local variable by reference, so it must not outlive this test body.
    pin.Clicked.Subscribe(*manager, [&clicks](Pin&) { ++clicks; });
    pin.LinkToTransform(target.GetTransform(), engine::Vector3(0, 2, 0));
    pin.ShowPin(PinType::Trash, 0.0f);
    EXPECT_TRUE(pin.GetSceneObject().ActiveSelf());
    for (std::size_t i = 0; i < pin.Icons().size(); ++i) {
        // The icon list is indexed by the numeric value of PinType, so exactly one index matches.
        EXPECT_EQ(pin.Icons()[i]->GetSceneObject().ActiveSelf(), i == static_cast<std::size_t>(PinType::Trash));
    }

    target.GetTransform().SetPosition(engine::Vector3(5, 0, 0));
    engine::FrameLoop::RunFrame(Frame, false);
    // The pin was linked before the target moved. After a frame it stands at the new position plus
    // the offset: (5, 0, 0) + (0, 2, 0).
    EXPECT_FLOAT_EQ(pin.GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(pin.GetTransform().Position().y, 2.0f);

    pin.OnClick({});
    manager->FreePin(pin);
    pin.OnClick({});
    // The click before freeing counts, the one after it does not.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PinManagerTest, FreeingAllHidesEveryPinIncludingOnesAlreadyFreed) {
    Pin& first = manager->GetUnusedPin();
    Pin& second = manager->GetUnusedPin();
    first.ShowPin(PinType::Brush, 0.0f);
    second.ShowPin(PinType::Done, 0.0f);
    manager->FreePin(first);
    // The first pin is already free here, so freeing it once more must leave the count at 0 and
    // not below.
    manager->FreeAllPins();
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(second.GetSceneObject().ActiveSelf());
    EXPECT_EQ(manager->UsedCount(), 0);
}

} // namespace
} // namespace stowly::testing
