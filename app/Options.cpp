/*
 * Turns command-line words into `Options`, reporting trouble as text and never printing or
 * exiting. `ParseOptions` walks the words from left to right, `TakesValue` tells it which names
 * consume a value, and `ApplyValued` checks and stores that value. The first error ends the walk,
 * and a repeated option overwrites the earlier one. An option with a value has to be known to both
 * helpers.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>

namespace nookwise {
namespace {

// Both limits are inclusive. The error text for `--size` in `ApplyValued` spells them out, so it
// has to change with them.
constexpr int MinimumSide = 64;
constexpr int MaximumSide = 8192;

// Accepts only text that is a number from end to end: "12a" stops before `end` and fails, as do
// empty text, a leading space or a plus sign. A number outside the limits also returns false but
// has already been written to `value`, so callers use `value` only on success.
bool ParseInt(const std::string& text, long long minimum, long long maximum, long long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= minimum && value <= maximum;
}

bool ParseSize(const std::string& text, Options& options) {
    // Splits at the first "x": "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as
    // the height and is refused. The options are written only once both sides pass, so a bad size
    // changes neither.
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    long long width = 0;
    long long height = 0;
    if (!ParseInt(text.substr(0, cross), MinimumSide, MaximumSide, width) ||
        !ParseInt(text.substr(cross + 1), MinimumSide, MaximumSide, height)) {
        return false;
    }
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    return true;
}

// Applies an option that takes a value; returns the error, or an empty string.
std::string ApplyValued(Program program, const std::string& name, const std::string& value, Options& options) {
    if (name == "--data-dir") {
        if (value.empty()) {
            return "--data-dir needs a folder";
        }
        options.dataDir = value;
    } else if (name == "--size") {
        if (!ParseSize(value, options)) {
            return "--size takes WIDTHxHEIGHT, each from 64 to 8192, such as 540x960";
        }
    } else if (program == Program::Driver && name == "--seed") {
        // The wider type keeps the range check honest: 4294967296 is read as it is and refused,
        // where 32 bits would wrap it to 0. After the check the cast loses nothing.
        long long seed = 0;
        if (!ParseInt(value, 0, std::numeric_limits<std::uint32_t>::max(), seed)) {
            return "--seed takes a whole number from 0 to 4294967295";
        }
        options.seed = static_cast<std::uint32_t>(seed);
    } else if (program == Program::Driver && name == "--level") {
        if (value.empty()) {
            return "--level needs a level id";
        }
        options.level = value;
    } else {
        // `ParseOptions` comes here only with names that `TakesValue` accepts, so this answers for
        // a name that is listed there but has no branch here.
        return "unknown option " + name;
    }
    return {};
}

// The driver's own names count only for the driver. Given to the game, `--seed` is refused here
// and ends up as an unknown option.
bool TakesValue(Program program, const std::string& name) {
    return name == "--data-dir" || name == "--size" ||
           (program == Program::Driver && (name == "--seed" || name == "--level"));
}

} // namespace

ParsedOptions ParseOptions(Program program, const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". `hasValue`
        // separates "--data-dir=", whose empty value is refused, from "--data-dir", which takes
        // the next word.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
        } else if (name == "--version") {
            options.showVersion = true;
        } else if (name == "--dev") {
            options.development = true;
        } else if (TakesValue(program, name)) {
            if (!hasValue) {
                if (i + 1 >= arguments.size()) {
                    parsed.error = name + " needs a value";
                    return parsed;
                }
                // The increment also makes the loop skip this word, so a value isn't read again as
                // an option.
                value = arguments[++i];
            }
            parsed.error = ApplyValued(program, name, value, options);
            if (!parsed.error.empty()) {
                return parsed;
            }
        } else {
            parsed.error = name.starts_with("-") ? "unknown option " + name : "unexpected argument " + name;
            return parsed;
        }
    }
    // This waits until the loop is over because the folder may be named anywhere on the line.
    // Asking for help or the version lifts the demand.
    if (program == Program::Driver && options.dataDir.empty() && !options.showHelp && !options.showVersion) {
        parsed.error = "the driver needs --data-dir DIR";
    }
    return parsed;
}

std::string Usage(Program program) {
    if (program == Program::Driver) {
        return "usage: nookwise-drive --data-dir DIR [--seed N] [--size WxH] [--dev] [--level ID]\n"
               "Runs the game with no window or sound on a simulated clock, reading one command a line\n"
               "from standard input and answering each with one line of JSON.\n";
    }
    return "usage: nookwise [--data-dir DIR] [--size WxH] [--dev]\n"
           "  --data-dir DIR  where the save, the photos and the log live (default: the user's data folder)\n"
           "  --size WxH      the window's size in pixels (default 540x960)\n"
           "  --dev           a development build: the developer console is available\n"
           "  --help          this text\n"
           "  --version       the version\n";
}

std::string VersionLine(Program program) {
    // Starting from a `std::string` makes the plus join text; two plain character pointers can't
    // be added.
    return std::string(program == Program::Driver ? "nookwise-drive " : "nookwise ") + NOOKWISE_VERSION;
}

} // namespace nookwise
