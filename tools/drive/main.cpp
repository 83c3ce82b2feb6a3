// The driver: the game with no window or sound on a simulated clock, one command a line on standard input, one
// line of JSON for each on standard output. The log goes to standard error; the end of input is a quit.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runtime.h"
#include "engine/platform/Application.h"
#include "tools/drive/Driver.h"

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
    Runtime::StartResult started =
        Runtime::Start(parsed.options, RuntimeMode{.headless = true, .simulatedClock = true});
    if (!started.runtime) {
        std::fprintf(stderr, "nookwise-drive: %s\n", started.error.c_str());
        return 1;
    }
    drive::Driver driver(*started.runtime);
    std::string line;
    while (!driver.IsFinished() && std::getline(std::cin, line)) {
        std::cout << driver.Execute(line).dump() << '\n' << std::flush;
    }
    if (!engine::Application::IsQuitRequested()) {
        engine::Application::Quit(); // the end of input is a quit: the game saves as it does on any quit
    }
    return 0;
}
