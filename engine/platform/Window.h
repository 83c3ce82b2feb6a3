#pragma once

#include <memory>
#include <string>

namespace engine {

/// How to make the window. A zero size asks for the default portrait 540x960, shrunk (keeping its shape) to fit the
/// display's usable area.
struct WindowOptions {
    int width = 0;
    int height = 0;
    /// No visible window: SDL's offscreen driver draws into a hidden surface (the driver and the tests).
    bool headless = false;
    /// Asks for 4x multisampling; taken away again when the device can't give it.
    bool multisample = false;
    bool vsync = true;
};

/// The game's one window with its OpenGL ES 3.0 context: depth 24, stencil 8 and an sRGB-capable framebuffer where
/// the device offers one. Creating it keeps `Screen` and the graphics facts of `DeviceInfo` current. Main thread only;
/// one window per process.
class Window {
public:
    /// Opens the window and makes its context current; throws `Error` with the device's reason when it can't.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels, which can differ from the window's size in points on dense displays.
    int DrawableWidth() const;
    int DrawableHeight() const;

    bool IsHeadless() const { return _headless; }
    /// Whether the default framebuffer encodes sRGB on write.
    bool HasSrgbFramebuffer() const { return _srgb; }
    /// Samples per pixel of the default framebuffer; 0 without multisampling.
    int Samples() const { return _samples; }

    /// The address of a GL function of the context, or null; for the renderer's loader.
    void* GetProcAddress(const char* name) const;
    /// Makes the window's context the calling thread's current one; false (with the reason logged) on failure.
    bool MakeCurrent();
    /// Shows the frame drawn since the last swap.
    void Swap();
    /// Waits for the display's refresh on swap, or not; false when the device can't change it.
    bool SetVsync(bool vsync);

    static constexpr const char* Title = "Nookwise";

private:
    struct Handles;

    explicit Window(std::unique_ptr<Handles> handles, bool headless);

    std::unique_ptr<Handles> _handles;
    bool _headless;
    bool _srgb = false;
    int _samples = 0;
};

} // namespace engine
