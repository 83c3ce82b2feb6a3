#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/math/Ray.h"
#include "engine/core/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/places/GridShelf.h"
#include "game/level/furniture/ShapeColliders.h"
#include "tests/game/items/PlacementTestScene.h"

namespace stowly {
namespace {

using engine::Vector3;

/// The pupil's desk of the game's template at the origin, and a small thing on the floor under its lid.
class ShapeCollidersTest : public testing::PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        engine::Types::Register<engine::BoxCollider>("BoxCollider");
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        engine::Types::Register<GridShelf>("GridShelf");
        engine::Types::Register<ShapeColliders>("ShapeColliders");
        engine::Scenes::SetActive(*scene);
        desk = &engine::Resources::LoadTemplate("furniture/SchoolDesk")->Instantiate();
        under = &scene->CreateObject("UnderTheDesk");
        under->GetTransform().SetPosition({0, 0.15f, 0});
        under->AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    }

    /// The object whose collider the ray from `from` along `direction` meets first; null when none.
    const engine::SceneObject* FirstHit(Vector3 from, Vector3 direction) const {
        const auto hit = engine::Physics::Raycast(engine::Ray(from, direction));
        return hit ? &hit->collider->GetSceneObject() : nullptr;
    }

    engine::SceneObject* desk = nullptr;
    engine::SceneObject* under = nullptr;
};

// As the room camera looks, slanting down from the front: through the open front below the book tray the thing
// under the desk is met, while the lid, the tray and a leg take the touches aimed at them.
TEST_F(ShapeCollidersTest, TouchesPassBetweenTheLegsOfADeskAndMeetItsShapes) {
    const Vector3 slant = Vector3(0, -0.5f, 1).Normalized();
    EXPECT_EQ(FirstHit(Vector3(0, 0.15f, 0) - slant * 5, slant), under) << "between the legs, under the tray";
    EXPECT_EQ(FirstHit({0, 5, 0.45f}, Vector3::Down()), desk) << "the lid, behind the shelf on it";
    EXPECT_EQ(FirstHit({0, 1.0f, -5}, Vector3::Forward()), desk) << "the tray";
    EXPECT_EQ(FirstHit({0.72f, 0.5f, -5}, Vector3::Forward()), desk) << "a front leg";
    EXPECT_EQ(FirstHit({1.2f, 0.5f, -5}, Vector3::Forward()), nullptr) << "beside the desk";
}

} // namespace
} // namespace stowly
