#pragma once

#include <string>
#include <vector>

namespace stowly {

/// A text laid out into lines: each line's characters and its width in font pixels, in order.
struct ZornTextInfo {
    std::vector<std::string> String; // UTF-8
    std::vector<float> Length;

    /// The characters of every line together, spaces included.
    std::size_t TotalCount() const;
    /// The widest line; 0 without lines.
    float MaxLength() const;
};

} // namespace stowly
