#include <functional>

#include "game/level/Level.h"
#include "game/level/stages/StowlyStage.h"
#include "tests/game/level/LevelFixture.h"

namespace stowly::testing {
namespace {

TEST_F(LevelTest, AFreshStartResetsTheRecordAndRunsTheFallbackStageWithoutHidingTheLevel) {
    AddRoom("Room");
    FixtureSaveable& saveable = AddSaveable("Lamp");
    Level& level = StartLevel();

    const LevelData& data = save->CurrentLevel();
    EXPECT_EQ(data.LevelSceneName, std::optional<std::string>(SceneName));
    EXPECT_EQ(data.LevelStages, std::vector<std::string>{"stowly"});
    EXPECT_EQ(data.ActiveStageIndex, 0);
    EXPECT_EQ(data.ActiveRoomID, std::optional<std::string>("Room"));
    ASSERT_NE(level.CurrentStage(), nullptr);
    EXPECT_EQ(&level.CurrentStage()->GetSceneObject(), root);
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_EQ(Level::Current(), &level);
    EXPECT_EQ(saveable.loads, 1);
}

TEST_F(LevelTest, RecordsThatDoNotFitTheLevelAreResetAndTheObjectsKeepTheirSceneState) {
    struct Case {
        const char* name;
        std::function<void(LevelData&)> spoil;
    };
    const Case cases[] = {
        {"another level", [](LevelData& d) { d.LevelSceneName = "lvl10"; }},
        {"no level name", [](LevelData& d) { d.LevelSceneName.reset(); }},
        {"other stages", [](LevelData& d) { d.LevelStages = {"packing", "stowly"}; }},
        {"other stage name", [](LevelData& d) { d.LevelStages = {"furniture"}; }},
        {"other skip list", [](LevelData& d) { d.SkipStages = {"packing"}; }},
        {"index beyond the finished level", [](LevelData& d) { d.ActiveStageIndex = 2; }},
        {"negative index", [](LevelData& d) { d.ActiveStageIndex = -1; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        LevelData& data = MatchingRecord(0);
        data.Doors["Lamp"].state = 7;
        each.spoil(data);
        TearDown();
        SetUpScene();
        FixtureSaveable& saveable = AddSaveable("Lamp");
        StartLevel();
        EXPECT_EQ(saveable.state, 0);
        EXPECT_TRUE(save->CurrentLevel().Doors.empty());
        EXPECT_EQ(save->CurrentLevel().ActiveStageIndex, 0);
    }
}

TEST_F(LevelTest, AFittingRecordIsAppliedUnlessAnObjectRefusesItsPart) {
    LevelData& data = MatchingRecord(0);
    data.Doors["Lamp"].state = 7;
    FixtureSaveable& lamp = AddSaveable("Lamp");
    StartLevel();
    EXPECT_EQ(lamp.state, 7);
    EXPECT_EQ(lamp.seenIndex.count("Lamp"), 1u);

    TearDown();
    SetUpScene();
    MatchingRecord(0).Doors["Lamp"].state = 7;
    FixtureSaveable& refusing = AddSaveable("Lamp");
    refusing.valid = false;
    StartLevel();
    EXPECT_EQ(refusing.state, 0);
    EXPECT_TRUE(save->CurrentLevel().Doors.empty());
}

TEST_F(LevelTest, AClearRecordIsAcceptedWithoutAskingTheObjects) {
    MatchingRecord(0).ActiveRoomID = "Kitchen";
    AddRoom("Hall");
    AddRoom("Kitchen");
    FixtureSaveable& refusing = AddSaveable("Lamp");
    refusing.valid = false;
    Level& level = StartLevel();
    ASSERT_NE(level.ActiveRoom(), nullptr);
    EXPECT_EQ(level.ActiveRoom()->RoomID(), "Kitchen");
    EXPECT_TRUE(refusing.seenIndex.empty());
}

TEST_F(LevelTest, ARecordAtTheStageCountIsAFinishedLevelThatResumesToItsCompletion) {
    MatchingRecord(1);
    Level& finished = StartLevel();
    EXPECT_TRUE(finished.IsCompleting());
    EXPECT_EQ(finished.CurrentStage(), nullptr);
    EXPECT_EQ(save->CurrentLevel().ActiveStageIndex, 1);
}

TEST_F(LevelTest, ASavedChangeIsWrittenIntoTheRecordAndADropRemovesIt) {
    FixtureSaveable& lamp = AddSaveable("Lamp");
    StartLevel();
    lamp.state = 3;
    lamp.ShouldSave.Raise(lamp);
    EXPECT_EQ(save->CurrentLevel().Doors.at("Lamp").state, 3);
    lamp.ShouldRemoveFromSave.Raise(lamp);
    EXPECT_TRUE(save->CurrentLevel().Doors.empty());
}

TEST_F(LevelTest, TwoObjectsWithOneIdAreReportedAndTheLaterOneIsIndexed) {
    ErrorLog log;
    AddSaveable("Lamp");
    engine::SceneObject& shelf = scene->CreateObject("Shelf");
    shelf.SetParent(root, false);
    FixtureSaveable& later = AddSaveable("Lamp", &shelf);
    MatchingRecord(0).Doors["Lamp"].state = 4;
    StartLevel();
    EXPECT_EQ(log.errors, std::vector<std::string>{"Duplicate unique id 'Lamp'"});
    ASSERT_EQ(later.seenIndex.count("Lamp"), 1u);
    EXPECT_EQ(later.seenIndex.at("Lamp"), static_cast<ILevelObjectID*>(&later));
}

TEST_F(LevelTest, AStageSkippedByTheConfigurationLetsTheLevelCompleteAtOnce) {
    OverlaySettings({{"_excludedStages", {std::string(SceneName) + "/stowly"}}});
    Level& level = StartLevel();
    EXPECT_TRUE(level.IsCompleting());
    EXPECT_EQ(save->CurrentLevel().ActiveStageIndex, 1);
    EXPECT_EQ(save->CurrentLevel().SkipStages, std::vector<std::string>{"stowly"});
}

TEST_F(LevelTest, AStageReportsItsCompletionOnceAndLaterReportsAreIgnored) {
    Level& level = StartLevel();
    AbstractStage& stage = *level.CurrentStage();
    level.CompleteStage(stage);
    level.CompleteStage(stage);
    EXPECT_EQ(save->CurrentLevel().ActiveStageIndex, 1);
    EXPECT_TRUE(level.IsCompleting());
}

TEST_F(LevelTest, PlayTimeGrowsWithScaledFramesAndTheCurrentLevelEndsWithTheScene) {
    Level& level = StartLevel();
    const float before = save->CurrentLevel().PlayTime;
    for (int i = 0; i < 30; ++i) {
        engine::FrameLoop::RunFrame(Frame, false);
    }
    EXPECT_NEAR(save->CurrentLevel().PlayTime - before, 0.5f, 0.02f);
    root->SetActive(false);
    EXPECT_EQ(Level::Current(), nullptr);
    (void)level;
}

} // namespace
} // namespace stowly::testing
