/*
 * Turns one line of text into a typed command: the line ending is cut, the rest is split into
 * words, and the first word picks the parser or the table entry that handles it. Errors don't
 * throw but come back as text in the result, beside a filler command, so a caller has to look at
 * `error` before it uses `command`. Nothing is kept between calls. The words are views into the
 * caller's line, and what a command keeps of them is copied into its own strings.
 */
#include "tools/drive/DriveCommand.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace nookwise::drive {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
            ++at;
        }
        // Trailing blanks bring the outer loop round once more with no word left; this test keeps
        // an empty word from being added.
        if (at > start) {
            words.push_back(line.substr(start, at - start));
        }
    }
    return words;
}

// Accepts a word only if the number uses all of it: "12x" stops at the "x" and fails. A value too
// large for T fails too.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The variant must hold something, so Stats fills the place; only the message counts.
ParsedCommand Fail(std::string message) {
    return {SimpleCommand::Stats, std::move(message)};
}

ParsedCommand ParseStep(const std::vector<std::string_view>& words) {
    StepCommand step;
    // The word count is tested first, so `words[1]` is read only when it exists.
    if (words.size() < 2 || words.size() > 3 || !ParseNumber(words[1], step.frames) || step.frames < 1 ||
        step.frames > MaximumStepFrames) {
        return Fail("usage: step N [draw], with N from 1 to 100000000");
    }
    if (words.size() == 3) {
        if (words[2] != "draw") {
            return Fail("usage: step N [draw]");
        }
        step.draw = true;
    }
    return {step, {}};
}

ParsedCommand ParseFinger(const std::vector<std::string_view>& words, FingerAction action) {
    FingerCommand finger;
    finger.action = action;
    const std::size_t expected = action == FingerAction::Up ? 2 : 4;
    // Stops at the first failed test, so a wrong word count prevents any indexing. The position
    // test starts from this result and so reads `words[2]` and `words[3]` only when there are four
    // words.
    const bool fingerOk = words.size() == expected && ParseNumber(words[1], finger.finger) && finger.finger >= 0 &&
                          finger.finger < FingerCount;
    // `from_chars` also reads "inf" and "nan" as floats; the finite test turns them away.
    const bool positionOk =
        action == FingerAction::Up || (fingerOk && ParseNumber(words[2], finger.x) && ParseNumber(words[3], finger.y) &&
                                       std::isfinite(finger.x) && std::isfinite(finger.y));
    if (!fingerOk || !positionOk) {
        return Fail(action == FingerAction::Up ? "usage: up F, with F from 0 to 2"
                                               : "usage: down|move F X Y, with F from 0 to 2 and X Y in pixels");
    }
    return {finger, {}};
}

} // namespace

ParsedCommand ParseDriveCommand(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) {
        return Fail("empty command");
    }
    const std::string_view name = words[0];
    if (name == "step") {
        return ParseStep(words);
    }
    if (name == "down" || name == "move" || name == "up") {
        return ParseFinger(words, name == "down"   ? FingerAction::Down
                                  : name == "move" ? FingerAction::Move
                                                   : FingerAction::Up);
    }
    if (name == "key") {
        if (words.size() != 3 || (words[2] != "down" && words[2] != "up")) {
            return Fail("usage: key NAME down|up");
        }
        return {KeyCommand{std::string(words[1]), words[2] == "down"}, {}};
    }
    if (name == "text") {
        // Takes the text from the raw line, since the split words have lost their spacing. Only
        // one separating space goes: "text  hi", with two spaces, gives " hi".
        const std::size_t start = line.find("text") + 4;
        std::string_view text = line.substr(start);
        if (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        return {TextCommand{std::string(text)}, {}};
    }
    // Checks the word count for all three commands here, so that the branches below can read
    // `words[1]`.
    if ((name == "find" || name == "shot" || name == "play") && words.size() != 2) {
        return Fail("usage: " + std::string(name) + (name == "find" ? " TYPE" : name == "shot" ? " FILE" : " GOAL"));
    }
    if (name == "find") {
        return {FindCommand{std::string(words[1])}, {}};
    }
    if (name == "shot") {
        return {ShotCommand{std::string(words[1])}, {}};
    }
    if (name == "play") {
        const std::string_view goal = words[1];
        if (goal != "stage" && goal != "level" && goal != "city" && goal != "order" && goal != "home") {
            return Fail("usage: play stage|level|city|order|home");
        }
        return {PlayCommand{std::string(goal)}, {}};
    }
    struct Named {
        std::string_view name;
        SimpleCommand command;
    };
    static constexpr Named simple[] = {
        {"buttons", SimpleCommand::Buttons}, {"record", SimpleCommand::Record}, {"settings", SimpleCommand::Settings},
        {"pause", SimpleCommand::Pause},     {"resume", SimpleCommand::Resume}, {"quit", SimpleCommand::Quit},
        {"stats", SimpleCommand::Stats},
    };
    for (const Named& entry : simple) {
        if (entry.name == name) {
            // These commands take no arguments, so "pause now" is answered with the usage and
            // doesn't pause.
            if (words.size() != 1) {
                return Fail("usage: " + std::string(name));
            }
            return {entry.command, {}};
        }
    }
    return Fail("unknown command: " + std::string(name));
}

} // namespace nookwise::drive
