// The first room as the player meets it: the scene file with its room, furniture and items, loaded by the app's own
// list of types and drawn by the real renderer in a headless window.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/placement/PhysicsHelper.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/items/view/StuffView.h"
#include "game/level/boxes/Box.h"
#include "game/records/GameSaveData.h"
#include "game/tutorials/Tutorial_Box.h"
#include "game/tutorials/Tutorial_Hint.h"

namespace nookwise {
namespace {

using namespace engine;

// The layer indices the content files carry by number.
// The game names its layers when its types are registered; content names them too.
int FurnitureLayer = -1;
int StuffLayer = -1;
int ShelfLayer = -1;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;
// Frames in which a level's boxes drop from the sky onto their places.
constexpr int LandingFrames = 240;

// Authored numbers are rounded to the millimetre or so.
constexpr float FitTolerance = 0.006f;
constexpr float PlaceTolerance = 0.004f;
// A place's board stands this far above the furniture that bears it, so that rays meet the place first.
constexpr float ShelfLift = 0.002f;
// At the starting zoom the room spans the screen's width, leaving at most this share of it empty beside the room.
constexpr float MostEmptyWidth = 0.12f;
// The least an item measures on screen, its longer side in pixels, so that a finger can pick it and an eye tell it.
constexpr float LeastItemPixels = 36.0f;

/// Installs a fresh save record, as the start-up does, so that the level finds the record it plays.
struct SaveInstaller final : quillora::QuillGameSaveDataOf<SaveInstaller> {
    using QuillGameSaveData::SetInstance;
};

class RoomContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        FurnitureLayer = Layers::NameToLayer("Furniture");
        StuffLayer = Layers::NameToLayer("Stuff");
        ShelfLayer = Layers::NameToLayer("Shelf");
        ASSERT_GE(FurnitureLayer, 0);
        ASSERT_GE(StuffLayer, 0);
        ASSERT_GE(ShelfLayer, 0);
        SaveInstaller::SetInstance(std::make_shared<stowly::GameSaveData>(), "GameSaveData");
        _window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
    }

    void TearDown() override {
        RenderDevice::Shutdown();
        _window.reset();
    }

    /// Loads the first level and runs the frame that wakes its objects.
    Scene& LoadRoom(const char* level = "lvl1") {
        Scene& scene = Scenes::LoadAdditive(level);
        FrameLoop::RunFrame(FrameSeconds, false);
        return scene;
    }

    /// The objects that templates of `folder` made: the children of the scene's root `rootName`.
    static std::vector<SceneObject*> Placed(const Scene& scene, const char* rootName) {
        std::vector<SceneObject*> placed;
        SceneObject* root = scene.Find(rootName);
        if (root != nullptr) {
            for (std::size_t i = 0; i < root->ChildCount(); ++i) {
                placed.push_back(&root->Child(i));
            }
        }
        return placed;
    }

    /// What the first level's box holds, whether the box has hidden it yet or not.
    static std::vector<SceneObject*> Items(const Scene& scene) {
        return Placed(scene, "Level/LivingRoom/Stowly/MovingBox/Content");
    }

    /// The furniture templates placed in the room: its children but the shell and the stage.
    static std::vector<SceneObject*> Furniture(const Scene& scene) {
        std::vector<SceneObject*> furniture = Placed(scene, "Level/LivingRoom");
        std::erase_if(furniture,
                      [](SceneObject* object) { return object->Name() == "Shell" || object->Name() == "Stowly"; });
        return furniture;
    }

    /// Every place marker of the scene: objects on the "Shelf" layer.
    static std::vector<SceneObject*> Places(const Scene& scene) {
        std::vector<SceneObject*> places;
        scene.VisitDepthFirst(false, [&places](const SceneObject& object) {
            if (object.Layer() == ShelfLayer) {
                places.push_back(const_cast<SceneObject*>(&object));
            }
            return true;
        });
        return places;
    }

    static Camera& MainCamera() {
        Camera* camera = Camera::Main();
        if (camera == nullptr) {
            throw std::runtime_error("the room has no camera tagged MainCamera");
        }
        return *camera;
    }

private:
    std::unique_ptr<Window> _window;
};

std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "templates" / folder)) {
        if (entry.path().extension() == ".json") {
            paths.push_back(folder + "/" + entry.path().stem().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Near(const Vector3& a, const Vector3& b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

std::string Text(const Vector3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

/// The screen rectangle that the corners of `bounds` cover, as (min x, min y) and (max x, max y) in pixels.
std::pair<Vector2, Vector2> ScreenRect(const Camera& camera, const Bounds& bounds) {
    constexpr float Far = std::numeric_limits<float>::max();
    Vector2 low{Far, Far};
    Vector2 high{-Far, -Far};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{(corner & 1) != 0 ? bounds.Max().x : bounds.Min().x,
                            (corner & 2) != 0 ? bounds.Max().y : bounds.Min().y,
                            (corner & 4) != 0 ? bounds.Max().z : bounds.Min().z};
        const Vector3 screen = camera.WorldToScreenPoint(point);
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low, high};
}

/// The colliders of `root` and of what lies below it, but for its places' boards.
std::vector<Collider*> BodyColliders(const SceneObject& root) {
    std::vector<Collider*> colliders;
    root.GetComponentsInChildren(colliders, true);
    // Places, the doors and drawers that move over them and an item's second (hanging) view are no part of the body.
    std::erase_if(colliders, [](const Collider* collider) {
        const SceneObject& object = collider->GetSceneObject();
        const bool secondView = object.GetComponent<stowly::StuffView>() != nullptr && object.Parent() != nullptr &&
                                object.Parent()->GetComponent<stowly::Stuff>() != nullptr;
        return object.Layer() == ShelfLayer || object.GetComponentInParent<stowly::Door>(true) != nullptr || secondView;
    });
    return colliders;
}

/// The box of `collider` in the local space of `root`, for a collider on `root` or on an unturned, unscaled child.
Bounds LocalBox(const SceneObject& root, const BoxCollider& collider) {
    const Vector3 origin =
        root.GetTransform().InverseTransformPoint(collider.GetSceneObject().GetTransform().Position());
    return Bounds(collider.Center() + origin, collider.Size());
}

/// An item's root carries its model, its renderer and one box collider around the model, on its layer; what lies
/// below it carries no collider of its own, so that a drag moves the item whole.
void ExpectFittedItem(const SceneObject& root) {
    SCOPED_TRACE(root.Name());
    EXPECT_EQ(root.Layer(), StuffLayer);
    const auto colliders = BodyColliders(root);
    ASSERT_EQ(colliders.size(), 1u) << "only the root and its places have colliders";
    ASSERT_EQ(&colliders[0]->GetSceneObject(), &root);
    const auto* box = dynamic_cast<const BoxCollider*>(colliders[0]);
    ASSERT_NE(box, nullptr) << "the collider is a box";
    const auto* renderer = root.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Bounds model = renderer->LocalBounds();
    EXPECT_TRUE(Near(box->Center(), model.Center(), FitTolerance))
        << "center " << Text(box->Center()) << ", model's " << Text(model.Center());
    EXPECT_TRUE(Near(box->Size(), model.Size(), FitTolerance))
        << "size " << Text(box->Size()) << ", model's " << Text(model.Size());
}

/// Furniture carries its model and renderer on its root and box colliders on its layer that lie within the model
/// and together reach its every side: one around the model, or one per board, side and seat where places lie inside.
void ExpectFittedFurniture(const SceneObject& root) {
    SCOPED_TRACE(root.Name());
    EXPECT_EQ(root.Layer(), FurnitureLayer);
    const auto* renderer = root.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Bounds model = renderer->LocalBounds();
    const auto colliders = BodyColliders(root);
    ASSERT_FALSE(colliders.empty());
    std::optional<Bounds> reach;
    for (const Collider* collider : colliders) {
        SCOPED_TRACE(collider->GetSceneObject().Name());
        EXPECT_EQ(collider->GetSceneObject().Layer(), FurnitureLayer);
        const auto* box = dynamic_cast<const BoxCollider*>(collider);
        ASSERT_NE(box, nullptr) << "the collider is a box";
        const Bounds local = LocalBox(root, *box);
        EXPECT_TRUE(Near(model.ClosestPoint(local.Min()), local.Min(), FitTolerance)) << "beyond the model";
        EXPECT_TRUE(Near(model.ClosestPoint(local.Max()), local.Max(), FitTolerance)) << "beyond the model";
        if (reach) {
            reach->Encapsulate(local);
        } else {
            reach = local;
        }
    }
    EXPECT_TRUE(Near(reach->Min(), model.Min(), FitTolerance))
        << "colliders reach " << Text(reach->Min()) << ", model " << Text(model.Min());
    EXPECT_TRUE(Near(reach->Max(), model.Max(), FitTolerance))
        << "colliders reach " << Text(reach->Max()) << ", model " << Text(model.Max());
}

TEST_F(RoomContentTest, EveryTemplateFitsItsCollidersToItsModel) {
    Scene& scene = Scenes::Create("Templates");
    SceneObject& shelfRoot = scene.CreateObject("Shelf");
    for (const char* folder : {"furniture", "items"}) {
        const auto paths = TemplatesIn(folder);
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            const auto found = Resources::LoadTemplate(path);
            ASSERT_NE(found, nullptr) << path;
            SceneObject& copy = found->Instantiate(&shelfRoot);
            if (std::string_view(folder) == "items") {
                ExpectFittedItem(copy);
            } else {
                ExpectFittedFurniture(copy);
            }
            const Bounds model = copy.GetComponent<MeshRenderer>()->LocalBounds();
            EXPECT_NEAR(model.Min().y, 0.0f, FitTolerance) << path << " stands on its origin";
        }
    }
}

TEST_F(RoomContentTest, TheFirstRoomLoadsWithoutAnError) {
    const std::size_t errorsBefore = Log::ErrorCount();
    Scene& scene = LoadRoom();
    FrameLoop::RunFrame(FrameSeconds, true);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    EXPECT_GE(Furniture(scene).size(), 7u);
    EXPECT_GE(Items(scene).size(), 8u);
    EXPECT_NE(Light::Main(), nullptr);
    EXPECT_TRUE(MainCamera().Orthographic());
}

TEST_F(RoomContentTest, TheSecondLevelLoadsWithItsBoxesAndThePremiumBoxWithoutAnError) {
    const std::size_t errorsBefore = Log::ErrorCount();
    Scene& scene = LoadRoom("lvl2");
    for (int frame = 0; frame < 60; ++frame) {
        FrameLoop::RunFrame(FrameSeconds, false);
    }
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    std::vector<stowly::Box*> boxes;
    scene.FindComponents(boxes, true);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const stowly::Box* box) { return box->PremiumBox; }), 1);
    std::vector<stowly::Stuff*> items;
    scene.FindComponents(items, true);
    EXPECT_GE(items.size(), 12u);
    std::string error;
    const auto shot = std::filesystem::temp_directory_path() / "nookwise-room" / "lvl2.png";
    std::filesystem::create_directories(shot.parent_path());
    ASSERT_TRUE(RenderPipeline::CaptureFrame(shot, &error)) << error;
}

TEST_F(RoomContentTest, FurnitureAndItemsInTheRoomKeepTheirFittedColliders) {
    Scene& scene = LoadRoom();
    for (SceneObject* furniture : Furniture(scene)) {
        ExpectFittedFurniture(*furniture);
    }
    for (SceneObject* item : Items(scene)) {
        ExpectFittedItem(*item);
    }
}

TEST_F(RoomContentTest, EachItemInTheBoxBelongsToPlacesOfTheRoom) {
    Scene& scene = LoadRoom();
    const auto places = Places(scene);
    for (SceneObject* item : Items(scene)) {
        SCOPED_TRACE(item->Name());
        const auto* targets = item->GetComponent<stowly::StuffTargetPlaces>();
        ASSERT_NE(targets, nullptr);
        ASSERT_FALSE(targets->Shelves().empty()) << "an item of the box lists where it belongs";
        for (const auto& shelf : targets->Shelves()) {
            ASSERT_TRUE(shelf) << "a listed place exists";
            EXPECT_NE(std::find(places.begin(), places.end(), &shelf->GetSceneObject()), places.end())
                << shelf->GetSceneObject().Path() << " is a place of the room";
        }
    }
}

TEST_F(RoomContentTest, PlacesLieOnFurnitureOrRoomSurfaces) {
    Scene& scene = LoadRoom();
    for (SceneObject* place : Places(scene)) {
        SCOPED_TRACE(place->Path());
        EXPECT_EQ(place->ChildCount(), 0u);
        ASSERT_NE(place->GetComponent<stowly::GridShelf>(), nullptr);
        const auto* board = place->GetComponent<BoxCollider>();
        ASSERT_NE(board, nullptr) << "a grid takes its cells from a thin board";
        EXPECT_LE(board->Center().y + board->Size().y / 2, ShelfLift + PlaceTolerance)
            << "the board's top is the place";
        EXPECT_EQ(place->Parent()->Layer(), FurnitureLayer);
        const Vector3 position = place->GetTransform().Position();
        const auto bearers = BodyColliders(*place->Parent());
        EXPECT_TRUE(std::any_of(bearers.begin(), bearers.end(), [&position](const Collider* bearer) {
            return Near(bearer->GetBounds().ClosestPoint(position), position, PlaceTolerance);
        })) << "on none of its furniture's colliders";
    }
}

/// Whether a small item's box stands somewhere on `place` without entering a collider that items must not enter: a
/// place inside its furniture (a shelf between two boards, a seat between arms and back) takes items only where no
/// collider of that furniture fills the space above it.
bool HasRoomForAnItem(const SceneObject& place) {
    constexpr float CellSize = 0.25f;
    constexpr float SmallItemHeight = 0.3f;
    constexpr float Clearance = 0.01f;
    const Transform& transform = place.GetTransform();
    const Vector3 board = place.GetComponent<BoxCollider>()->Size();
    const Vector3 half{CellSize / 2, SmallItemHeight / 2, CellSize / 2};
    std::vector<Collider*> hits(8);
    for (float x = (CellSize - board.x) / 2; x <= (board.x - CellSize) / 2; x += CellSize) {
        for (float z = (CellSize - board.z) / 2; z <= (board.z - CellSize) / 2; z += CellSize) {
            const Vector3 centre = transform.TransformPoint({x, Clearance + half.y, z});
            if (Physics::OverlapBox(centre, half, transform.Rotation(), hits,
                                    stowly::PhysicsHelper::StuffOverlapCheckLayerMask()) == 0) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(RoomContentTest, EveryPlaceOfBothLevelsHasRoomForAnItem) {
    for (const char* level : {"lvl1", "lvl2"}) {
        Scene& scene = LoadRoom(level);
        Physics::SyncTransforms();
        for (SceneObject* place : Places(scene)) {
            EXPECT_TRUE(HasRoomForAnItem(*place)) << level << ": " << place->Path() << " is filled by its furniture";
        }
        Scenes::Unload(scene);
        FrameLoop::RunFrame(FrameSeconds, false);
    }
}

TEST_F(RoomContentTest, EveryPointOfTheScreenHasAColliderUnderIt) {
    LoadRoom();
    const Camera& camera = MainCamera();
    constexpr int Columns = 18;
    constexpr int Rows = 32;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Vector3 screen{ScreenWidth * static_cast<float>(column) / Columns,
                                 ScreenHeight * static_cast<float>(row) / Rows, 0.0f};
            EXPECT_TRUE(Physics::Raycast(camera.ScreenPointToRay(screen)).has_value())
                << "nothing under " << screen.x << ", " << screen.y;
        }
    }
}

TEST_F(RoomContentTest, TheCameraSeesEveryPlaceWhole) {
    Scene& scene = LoadRoom();
    const Camera& camera = MainCamera();
    EXPECT_EQ(camera.PixelWidth(), ScreenWidth);
    EXPECT_EQ(camera.PixelHeight(), ScreenHeight);
    for (SceneObject* place : Places(scene)) {
        SCOPED_TRACE(place->Path());
        const Bounds bounds = place->GetComponent<BoxCollider>()->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point{(corner & 1) != 0 ? bounds.Max().x : bounds.Min().x,
                                (corner & 2) != 0 ? bounds.Max().y : bounds.Min().y,
                                (corner & 4) != 0 ? bounds.Max().z : bounds.Min().z};
            const Vector3 viewport = camera.WorldToViewportPoint(point);
            EXPECT_GT(viewport.x, 0.0f);
            EXPECT_LT(viewport.x, 1.0f);
            EXPECT_GT(viewport.y, 0.0f);
            EXPECT_LT(viewport.y, 1.0f);
            EXPECT_GT(viewport.z, camera.NearClipPlane());
            EXPECT_LT(viewport.z, camera.FarClipPlane());
        }
    }
}

TEST_F(RoomContentTest, AtTheStartingZoomTheRoomSpansTheScreenWidthAndItsItemsAreLargeEnoughToTell) {
    Scene& scene = LoadRoom();
    const Camera& camera = MainCamera();
    const SceneObject* room = scene.Find("Level/LivingRoom");
    ASSERT_NE(room, nullptr);
    const auto [low, high] = ScreenRect(camera, room->GetComponent<BoxCollider>()->GetBounds());
    EXPECT_GE(low.x, 0.0f) << "the room is cut off on the left";
    EXPECT_LE(high.x, static_cast<float>(ScreenWidth)) << "the room is cut off on the right";
    EXPECT_GE(high.x - low.x, (1.0f - MostEmptyWidth) * ScreenWidth) << "the room leaves the screen's sides empty";
    for (SceneObject* item : Items(scene)) {
        SCOPED_TRACE(item->Name());
        const auto [itemLow, itemHigh] = ScreenRect(camera, item->GetComponent<BoxCollider>()->GetBounds());
        EXPECT_GE(std::max(itemHigh.x - itemLow.x, itemHigh.y - itemLow.y), LeastItemPixels);
    }
}

TEST_F(RoomContentTest, TheFirstBoxTutorialPointsAtTheBoxLidAndTheHintWaitsForOneOfItsItems) {
    Scene& scene = LoadRoom();
    for (int frame = 0; frame < LandingFrames; ++frame) {
        FrameLoop::RunFrame(FrameSeconds, false);
    }
    const SceneObject* box = scene.Find("Level/LivingRoom/Stowly/MovingBox");
    ASSERT_NE(box, nullptr);
    std::vector<stowly::Tutorial_Box*> boxTutorials;
    std::vector<stowly::Tutorial_Hint*> hintTutorials;
    scene.FindComponents(boxTutorials, true);
    scene.FindComponents(hintTutorials, true);
    ASSERT_EQ(boxTutorials.size(), 1u);
    ASSERT_EQ(hintTutorials.size(), 1u);

    const Bounds lid = box->GetComponent<BoxCollider>()->GetBounds();
    const Vector3 hand = boxTutorials[0]->GetTransform().Position();
    EXPECT_NEAR(hand.y, lid.Max().y, FitTolerance) << "the hand taps the top of the box";
    EXPECT_TRUE(Near(lid.ClosestPoint(hand), hand, FitTolerance)) << "the hand taps the box";

    const stowly::Stuff* hinted = hintTutorials[0]->TutorialStuff();
    ASSERT_NE(hinted, nullptr);
    const auto items = Items(scene);
    EXPECT_NE(std::find(items.begin(), items.end(), &hinted->GetSceneObject()), items.end())
        << "the hinted item comes out of the first box";
}

std::filesystem::path ShotPath() {
    if (const char* path = std::getenv("NOOKWISE_ROOM_SHOT"); path != nullptr && *path != '\0') {
        return path;
    }
    const auto folder = std::filesystem::temp_directory_path() / "nookwise-room";
    std::filesystem::create_directories(folder);
    return folder / "lvl1.png";
}

TEST_F(RoomContentTest, TheRoomDrawsInFewCallsAndFillsTheMiddleOfTheScreen) {
    LoadRoom();
    QualitySettings::SetAntiAliasing(4);
    std::string error;
    ASSERT_TRUE(RenderPipeline::CaptureFrame(ShotPath(), &error)) << error;
    EXPECT_LT(RenderPipeline::LastFrameStatistics().drawCalls, 80);

    // The background is the camera's clear colour; the middle of the screen shows the room instead.
    const auto image = RenderPipeline::ReadScreen();
    ASSERT_NE(image, nullptr);
    const auto background = image->GetPixel(2, 2);
    const auto middle = image->GetPixel(ScreenWidth / 2, ScreenHeight / 2);
    EXPECT_NE(middle, background);
}

} // namespace
} // namespace nookwise
