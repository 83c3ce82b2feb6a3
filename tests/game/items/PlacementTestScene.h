#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/GridShelf.h"

namespace stowly::testing {

/// A scene of its own for each test, the game's layers named, and helpers that build shelves and items.
class PlacementTest : public ::testing::Test {
protected:
    static constexpr float Board = 0.1f; // thickness of a shelf's shape box

    void SetUp() override {
        GameLayers::Define();
        scene = &engine::Scenes::Create("Placement");
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(1.0 / 60.0, false);
    }

    /// A floor shelf whose shape box is `width` by `depth` with its top face at y = 0 and its centre over `at`.
    GridShelf& Shelf(float width, float depth, engine::Vector3 at = {}, ShelfOrientation side = ShelfOrientation::None,
                     StuffOrientation stuff = StuffOrientation::Auto) {
        engine::SceneObject& object = scene->CreateObject("Shelf");
        object.GetTransform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetCenter({0, -Board / 2, 0});
        box.SetSize({width, Board, depth});
        object.SetActive(false);
        GridShelf& shelf = object.AddComponent<GridShelf>();
        shelf.SideOrientation = side;
        shelf.StuffOrientation = stuff;
        shelf.RespectVisibilty = false;
        object.SetActive(true);
        return shelf;
    }

    /// A box mesh of `size` centred on `centre`, as an item's model would be.
    static std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size, engine::Vector3 centre = {}) {
        auto mesh = std::make_shared<engine::Mesh>("box");
        std::vector<engine::Vector3> corners;
        for (int i = 0; i < 8; ++i) {
            corners.push_back(centre + engine::Vector3((i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                                       (i & 4 ? 0.5f : -0.5f) * size.z));
        }
        mesh->SetPositions(std::move(corners));
        mesh->SetTriangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                            2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
        mesh->RecalculateBounds();
        return mesh;
    }

    /// An item whose model and box are `size` (world axes in its default rotation) around `centre`, with its poses
    /// measured.
    Stuff& Item(engine::Vector3 size, bool allowSide = false, bool forWall = false, engine::Vector3 centre = {}) {
        engine::SceneObject& object = scene->CreateObject("Item");
        object.GetTransform().SetPosition({0, 50, 0});
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(BoxMesh(size, centre));
        object.AddComponent<engine::MeshRenderer>();
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetSize(size);
        collider.SetCenter(centre);
        object.SetActive(false);
        Stuff& stuff = object.AddComponent<Stuff>();
        stuff.AllowSideRotation = allowSide;
        stuff.ForWall = forWall;
        object.SetActive(true);
        return stuff;
    }

    /// Settings with no physics test: free cells alone decide.
    static SnapSettings CellsOnly() {
        SnapSettings settings;
        settings.RespectVisibility = false;
        settings.RespectNotOverlap = false;
        return settings;
    }

    engine::Scene* scene = nullptr;
};

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f) {
    const engine::Vector3 gap = actual - expected;
    if (std::fabs(gap.x) <= tolerance && std::fabs(gap.y) <= tolerance && std::fabs(gap.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline bool SameArea(const CellsArea& a, CellAddress bl, CellAddress tr) {
    return a.bl == bl && a.tr == tr;
}

} // namespace stowly::testing
