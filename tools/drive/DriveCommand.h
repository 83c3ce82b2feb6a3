#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace nookwise::drive {

struct StepCommand {
    std::int64_t frames = 1;
    bool draw = false;
};
enum class FingerAction { Down, Move, Up };
struct FingerCommand {
    FingerAction action = FingerAction::Down;
    int finger = 0;
    float x = 0.0f; // pixels from the left
    float y = 0.0f; // pixels from the bottom
};
struct KeyCommand {
    std::string name;
    bool down = true;
};
struct TextCommand {
    std::string text;
};
struct FindCommand {
    std::string type;
};
struct ShotCommand {
    std::string file;
};
struct PlayCommand {
    std::string goal; // stage, level, city, order or home
};
/// Commands without arguments.
enum class SimpleCommand { Buttons, Record, Settings, Pause, Resume, Quit, Stats };

using DriveCommand = std::variant<StepCommand, FingerCommand, KeyCommand, TextCommand, FindCommand, ShotCommand,
                                  PlayCommand, SimpleCommand>;

/// A command, or the reason a line is none.
struct ParsedCommand {
    DriveCommand command;
    std::string error; // empty when `command` holds
};

/// Reads one line of the driver's protocol.
ParsedCommand ParseDriveCommand(std::string_view line);

/// The most fingers the driver simulates.
inline constexpr int FingerCount = 3;
/// The most frames one `step` may ask for.
inline constexpr std::int64_t MaximumStepFrames = 100'000'000;

} // namespace nookwise::drive
