#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;

protected:
    void HandleUpdate() override { angle += 1.0f; }
};

// One frame of components that each update, spread over objects of ten components each, as a busy level has.
void FrameOfUpdatingComponents(benchmark::State& state) {
    constexpr int ComponentsPerObject = 10;
    Scene& scene = Scenes::Create("Bench");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / ComponentsPerObject; ++i) {
        SceneObject& object = scene.CreateObject("Object");
        for (int c = 0; c < ComponentsPerObject; ++c) {
            object.AddComponent<Spinner>();
        }
    }
    FrameLoop::RunFrame(1.0 / 60.0, false); // starts them all
    for (auto _ : state) {
        FrameLoop::RunFrame(1.0 / 60.0, false);
    }
    Scenes::Unload(scene);
    FrameLoop::RunFrame(1.0 / 60.0, false);
}
BENCHMARK(FrameOfUpdatingComponents)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
