/*
 * Converts version numbers between dotted text and up to four integers. Both directions use -1 for
 * a part not given, so "1.2.3" becomes 1, 2, 3, -1 and prints as "1.2.3" again.
 */
#include "toolkit/buildinfo/Version.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace quillora {
namespace {

constexpr std::size_t MinimumParts = 2;
constexpr std::size_t MaximumParts = 4;

} // namespace

std::optional<Version> Version::Parse(std::string_view text) {
    std::array<int, MaximumParts> parts{-1, -1, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The number must use up the whole part, so "3b", the empty part in "1..2" and a value too
        // large for int are refused. The count check stops a fifth part before it is written past
        // the array.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0 ||
            count == MaximumParts) {
            return std::nullopt;
        }
        parts[count++] = number;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (count < MinimumParts) {
        return std::nullopt;
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", Major, Minor);
    if (Build >= 0) {
        text += fmt::format(".{}", Build);
        if (Revision >= 0) {
            text += fmt::format(".{}", Revision);
        }
    }
    return text;
}

} // namespace quillora
