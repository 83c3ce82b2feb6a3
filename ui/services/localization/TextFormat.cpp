/*
 * Fills numbered placeholders in one pass from left to right, writing each argument for the given
 * culture. Inserted text is not scanned again, so braces inside an argument stay as they are.
 */
#include "ui/services/localization/TextFormat.h"

#include <charconv>

#include <fmt/format.h>

namespace quillora::localization {
namespace {

/// The argument index of a placeholder's body ("0", " 12 "), or none.
std::optional<std::size_t> IndexOf(std::string_view body) {
    while (!body.empty() && body.front() == ' ') {
        body.remove_prefix(1);
    }
    while (!body.empty() && body.back() == ' ') {
        body.remove_suffix(1);
    }
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), index);
    // The whole body must be digits: "1a", "0:N2" and "-1" all give none, as does a number too
    // large for the index.
    if (body.empty() || error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return index;
}

} // namespace

std::string TextFormat::ToText(const Argument& argument, const Culture& culture) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&argument)) {
        return fmt::format("{}", *whole);
    }
    std::string number = fmt::format("{}", std::get<double>(argument));
    // The formatted number uses a point whatever the culture, so it is swapped here: 2.5 becomes
    // "2,5" where the separator is a comma.
    const std::size_t point = number.find('.');
    if (point != std::string::npos) {
        number[point] = culture.DecimalSeparator();
    }
    return number;
}

std::string TextFormat::Format(std::string_view pattern, std::span<const Argument> arguments, const Culture& culture) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and is not filled.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        const std::optional<std::size_t> index =
            close == std::string_view::npos ? std::nullopt : IndexOf(pattern.substr(i + 1, close - i - 1));
        if (!index || *index >= arguments.size()) {
            // Just the brace is copied and the scan goes on behind it: with the single argument
            // "3", "{5} of {0}" gives "{5} of 3".
            out += c;
            continue;
        }
        out += ToText(arguments[*index], culture);
        // Moves to the closing brace; the loop's own step then passes it.
        i = close;
    }
    return out;
}

} // namespace quillora::localization
