#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/level/boxes/Box.h"
#include "game/records/RecordTypes.h"
#include "game/records/level/LevelData.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::Near;

/// The moving box of the game's template on a 4 by 4 floor, filled with small items, every event it raises counted.
class BoxTest : public testing::PlacementTest {
protected:
    static constexpr float Frame = 1.0f / 60.0f; // seconds
    static constexpr float ClipsDone = 1.0f;     // seconds: longer than every opening clip
    static constexpr float FoldTime = 0.45f;     // seconds from the folding tap to `Unpacked`

    void SetUp() override {
        PlacementTest::SetUp();
        RegisterRecordTypes();
        engine::Types::Register<engine::BoxCollider>("BoxCollider");
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        engine::Types::Register<engine::Animator>("Animator");
        engine::Types::Register<Box>("Box");
        engine::Scenes::SetActive(*scene);
        // Feedbacks look for their haptics among the host's services.
        if (vantor::AppHost::Instance() == nullptr) {
            vantor::AppHost::CreateDefault()->Build()->RunAsync({});
        }
        floor = &Shelf(4, 4);
    }

    /// The template's box at the origin with `count` items under its content node, and `fields` read into the box
    /// before it collects them.
    Box& MakeBox(int count, const nlohmann::json& fields = nlohmann::json::object(),
                 const std::string& path = "boxes/MovingBox") {
        engine::SceneObject& object = engine::Resources::LoadTemplate(path)->Instantiate();
        Box& box = *object.GetComponent<Box>();
        engine::Json::Read(fields, box);
        for (int i = 0; i < count; ++i) {
            Stuff& item = Item({0.2f, 0.2f, 0.2f}, false, false, {0, 0.1f, 0});
            item.GetSceneObject().SetName("Item" + std::to_string(i));
            item.GetSceneObject().SetParent(&box.contentContainer->GetSceneObject());
        }
        box.StartOpening.SubscribeFor(engine::ApplicationLifetime(),
                                      [this](Box&) { events.push_back("StartOpening"); });
        box.Opened.SubscribeFor(engine::ApplicationLifetime(), [this](Box&) { events.push_back("Opened"); });
        box.Clicked.SubscribeFor(engine::ApplicationLifetime(), [this](Box&) { ++clicks; });
        box.Unpacked.SubscribeFor(engine::ApplicationLifetime(), [this](Box&) { events.push_back("Unpacked"); });
        box.StuffStartShowing.SubscribeFor(engine::ApplicationLifetime(),
                                           [this](Box&, Stuff& item) { shown.push_back(&item); });
        box.InitBox();
        return box;
    }

    static void Wait(float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    /// A tap the touch input lets through: only when the box says it may be clicked.
    static bool Tap(Box& box) {
        if (!box.CanBeClicked()) {
            return false;
        }
        box.OnClick(Vector2(0, 0));
        return true;
    }

    /// Opens a box of two clips and lets the clips end.
    static void Open(Box& box) {
        Tap(box);
        Wait(ClipsDone);
        Tap(box);
        Wait(ClipsDone);
    }

    /// The released item is placed: it snaps, and the box may release the next.
    void PlaceReleased(Box& box) {
        Stuff* item = box.LastShownStuff();
        ASSERT_NE(item, nullptr);
        item->InvokeSnappedEvent();
    }

    static bool Plays(Box& box, std::string_view state) {
        const engine::Animator* animator = box.GetComponentInChildren<engine::Animator>(true);
        return animator->GetCurrentStateInfo(0).IsName(state);
    }

    GridShelf* floor = nullptr;
    std::vector<std::string> events;
    std::vector<Stuff*> shown;
    int clicks = 0;
};

TEST_F(BoxTest, InitHidesTheItemsAndABoxWithoutItemsDeactivates) {
    Box& full = MakeBox(3);
    EXPECT_EQ(full.InitialStuffCount(), 3);
    EXPECT_FALSE(full.IsOpened());
    EXPECT_TRUE(full.GetSceneObject().ActiveSelf());
    for (const auto& item : full.InitialStuff()) {
        EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
        EXPECT_EQ(item->GetBox(), &full);
        EXPECT_FALSE(item->PremiumStuff);
    }
    Box& empty = MakeBox(0);
    EXPECT_FALSE(empty.GetSceneObject().ActiveSelf());

    Box& premium = MakeBox(1, nlohmann::json::object(), "boxes/PremiumMovingBox");
    EXPECT_TRUE(premium.InitialStuff().front()->PremiumStuff) << "a premium box's items are premium";
}

TEST_F(BoxTest, EachOpeningTapPlaysOneClipThenEachTapReleasesOneItemOnceTheLastIsPlaced) {
    Box& box = MakeBox(2);
    Wait(ClipsDone); // the box has landed
    Tap(box);
    EXPECT_EQ(events, (std::vector<std::string>{"StartOpening"}));
    EXPECT_TRUE(Plays(box, "Open1"));
    Wait(ClipsDone);
    Tap(box);
    EXPECT_TRUE(Plays(box, "Open2"));
    EXPECT_EQ(events, (std::vector<std::string>{"StartOpening", "Opened"}));
    EXPECT_TRUE(shown.empty());

    Tap(box);
    EXPECT_TRUE(shown.empty()) << "a tap while the last clip plays releases nothing";
    Wait(ClipsDone);
    Tap(box);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(box.LastShownStuff(), shown[0]);
    EXPECT_EQ(box.CurrentStuffCount(), 1);

    EXPECT_FALSE(Tap(box)) << "the released item waits to be placed";
    Wait(ClipsDone);
    EXPECT_FALSE(Tap(box));
    PlaceReleased(box);
    EXPECT_TRUE(Tap(box));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(BoxTest, AReleasedItemRisesAboveTheBoxAtFullSize) {
    Box& box = MakeBox(1);
    Open(box);
    Tap(box);
    Stuff& item = *shown.at(0);
    Wait(ClipsDone);
    const engine::Bounds bounds = box.GetVisibleBounds();
    EXPECT_TRUE(Near(item.GetTransform().LocalScale(), Vector3::One()));
    EXPECT_GT(item.GetTransform().Position().y, bounds.Max().y) << "the item hovers over the box";
}

TEST_F(BoxTest, InOrderItemsComeOutAsFoundAndTheFillerSinksEveryFifthItemAndAtTheLast) {
    Box& box = MakeBox(6, {{"_showInOrder", true}});
    const std::vector<engine::Ref<Stuff>> order = box.InitialStuff();
    engine::Transform& filler = *box.openInside;
    const Vector3 start = filler.LocalPosition();
    Open(box);
    for (int i = 0; i < 6; ++i) {
        Tap(box);
        Wait(ClipsDone);
        if (i == 3) {
            EXPECT_TRUE(Near(filler.LocalPosition(), start)) << "no move before the fifth item";
        }
        if (i == 4) {
            EXPECT_LT(filler.LocalPosition().y, start.y) << "the fifth item moves the filler";
        }
        PlaceReleased(box);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(shown.at(i), order[i].Get()) << i;
    }
    EXPECT_TRUE(Near(filler.LocalPosition(), Vector3(0, 0.24f, 0))) << "empty: the filler sits at its lowest";
    EXPECT_TRUE(Near(filler.LocalScale(), Vector3::Zero()));
}

TEST_F(BoxTest, TheTapAfterTheLastItemFoldsTheBoxAwayAndTapsWhileItFoldsAreIgnored) {
    Box& box = MakeBox(1);
    Open(box);
    Tap(box);
    PlaceReleased(box);
    const int clicksBefore = clicks;
    ASSERT_TRUE(Tap(box));
    Wait(FoldTime / 2);
    EXPECT_TRUE(box.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Tap(box)) << "the box says it can't be clicked while it folds";
    box.OnClick(Vector2(0, 0));
    EXPECT_EQ(clicks, clicksBefore + 1) << "a tap that gets through anyway does nothing";
    Wait(FoldTime);
    EXPECT_FALSE(box.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(box.FullyUnpackedAndHidden());
    EXPECT_EQ(std::count(events.begin(), events.end(), "Unpacked"), 1);
}

TEST_F(BoxTest, AnActiveLockBoxHoldsTheBoxShutUntilItIsGone) {
    Box& lock = MakeBox(1);
    Box& box = MakeBox(1);
    box.lockBox = engine::Ref<Box>(&lock);
    box.InitBox();
    EXPECT_FALSE(Tap(box));
    box.OnClick(Vector2(0, 0));
    EXPECT_FALSE(box.IsOpened());
    lock.GetSceneObject().SetActive(false);
    EXPECT_TRUE(Tap(box));
    EXPECT_TRUE(box.IsOpened());
}

TEST_F(BoxTest, RestoringPlacedItemsOpensWithoutAnimationAndAnEmptiedBoxHidesAtOnce) {
    Box& box = MakeBox(2);
    box.OpenWithoutAnimation();
    EXPECT_TRUE(box.IsOpened());
    EXPECT_EQ(box.CompletedOpenSteps(), 2);
    box.RemoveStuff(*box.InitialStuff()[0]);
    EXPECT_TRUE(box.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Near(box.openInside->LocalPosition(), Vector3(0, 0.52f, 0))) << "half way down at once";
    box.RemoveStuff(*box.InitialStuff()[1]);
    EXPECT_FALSE(box.GetSceneObject().ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"Unpacked"}));
}

TEST_F(BoxTest, ThePositionIsSavedUnderTheObjectNameAndRestoredWithTheLockBox) {
    Box& lock = MakeBox(1);
    lock.GetTransform().SetPosition({1, 0, 0});
    Box& box = MakeBox(1);
    box.GetSceneObject().SetName("KitchenBox");
    box.lockBox = engine::Ref<Box>(&lock);
    box.InitBox();
    box.GetTransform().SetPosition({0.5f, 0, 0.5f});
    LevelData data;
    box.SaveToSaveData(data);
    ASSERT_EQ(data.Boxes.count("KitchenBox"), 1u);
    EXPECT_TRUE(Near(data.Boxes["KitchenBox"].worldPos, Vector3(0.5f, 0, 0.5f)));

    box.GetTransform().SetPosition({-1, 0, -1});
    box.LoadFromSaveData(data, {});
    EXPECT_TRUE(Near(box.GetTransform().Position(), Vector3(0.5f, 0, 0.5f)));
    EXPECT_TRUE(Near(lock.GetTransform().Position(), Vector3(1.5f, 0, 0.5f))) << "the lock box keeps its offset";
}

TEST_F(BoxTest, PlacementMovesTheBoxOntoFreeFloorCellsThatItThenHolds) {
    Box& box = MakeBox(1, {{"_ignoreVisibilityForPlacing", true}});
    box.GetTransform().SetPosition({0.33f, 0, 0.41f});
    engine::Physics::SyncTransforms();
    int saves = 0;
    box.ShouldSave.SubscribeFor(engine::ApplicationLifetime(), [&saves](ISaveable&) { ++saves; });
    box.PlaceBoxToClosestValidSnap();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(box.Snap(), nullptr);
    const Vector3 flat(1, 0, 1);
    EXPECT_TRUE(Near(Vector3::Scale(box.GetVisibleBounds().Center(), flat),
                     Vector3::Scale(box.Snap()->snapPosition, flat), 1e-3f));
    box.OccupyShelfArea();
    EXPECT_FALSE(floor->Grid()->CellsAreFree(box.Snap()->cellsArea));
    box.FreeShelfArea();
    EXPECT_TRUE(floor->Grid()->CellsAreFree(box.Snap()->cellsArea));
}

TEST_F(BoxTest, TheSkyDropEndsWhereTheBoxStoodAtItsScale) {
    Box& box = MakeBox(1);
    box.GetTransform().SetPosition({0.5f, 0, 0});
    bool settled = false;
    box.ShowBoxWithAnimation(0.1f, [&settled] { settled = true; });
    EXPECT_GT(box.GetTransform().Position().y, 29.0f) << "it starts high above";
    Wait(0.3f);
    EXPECT_FALSE(settled);
    Wait(1.5f);
    EXPECT_TRUE(settled);
    EXPECT_TRUE(Near(box.GetTransform().Position(), Vector3(0.5f, 0, 0)));
    EXPECT_TRUE(Near(box.GetTransform().LocalScale(), Vector3::One()));
}

} // namespace
} // namespace stowly
