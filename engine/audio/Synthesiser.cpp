/*
 * Builds sound by adding layers into a buffer of floats and then treating that buffer as a whole.
 * `RenderSamples` shows the full order: measure the length, add the layers, apply the effects,
 * trim the tail, finish the edges. Notes of an instrument go the same way through `AddNote`, which
 * only adds, so the effects have to wait until the notes are in. Buffers must be sized beforehand
 * with `NoteLength` and `EffectsTail`, since what falls past the end is dropped.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EchoEffect.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/ReverbEffect.h"

namespace engine {
namespace {

constexpr int FilterUpdateFrames = 32;                        // a moving cutoff is recomputed this often
constexpr std::int64_t FadeInFrames = AudioSampleRate / 1000; // 1 ms
constexpr std::int64_t FadeOutFrames = AudioSampleRate / 100; // 10 ms
constexpr float SilenceLevel = 1.0e-4f;                       // -80 dB: where a trimmed tail ends
constexpr double CentsPerOctave = 1200.0;
constexpr double SemitonesPerOctave = 12.0;

// A note's own length comes first, then the layer's `hold`, then attack plus decay: 0.01 + 0.15 =
// 0.16 seconds with the default envelope.
double HeldSeconds(const OscillatorLayer& layer, std::optional<double> noteHeld) {
    if (noteHeld) {
        return *noteHeld;
    }
    return layer.hold ? *layer.hold : layer.envelope.attack + layer.envelope.decay;
}

// Moves by equal ratios in equal times: from 400 to 1600 Hz, the halfway point is 400 × 4^0.5 =
// 800 Hz. After `sweepTime` the cutoff stays at `sweepTo`.
float CutoffAt(const FilterSettings& filter, double seconds) {
    if (!filter.sweepTo || filter.sweepTime <= 0.0f) {
        return filter.sweepTo && filter.sweepTime <= 0.0f ? *filter.sweepTo : filter.cutoff;
    }
    const double t = std::min(seconds / filter.sweepTime, 1.0);
    return static_cast<float>(filter.cutoff * std::pow(*filter.sweepTo / filter.cutoff, t));
}

// Adds up all pitch movement in semitones and turns it into one factor. A sweep of 12 semitones
// over 0.2 seconds stands at 6 after 0.1 seconds, a factor of 2^0.5, about 1.41; once over, it
// holds its last pitch.
double PitchFactor(const OscillatorLayer& layer, double seconds) {
    double semitones = 0.0;
    if (layer.sweep.semitones != 0.0f) {
        const double t = layer.sweep.time > 0.0f ? std::min(seconds / layer.sweep.time, 1.0) : 1.0;
        semitones += layer.sweep.semitones * t;
    }
    if (layer.vibrato.depth > 0.0f && layer.vibrato.rate > 0.0f) {
        const double easing = layer.vibrato.delay > 0.0f ? std::min(seconds / layer.vibrato.delay, 1.0) : 1.0;
        semitones += layer.vibrato.depth * easing * std::sin(2.0 * std::numbers::pi * layer.vibrato.rate * seconds);
    }
    return std::exp2(semitones / SemitonesPerOctave + layer.detune / CentsPerOctave);
}

void AddLayer(const OscillatorLayer& layer, double frequency, double held, float amplitude, std::span<float> out,
              std::int64_t startFrame) {
    // Envelope, oscillator and filter are new for each call, so overlapping notes share no state.
    const Envelope envelope(layer.envelope, held);
    Oscillator oscillator(layer.wave, layer.pulseWidth, layer.seed);
    BiquadFilter filter;
    const auto first = startFrame + static_cast<std::int64_t>(std::llround(layer.start * AudioSampleRate));
    const auto frames = static_cast<std::int64_t>(std::ceil(envelope.Length() * AudioSampleRate));
    const auto size = static_cast<std::int64_t>(out.size());
    for (std::int64_t i = 0; i < frames && first + i < size; ++i) {
        const double seconds = static_cast<double>(i) / AudioSampleRate;
        // Frame 0 always passes this test, so the filter is configured before its first sample.
        if (layer.filter.enabled && i % FilterUpdateFrames == 0) {
            filter.Configure(layer.filter.type, CutoffAt(layer.filter, seconds), layer.filter.resonance);
        }
        float sample = oscillator.Next(static_cast<float>(frequency * PitchFactor(layer, seconds)));
        if (layer.filter.enabled) {
            sample = filter.Process(sample);
        }
        // A negative `startFrame` is allowed: the frames before the buffer are still computed, so
        // that oscillator and filter are in the right state when the buffer begins.
        if (first + i >= 0) {
            out[static_cast<std::size_t>(first + i)] += sample * envelope.Level(seconds) * layer.gain * amplitude;
        }
    }
}

} // namespace

// The held time goes to every layer alike, so a layer's `hold` is not used. The instrument's own
// filter, effects and gain are left to `ApplyEffects`.
void Synthesiser::AddNote(const SoundRecipe& instrument, float frequencyHz, double heldSeconds, float amplitude,
                          std::span<float> out, std::int64_t startFrame) {
    for (const OscillatorLayer& layer : instrument.layers) {
        AddLayer(layer, static_cast<double>(frequencyHz) * layer.ratio, heldSeconds, amplitude, out, startFrame);
    }
}

// Layers overlap, so the one that ends last decides: starts of 0 and 0.5 with envelopes of 1 and
// 0.8 seconds give 1.3.
double Synthesiser::NoteLength(const SoundRecipe& recipe, std::optional<double> heldSeconds) {
    double length = 0.0;
    for (const OscillatorLayer& layer : recipe.layers) {
        const Envelope envelope(layer.envelope, HeldSeconds(layer, heldSeconds));
        length = std::max(length, layer.start + envelope.Length());
    }
    return length;
}

double Synthesiser::EffectsTail(const SoundRecipe& recipe) {
    // Added, not the larger of the two, because the reverb is fed by the echo's last repeats.
    return EchoEffect::Tail(recipe.echo) + ReverbEffect::Tail(recipe.reverb);
}

void Synthesiser::ApplyEffects(const SoundRecipe& recipe, std::span<float> samples, int stride, int spread) {
    if (recipe.filter.enabled) {
        BiquadFilter filter;
        // `i` steps by `stride` and `frame` by 1, so a sweep keeps its speed in an interleaved
        // buffer.
        for (std::size_t i = 0, frame = 0; i < samples.size(); i += static_cast<std::size_t>(stride), ++frame) {
            if (frame % FilterUpdateFrames == 0) {
                const double seconds = static_cast<double>(frame) / AudioSampleRate;
                filter.Configure(recipe.filter.type, CutoffAt(recipe.filter, seconds), recipe.filter.resonance);
            }
            samples[i] = filter.Process(samples[i]);
        }
    }
    EchoEffect::Process(recipe.echo, samples, stride);
    ReverbEffect::Process(recipe.reverb, samples, stride, spread);
    for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(stride)) {
        samples[i] *= recipe.gain;
    }
}

// Scales the whole buffer by one factor, and only downwards, so the balance inside the sound is
// kept and a quiet sound stays quiet.
void Synthesiser::Finish(std::vector<float>& samples, int channels, bool rampEdges) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    if (peak > HeadroomPeak) {
        const float scale = HeadroomPeak / peak;
        for (float& sample : samples) {
            sample *= scale;
        }
    }
    if (!rampEdges) {
        return;
    }
    const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // The first and the last frame are multiplied by 0, so the sound starts and ends without a
        // click. In a sound shorter than both ramps together, the smaller factor counts.
        const float in = frame < FadeInFrames ? static_cast<float>(frame) / FadeInFrames : 1.0f;
        const std::int64_t left = frames - 1 - frame;
        const float out = left < FadeOutFrames ? static_cast<float>(left) / FadeOutFrames : 1.0f;
        for (int channel = 0; channel < channels; ++channel) {
            samples[static_cast<std::size_t>(frame * channels + channel)] *= std::min(in, out);
        }
    }
}

std::shared_ptr<AudioClip> Synthesiser::Render(const SoundRecipe& recipe, const std::string& name) {
    return std::make_shared<AudioClip>(name, 1, RenderSamples(recipe));
}

std::vector<float> Synthesiser::RenderSamples(const SoundRecipe& recipe) {
    const double length = NoteLength(recipe, std::nullopt) + EffectsTail(recipe);
    // The extra frame keeps the buffer from being empty when the length is 0.
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * AudioSampleRate)) + 1, 0.0f);
    for (const OscillatorLayer& layer : recipe.layers) {
        AddLayer(layer, static_cast<double>(layer.frequency) * layer.ratio, HeldSeconds(layer, std::nullopt), 1.0f,
                 samples, 0);
    }
    ApplyEffects(recipe, samples, 1, 0);
    std::size_t end = samples.size();
    // Runs before `Finish`, so the threshold applies to the level before any scaling.
    while (end > 0 && std::fabs(samples[end - 1]) < SilenceLevel) {
        --end;
    }
    // Keeps up to one fade's length beyond the last audible sample, so that the fade-out falls on
    // near silence and not on the tail. The minimum keeps the buffer from growing.
    samples.resize(std::min(samples.size(), end + static_cast<std::size_t>(FadeOutFrames)));
    samples.shrink_to_fit();
    // Comes after the trim, because the ramp has to sit at the final end.
    Finish(samples, 1, true);
    return samples;
}

} // namespace engine
