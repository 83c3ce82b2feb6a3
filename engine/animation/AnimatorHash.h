#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The 32-bit FNV-1a hash of `text` as a signed int: the id by which animators name states and parameters. The same
/// on every platform, so ids may be stored.
constexpr int HashAnimatorName(std::string_view text) {
    constexpr std::uint32_t offsetBasis = 2166136261u;
    constexpr std::uint32_t prime = 16777619u;
    std::uint32_t hash = offsetBasis;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= prime;
    }
    return static_cast<int>(hash);
}

} // namespace engine
