/*
 * Checks the table that maps layer numbers to names and the layer and tag of scene objects. Layer
 * numbers run from 0 to 31, one bit each in a 32-bit mask, and numbers outside that range are
 * refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

TEST(Layers, BuiltInAndDefinedNamesMapBothWays) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    Layers::Define(8, "Shelf");
    Layers::Define(9, "Stuff");
    EXPECT_EQ(Layers::NameToLayer("Shelf"), 8);
    EXPECT_EQ(Layers::LayerToName(9), "Stuff");
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    // Names may be literals or std::string. An unknown name adds no bit, so the result is 256 +
    // 512 = 768.
    EXPECT_EQ(Layers::Mask("Shelf", std::string("Stuff"), "Unknown"), (1u << 8) | (1u << 9));
    EXPECT_EQ(Layers::Mask(), 0u);
    Layers::Define(9, "");
    EXPECT_EQ(Layers::NameToLayer("Stuff"), -1);
}

TEST(Layers, DefinitionErrors) {
    EXPECT_THROW(Layers::Define(32, "Far"), ArgumentOutOfRangeError);
    EXPECT_THROW(Layers::Define(-1, "Far"), ArgumentOutOfRangeError);
    // Layer 5 is the built-in UI layer, which cannot be renamed.
    EXPECT_THROW(Layers::Define(5, "Menu"), InvalidOperationError);
    Layers::Define(10, "Box");
    // A name belongs to one layer at a time, and Box is already layer 10.
    EXPECT_THROW(Layers::Define(11, "Box"), InvalidOperationError);
    Layers::Define(10, "Box"); // the same again is fine
}

TEST(Layers, ObjectLayersStayInRangeAndCanBeSetForASubtree) {
    Scene& scene = Scenes::Create("Layers");
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = root.CreateChild("Child");
    root.SetLayerRecursively(Layers::UILayer);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_THROW(root.SetLayer(32), ArgumentOutOfRangeError);
    // The refused call must leave the old layer in place.
    EXPECT_EQ(root.Layer(), 5);
    root.SetTag("Player");
    EXPECT_TRUE(root.CompareTag("Player"));
    // Unlike the recursive layer call, SetTag touches just the one object.
    EXPECT_TRUE(child.CompareTag("Untagged"));
}

} // namespace
} // namespace engine
