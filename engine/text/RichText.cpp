/*
 * Splits a marked-up text into plain UTF-8 and style runs in one pass from left to right. Parse
 * offers each "<" to a TagReader, which either consumes a whole tag and changes the style at the
 * current end of the plain text, or returns 0 so that the character is copied like any other. Both
 * write to the same output, and run offsets count bytes of the plain text, not of the source.
 */
#include "engine/text/RichText.h"

#include <optional>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view ColorOpen = "<color=";
constexpr std::string_view ColorClose = "</color>";
constexpr std::string_view BoldOpen = "<b>";
constexpr std::string_view BoldClose = "</b>";
constexpr std::size_t RgbDigits = 6;
constexpr std::size_t RgbaDigits = 8;
constexpr float ChannelMax = 255.0f;

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The few colour names that log and console texts use, besides "#RRGGBB" and "#RRGGBBAA".
std::optional<glm::vec4> ParseNamedColor(std::string_view name) {
    if (name == "red") {
        return glm::vec4{1.0f, 0.0f, 0.0f, 1.0f};
    }
    if (name == "yellow") {
        return glm::vec4{1.0f, 0.92f, 0.016f, 1.0f};
    }
    return std::nullopt;
}

std::optional<glm::vec4> ParseHexColor(std::string_view digits) {
    if (digits.size() != RgbDigits && digits.size() != RgbaDigits) {
        return std::nullopt;
    }
    // Alpha keeps this 1 when only six digits are given: "FF8000" becomes 1, 128/255, 0 and 1.
    glm::vec4 color{1.0f};
    for (std::size_t channel = 0; channel * 2 < digits.size(); ++channel) {
        const int high = HexValue(digits[channel * 2]);
        const int low = HexValue(digits[channel * 2 + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / ChannelMax;
    }
    return color;
}

// Keeps the open colours as a stack and bold as a depth, so the two kinds close independently: a
// bold that ends inside a colour leaves that colour in force.
class TagReader {
public:
    TagReader(const glm::vec4& baseColor, StyledText& out) : _baseColor(baseColor), _out(out) {}

    // Consumes a tag at `position` when there is a valid one, and returns its length; 0 leaves the "<" literal.
    std::size_t TryTag(std::string_view rest) {
        if (rest.starts_with(BoldOpen)) {
            ++_boldDepth;
            Restyle();
            return BoldOpen.size();
        }
        if (rest.starts_with(BoldClose) && _boldDepth > 0) {
            --_boldDepth;
            Restyle();
            return BoldClose.size();
        }
        if (rest.starts_with(ColorClose) && !_colors.empty()) {
            _colors.pop_back();
            Restyle();
            return ColorClose.size();
        }
        if (rest.starts_with(ColorOpen)) {
            const std::size_t end = rest.find('>', ColorOpen.size());
            if (end == std::string_view::npos) {
                return 0;
            }
            const std::string_view value = rest.substr(ColorOpen.size(), end - ColorOpen.size());
            const auto color = value.starts_with('#') ? ParseHexColor(value.substr(1)) : ParseNamedColor(value);
            // A rejected value pushes no colour, so a later closing tag acts on the colour opened
            // before it, if there is one.
            if (!color) {
                return 0;
            }
            _colors.push_back(*color);
            Restyle();
            return end + 1;
        }
        return 0;
    }

private:
    // Tags with no text between them share one offset, so the newer run replaces the older one.
    // This keeps the starts strictly ascending for the binary searches made over them, and lets a
    // tag at the very start replace the base run.
    void Restyle() {
        StyleRun run{_out.plain.size(), _colors.empty() ? _baseColor : _colors.back(), _boldDepth > 0};
        if (!_out.runs.empty() && _out.runs.back().begin == run.begin) {
            _out.runs.back() = run;
        } else {
            _out.runs.push_back(run);
        }
    }

    glm::vec4 _baseColor;
    StyledText& _out;
    std::vector<glm::vec4> _colors;
    int _boldDepth = 0;
};

} // namespace

void RichText::Parse(std::string_view text, bool parseTags, const glm::vec4& baseColor, StyledText& out) {
    out.plain.clear();
    out.runs.clear();
    // This run exists before any tag is read, so each byte has a style and even an empty text has
    // one run.
    out.runs.push_back(StyleRun{0, baseColor, false});
    TagReader tags(baseColor, out);
    std::size_t position = 0;
    while (position < text.size()) {
        if (parseTags && text[position] == '<') {
            const std::size_t length = tags.TryTag(text.substr(position));
            if (length > 0) {
                position += length;
                continue;
            }
        }
        // Decode moves the position past the character. Encoding it again, rather than copying
        // bytes, is what makes the output well formed when the input is not.
        Utf8::Append(out.plain, Utf8::Decode(text, position));
    }
}

} // namespace engine
