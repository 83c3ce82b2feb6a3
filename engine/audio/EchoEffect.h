#pragma once

#include <span>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Adds a feedback echo to one channel of samples in place.
class EchoEffect {
public:
    static void Process(const EchoSettings& settings, std::span<float> samples, int stride);
    /// Seconds the echo keeps sounding after its input stops (until it falls below -60 dB).
    static double Tail(const EchoSettings& settings);
};

} // namespace engine
