#pragma once

#include <span>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// A small room for one channel, in place: parallel damped combs into two all-passes. `spread` shifts the delay
/// lengths a little, so that the left and right channels of music get different, wider tails.
class ReverbEffect {
public:
    static void Process(const ReverbSettings& settings, std::span<float> samples, int stride, int spread);
    /// Seconds the room keeps sounding after its input stops.
    static double Tail(const ReverbSettings& settings);
};

} // namespace engine
