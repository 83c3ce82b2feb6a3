#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// The style in force from one byte of a plain text up to the next run's start.
struct StyleRun {
    std::size_t begin = 0; // byte offset into the plain text
    glm::vec4 color{1.0f};
    bool bold = false;
};

/// A text with its markup taken out: well-formed UTF-8 and the style runs that cover it, in order, the first one
/// starting at 0.
struct StyledText {
    std::string plain;
    std::vector<StyleRun> runs;
};

/// Reads the few style tags that interface texts carry: `<color=#RRGGBB>`, `<color=#RRGGBBAA>`,
/// `<color=red>` or `<color=yellow>` up to `</color>`,
/// and `<b>` up to `</b>`; they nest. Anything else that looks like a tag, and a closing tag with nothing open,
/// stays in the text as it is, so that a stray "<" in a translation still shows.
class RichText {
public:
    /// Fills `out` (reusing its storage) from `text`, which may be malformed UTF-8. With `parseTags` false the
    /// text is taken literally, in `baseColor` throughout. Tag colours are sRGB values scaled to [0, 1].
    static void Parse(std::string_view text, bool parseTags, const glm::vec4& baseColor, StyledText& out);
};

} // namespace engine
