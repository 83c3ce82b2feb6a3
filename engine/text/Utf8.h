#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 helpers for text that comes from outside (assets, the remote configuration, the player). Malformed input
/// never fails: each ill-formed sequence reads as one U+FFFD.
class Utf8 {
public:
    static constexpr char32_t ReplacementCharacter = 0xFFFD;

    /// Reads the code point that starts at `position` and moves `position` past it. An ill-formed sequence (stray
    /// continuation byte, truncated sequence, overlong form, surrogate, value above U+10FFFF) reads as U+FFFD and
    /// consumes its longest valid prefix, at least one byte. `position` must be below `text.size()`.
    static char32_t Decode(std::string_view text, std::size_t& position);

    /// Appends the encoding of `codePoint`; surrogates and values above U+10FFFF append U+FFFD.
    static void Append(std::string& out, char32_t codePoint);

    /// `text` with every ill-formed sequence replaced by U+FFFD; well-formed text comes back unchanged.
    static std::string Sanitize(std::string_view text);
};

} // namespace engine
