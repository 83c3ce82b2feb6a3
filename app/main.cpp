// The game: a window, the wall clock, and frames until the player quits.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "app/Runtime.h"
#include "engine/platform/Application.h"

namespace {

// The pause added after each frame while the application is paused. It holds the loop to at most
// 20 turns a second (1000 / 50) instead of letting it spin.
constexpr auto PausedIdle = std::chrono::milliseconds(50);

int RunGame(const nookwise::Options& options) {
    // The empty braces give a default RuntimeMode, headless and simulatedClock both false: a
    // window and the wall clock.
    nookwise::Runtime::StartResult started = nookwise::Runtime::Start(options, {});
    if (!started.runtime) {
        std::fprintf(stderr, "nookwise: %s\n", started.error.c_str());
        return 1;
    }
    nookwise::Runtime& runtime = *started.runtime;
    auto last = std::chrono::steady_clock::now();
    while (!runtime.IsQuitRequested()) {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        // Taken before the frame runs, so the next duration also covers this frame's work and the
        // paused sleep. After a 50 ms sleep it is at least 0.05 s.
        last = now;
        // A paused frame still runs, with no drawing, so the loop keeps reaching its quit check.
        runtime.RunFrame(seconds, !engine::Application::IsPaused());
        if (engine::Application::IsPaused()) {
            std::this_thread::sleep_for(PausedIdle);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const nookwise::ParsedOptions parsed = nookwise::ParseOptions(nookwise::Program::Game, arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "nookwise: %s\n%s", parsed.error.c_str(),
                     nookwise::Usage(nookwise::Program::Game).c_str());
        // Status 2 marks a bad command line, apart from the 1 that RunGame returns when the start
        // fails.
        return 2;
    }
    // Help is tested before version, so when both are set the usage text is printed and the
    // version line is not.
    if (parsed.options.showHelp) {
        std::fputs(nookwise::Usage(nookwise::Program::Game).c_str(), stdout);
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("%s\n", nookwise::VersionLine(nookwise::Program::Game).c_str());
        return 0;
    }
    return RunGame(parsed.options);
}
