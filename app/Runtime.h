#pragma once

#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/Options.h"

namespace engine {
class DataFolder;
class Window;
} // namespace engine

namespace nookwise {

/// How a run meets the outside world: the game has a window and the wall clock; the driver has neither.
struct RuntimeMode {
    bool headless = false;
    /// Real time advances by exactly the frames run (1/60 s each), so that runs repeat bit for bit.
    bool simulatedClock = false;
};

/// Everything one run of the game sets up, shared by the game and the driver: the log, the data folder and its store,
/// the engine's modules, the window. One per process; its destruction saves and releases what it holds, before
/// anything static is torn down.
class Runtime {
public:
    /// The outcome of `Start`: a running runtime, or the one line that says why there is none (exit status 1).
    struct StartResult {
        std::unique_ptr<Runtime> runtime;
        std::string error;
    };
    /// `startHost` composes and runs the application host once the start scene is awake; tests hand in their own.
    static StartResult Start(const Options& options, RuntimeMode mode, GameHostStarter startHost = {});

    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that lasted `unscaledSeconds`; with `draw` it is drawn (and shown, when there is a window).
    void RunFrame(double unscaledSeconds, bool draw);

    /// One frame of the simulated clock.
    static constexpr double SimulatedFrameSeconds = 1.0 / 60.0;

    bool IsQuitRequested() const;
    engine::Window& GetWindow() const { return *_window; }
    const engine::DataFolder& GetDataFolder() const { return *_dataFolder; }
    const RuntimeMode& Mode() const { return _mode; }

private:
    Runtime(RuntimeMode mode, std::unique_ptr<engine::DataFolder> dataFolder);

    RuntimeMode _mode;
    std::unique_ptr<engine::DataFolder> _dataFolder;
    std::unique_ptr<engine::Window> _window;
};

} // namespace nookwise
