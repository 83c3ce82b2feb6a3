/*
 * Checks how rooms of the house change their look: dark materials for closed rooms, fading
 * furniture while a character is near, and the lookup of objects by id. A cache turns a light
 * material into a dark copy by way of paired textures, and the map hands these copies to the
 * renderers of closed rooms. The trigger is driven by calling its handlers directly, so fading
 * depends on frames run here and not on physics. Tests set up the saved data first, then call
 * Build, because the open or closed state is read when the map is initialized.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialTextures.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneRuntime.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapMaterialsCache.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapObjectsLibrary.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/MapZoneShade.h"
#include "game/maps/home/SeeThroughMapObject.h"
#include "game/maps/home/VisibilityController.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"
#include "tests/engine/render/RenderFixture.h"

namespace stowly::home {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr const char* LightPath = "textures/surface-light.png";
constexpr const char* DarkPath = "textures/surface-dusk.png";

/// Two closed rooms that may go dark, each with a shell, a shade bound to a ribbon, and a see-through bookcase with a
/// default look and a red one; a trigger away from them all, fed by hand, fades room a's bookcase.
std::string House() {
    auto room = [](const std::string& id) {
        const std::string at = id;
        return R"({"name": ")" + id + R"(", "components": [{"type": "Home.MapZone", "_id": ")" + id +
               R"(", "_shade": ")" + at + R"(/Shade", "_environment": [")" + at + R"(/Shell"], "_mapObjects": [")" +
               at + R"(/Case:Home.SeeThroughMapObject"]}],
            "children": [
                {"name": "Shell", "components": [{"type": "MeshFilter", "_model": "home/zone-shade"},
                                                  {"type": "MeshRenderer"}]},
                {"name": "Shade", "active": false, "components": [{"type": "Home.MapZoneShade",
                    "_bindToObjects": [")" +
               at + R"(/Ribbon"]}]},
                {"name": "Ribbon", "active": false},
                {"name": "Case", "components": [{"type": "Home.SeeThroughMapObject", "_id": ")" +
               id + R"(/case", "_skins": [")" + at + R"(/Case/plain:Home.MapObjectSkin", ")" + at +
               R"(/Case/red:Home.MapObjectSkin"]}],
                 "children": [
                    {"name": "plain", "components": [{"type": "Home.MapObjectSkin", "_id": ")" +
               id + R"(/case/plain", "_isDefault": true}, {"type": "MeshFilter", "_model": "home/zone-shade"},
                        {"type": "MeshRenderer"}]},
                    {"name": "red", "components": [{"type": "Home.MapObjectSkin", "_id": ")" +
               id + R"(/case/red"}]}]}]})";
    };
    return R"({"name": "House", "components": [{"type": "Home.HomeMap", "_id": "home",
        "_texturesPairs": [{"LightTexture": ")" +
           std::string(LightPath) + R"(", "DarkTexture": ")" + DarkPath + R"("}],
        "_mapZones": ["a:Home.MapZone", "b:Home.MapZone"]}],
        "children": [)" +
           room("a") + "," + room("b") + R"(,
            {"name": "Trigger", "position": [100, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]},
                {"type": "Home.VisibilityController", "_seeThrough": ["a/Case:Home.SeeThroughMapObject"]}]}]})";
}

// Each room has one object in the progression and no story steps. Which room is open is left to
// the saved data of each test.
constexpr const char* Settings = R"({"_id": "home", "_pinUnlockPrices": [0, 5], "_mapObjectPrices": [100],
    "_mainMapZones": [{"_zoneId": "a"}, {"_zoneId": "b"}],
    "_progression": [{"_objectId": "a/case"}, {"_objectId": "b/case"}]})";

class MapLookTest : public engine::testing::RenderTest {
protected:
    // The base fixture has to be set up first, as it provides the scene that is made active below.
    // Types are registered and settings read before the house is built and initialized.
    void SetUp() override {
        RenderTest::SetUp();
        engine::SceneRuntime::Install();
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::Renderer>("Renderer");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        engine::Types::Register<engine::BoxCollider>("BoxCollider");
        engine::Types::Register<HomeMap>("Home.HomeMap");
        engine::Types::Register<MapZone>("Home.MapZone");
        engine::Types::Register<MapObject>("Home.MapObject");
        engine::Types::Register<SeeThroughMapObject>("Home.SeeThroughMapObject");
        engine::Types::Register<MapObjectSkin>("Home.MapObjectSkin");
        engine::Types::Register<MapZoneShade>("Home.MapZoneShade");
        engine::Types::Register<VisibilityController>("Home.VisibilityController");
        // Not a component but the element type of the map's _texturesPairs list, so it has to be
        // known when that list is read.
        engine::Types::Register<TexturesPair>("Home.TexturesPair");
        engine::Json::Read(nlohmann::json::parse(Settings), settings);
        engine::Scenes::SetActive(GetScene());
        const auto file = engine::ContentFile::Parse("templates/House.json", House());
        map = engine::SceneBuilder::BuildTemplate(file, nullptr).GetComponent<HomeMap>();
        ASSERT_NE(map, nullptr);
    }
    // Kept out of SetUp so that a test can open rooms in the data beforehand.
    void Build() { map->Initialize(nullptr, nullptr, nullptr, data, settings); }
    // Rounding in the running sum may add one frame to the requested time, so tests using it
    // should check end states or wide ranges, not exact moments.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    // Paths start below the house and must exist, since the result is dereferenced at once.
    // Objects created directly in the scene are not found here.
    engine::SceneObject& Find(const std::string& path) { return *map->GetSceneObject().Find(path); }
    engine::Renderer& RendererAt(const std::string& path) { return *Find(path).GetComponent<engine::Renderer>(); }
    SeeThroughMapObject& Case(const std::string& zone) {
        return *Find(zone + "/Case").GetComponent<SeeThroughMapObject>();
    }

    HomeSettings settings;
    HomeData data{"home"};
    HomeMap* map = nullptr;
};

TEST_F(MapLookTest, TheCacheMakesOneDarkCopyPerMaterialAndPassesOverWhatItCannotDarken) {
    MapMaterialsCache cache;
    const auto light = engine::LoadMaterialTexture(LightPath);
    const auto dark = engine::LoadMaterialTexture(DarkPath);
    cache.AddTextures(light, dark);
    // A light texture can be declared once; declaring it again throws, even with the same partner.
    EXPECT_THROW(cache.AddTextures(light, dark), std::invalid_argument);

    const auto surface = engine::Material::Load("default");
    const auto darkSurface = cache.GetDarkMaterial(surface);
    ASSERT_NE(darkSurface, surface);
    // The copy carries the dark texture while the original keeps the light one, so other users of
    // the shared material are unaffected.
    EXPECT_EQ(darkSurface->MainTexture(), dark);
    EXPECT_EQ(surface->MainTexture(), light);
    // Asking again returns the same copy. Renderers depend on this to share one material instead
    // of getting one each.
    EXPECT_EQ(cache.GetDarkMaterial(surface), darkSurface);
    EXPECT_EQ(cache.GetLightMaterial(surface), surface);
    // The result keeps the length and order of the input: the null stays in its slot and the
    // repeated material gives the same copy twice.
    EXPECT_EQ(cache.GetMaterials({surface, nullptr, surface}, MapZoneTheme::Dark),
              (std::vector<std::shared_ptr<engine::Material>>{darkSurface, nullptr, darkSurface}));
    // 7 is not a theme, and the cache throws instead of picking one.
    EXPECT_THROW(cache.GetMaterial(surface, static_cast<MapZoneTheme>(7)), std::logic_error);

    // Untextured glass has no entry; a texture nobody paired is warned about, once.
    const auto glass = engine::Material::Load("glass");
    EXPECT_EQ(cache.GetDarkMaterial(glass), glass);
    // Works on a clone, because Load hands out a shared material and changing its texture would
    // affect the other tests' expectations. The dark texture is known to the cache only as a
    // partner, not as a light texture to start from.
    const auto stranger = surface->Clone();
    stranger->SetMainTexture(dark);
    int warnings = 0;
    // Matches the full message text, so other log entries are not counted. The subscription is
    // bound to the application's lifetime and captures a local by reference, so it must be ended
    // before the test returns.
    const auto token = engine::Log::MessageLogged().SubscribeFor(
        engine::ApplicationLifetime(), [&warnings](const engine::LogEntry& entry) {
            warnings +=
                entry.message == std::string("Texture ") + DarkPath + " is not declared in MapMaterialsCache." ? 1 : 0;
        });
    EXPECT_EQ(cache.GetDarkMaterial(stranger), stranger);
    // The second request, now for the other theme, comes back unchanged as well and must not
    // repeat the warning.
    EXPECT_EQ(cache.GetLightMaterial(stranger), stranger);
    engine::Log::MessageLogged().Unsubscribe(token);
    EXPECT_EQ(warnings, 1);
    // Only the default material got a dark copy; the glass and the stranger were passed through
    // without being counted.
    EXPECT_EQ(cache.MaterialsCount(), 1u);
}

TEST_F(MapLookTest, ClosedRoomsShareTheDarkMaterialsAndAnOpenedRoomTakesItsOwnBack) {
    // Opens room b before the map is built. Room a has no record and therefore counts as closed.
    data.GetZoneData("b", true)->IsActive = true;
    Build();
    ASSERT_NE(map->MaterialsCache(), nullptr);
    engine::Renderer& closedShell = RendererAt("a/Shell");
    engine::Renderer& closedCase = RendererAt("a/Case/plain");
    ASSERT_EQ(closedShell.SharedMaterials().size(), 1u);
    const auto dusk = closedShell.SharedMaterial();
    EXPECT_EQ(dusk->MainTexture(), engine::LoadMaterialTexture(DarkPath));
    // Shell and bookcase both start from the default material, so they must end up with the very
    // same dark copy, not two equal ones.
    EXPECT_EQ(closedCase.SharedMaterial(), dusk);
    EXPECT_TRUE(Find("a/Shade").ActiveSelf());
    EXPECT_TRUE(Find("a/Ribbon").ActiveSelf());

    // The open room kept the shared light material and its shade stays down.
    EXPECT_TRUE(RendererAt("b/Shell").SharedMaterials().empty());
    EXPECT_FALSE(Find("b/Shade").ActiveSelf());

    MapZone& zone = *map->GetZoneByID("a");
    zone.SetActive();
    // The theme is set back to light in a call of its own, following the activation. The shell
    // then gets the shared default material itself, not a copy, and both shade and ribbon go off
    // again.
    zone.SetZoneTheme(MapZoneTheme::Light, true);
    EXPECT_EQ(closedShell.SharedMaterial(), engine::Material::Load("default"));
    EXPECT_FALSE(Find("a/Shade").ActiveSelf());
    EXPECT_FALSE(Find("a/Ribbon").ActiveSelf());
    zone._SetDarkTheme();
    // Going dark a second time brings back the copy made at first, so switching to and fro makes
    // no new materials.
    EXPECT_EQ(closedShell.SharedMaterial(), dusk);
    // The shell and the plain look of the bookcase. The red look has no renderer in the scene.
    EXPECT_EQ(zone.GetThemeRenderers().size(), 2u);
}

TEST_F(MapLookTest, SeeThroughObjectsFadeWhileACharacterIsInTheirRoomAndComeBackOpaque) {
    // With room a open, the bookcase starts on its ordinary material and not on the dark copy.
    data.GetZoneData("a", true)->IsActive = true;
    data.ExperiencePoints = 3;
    Build();
    SeeThroughMapObject& bookcase = Case("a");
    engine::Renderer& look = RendererAt("a/Case/plain");
    // A copy of the list taken before fading, to compare with once the bookcase is opaque again.
    const auto opaque = look.SharedMaterials();
    VisibilityController& trigger = *Find("Trigger").GetComponent<VisibilityController>();

    engine::SceneObject& walker = GetScene().CreateObject("Walker");
    // The tag is what makes a collider count as a character; the ball below goes without it and is
    // ignored.
    walker.SetTag(VisibilityController::CharacterTag);
    engine::BoxCollider& body = walker.AddComponent<engine::BoxCollider>();
    engine::SceneObject& other = GetScene().CreateObject("Ball");
    engine::BoxCollider& ball = other.AddComponent<engine::BoxCollider>();

    trigger.HandleTriggerEnter(ball);
    EXPECT_TRUE(bookcase.IsShown());
    // The trigger counts its visitors: two enters and one exit leave 1, so the bookcase must still
    // fade. A plain on and off flag would have brought it back at the exit.
    trigger.HandleTriggerEnter(body);
    trigger.HandleTriggerEnter(body);
    trigger.HandleTriggerExit(body);
    Run(0.5);
    EXPECT_FALSE(bookcase.IsShown());
    EXPECT_FLOAT_EQ(bookcase.Alpha(), bookcase.InvisibleAlpha());
    // While faded, the look uses the see-through material, and the tint sits in the renderer's
    // property block, so the shared material itself does not change.
    EXPECT_EQ(look.SharedMaterial(), engine::Material::Load(SeeThroughMapObject::SeeThroughMaterial));
    const engine::ShaderValue* tint = look.GetPropertyBlock().Find("_Color");
    ASSERT_NE(tint, nullptr);
    EXPECT_TRUE(look.SharedMaterial()->IsTransparent());

    // The second exit brings the count to 0 and starts the way back. After 0.2 s the alpha is
    // between its two ends, and after 0.5 s in total it is exactly 1.
    trigger.HandleTriggerExit(body);
    Run(0.2);
    EXPECT_GT(bookcase.Alpha(), bookcase.InvisibleAlpha());
    EXPECT_LT(bookcase.Alpha(), 1.0f);
    Run(0.3);
    EXPECT_FLOAT_EQ(bookcase.Alpha(), 1.0f);
    // Once opaque, the original materials are restored and the property block is removed, so no
    // trace of the fade stays on the renderer.
    EXPECT_EQ(look.SharedMaterials(), opaque);
    EXPECT_FALSE(look.HasPropertyBlock());
    EXPECT_EQ(trigger.Collisions(), 0);
}

TEST_F(MapLookTest, TheObjectsLibraryFindsTheHousesObjectsByIdWhileTheHouseLives) {
    Build();
    const auto library = MapObjectsLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // One library serves both rooms, since object ids include the zone. An id from no room gives
    // null.
    EXPECT_EQ(library->GetMapObject("b/case"), &Case("b"));
    EXPECT_EQ(library->GetMapObject("a/case"), &Case("a"));
    EXPECT_EQ(library->GetMapObject("c/case"), nullptr);
    // Destruction is completed by the frame that follows. The library is fetched beforehand and
    // asked again afterwards, where it must answer null and not point to a destroyed object.
    engine::SceneObject::Destroy(map->GetSceneObject());
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_EQ(library->GetMapObject("a/case"), nullptr);
}

} // namespace
} // namespace stowly::home
