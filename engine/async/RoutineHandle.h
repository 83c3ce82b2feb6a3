#pragma once

#include <cstdint>

namespace engine {

/// Names one started routine, to stop it or to wait for it. It goes stale when the routine ends or stops; a stale
/// handle is ignored by every call.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 never names a routine

    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
