/*
 * Measures a laid-out text from its lines: the characters of all of them together and the widest
 * width.
 */
#include "game/kit/ZornTextInfo.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace stowly {

namespace {

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    // `Decode` moves `position` past one code point, so the header only counts: "é!" is three
    // bytes but gives 2.
    for (std::size_t position = 0; position < text.size(); ++count) {
        engine::Utf8::Decode(text, position);
    }
    return count;
}

} // namespace

std::size_t ZornTextInfo::TotalCount() const {
    std::size_t total = 0;
    for (const std::string& line : String) {
        total += CodePoints(line);
    }
    return total;
}

float ZornTextInfo::MaxLength() const {
    float widest = 0.0f;
    for (float length : Length) {
        widest = std::max(widest, length);
    }
    return widest;
}

} // namespace stowly
