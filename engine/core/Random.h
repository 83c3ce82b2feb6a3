#pragma once

#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace engine {

/// The engine's one global random stream, for game code on the main thread. It starts from a fixed seed, so a run
/// is reproducible until the game seeds it (`SetSeed`); the draws are those of `RandomGenerator`.
class Random {
public:
    Random() = delete;

    static void SetSeed(std::uint32_t seed);
    /// The state to save and later `SetState` to replay the same draws.
    static RandomState State();
    static void SetState(const RandomState& state);

    /// Uniform in [0, 1], both ends possible.
    static float Value();
    /// Uniform in [min, max], both ends possible.
    static float Range(float min, float max);
    /// Uniform in [min, max), max excluded; `min` when `max <= min`.
    static int Range(int min, int max);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

private:
    static RandomGenerator& Stream();
};

} // namespace engine
