/*
 * Opens an SDL window with an OpenGL ES context, trying framebuffer set-ups in turn until one
 * works. `Create` starts the video system, picks a size and makes both handles, then hands them to
 * the constructor, which makes the context current and passes the real size, density and graphics
 * facts on to `Screen` and `DeviceInfo`. The handles have a single owner that releases them in
 * order, also when creation throws.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#if defined(NOOKWISE_SANITIZED)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr int ContextMajorVersion = 3;
constexpr int ContextMinorVersion = 0;
constexpr int DepthBits = 24;
constexpr int StencilBits = 8;
constexpr int ColourBits = 8;
constexpr int MultisampleCount = 4;

// Mesa keeps a few allocations of its driver set-up for the life of the process and frees them nowhere; once its
// driver is unloaded at exit, the leak checker can't even name them. Only what the device allocates while the
// window and its context are made is kept out of the check.
class DeviceAllocationsUnchecked {
public:
#if defined(NOOKWISE_SANITIZED)
    DeviceAllocationsUnchecked() { __lsan_disable(); }
    ~DeviceAllocationsUnchecked() { __lsan_enable(); }
#else
    // Has to be spelled out, because declaring the copy constructor below, even as deleted, stops
    // the implicit default constructor.
    DeviceAllocationsUnchecked() = default;
#endif
    DeviceAllocationsUnchecked(const DeviceAllocationsUnchecked&) = delete;
    DeviceAllocationsUnchecked& operator=(const DeviceAllocationsUnchecked&) = delete;
};

// One framebuffer set-up for `Create` to try.
struct Attempt {
    bool srgb;
    bool multisample;
};

void SetContextAttributes(const Attempt& attempt) {
    // SDL keeps these attributes between windows, so the reset stops values of an earlier attempt
    // from leaking into this one.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, ContextMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, ContextMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, ColourBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, ColourBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, ColourBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, attempt.srgb ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attempt.multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attempt.multisample ? MultisampleCount : 0);
}

// The portrait default, shrunk to the display's usable area where that is smaller, keeping the shape.
void ChooseSize(const WindowOptions& options, int& width, int& height) {
    width = options.width > 0 ? options.width : Screen::DefaultWidth;
    height = options.height > 0 ? options.height : Screen::DefaultHeight;
    SDL_Rect usable{};
    // A given width turns the shrinking off, even when the height is left to its default; so do
    // headless mode and a display whose bounds are unknown.
    if (options.width > 0 || options.headless || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0) {
        return;
    }
    // With 720 usable rows and ample width, 540x960 gets a scale of 0.75 and becomes 405x720. The
    // 1.0 keeps large displays from enlarging the window.
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    width = std::max(1, static_cast<int>(std::floor(width * scale)));
    height = std::max(1, static_cast<int>(std::floor(height * scale)));
}

} // namespace

// Owns the SDL window and its context; either may be null while `Create` is still trying.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The context goes first, while the window it was made for still exists.
    ~Handles() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
    }
};

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // Keeps SDL from turning SIGINT and SIGTERM into quit events, so they keep their usual effect.
    // SDL reads the hint while starting, so it must come before the init call.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The driver is chosen when the video system starts, so the hint is of use only before that.
    if (options.headless && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("The video device cannot be opened: ") + SDL_GetError());
    }
    auto handles = std::make_unique<Handles>();
    int width = 0;
    int height = 0;
    ChooseSize(options, width, height);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // The frame is drawn into a target that already holds display-ready colours and is copied to the window as it
    // is, so the window's own buffer must not encode them a second time.
    const Attempt attempts[] = {{false, true}, {false, false}};
    // With multisampling asked for, the first attempt has it and the second drops it; otherwise
    // only the second runs.
    for (const Attempt& attempt : attempts) {
        if (attempt.multisample && !options.multisample) {
            continue;
        }
        // SDL reads the attributes while it makes the window and context, so they must be set
        // before both.
        SetContextAttributes(attempt);
        // Lives until the end of this round of the loop, so it covers both creation calls and ends
        // on `break` too.
        [[maybe_unused]] const DeviceAllocationsUnchecked unchecked;
        handles->window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (handles->window != nullptr) {
            handles->context = SDL_GL_CreateContext(handles->window);
            if (handles->context != nullptr) {
                break;
            }
            // The window's pixel format is settled when it is made, so the next attempt needs a
            // new window. The null keeps `Handles` from destroying this one again.
            SDL_DestroyWindow(handles->window);
            handles->window = nullptr;
        }
    }
    if (handles->context == nullptr) {
        throw Error(std::string("No OpenGL ES 3.0 window can be made: ") + SDL_GetError());
    }
    // The constructor is private, which `std::make_unique` can't reach.
    std::unique_ptr<Window> window(new Window(std::move(handles), options.headless));
    // The result is ignored: a device that can't change its swap interval still gets a window.
    window->SetVsync(options.vsync);
    return window;
}

// Reads back what the device granted, which can differ from what was asked. The context must be
// current before these queries and before the graphics facts are captured.
Window::Window(std::unique_ptr<Handles> handles, bool headless) : _handles(std::move(handles)), _headless(headless) {
    SDL_GL_MakeCurrent(_handles->window, _handles->context);
    int srgb = 0;
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, &srgb);
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    _srgb = srgb != 0;
    _samples = samples;
    Screen::SetSize(DrawableWidth(), DrawableHeight());
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_handles->window);
    // Only the diagonal density is asked for. When the display or its density is unknown, `Screen`
    // keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }
    DeviceInfo::CaptureGraphicsFacts(&SDL_GL_GetProcAddress);
}

// Defined here because destroying the `unique_ptr` needs the complete `Handles`, which the header
// only declares.
Window::~Window() = default;

int Window::DrawableWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_handles->window, &width, nullptr);
    return width;
}

int Window::DrawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_handles->window, nullptr, &height);
    return height;
}

void* Window::GetProcAddress(const char* name) const {
    return SDL_GL_GetProcAddress(name);
}

bool Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(_handles->window, _handles->context) != 0) {
        Log::Error("The window's graphics context cannot be made current: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_handles->window);
}

bool Window::SetVsync(bool vsync) {
    // An interval of 1 waits for one refresh per swap and 0 for none; SDL returns 0 on success.
    return SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0;
}

} // namespace engine
