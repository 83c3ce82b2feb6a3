#pragma once

namespace engine {

template <class T>
class TypeBuilder;
class RandomGenerator;

/// A start value drawn uniformly between `min` and `max` for each particle; equal ends make it a constant.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    static ParticleRange Constant(float value) { return {value, value}; }
    /// Draws from `random` only when the ends differ, so that constants don't shift the other draws.
    float Draw(RandomGenerator& random) const;

    static void Describe(TypeBuilder<ParticleRange>& type);
};

} // namespace engine
