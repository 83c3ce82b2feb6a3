#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nookwise {

/// What the command line asked of a run of the game or of the driver.
struct Options {
    std::string dataDir;      // empty: the user's data folder
    std::optional<int> width; // --size WxH
    std::optional<int> height;
    bool development = false;          // --dev
    std::optional<std::uint32_t> seed; // driver only: stands in for the clock's seed
    std::optional<std::string> level;  // driver only: the save's level name
    bool showHelp = false;
    bool showVersion = false;
};

/// Which program reads the command line: the driver has options of its own and needs a data folder.
enum class Program { Game, Driver };

/// The outcome of reading a command line: options, or the one line that says what was wrong.
struct ParsedOptions {
    Options options;
    std::string error; // empty when the line was understood
};

/// Reads `arguments` (without the program name). Unknown options, missing values, a malformed size and, for the
/// driver, a missing data folder are errors.
ParsedOptions ParseOptions(Program program, const std::vector<std::string>& arguments);

/// The usage text of `program`, ending with a newline.
std::string Usage(Program program);

/// "nookwise 0.1.0" and the like.
std::string VersionLine(Program program);

} // namespace nookwise
