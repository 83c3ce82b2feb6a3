/*
 * Checks the home map's gift box: which gifts it takes in at the start and how it comes back when
 * an item is returned to it. SetUp points the save record at a temporary folder, marks one of two
 * gifts as collected, builds the box around both and calls InitBox, which sorts them by that
 * record. The order matters, since the record, the children and the pose all have to be in place
 * before the box reads them.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Guid.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/records/GameSaveData.h"
#include "game/records/RecordTypes.h"
#include "game/screens/hud/HomeScreenBox.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;
using testing::Near;

constexpr const char* CollectedGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* OtherGuid = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

/// A home map box at a pose of its own, holding one collected and one uncollected gift item.
class HomeScreenBoxTest : public testing::PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        RegisterRecordTypes();
        // The record loads from a store of this process's own, empty at start.
        folder = std::filesystem::temp_directory_path() / ("home-box-" + std::to_string(::getpid()));
        // The process id in the folder name keeps test processes that run side by side out of each
        // other's saves.
        std::filesystem::create_directories(folder);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        // Has to come after the environment variable is set and before InitBox, which looks the
        // gifts up in this record.
        GameSaveData::Instance()->AddCollectedStuff(engine::Guid::Parse(CollectedGuid));

        engine::SceneObject& object = scene->CreateObject("HomeBox");
        // Position and scale both differ from the defaults, so a box put back at the origin with
        // scale 1 would fail the pose test.
        object.GetTransform().SetPosition({2, 0, 3});
        object.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        engine::SceneObject& content = scene->CreateObject("Content");
        content.SetParent(&object);
        collected = &GiftItem(content, CollectedGuid);
        other = &GiftItem(content, OtherGuid);
        box = &object.AddComponent<HomeScreenBox>();
        // InitBox finds the gifts under this container, so it is assigned first.
        box->contentContainer = engine::Ref<engine::Transform>(content.GetTransform());
        box->InitBox();
    }

    Stuff& GiftItem(engine::SceneObject& content, const char* guid) {
        Stuff& stuff = Item({0.2f, 0.2f, 0.2f});
        // The identifier goes in through the serialized field name, the same way content files
        // fill it.
        engine::Json::Read(nlohmann::json{{"_guidString", guid}}, stuff);
        stuff.GetSceneObject().SetParent(&content);
        return stuff;
    }

    void TearDown() override {
        PlacementTest::TearDown();
        // With an error code remove_all reports failure instead of throwing, so a folder that
        // can't be removed doesn't fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    HomeScreenBox* box = nullptr;
    Stuff* collected = nullptr;
    Stuff* other = nullptr;
};

TEST_F(HomeScreenBoxTest, HoldsOnlyTheCollectedGifts) {
    ASSERT_EQ(box->InitialStuffCount(), 1);
    EXPECT_EQ(box->InitialStuff()[0].Get(), collected);
    // The uncollected gift stays in the scene but is switched off.
    EXPECT_FALSE(other->GetSceneObject().ActiveSelf());
}

TEST_F(HomeScreenBoxTest, AnItemReturnedToTheHiddenBoxShowsItClosedAtItsFirstPose) {
    box->OpenWithoutAnimation();
    EXPECT_FALSE(box->IsOpened()) << "the home map's box never opens without its clips";
    engine::Transform& transform = box->GetTransform();
    // Moves, shrinks and hides the box, so each part of the first pose has to be restored by
    // ReturnToBox.
    transform.SetPosition({9, 1, 9});
    transform.SetLocalScale({0.1f, 0.1f, 0.1f});
    box->GetSceneObject().SetActive(false);
    // This item was never one of the box's initial gifts; ReturnToBox must reparent it and hide it
    // all the same.
    Stuff& returned = Item({0.2f, 0.2f, 0.2f});
    box->ReturnToBox(returned);
    EXPECT_TRUE(box->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Near(transform.Position(), {2, 0, 3}));
    EXPECT_TRUE(Near(transform.LocalScale(), {1.5f, 1.5f, 1.5f}));
    EXPECT_FALSE(box->IsOpened());
    EXPECT_EQ(box->CompletedOpenSteps(), 0);
    EXPECT_EQ(returned.GetTransform().Parent(), box->contentContainer.Get());
    EXPECT_FALSE(returned.GetSceneObject().ActiveSelf());
    // One collected gift plus the returned item makes two. Asserting it first also ensures that
    // back() below has an element.
    ASSERT_EQ(box->CurrentStuffCount(), 2);
    EXPECT_EQ(box->GetStuff().back().Get(), &returned);
}

} // namespace
} // namespace stowly
