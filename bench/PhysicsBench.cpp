#include <benchmark/benchmark.h>

#include "engine/core/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int ColliderCount = 500;
constexpr int GridSide = 25; // a room's worth of items and shelves, in a 25 by 20 grid of 0.4-unit boxes

Scene& FillRoom() {
    Scene& scene = Scenes::Create("Bench");
    for (int i = 0; i < ColliderCount; ++i) {
        SceneObject& object = scene.CreateObject("Item");
        object.GetTransform().SetPosition({static_cast<float>(i % GridSide) * 0.5f, static_cast<float>(i % 3) * 0.3f,
                                           static_cast<float>(i / GridSide) * 0.5f});
        object.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    }
    return scene;
}

void Drop(Scene& scene) {
    Scenes::Unload(scene);
    FrameLoop::RunFrame(1.0 / 60.0, false);
}

// A touch ray from a tilted camera down into the room, as the drag code casts several of each frame. Argument 1
// keeps the default synchronisation before each query; 0 turns it off, for the cost of the sync walk itself.
void RayAmong500Colliders(benchmark::State& state) {
    Scene& scene = FillRoom();
    Physics::SetAutoSyncTransforms(state.range(0) != 0);
    const Ray ray({6, 10, -4}, Vector3(0, -1, 0.8f));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(ray));
    }
    Physics::SetAutoSyncTransforms(true);
    Drop(scene);
}
BENCHMARK(RayAmong500Colliders)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A grid's overlap test over a cell: a small box into a shared buffer.
void OverlapBoxAmong500Colliders(benchmark::State& state) {
    Scene& scene = FillRoom();
    Collider* buffer[128];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Physics::OverlapBox({3.1f, 0.2f, 2.1f}, {0.3f, 0.3f, 0.3f}, Quaternion::Identity(), buffer));
    }
    Drop(scene);
}
BENCHMARK(OverlapBoxAmong500Colliders)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
