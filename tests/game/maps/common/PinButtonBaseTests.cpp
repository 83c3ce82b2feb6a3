/*
 * Shows a town pin and a house pin side by side and compares their idle pulse and the way they
 * hide. Two transforms are involved: the pulse scales the animation root inside a pin, while
 * hiding scales the pin itself and then deactivates it. The shared fixture builds the scene and
 * steps whole frames, so the timings are given as frame counts.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/Types.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/maps/city/MapButtonBase.h"
#include "game/maps/home/buttons/MapButtonBase.h"
#include "tests/game/maps/common/MapSceneFixture.h"

namespace stowly::maps {
namespace {

// Past the pulse's 2 s wait and halfway up its 0.2 s rise to 1.1.
constexpr int FramesIntoPulse = 126;
// Past the 0.1 s shrink of a hide.
constexpr int FramesPastHide = 10;

// A town pin and a house pin whose scene switched its idle pulse off, each with an animation root.
constexpr const char* TwoPins = R"({
    "name": "Pins",
    "children": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
         "children": [
            {"name": "CityPin",
             "components": [{"type": "RectTransform"},
                            {"type": "City.MapButtonBase", "_animationRoot": "Canvas/CityPin/Root:RectTransform"}],
             "children": [{"name": "Root", "components": [{"type": "RectTransform"}]}]},
            {"name": "HousePin",
             "components": [{"type": "RectTransform"},
                            {"type": "Home.MapButtonBase", "_animationRoot": "Canvas/HousePin/Root:RectTransform",
                             "_enableIdleAnimation": false}],
             "children": [{"name": "Root", "components": [{"type": "RectTransform"}]}]}
        ]}
    ]
})";

class MapPinsTest : public testing::MapSceneFixture {
protected:
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        engine::RegisterCanvasTypes();
        // The two classes share a name but live in different namespaces, so each is registered
        // under its own prefixed string, which the scene text then uses.
        engine::Types::Register<city::MapButtonBase>("City.MapButtonBase");
        engine::Types::Register<home::MapButtonBase>("Home.MapButtonBase");
    }
    // Build has to come first: it sets root, from which both pins are looked up, and it runs the
    // scene's first frame.
    void SetUp() override {
        Build("Pins", TwoPins);
        cityPin = root->Find("Canvas/CityPin")->GetComponent<city::MapButtonBase>();
        housePin = root->Find("Canvas/HousePin")->GetComponent<home::MapButtonBase>();
        ASSERT_NE(cityPin, nullptr);
        ASSERT_NE(housePin, nullptr);
    }
    float RootScale(const char* pin) const { return root->Find(pin)->GetTransform().LocalScale().x; }

    city::MapButtonBase* cityPin = nullptr;
    home::MapButtonBase* housePin = nullptr;
};

TEST_F(MapPinsTest, ATownPinAlwaysPulsesWhileIdleAndAHousePinOnlyWhereItsSceneLetsIt) {
    cityPin->Show(false, 0.0f);
    housePin->Show(false, 0.0f);
    // Both pins are shown without a frame in between, so this one run times both. 126 frames are
    // 2.1 s: the 2 s wait plus 0.1 s of the rise.
    Run(FramesIntoPulse);
    // An even rise to 1.1 would be at 1.05 here; the bound of 1.02 leaves room for an eased one.
    EXPECT_GT(RootScale("Canvas/CityPin/Root"), 1.02f);
    EXPECT_FLOAT_EQ(RootScale("Canvas/HousePin/Root"), 1.0f);

    // Hiding stops the pulse, resets the root and shrinks each pin away.
    cityPin->Hide(true);
    housePin->Hide(true);
    // No frame has run since Hide, so the root is reset within the call, while the shrinking of
    // the pin takes the frames below.
    EXPECT_FLOAT_EQ(RootScale("Canvas/CityPin/Root"), 1.0f);
    // The 0.1 s shrink takes 6 frames, so 10 are enough for the pins to be deactivated as well.
    Run(FramesPastHide);
    EXPECT_FALSE(cityPin->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(housePin->GetSceneObject().ActiveSelf());
    // The pin's own scale stays at 0 once it is hidden, unlike that of its root, which went back
    // to 1.
    EXPECT_FLOAT_EQ(cityPin->GetTransform().LocalScale().x, 0.0f);
}

} // namespace
} // namespace stowly::maps
