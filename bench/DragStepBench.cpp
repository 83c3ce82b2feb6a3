#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/GridShelf.h"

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
};

CrowdedFloor BuildFloor() {
    GameLayers::Define();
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
    itemObject.AddComponent<engine::BoxCollider>().SetSize({ItemSize, 0.3f, 0.25f});
    room.item = &itemObject.AddComponent<Stuff>();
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
    for (auto _ : state) {
        const int cell = (step++ * 7) % GridCells;
        const engine::Vector3 finger = grid.GetCellWorldCenter(cell, (cell * 3) % GridCells);
        auto snap = room.floor->LookForSnap(finger, *room.item, settings);
        found += snap ? 1 : 0;
        benchmark::DoNotOptimize(snap);
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
    engine::Scenes::Unload(*room.scene);
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
}
BENCHMARK(DragStepOverCrowded40x40Floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace stowly
