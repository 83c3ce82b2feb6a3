// A busy frame: components that update and tweens that run, at the size of a full level and at ten times that.
// The counter `allocations` is the heap allocations per frame, which must be 0 in steady state.

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

std::atomic<std::uint64_t> allocations{0};

} // namespace

std::uint64_t BenchAllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

class Bobber final : public Component {
public:
    float height = 0.0f;

protected:
    void HandleUpdate() override { height += 0.01f; }
};

constexpr int ComponentsPerObject = 10;
constexpr double FrameSeconds = 1.0 / 60.0;

void FrameWithComponentsAndTweens(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Scene& scene = Scenes::Create("Bench");
    for (int i = 0; i < count / ComponentsPerObject; ++i) {
        SceneObject& object = scene.CreateObject("Object");
        for (int c = 0; c < ComponentsPerObject; ++c) {
            object.AddComponent<Bobber>();
        }
        for (int t = 0; t < ComponentsPerObject; ++t) {
            TransformTweens::LocalMove(object.GetTransform(), Vector3(1.0f, static_cast<float>(t), 0.0f), 1.0f)
                .SetLoops(-1);
        }
    }
    for (int i = 0; i < 3; ++i) {
        FrameLoop::RunFrame(FrameSeconds, false); // starts everything and fills the pools
    }
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        FrameLoop::RunFrame(FrameSeconds, false);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    Tweens::KillAll();
    Scenes::Unload(scene);
    FrameLoop::RunFrame(FrameSeconds, false);
}
BENCHMARK(FrameWithComponentsAndTweens)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
