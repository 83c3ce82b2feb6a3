#include "engine/render/RenderDevice.h"

#include <malloc.h>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsState.h"

namespace engine {
namespace {

// Freed blocks below this stay with the process; the default (128 KiB) returns them every frame.
constexpr int TrimThreshold = 1 << 30;
// Blocks above this come from mmap; the default sends every large vertex copy through the kernel.
constexpr int MmapThreshold = 32 << 20;
// Every thread allocates from the one arena: a worker's arena keeps what a job freed (a tune's render buffers are
// tens of megabytes) for good, out of reach of trimming, and the threads rarely allocate at once.
constexpr int ArenaCount = 1;
// How long `Present` waits for the frame before; past it the game goes on (a device that hangs is not the game's).
constexpr GLuint64 FrameWaitNanoseconds = 2'000'000'000;

struct DeviceState {
    Window* window = nullptr;
    std::filesystem::path assetsFolder;
    std::uint64_t generation = 0;
    int maxSamples = 0;
    std::vector<void (*)()> shutdownHandlers;
    GLsync lastFrame = nullptr; // the fence after the last presented frame
};

void ForgetLastFrame(DeviceState& state) {
    if (state.lastFrame != nullptr) {
        glDeleteSync(state.lastFrame);
        state.lastFrame = nullptr;
    }
}

DeviceState& State() {
    static DeviceState state;
    return state;
}

} // namespace

void RenderDevice::Initialize(Window& window, std::filesystem::path assetsFolder) {
    DeviceState& state = State();
    if (state.window != nullptr) {
        throw InvalidOperationError("The render device is already initialised.");
    }
    if (!window.MakeCurrent()) {
        throw Error("The window's graphics context can't be made current.");
    }
    state.window = &window;
    state.assetsFolder = std::move(assetsFolder);
    ++state.generation;
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    state.maxSamples = samples;
    GraphicsState::Invalidate();
    Log::Info("Renderer on {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

void RenderDevice::Initialize(Window& window) {
    Initialize(window, Assets::Root());
}

void RenderDevice::Shutdown() {
    DeviceState& state = State();
    if (state.window == nullptr) {
        return;
    }
    for (auto* handler : state.shutdownHandlers) {
        handler();
    }
    ForgetLastFrame(state);
    glFinish();
    state.window = nullptr;
    // Objects made under this generation are gone with the context from now on.
    ++state.generation;
}

void RenderDevice::WaitIdle() {
    if (State().window != nullptr) {
        glFinish();
    }
}

void RenderDevice::Present() {
    DeviceState& state = State();
    if (state.window == nullptr) {
        return;
    }
    state.window->Swap();
    [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
    if (state.lastFrame != nullptr) {
        glClientWaitSync(state.lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, FrameWaitNanoseconds);
        ForgetLastFrame(state);
    }
    state.lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool RenderDevice::IsInitialized() {
    return State().window != nullptr;
}

Window& RenderDevice::GetWindow() {
    if (State().window == nullptr) {
        throw InvalidOperationError("The render device is not initialised.");
    }
    return *State().window;
}

const std::filesystem::path& RenderDevice::AssetsFolder() {
    DeviceState& state = State();
    if (state.assetsFolder.empty()) {
        state.assetsFolder = Assets::Root();
    }
    return state.assetsFolder;
}

std::uint64_t RenderDevice::Generation() {
    return State().generation;
}

bool RenderDevice::IsCurrent(std::uint64_t generation) {
    return State().window != nullptr && generation == State().generation;
}

int RenderDevice::MaxSamples() {
    return State().maxSamples;
}

void RenderDevice::ConfigureAllocator() {
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    mallopt(M_ARENA_MAX, ArenaCount);
}

void RenderDevice::AddShutdownHandler(void (*handler)()) {
    State().shutdownHandlers.push_back(handler);
}

} // namespace engine
