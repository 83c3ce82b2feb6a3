#pragma once

namespace engine {

template <class T>
class TypeBuilder;

/// A number of particles emitted at once, `time` seconds into each cycle of the system, repeated `cycles` times
/// `interval` seconds apart; each repetition happens with the given probability.
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1.0f;

    static void Describe(TypeBuilder<ParticleBurst>& type);
};

} // namespace engine
