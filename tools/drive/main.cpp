// The driver: the game with no window or sound on a simulated clock, one command a line on standard input, one
// line of JSON for each on standard output. The log goes to standard error; the end of input is a quit.

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "app/Runtime.h"
#include "engine/async/WorkerPool.h"
#include "engine/platform/Application.h"
#include "tools/drive/Driver.h"

namespace {

/// Standard input a line at a time. It waits in short slices, so that a SIGINT or SIGTERM that arrives while it
/// waits, or just before, ends the wait instead of leaving the driver blocked until the next line.
class InputLines {
public:
    /// The next line without its end; nothing at the end of input, on a read error or once a quit signal arrived.
    std::optional<std::string> Next() {
        for (;;) {
            if (const std::size_t end = _pending.find('\n'); end != std::string::npos) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                return line;
            }
            if (_ended || engine::Application::HasPendingQuitSignal()) {
                return TakeRest();
            }
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            const int ready = ::poll(&input, 1, SliceMilliseconds);
            if (ready == 0 || (ready < 0 && errno == EINTR)) {
                continue;
            }
            char buffer[4096];
            const ssize_t count = ready < 0 ? -1 : ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                _ended = true;
                continue;
            }
            _pending.append(buffer, static_cast<std::size_t>(count));
        }
    }

private:
    static constexpr int SliceMilliseconds = 50;

    /// A last line without its end is still a line; after it, nothing.
    std::optional<std::string> TakeRest() {
        _ended = true;
        if (_pending.empty() || engine::Application::HasPendingQuitSignal()) {
            return std::nullopt;
        }
        std::string line = std::move(_pending);
        _pending.clear();
        return line;
    }

    std::string _pending;
    bool _ended = false;
};

} // namespace

int main(int argc, char** argv) {
    using namespace nookwise;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseOptions(Program::Driver, arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "nookwise-drive: %s\n%s", parsed.error.c_str(), Usage(Program::Driver).c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(Usage(Program::Driver).c_str(), stdout);
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("%s\n", VersionLine(Program::Driver).c_str());
        return 0;
    }
    // The same seed and touches give the same game: every worker job ends within the frame that started it.
    engine::WorkerPool::SetDeterministic(true);
    Runtime::StartResult started =
        Runtime::Start(parsed.options, RuntimeMode{.headless = true, .simulatedClock = true});
    if (!started.runtime) {
        std::fprintf(stderr, "nookwise-drive: %s\n", started.error.c_str());
        return 1;
    }
    drive::Driver driver(*started.runtime);
    InputLines input;
    while (!driver.IsFinished()) {
        const std::optional<std::string> line = input.Next();
        if (!line) {
            break;
        }
        std::cout << driver.Execute(*line).dump() << '\n' << std::flush;
    }
    if (!engine::Application::IsQuitRequested()) {
        engine::Application::Quit(); // the end of input is a quit: the game saves as it does on any quit
    }
    return 0;
}
