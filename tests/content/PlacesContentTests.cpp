// The templates of the kinds of place beyond the grid shelf, copied as a level places them: each brings the place
// it promises and the item each place is meant for.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/items/Stuff.h"
#include "game/items/container/ContainerStuff.h"
#include "game/items/doors/Door.h"
#include "game/items/extensions/HangableStuff.h"
#include "game/items/extensions/StackableStuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/LineShelf.h"
#include "game/items/places/PointShelf.h"

namespace nookwise {
namespace {

using namespace engine;

constexpr double FrameSeconds = 1.0 / 60.0;

// Each test gets an empty active scene and fills it with template copies through Place, then picks
// out their components with One.
class PlacesContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        _window = Window::Create({.width = 540, .height = 960, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
        scene = &Scenes::Create("Places");
        Scenes::SetActive(*scene);
    }
    void TearDown() override {
        Scenes::Unload(*scene);
        // The frame after unloading runs while the device still exists, so the scene's leftovers
        // are dealt with before Shutdown.
        FrameLoop::RunFrame(FrameSeconds, false);
        RenderDevice::Shutdown();
        _window.reset();
    }
    // Each copy gets a parent of its own, and that parent is returned and not the copy, so a
    // search below it also covers the template's top object.
    SceneObject& Place(const std::string& path) {
        const auto found = Resources::LoadTemplate(path);
        EXPECT_NE(found, nullptr) << path;
        SceneObject& root = scene->CreateObject("Root");
        found->Instantiate(&root);
        return root;
    }
    // Takes the first match in depth, inactive objects included. The template must contain a T, as
    // the result is dereferenced.
    template <class T>
    T& One(SceneObject& root) {
        T* found = root.GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    Scene* scene = nullptr;

private:
    std::unique_ptr<Window> _window;
};

// The rail is a LineShelf and the hook a PointShelf. CanReceiveStuff just asks and puts nothing in
// place, so one towel serves for both.
TEST_F(PlacesContentTest, ATowelHangsOnTheRailAndOnTheHook) {
    stowly::Stuff& towel = One<stowly::Stuff>(Place("items/Towel"));
    ASSERT_TRUE(towel.HasExtension<stowly::HangableStuff>());
    EXPECT_NE(towel.VerticalView(), nullptr);
    stowly::LineShelf& rail = One<stowly::LineShelf>(Place("furniture/TowelRail"));
    EXPECT_EQ(rail.SnapPoints().size(), 6U);
    EXPECT_TRUE(rail.CanReceiveStuff(towel));
    stowly::PointShelf& hook = One<stowly::PointShelf>(Place("furniture/WallHook"));
    EXPECT_TRUE(hook.CanReceiveStuff(towel));
}

TEST_F(PlacesContentTest, TheCaddysPocketsTakeJarsAndPlatesPileUp) {
    stowly::Stuff& caddy = One<stowly::Stuff>(Place("items/JarCaddy"));
    stowly::ContainerStuff& pockets = *caddy.GetComponent<stowly::ContainerStuff>();
    // Nothing has been put in by then, so the three entries come with the template.
    EXPECT_EQ(pockets.Contents().size(), 3U);
    EXPECT_TRUE(pockets.CanReceiveStuff(One<stowly::Stuff>(Place("items/Jar"))));
    // The refusal matters as much as the jar above: pockets that took everything would pass
    // without it.
    EXPECT_FALSE(pockets.CanReceiveStuff(One<stowly::Stuff>(Place("items/Mug"))));
    stowly::Stuff& plate = One<stowly::Stuff>(Place("items/StackPlate"));
    EXPECT_EQ(plate.GetExtension<stowly::StackableStuff>()->StackableType, stowly::StackType::Plates);
}

// One pairing to test, both halves given as template paths.
struct HungItem {
    const char* item;
    /// A rail or a hook, as the levels place them.
    const char* place;
};

// Each hangable item dropped on its rails and hooks shows its hanging view upright, hanging down from the bar in
// front of the wall behind the place (+Z), as the player sees it on the level's wall.
TEST_F(PlacesContentTest, HungItemsHangUprightFromTheBarInFrontOfTheWall) {
    // The towel and the wrench come twice, once on a rail and once on a hook; the hammer and the
    // saw are tried on the rail.
    const HungItem hung[] = {{"items/Towel", "furniture/TowelRail"},    {"items/Towel", "furniture/WallHook"},
                             {"items/PegHammer", "furniture/ToolRail"}, {"items/PegSaw", "furniture/ToolRail"},
                             {"items/PegWrench", "furniture/ToolRail"}, {"items/PegWrench", "furniture/ToolHook"}};
    for (const HungItem& each : hung) {
        // Adds the pairing to any failure below, as the line number alone would not tell which
        // turn of the loop failed.
        SCOPED_TRACE(std::string(each.item) + " on " + each.place);
        stowly::Stuff& stuff = One<stowly::Stuff>(Place(each.item));
        stowly::AbstractShelf& place = One<stowly::AbstractShelf>(Place(each.place));
        // The item is offered at the place's own position, and the place works out the exact snap
        // from there.
        const std::shared_ptr<stowly::SnapResult> snap =
            place.LookForSnap(place.GetTransform().Position(), stuff, *stowly::SnapSettings::LookForHint());
        ASSERT_NE(snap, nullptr);
        // Set before the drag is stopped, so that the drop has a snap to settle on.
        stuff.SetCurrentSnap(snap);
        stuff.StopDrag(nullptr, nullptr, false);
        // Checked before the comparison below, where two null views would count as equal.
        ASSERT_NE(stuff.VerticalView(), nullptr);
        ASSERT_EQ(stuff.CurrentView(), stuff.VerticalView());
        const Bounds shown = stuff.CurrentView()->Bounds();
        const Vector3 bar = snap->snapPosition;
        // The tallest side must be the vertical one. Together with the depth check below, this
        // catches a view that is turned on its side or sticks out from the wall.
        EXPECT_GT(shown.Size().y, shown.Size().x) << "hangs lengthwise";
        EXPECT_GT(shown.Size().y, 2 * shown.Size().z) << "lies flat along the wall";
        EXPECT_NEAR(shown.Center().z, bar.z, 0.1f) << "hangs on the bar, not inside the wall or before it";
        // With the bar at a height of 1.5, the top must lie between 1.35 and 1.65 and the bottom
        // below 1.2.
        EXPECT_NEAR(shown.Max().y, bar.y, 0.15f) << "its top meets the bar";
        EXPECT_LT(shown.Min().y, bar.y - 0.3f) << "the rest hangs below the bar";
    }
}

TEST_F(PlacesContentTest, ShelvesBehindDoorsAndInDrawersOpenWithThem) {
    SceneObject& cupboard = Place("furniture/Cupboard");
    stowly::GridShelf& board = One<stowly::GridShelf>(cupboard);
    // Locked from the start, as both doors come closed with the template.
    EXPECT_TRUE(board.LockedByDoors());
    std::vector<stowly::Door*> doors;
    cupboard.GetComponentsInChildren(doors, true);
    ASSERT_EQ(doors.size(), 2U);
    EXPECT_TRUE(doors[1]->IsInState(0)) << "the mirrored door stands closed where the template put it";
    // One open door of the two is enough to free the shelf, and it is free at once, with no frame
    // for the door to swing.
    doors[1]->Open();
    EXPECT_FALSE(board.LockedByDoors());

    SceneObject& chest = Place("furniture/DrawerChest");
    std::vector<stowly::GridShelf*> insides;
    chest.GetComponentsInChildren(insides, true);
    ASSERT_EQ(insides.size(), 3U);
    // Searches upwards from the shelf, so this is the drawer that holds it and not just the first
    // one in the chest.
    stowly::Door& drawer = *insides[0]->GetSceneObject().GetComponentInParent<stowly::Door>(true);
    EXPECT_TRUE(insides[0]->LockedByDoors());
    drawer.Open();
    EXPECT_FALSE(insides[0]->LockedByDoors());
    // Each inside depends on its own drawer, so opening the first leaves the second locked.
    EXPECT_TRUE(insides[1]->LockedByDoors());
}

} // namespace
} // namespace nookwise
