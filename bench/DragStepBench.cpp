#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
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
#include "game/records/RecordTypes.h"

namespace stowly {
namespace {

constexpr int GridCells = 40; // a 10 by 10 floor of 0.25 cells
constexpr float FloorSide = GridCells * 0.25f;
constexpr int ItemSpacing = 3; // a 2 by 2 item on every third cell both ways: a crowded floor
constexpr float ItemSize = 0.5f;

struct CrowdedFloor {
    engine::Scene* scene = nullptr;
    GridShelf* floor = nullptr;
    Stuff* item = nullptr;
    engine::Camera* camera = nullptr;
};

/// A box of `size` standing on its origin, as an item's model does.
std::shared_ptr<engine::Mesh> ItemMesh(engine::Vector3 size) {
    auto mesh = std::make_shared<engine::Mesh>("mug");
    std::vector<engine::Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back((i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 1.0f : 0.0f) * size.y,
                             (i & 4 ? 0.5f : -0.5f) * size.z);
    }
    mesh->SetPositions(std::move(corners));
    mesh->SetTriangles(
        {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    mesh->RecalculateBounds();
    return mesh;
}

CrowdedFloor BuildFloor() {
    GameLayers::Define();
    static const bool registered = [] {
        RegisterRecordTypes(); // the pick-up bounce reads its tuning from the settings
        return true;
    }();
    (void)registered;
    CrowdedFloor room;
    room.scene = &engine::Scenes::Create("DragBench");
    engine::SceneObject& floorObject = room.scene->CreateObject("Floor");
    auto& box = floorObject.AddComponent<engine::BoxCollider>();
    box.SetCenter({0, -0.05f, 0});
    box.SetSize({FloorSide + 0.01f, 0.1f, FloorSide + 0.01f});
    floorObject.SetActive(false);
    room.floor = &floorObject.AddComponent<GridShelf>();
    floorObject.SetActive(true);
    room.floor->SetDirectionToCamera(engine::Vector3(-1, 1.4f, -1).Normalized());
    SnappingGrid& grid = *room.floor->Grid();
    const int furniture = engine::Layers::NameToLayer(GameLayers::Furniture);
    for (int wi = 0; wi + 1 < GridCells; wi += ItemSpacing) {
        for (int hi = 0; hi + 1 < GridCells; hi += ItemSpacing) {
            const CellsArea area({wi, hi}, {wi + 1, hi + 1});
            grid.OccupyCells(area, false);
            // Every fourth standing item is a solid piece that the overlap and visibility rays meet.
            if ((wi + hi) % (ItemSpacing * 4) == 0) {
                engine::SceneObject& solid = room.scene->CreateObject("Solid");
                solid.SetLayer(furniture);
                solid.GetTransform().SetPosition(grid.GetCellWorldCenter(wi, hi) +
                                                 engine::Vector3(0.125f, 0.25f, 0.125f));
                solid.AddComponent<engine::BoxCollider>().SetSize({ItemSize, ItemSize, ItemSize});
            }
        }
    }
    engine::SceneObject& itemObject = room.scene->CreateObject("Mug");
    itemObject.GetTransform().SetPosition({0, 20, 0});
    itemObject.AddComponent<engine::MeshFilter>().SetSharedMesh(ItemMesh({ItemSize, 0.3f, 0.25f}));
    itemObject.AddComponent<engine::MeshRenderer>();
    itemObject.AddComponent<engine::BoxCollider>().SetSize({ItemSize, 0.3f, 0.25f});
    room.item = &itemObject.AddComponent<Stuff>();
    engine::SceneObject& eye = room.scene->CreateObject("Camera");
    eye.GetTransform().SetPositionAndRotation({-8, 11.3f, -8}, engine::Quaternion::Euler({45, 45, 0}));
    room.camera = &eye.AddComponent<engine::Camera>();
    room.camera->SetOrthographic(true);
    room.camera->SetOrthographicSize(FloorSide * 0.6f);
    engine::Physics::SyncTransforms();
    return room;
}

// One processed drag step over the floor: the shelf's search for the best snap near the finger, with the
// visibility and overlap tests on, as the drag runs it for a ray that hit the floor.
void DragStepOverCrowded40x40Floor(benchmark::State& state) {
    CrowdedFloor room = BuildFloor();
    SnapSettings& settings = room.item->SearchSnapSettings();
    const SnappingGrid& grid = *room.floor->Grid();
    int step = 0;
    std::size_t found = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const int cell = (step++ * 7) % GridCells;
        const engine::Vector3 finger = grid.GetCellWorldCenter(cell, (cell * 3) % GridCells);
        const std::uint64_t before = BenchAllocationCount();
        auto snap = room.floor->LookForSnap(finger, *room.item, settings);
        allocations += BenchAllocationCount() - before;
        found += snap ? 1 : 0;
        benchmark::DoNotOptimize(snap);
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    engine::Scenes::Unload(*room.scene);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
}
BENCHMARK(DragStepOverCrowded40x40Floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One whole step of a player's drag over the floor, as the touch input makes it every frame: the finger's world
// point, the place rays through the items and the floor, the shelf's search with visibility and overlap tests,
// and the item shown on the snap found. `allocations` counts heap allocations per step.
void FullDragUpdateOverCrowded40x40Floor(benchmark::State& state) {
    CrowdedFloor room = BuildFloor();
    const SnappingGrid& grid = *room.floor->Grid();
    auto screenOf = [&room](const engine::Vector3& world) {
        const engine::Vector3 p = room.camera->WorldToScreenPoint(world);
        return engine::Vector2(p.x, p.y);
    };
    room.item->StartDrag(screenOf(grid.GetCellWorldCenter(0, 0)), {}, *room.camera);
    int step = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const int cell = (step++ * 7) % GridCells;
        const engine::Vector2 finger = screenOf(grid.GetCellWorldCenter(cell, (cell * 3) % GridCells));
        const std::uint64_t before = BenchAllocationCount();
        room.item->DragUpdate(finger, {}, *room.camera, nullptr);
        allocations += BenchAllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["snapped"] = room.item->IsSnapped() ? 1 : 0;
    room.item->StopDrag(room.camera, nullptr, false);
    engine::Scenes::Unload(*room.scene);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
}
BENCHMARK(FullDragUpdateOverCrowded40x40Floor)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace stowly
