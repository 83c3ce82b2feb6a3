/*
 * Builds a lamp with one content node and three variants, then checks switching between them,
 * saving and loading the choice, and the key for its unlock. A variant that is applied hides the
 * content and its siblings. The chosen index travels through LevelData under the lamp's ID, with
 * -1 standing for no variant.
 */
#include <gtest/gtest.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/records/level/LevelData.h"

namespace stowly::testing {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// A lamp with a content node and three replacing variants, each with an authored icon.
class CustomizableObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &engine::Scenes::Create("custom");
        engine::SceneObject& object = scene->CreateObject("Lamp");
        // The lamp stays inactive until its children and its own component are in place, so that
        // activation finds the complete set of variants.
        object.SetActive(false);
        content = &Child(object, "Shade");
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& variant = Child(object, "Variant" + std::to_string(i));
            auto& each = variant.AddComponent<CustomizeVariant>();
            each.Icon = Child(object, "Icon" + std::to_string(i)).GetTransform();
            variants.push_back(&variant);
        }
        lamp = &object.AddComponent<CustomizableObject>();
        object.SetActive(true);
        // The ID is the key under which the choice is saved, so it has to exist before a save or
        // load.
        lamp->InitID();
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& child = scene->CreateObject(name);
        child.SetParent(&parent, false);
        return child;
    }

    engine::Scene* scene = nullptr;
    engine::SceneObject* content = nullptr;
    std::vector<engine::SceneObject*> variants;
    CustomizableObject* lamp = nullptr;
};

TEST_F(CustomizableObjectTest, AReplacingVariantStandsInForTheContentAndIndexesOutsideTheVariantsAreIgnored) {
    lamp->ApplyVariant(1, false);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(variants[0]->ActiveSelf());
    EXPECT_TRUE(variants[1]->ActiveSelf());
    EXPECT_FALSE(variants[2]->ActiveSelf());

    // Covers both sides of the valid range 0 to 2, including 3, the first index past the end. Each
    // is dropped without a change, so variant 1 stays current.
    for (int index : {-1, 3, 7}) {
        lamp->ApplyVariant(index, false);
        EXPECT_EQ(lamp->CurrentVariantIndex(), 1) << index;
    }
    EXPECT_EQ(lamp->VariantCount(), 3);
}

TEST_F(CustomizableObjectTest, TheChosenVariantIsSavedAndRestoredAndASavedNoneShowsNoVariant) {
    LevelData data;
    lamp->SaveToSaveData(data);
    // Saving before a variant was chosen still writes an entry, with -1 in it.
    EXPECT_EQ(data.Customizables.at(lamp->ID()).variantIndex, -1);

    lamp->ApplyVariant(2, false);
    lamp->SaveToSaveData(data);
    EXPECT_EQ(data.Customizables.at(lamp->ID()).variantIndex, 2);

    LevelObjectsIndex index;
    // The saved index is changed by hand while the lamp shows variant 2, so a load that did
    // nothing would be noticed.
    data.Customizables[lamp->ID()].variantIndex = 0;
    lamp->LoadFromSaveData(data, index);
    EXPECT_EQ(lamp->CurrentVariantIndex(), 0);
    EXPECT_TRUE(variants[0]->ActiveSelf());

    // A saved -1 and a missing entry must give the same result. Variant 1 is applied before each
    // load so that there is something to hide.
    for (bool withEntry : {true, false}) {
        data.Customizables.clear();
        if (withEntry) {
            data.Customizables[lamp->ID()].variantIndex = -1;
        }
        lamp->ApplyVariant(1, false);
        lamp->LoadFromSaveData(data, index);
        for (engine::SceneObject* variant : variants) {
            EXPECT_FALSE(variant->ActiveSelf()) << withEntry;
        }
    }
}

TEST_F(CustomizableObjectTest, TheUnlockKeyJoinsSceneNameAndObjectPathWithoutASeparator) {
    // The scene is called custom and the object Lamp. A separator added between them would change
    // the key, and values stored under the old one would no longer be found.
    EXPECT_EQ(lamp->RewardedWasShownSaveKey(), "customLamp");
}

} // namespace
} // namespace stowly::testing
