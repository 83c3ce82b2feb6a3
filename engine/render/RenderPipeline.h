#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/GraphicsState.h"

namespace engine {

class Camera;
class Renderer;
class Texture2D;

/// Draws the world: at the frame's drawing step (order 100), in frames asked to draw, every enabled camera in order
/// of depth, after bringing the key light's shadow map up to date. Within a camera, opaque queues draw first,
/// batched by shader and material, nearest first (small meshes of one material in one draw); transparent queues (3000
/// and above) follow, back to front, then the particle systems the camera sees (see `ParticlePass`). Main thread only;
/// needs the render device.
class RenderPipeline {
public:
    /// Plugs drawing into the frame loop; later calls do nothing. Enabling a camera, renderer or light calls it.
    static void Install();

    /// Draws every enabled camera now (what a drawn frame does). Nothing without the device.
    static void RenderFrame();
    /// Draws one camera now into its target, bringing shadows up to date first.
    static void RenderCamera(Camera& camera);

    /// Draws `renderer`'s sub-meshes now, opaque queues first, with the view and light values set for the pass in
    /// progress: for drawers that place renderers in an order of their own (interface canvases). Needs the device.
    static void DrawRenderer(const Renderer& renderer);

    /// Draws the frame and writes the screen's image as a PNG (through a temporary file renamed over `path`);
    /// false, with `error` set when given, when there is no device or the file can't be written.
    static bool CaptureFrame(const std::filesystem::path& path, std::string* error = nullptr);
    /// The screen's image as last drawn (RGB, rows from the bottom). Null without the device.
    static std::shared_ptr<Texture2D> ReadScreen();

    /// Draw calls and triangles of the last drawn frame, shadow passes included.
    static FrameStatistics LastFrameStatistics();
    /// Frames drawn so far.
    static std::uint64_t DrawnFrameCount();
    /// How often the shadow map was drawn so far (it is drawn again only when something that shapes it changed).
    static std::uint64_t ShadowMapRenderCount();
};

} // namespace engine
