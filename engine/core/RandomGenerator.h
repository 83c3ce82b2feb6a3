#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// The complete state of a random stream; restoring it replays the same draws.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    constexpr bool operator==(const RandomState&) const = default;
};

/// A stream of pseudo-random draws that gives the same sequence for the same seed on every platform and standard
/// library: the generator is xoshiro128** and every draw uses only exact integer and float operations. For code that
/// needs a stream of its own; everything else draws from `Random`. Not thread-safe.
class RandomGenerator {
public:
    /// Seeded with 0.
    RandomGenerator() { SetSeed(0); }
    explicit RandomGenerator(std::uint32_t seed) { SetSeed(seed); }

    /// Restarts the stream; every seed gives a distinct, well-mixed state.
    void SetSeed(std::uint32_t seed);
    RandomState State() const { return _state; }
    /// An all-zero state (which the generator cannot leave) is replaced by the state of seed 0.
    void SetState(const RandomState& state);

    /// 32 uniform bits.
    std::uint32_t NextUInt();
    /// Uniform in [0, 1], both ends possible.
    float Value();
    /// Uniform in [min, max], both ends possible; the arguments may come in either order.
    float Range(float min, float max);
    /// Uniform in [min, max), without bias; `min` when `max <= min`.
    int Range(int min, int max);
    /// Uniform inside the unit disc (edge included).
    Vector2 InsideUnitCircle();
    /// Uniform inside the unit ball (surface included).
    Vector3 InsideUnitSphere();
    /// Uniform on the unit sphere.
    Vector3 OnUnitSphere();
    /// Uniform over all rotations.
    Quaternion RotationUniform();

private:
    RandomState _state;
};

} // namespace engine
