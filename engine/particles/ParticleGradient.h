#pragma once

#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A tint over a particle's life: colour keys at `time` (0 to 1 of the life) blended linearly, held before the
/// first and after the last. No keys means white (no tint).
struct ParticleGradient {
    struct Key {
        float time = 0.0f;
        Color color = Color::White();
        static void Describe(TypeBuilder<Key>& type);
    };

    std::vector<Key> keys; // by increasing time

    bool IsEmpty() const { return keys.empty(); }
    Color Evaluate(float lifeFraction) const;

    static void Describe(TypeBuilder<ParticleGradient>& type);
};

} // namespace engine
