#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/BiquadFilter.h"

namespace engine {

class JsonFields;

/// The shapes an oscillator makes.
enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// Attack, decay and release in seconds, sustain as a level in [0, 1]. The defaults are soft: no sound starts or
/// ends abruptly.
struct EnvelopeSettings {
    float attack = 0.01f;
    float decay = 0.15f;
    float sustain = 0.6f;
    float release = 0.15f;
};

/// A filter on a layer or a whole sound; off unless a recipe names one. `sweepTo` moves the cutoff there (in
/// octaves) over `sweepTime` seconds.
struct FilterSettings {
    bool enabled = false;
    FilterType type = FilterType::LowPass;
    float cutoff = 20000.0f; // Hz
    float resonance = BiquadFilter::DefaultResonance;
    std::optional<float> sweepTo; // Hz
    float sweepTime = 0.0f;
};

/// A glide of the pitch by `semitones` over `time` seconds from the layer's start.
struct PitchSweep {
    float semitones = 0.0f;
    float time = 0.0f;
};

/// A wobble of the pitch: `depth` semitones at `rate` Hz, easing in over `delay` seconds.
struct Vibrato {
    float rate = 0.0f;
    float depth = 0.0f;
    float delay = 0.0f;
};

/// A feedback echo: repeats every `delay` seconds, each `feedback` times the last, mixed in at `mix`.
struct EchoSettings {
    float delay = 0.12f;
    float feedback = 0.3f;
    float mix = 0.0f;
};

/// A small room: `size` in [0, 1] sets its decay, `damping` in [0, 1] how dull its tail is, `mix` how much is heard.
struct ReverbSettings {
    float size = 0.4f;
    float damping = 0.5f;
    float mix = 0.0f;
};

/// One oscillator with its envelope, pitch movement and filter. In a sound its pitch is `frequency` × `ratio`; in
/// an instrument it is the note's pitch × `ratio`.
struct OscillatorLayer {
    Waveform wave = Waveform::Sine;
    float pulseWidth = 0.5f; // square only: the fraction of the cycle spent high
    float frequency = 440.0f;
    float ratio = 1.0f;
    float detune = 0.0f; // cents
    PitchSweep sweep;
    Vibrato vibrato;
    EnvelopeSettings envelope;
    FilterSettings filter;
    float gain = 1.0f;         // linear (written in decibels)
    float start = 0.0f;        // seconds into the sound
    std::optional<float> hold; // seconds the key is held; attack plus decay when absent
    std::uint32_t seed = 1;    // noise only: the same seed makes the same noise
};

/// A sound as the synthesiser makes it: layers summed, then a filter, an echo, a reverb and a gain. Instruments of
/// music scores are written the same way.
struct SoundRecipe {
    std::vector<OscillatorLayer> layers;
    FilterSettings filter;
    EchoSettings echo;
    ReverbSettings reverb;
    float gain = 1.0f; // linear (written in decibels)

    /// Reads a recipe, or an instrument when `instrument` (whose layers take no `frequency`). Throws `Error`
    /// naming the file and the place of a fault.
    static SoundRecipe Read(JsonFields& fields, bool instrument);
};

} // namespace engine
