#pragma once

#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

/// A multiplier over a particle's life: keys of (`time` in 0 to 1 of the life, `value`) joined by straight lines,
/// held flat before the first and after the last. No keys means 1 throughout.
struct ParticleCurve {
    struct Key {
        float time = 0.0f;
        float value = 1.0f;
        static void Describe(TypeBuilder<Key>& type);
    };

    std::vector<Key> keys; // by increasing time

    bool IsEmpty() const { return keys.empty(); }
    float Evaluate(float lifeFraction) const;

    static void Describe(TypeBuilder<ParticleCurve>& type);
};

} // namespace engine
