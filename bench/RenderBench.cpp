/*
 * Times whole rendered frames of one fixed scene through the real pipeline, in an offscreen window
 * unless the environment picks another video driver. The first benchmark to run builds the room,
 * and the others share it, so they differ only in the quality settings they choose and in whether
 * a box moves. Each timed step draws a frame and then reads back a pixel, which puts the device's
 * work inside the measured time. The counters are taken from the pipeline's statistics once the
 * loop has ended.
 */
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/geometry/shapes/RoundedBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr int Objects = 300;
constexpr int Columns = 20;
constexpr int Materials = 6;

// A room of 300 bevelled boxes of about 200 triangles each (61,200 in all) in six materials on a floor, seen by the
// orthographic room camera, lit by the key light with shadows.
struct BenchRoom {
    // Outlives the device: the destructor's body shuts the device down before the members, this
    // one included, are destroyed.
    std::unique_ptr<Window> window;
    std::vector<SceneObject*> boxes;

    BenchRoom() {
        // The final 0 keeps a driver already set in the environment. This has to come before the
        // window is created, since SDL reads the variable when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RenderDevice::ConfigureAllocator();
        window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        RenderDevice::Initialize(*window);
        Scene& scene = Scenes::Create("RenderBench");
        // Boxes of 108 and 300 triangles, alternating: 204 on average.
        std::shared_ptr<Mesh> meshes[2];
        for (int i = 0; i < 2; ++i) {
            // Two segments for the first mesh and four for the second.
            const RoundedBox shape{.size = {0.3f, 0.3f, 0.3f}, .radius = 0.04f, .segments = 2 + 2 * i};
            meshes[i] = std::make_shared<Mesh>(shape.Build());
            meshes[i]->SetColors(std::vector<Color>(meshes[i]->VertexCount(), Color::White()));
        }
        std::vector<std::shared_ptr<Material>> materials;
        for (int i = 0; i < Materials; ++i) {
            // Each colour needs its own clone; setting it on one shared material would leave all
            // boxes with the last hue. The hues are sixths of the circle: 0, 1/6, up to 5/6.
            auto material = Material::Load("default")->Clone();
            material->SetMainColor(Color::HsvToRgb(static_cast<float>(i) / Materials, 0.4f, 0.95f));
            materials.push_back(material);
        }
        for (int i = 0; i < Objects; ++i) {
            SceneObject& box = scene.CreateObject("Box");
            // Twenty columns by fifteen rows, centred roughly on the origin: x runs from -4.0 to
            // 3.6 and z from -3.0 to 2.6. Box 47 is in column 7, row 2, so x is -1.2 and z is
            // -2.2.
            const float x = static_cast<float>(i % Columns) * 0.4f - 4.0f;
            const float z = static_cast<float>(i / Columns) * 0.4f - 3.0f;
            box.GetTransform().SetPosition({x, 0.15f + static_cast<float>(i % 3) * 0.2f, z});
            // A repeatable spread of angles without a random source: box 5 turns 85 degrees, box 6
            // turns 102 % 90 = 12.
            box.GetTransform().SetRotation(Quaternion::Euler(0.0f, static_cast<float>(i * 17 % 90), 0.0f));
            box.AddComponent<MeshFilter>().SetSharedMesh(meshes[i % 2]);
            // Six is even, so a material always meets the same mesh: even ones the coarse box, odd
            // ones the fine box. That makes six mesh and material pairs, not twelve.
            box.AddComponent<MeshRenderer>().SetSharedMaterial(materials[static_cast<std::size_t>(i % Materials)]);
            boxes.push_back(&box);
        }
        SceneObject& rig = scene.CreateObject("Camera");
        rig.SetTag(Camera::MainCameraTag);
        rig.GetTransform().SetPosition({9, 10, -9});
        rig.GetTransform().LookAt({0, 0, 0});
        Camera& camera = rig.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(7.5f);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        SceneObject& sun = scene.CreateObject("Light");
        sun.GetTransform().SetRotation(Quaternion::Euler(50.0f, -25.0f, 0.0f));
        sun.AddComponent<Light>();
    }

    ~BenchRoom() { RenderDevice::Shutdown(); }

    // Draws and waits for the device to finish, by reading one pixel back.
    static void DrawAndWait() {
        RenderPipeline::RenderFrame();
        Texture2D pixel(1, 1);
        pixel.ReadPixels(0, 0, 1, 1);
    }
};

BenchRoom& Room() {
    // Built on the first call and kept until the program exits. Changes made by one benchmark,
    // such as the front box's new position, are still there for the next.
    static BenchRoom room;
    return room;
}

void Report(benchmark::State& state) {
    // Figures of the last frame drawn, not sums or averages over the iterations.
    state.counters["draws"] = RenderPipeline::LastFrameStatistics().drawCalls;
    state.counters["triangles"] = RenderPipeline::LastFrameStatistics().triangles;
}

// Nothing moves: the shadow map is kept from frame to frame.
void RoomWithShadows(benchmark::State& state) {
    BenchRoom& room = Room();
    QualitySettings::SetShadows(true);
    QualitySettings::SetAntiAliasing(static_cast<int>(state.range(0)));
    // One untimed frame under the new settings, so that the shadow map is already drawn when
    // timing starts.
    BenchRoom::DrawAndWait();
    for (auto _ : state) {
        BenchRoom::DrawAndWait();
    }
    (void)room;
    Report(state);
}
BENCHMARK(RoomWithShadows)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// One box moves every frame, so the shadow map is drawn again each time.
void RoomWithAMovingCaster(benchmark::State& state) {
    BenchRoom& room = Room();
    QualitySettings::SetShadows(true);
    QualitySettings::SetAntiAliasing(0);
    float y = 0.2f;
    for (auto _ : state) {
        // Climbs by 0.01 a frame and drops back to 0.2 after passing 1.0, so the height differs
        // from the previous frame's every time.
        y = y > 1.0f ? 0.2f : y + 0.01f;
        room.boxes.front()->GetTransform().SetPosition({0.0f, y, 0.0f});
        BenchRoom::DrawAndWait();
    }
    Report(state);
}
BENCHMARK(RoomWithAMovingCaster)->Unit(benchmark::kMillisecond);

void RoomWithoutShadows(benchmark::State& state) {
    Room();
    // The quality settings are global and outlast a benchmark, so each one sets both before its
    // loop.
    QualitySettings::SetShadows(false);
    QualitySettings::SetAntiAliasing(0);
    for (auto _ : state) {
        BenchRoom::DrawAndWait();
    }
    Report(state);
}
BENCHMARK(RoomWithoutShadows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
