#pragma once

// How long the soak runs go: the usual tests run the short form; `scripts/soak` sets NOOKWISE_SOAK=long for the
// long one, and NOOKWISE_SOAK_SEED to start from another seed.

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace nookwise::testing {

/// Whether this run is the long soak.
inline bool LongSoak() {
    const char* length = std::getenv("NOOKWISE_SOAK");
    return length != nullptr && std::string_view(length) == "long";
}

/// `shortCount` in the usual tests, `longCount` in the long soak.
inline int SoakCount(int shortCount, int longCount) {
    return LongSoak() ? longCount : shortCount;
}

/// The first seed of a soak: NOOKWISE_SOAK_SEED when set, else 1, so that a failing short run repeats as it was.
inline std::uint32_t SoakSeed() {
    const char* seed = std::getenv("NOOKWISE_SOAK_SEED");
    return seed != nullptr ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1u;
}

} // namespace nookwise::testing
