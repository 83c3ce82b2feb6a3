/*
 * Gives render tests a device without a visible window, a fresh scene, and helpers that fill the
 * scene and read pixels back. A test adds a camera and boxes, calls Draw, and checks single pixels
 * of the returned image with At. Each test opens its own window, device and scene in SetUp, and
 * TearDown closes the device and window again.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/geometry/shapes/RoundedBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

/// A headless window with the render device on it and an empty scene, for tests that draw and read pixels back.
class RenderTest : public ::testing::Test {
public:
    static constexpr int Width = 96;
    static constexpr int Height = 128;

protected:
    void SetUp() override { Open(Width, Height); }

    // The window comes first because the device is initialised on it. Kept apart from SetUp so
    // that a derived fixture can ask for another size.
    void Open(int width, int height) {
        _window = Window::Create({.width = width, .height = height, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
        _scene = &Scenes::Create("RenderTest");
    }

    void TearDown() override {
        // The device goes down while its window still exists, the reverse of the order in Open.
        RenderDevice::Shutdown();
        _window.reset();
    }

    Scene& GetScene() { return *_scene; }

    /// A box of one colour (authored) with the default lit material, centred at `position`.
    SceneObject& AddBox(std::string name, const Vector3& position, const Vector3& size, const Color& color,
                        std::shared_ptr<Material> material = nullptr) {
        SceneObject& object = _scene->CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        auto mesh = std::make_shared<Mesh>(RoundedBox{.size = size}.Build());
        // Each box gets its own mesh, with the colour stored per vertex in linear space. The
        // material can therefore stay shared, and its own colour multiplies this one.
        mesh->SetColors(std::vector<Color>(mesh->VertexCount(), color.ToLinear()));
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material != nullptr ? material
                                                                                  : Material::Load("default"));
        return object;
    }

    /// A camera at `position` looking at `target`.
    Camera& AddCamera(std::string name, const Vector3& position, const Vector3& target, bool orthographic = true) {
        SceneObject& object = _scene->CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(target);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        // Clearing to solid black makes a pixel that nothing covers read 0, 0, 0, which tests use
        // as the background.
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }

    /// A key light shining along `direction`.
    Light& AddLight(const Vector3& direction) {
        SceneObject& object = _scene->CreateObject("Light");
        object.GetTransform().SetRotation(Quaternion::LookRotation(direction));
        return object.AddComponent<Light>();
    }

    /// Draws the frame and reads the screen.
    std::shared_ptr<Texture2D> Draw() {
        // The screen is read only after the whole frame, so the image holds what all the cameras
        // drew together.
        RenderPipeline::RenderFrame();
        return RenderPipeline::ReadScreen();
    }

    static std::array<std::uint8_t, 4> At(const Texture2D& image, int x, int y) { return image.GetPixel(x, y); }

private:
    std::unique_ptr<Window> _window;
    // Not owned here; it points at the scene that Scenes::Create returned.
    Scene* _scene = nullptr;
};

} // namespace engine::testing
