/*
 * Brings the engine's services up in a fixed order, starts the game on top of them, drives its
 * frames and takes everything down again. `Start` returns either a running runtime or a null one
 * with a message, turning exceptions from the store, the window and the game's start into text.
 * `RunFrame` then advances the simulated clock, if there is one, before the engine's frame. The
 * frame count, start time and first-picture flag belong to the process, not to a runtime object.
 */
#include "app/Runtime.h"

#include <chrono>
#include <exception>

#include "app/ComponentTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneRuntime.h"
#include "pelora/Pelora.h"

namespace nookwise {
namespace {

std::int64_t simulatedFrames = 0;
std::chrono::steady_clock::time_point startedAt;
bool pictureShown = false;

// Multiplying the count, rather than adding a step each frame, keeps rounding errors from piling
// up over a long run.
double SimulatedClock() {
    return static_cast<double>(simulatedFrames) * Runtime::SimulatedFrameSeconds;
}

// Without a seed on the command line, the clock's milliseconds seed the run, as on the device.
std::uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder keeps only the milliseconds within the current second, so 1234567 gives 567
    // and a run without a seed has one of 1000 seeds.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

constexpr const char* LogFileName = "log.txt";
constexpr const char* StoreFileName = "prefs.db";

} // namespace

Runtime::Runtime(RuntimeMode mode, std::unique_ptr<engine::DataFolder> dataFolder)
    : _mode(mode), _dataFolder(std::move(dataFolder)) {}

Runtime::StartResult Runtime::Start(const Options& options, RuntimeMode mode, GameHostStarter startHost) {
    using namespace engine;
    // Taken before any other work, so that the first-picture time logged by `RunFrame` covers the
    // whole start.
    startedAt = std::chrono::steady_clock::now();
    Log::SetMainThread();
    RenderDevice::ConfigureAllocator();
    if (mode.simulatedClock) {
        Time::SetRealClock(&SimulatedClock);
    }

    const std::filesystem::path dataPath =
        options.dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.dataDir);
    DataFolder::OpenResult opened = DataFolder::Open(dataPath);
    if (!opened.folder) {
        return {nullptr, opened.error};
    }
    // From here on, an early return destroys this object, so the destructor also runs after a
    // partial start, when the window may still be null.
    std::unique_ptr<Runtime> runtime(new Runtime(mode, std::move(opened.folder)));
    const std::filesystem::path folder = runtime->_dataFolder->Path();
    // A log file that can't be opened costs only a warning, while a store that can't be opened,
    // below, ends the start.
    if (!Log::OpenFile((folder / LogFileName).string())) {
        Log::Warning("The log file can't be written in {}; logging to the terminal only.", folder.string());
    }
    Log::Info("Nookwise {} starting in {}", Application::Version(), folder.string());

    try {
        KeyValueStore::Install(KeyValueStore::Open(folder / StoreFileName));
    } catch (const std::exception& error) {
        return {nullptr, std::string("The game's store can't be opened: ") + error.what()};
    }

    const std::uint32_t seed = options.seed.value_or(ClockSeed());
    Random::SetSeed(seed);
    // A chosen seed also fixes the generated ids, so they can repeat from run to run. The clock's
    // seed isn't passed on, as its 1000 values would make ids of separate runs coincide.
    if (options.seed) {
        Guid::SetSeed(seed);
    }

    Application::SetDevelopmentBuild(options.development);
    // A fixed language keeps headless output independent of the machine's own setting.
    if (mode.headless) {
        Locale::SetLanguageCode("en");
    }
    SceneRuntime::Install();
    RegisterComponentTypes();
    SceneFiles::Install();
    Application::Install();
    InputSystem::Install();

    WindowOptions windowOptions;
    // Zero stands for a size that wasn't given; it can't be mistaken for a parsed one, which is at
    // least 64.
    windowOptions.width = options.width.value_or(0);
    windowOptions.height = options.height.value_or(0);
    windowOptions.headless = mode.headless;
    windowOptions.vsync = !mode.headless;
    try {
        runtime->_window = Window::Create(windowOptions);
        RenderDevice::Initialize(*runtime->_window);
        RenderPipeline::Install();
    } catch (const std::exception& error) {
        return {nullptr, std::string("The game's window can't be opened: ") + error.what()};
    }
    try {
        // The game gets a reference to the folder, whose address stays the same when `runtime` is
        // moved out to the caller. The seed goes along as the optional, so the game can tell a
        // chosen seed from none.
        StartGame(*runtime->_dataFolder, std::move(startHost), GameStartChoices{options.level, options.seed});
    } catch (const std::exception& error) {
        return {nullptr, std::string("The game can't start: ") + error.what()};
    }
    return {std::move(runtime), {}};
}

Runtime::~Runtime() {
    engine::Log::Info("Nookwise stopping");
    // The SDK's open card holds a timer of the tween pool, which the program's exit tears down first.
    pelora::Pelora::Stop();
    // The device goes before the window it was initialised on, and the log closes last so that the
    // earlier steps can still write to it.
    engine::RenderDevice::Shutdown();
    _window.reset();
    engine::KeyValueStore::Install(nullptr);
    engine::Log::CloseFile();
}

void Runtime::RunFrame(double unscaledSeconds, bool draw) {
    if (_mode.simulatedClock) {
        // Counting before the frame means that the first frame already sees one step of simulated
        // time, not zero.
        ++simulatedFrames;
    }
    engine::FrameLoop::RunFrame(unscaledSeconds, draw);
    if (draw && !_window->IsHeadless()) {
        engine::RenderDevice::Present();
    }
    // Only the first drawn frame is logged, headless ones included. The wait is measured on the
    // steady clock, so it is real time even when the game's clock is simulated.
    if (draw && !pictureShown) {
        pictureShown = true;
        const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - startedAt;
        engine::Log::Info("First picture {:.0f} ms after the start", waited.count());
    }
}

bool Runtime::IsQuitRequested() const {
    return engine::Application::IsQuitRequested();
}

} // namespace nookwise
