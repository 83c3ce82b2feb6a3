/*
 * Starts small levels and checks which stages run, in what order, and what happens to the objects
 * of a stage that is skipped. Each test hangs its stages and customisable objects under the level
 * root first and then calls StartLevel, so the level finds them all in place. Results are read
 * from the live components and from the level's save record, which must agree.
 */
#include "engine/scene/SceneObject.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/level/Level.h"
#include "game/level/stages/FloorWallsStage.h"
#include "game/level/stages/PackingStage.h"
#include "game/level/stages/StowlyStage.h"
#include "tests/game/level/LevelFixture.h"

namespace stowly::testing {
namespace {

class StageMachineTest : public LevelTest {
protected:
    engine::SceneObject& AddChild(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = scene->CreateObject(name);
        object.SetParent(&parent, false);
        return object;
    }
    /// A customisable object with `variants` replacing variants, under `parent`.
    CustomizableObject& AddCustomizable(engine::SceneObject& parent, const std::string& name, int variants,
                                        bool hideUntilRun = false) {
        engine::SceneObject& object = AddChild(parent, name);
        AddChild(object, "Content");
        for (int i = 0; i < variants; ++i) {
            engine::SceneObject& variant = AddChild(object, name + "_v" + std::to_string(i));
            variant.AddComponent<CustomizeVariant>().Icon =
                AddChild(object, name + "_icon" + std::to_string(i)).GetTransform();
        }
        // The object is inactive while the component is added and configured, so the hide flag is
        // already set when the object becomes active. Added to an active object, the component
        // could start with the flag's default.
        object.SetActive(false);
        auto& customizable = object.AddComponent<CustomizableObject>();
        customizable.SetHideUntilStageRun(hideUntilRun);
        object.SetActive(true);
        return customizable;
    }
};

// The stages are added last to first, the reverse of the expected list, so a level that merely
// kept scene order would fail here.
TEST_F(StageMachineTest, StagesRunInTheirFixedOrderWhateverTheSceneOrder) {
    AddRoom("Room");
    AddChild(*root, "Stowly").AddComponent<StowlyStage>();
    AddChild(*root, "Finishes").AddComponent<FloorWallsStage>();
    AddChild(*root, "Packing").AddComponent<PackingStage>();
    StartLevel();

    EXPECT_EQ(save->CurrentLevel().LevelStages, (std::vector<std::string>{"packing", "floor_walls", "stowly"}));
}

// Starting the level is enough to get past the packing stage: index 0 is finished without any
// player action, and index 1, the box-emptying stage, is current.
TEST_F(StageMachineTest, APackingStageWithNothingToPackCompletesAfterItsRunAndTheNextStageRuns) {
    AddRoom("Room");
    AddChild(*root, "Packing").AddComponent<PackingStage>();
    AddChild(*root, "Stowly").AddComponent<StowlyStage>();
    Level& level = StartLevel();

    EXPECT_EQ(save->CurrentLevel().ActiveStageIndex, 1);
    ASSERT_NE(level.CurrentStage(), nullptr);
    EXPECT_EQ(level.CurrentStage()->StageName(), StowlyStage::Name);
}

// Progress is the share of customised objects: one of four gives 0.25. Skipping fills in variant 0
// only where nothing was chosen, so object 0 keeps its variant 1.
TEST_F(StageMachineTest, TheFinishesStageCountsCustomisedObjectsAndSkippingItAppliesTheFirstVariants) {
    AddRoom("Room");
    engine::SceneObject& stageObject = AddChild(*root, "Finishes");
    auto& stage = stageObject.AddComponent<FloorWallsStage>();
    std::vector<CustomizableObject*> objects;
    for (int i = 0; i < 4; ++i) {
        // Only the last object, i == 3, asks to stay hidden until its stage runs.
        objects.push_back(&AddCustomizable(stageObject, "Wall" + std::to_string(i), 2, i == 3));
    }
    AddChild(*root, "Stowly").AddComponent<StowlyStage>();
    StartLevel();

    EXPECT_TRUE(objects[3]->GetSceneObject().ActiveSelf()); // shown once its stage runs
    EXPECT_FLOAT_EQ(stage.CalculateProgress(), 0.0f);
    objects[0]->ApplyVariant(1, false);
    EXPECT_FLOAT_EQ(stage.CalculateProgress(), 0.25f);

    stage.SkipStage();
    // Starts at 1 because object 0 was customised by hand. Each remaining object must show variant
    // 0 both on itself and in the save, where the entry is keyed by its ID.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->CurrentVariantIndex(), 0) << i;
        EXPECT_EQ(save->CurrentLevel().Customizables.at(objects[i]->ID()).variantIndex, 0) << i;
    }
    EXPECT_EQ(objects[0]->CurrentVariantIndex(), 1);
}

// The finishes stage comes second, so a fresh start never tells it that the level reached it.
TEST_F(StageMachineTest, ASkippedFinishesStageStillShowsTheObjectsItKeptHidden) {
    AddRoom("Room");
    AddChild(*root, "Packing").AddComponent<PackingStage>();
    engine::SceneObject& stageObject = AddChild(*root, "Finishes");
    stageObject.AddComponent<FloorWallsStage>();
    CustomizableObject& hidden = AddCustomizable(stageObject, "Rug", 2, true);
    AddChild(*root, "Stowly").AddComponent<StowlyStage>();
    // Laid over the settings before the level starts, since the choice of stages to skip is made
    // during the start.
    OverlaySettings({{"_onlyStowlyMode", true}});
    StartLevel();

    // Being skipped must have both effects of a finished stage: the object is visible and carries
    // its first variant.
    EXPECT_TRUE(hidden.GetSceneObject().ActiveSelf());
    EXPECT_EQ(hidden.CurrentVariantIndex(), 0);
}

} // namespace
} // namespace stowly::testing
