#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

class Window;

/// The renderer's hold on the platform window's OpenGL ES 3.0 context and on the folder it reads shaders and
/// materials from. One device per process. Main thread only.
///
/// GPU objects (programs, buffers, textures, targets) remember the generation of the device they were made under;
/// after `Shutdown` their handles are stale and are dropped without touching the dead context.
class RenderDevice {
public:
    /// Takes `window`'s context (made current) for drawing; `assetsFolder` holds `shaders/` and `materials/`. The
    /// window must outlive the device, or `Shutdown` must come first. A second call without `Shutdown` between throws
    /// `InvalidOperationError`.
    static void Initialize(Window& window, std::filesystem::path assetsFolder);
    /// The same with the game's assets folder (`Assets::Root`).
    static void Initialize(Window& window);
    /// Releases every GPU object the renderer holds (shaders, uploaded meshes, temporary targets, shadow maps).
    /// Nothing when not initialised.
    static void Shutdown();

    static bool IsInitialized();
    /// Blocks until the device has carried out every command given so far, so that a measured frame includes the
    /// work a deferring renderer does later. Nothing when not initialised; for benchmarks, never in a frame of play.
    static void WaitIdle();
    /// Shows the frame drawn so far in the window, then waits until the device has finished the frame before it, so
    /// that at most one frame is queued behind the one being drawn. A swap that doesn't wait for the screen (no
    /// vertical sync, an offscreen window) would otherwise let a deferring renderer fall seconds behind, and every
    /// texture upload would then wait for that backlog. Nothing when not initialised.
    static void Present();
    /// The window drawn to; throws `InvalidOperationError` when not initialised.
    static Window& GetWindow();
    /// Where shaders and materials are read from: the folder given to `Initialize`, else the game's assets folder.
    static const std::filesystem::path& AssetsFolder();
    /// Moves on with every `Initialize`; 0 before the first.
    static std::uint64_t Generation();
    /// Whether a GPU object made under `generation` may still be deleted through the current context.
    static bool IsCurrent(std::uint64_t generation);

    /// The most samples a multisampled target may have on this device.
    static int MaxSamples();

    /// Keeps freed memory in the process instead of trimming and re-mapping it, which costs the software renderer
    /// dearly in every frame, and keeps every thread on the main arena. The application calls it once at start,
    /// before the first allocation of note and before any thread starts.
    static void ConfigureAllocator();

    /// Called by `Shutdown`, in registration order, so that each part of the renderer drops its GPU objects. For
    /// the renderer's own modules; handlers live for the whole run.
    static void AddShutdownHandler(void (*handler)());
};

} // namespace engine
