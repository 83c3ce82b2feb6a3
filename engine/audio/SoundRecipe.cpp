/*
 * Turns a JSON description into the plain structs that the synthesiser reads, holding each number
 * to a range on the way. `SoundRecipe::Read` walks the layers and then the effects, and each
 * nested object gets a `JsonFields` of its own, closed by `RejectUnknown` once its keys have been
 * read. Later stages compute with these values without checking them again, so the ranges here are
 * what they depend on.
 */
#include "engine/audio/SoundRecipe.h"

#include <array>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Decibels.h"
#include "engine/audio/JsonFields.h"

namespace engine {
namespace {

constexpr float MaximumSeconds = 30.0f;
constexpr float LowestFrequency = 1.0f;
constexpr float HighestFrequency = 20000.0f;
// Four octaves either way, the same reach as `MaximumRatio`: 2 to the power 48 / 12 is 16.
constexpr float MaximumSemitones = 48.0f;
constexpr float MaximumResonance = 20.0f;
constexpr float MaximumRatio = 16.0f;
constexpr float MaximumCents = 1200.0f;
constexpr float MaximumFeedback = 0.9f; // above this the echo would hardly die away
constexpr float MaximumVibratoRate = 20.0f;

// Matches names exactly, case included. The last line has no return after it, so this relies on
// `Fail` never coming back.
template <class T, std::size_t N>
T ReadChoice(JsonFields& fields, std::string_view key, const std::array<std::pair<std::string_view, T>, N>& choices,
             T fallback) {
    if (!fields.Has(key)) {
        fields.Find(key);
        return fallback;
    }
    const std::string name = fields.String(key, "");
    for (const auto& [choiceName, value] : choices) {
        if (choiceName == name) {
            return value;
        }
    }
    fields.Fail(key, fmt::format("\"{}\" is none of the known names.", name));
}

// A missing gain means 0 dB, a factor of 1.
float ReadGain(JsonFields& fields) {
    return Decibels::ToGain(fields.Number("gain", 0.0f, Decibels::Silent, Decibels::Maximum));
}

// The struct's own defaults serve as fallbacks, so a recipe that gives only "attack" keeps the
// usual decay, sustain and release.
EnvelopeSettings ReadEnvelope(JsonFields& fields) {
    EnvelopeSettings envelope;
    envelope.attack = fields.Number("attack", envelope.attack, 0.0f, MaximumSeconds);
    envelope.decay = fields.Number("decay", envelope.decay, 0.0f, MaximumSeconds);
    envelope.sustain = fields.Number("sustain", envelope.sustain, 0.0f, 1.0f);
    envelope.release = fields.Number("release", envelope.release, 0.0f, MaximumSeconds);
    fields.RejectUnknown();
    return envelope;
}

FilterSettings ReadFilter(JsonFields& fields) {
    static constexpr std::array<std::pair<std::string_view, FilterType>, 3> types{{
        {"lowpass", FilterType::LowPass},
        {"highpass", FilterType::HighPass},
        {"bandpass", FilterType::BandPass},
    }};
    FilterSettings filter;
    // Naming the object is what switches the filter on; there is no key for it. An empty object
    // gives a low-pass at the default cutoff of 20000 Hz.
    filter.enabled = true;
    filter.type = ReadChoice(fields, "type", types, FilterType::LowPass);
    filter.cutoff = fields.Number("cutoff", filter.cutoff, LowestFrequency, HighestFrequency);
    filter.resonance = fields.Number("resonance", filter.resonance, 0.1f, MaximumResonance);
    // The lower bound matters beyond hearing: the sweep takes the ratio of `sweepTo` to `cutoff`
    // and raises it to a power, so both must be above zero.
    filter.sweepTo = fields.OptionalNumber("sweepTo", LowestFrequency, HighestFrequency);
    // Left at 0, the filter sits at `sweepTo` from the first frame and `cutoff` is not used.
    filter.sweepTime = fields.Number("sweepTime", 0.0f, 0.0f, MaximumSeconds);
    fields.RejectUnknown();
    return filter;
}

OscillatorLayer ReadLayer(JsonFields& fields, bool instrument, std::uint32_t index) {
    static constexpr std::array<std::pair<std::string_view, Waveform>, 5> waves{{
        {"sine", Waveform::Sine},
        {"triangle", Waveform::Triangle},
        {"square", Waveform::Square},
        {"saw", Waveform::Saw},
        {"noise", Waveform::Noise},
    }};
    OscillatorLayer layer;
    // Seeds follow the position, so two noise layers without a "seed" get different noise (1 and
    // 2) instead of doubling the same one. Moving a layer in the list therefore changes its noise.
    layer.seed = index + 1;
    layer.wave = ReadChoice(fields, "wave", waves, Waveform::Sine);
    // Kept off 0 and 1, where a square would never change sides and fall silent as a constant
    // level.
    layer.pulseWidth = fields.Number("pulseWidth", layer.pulseWidth, 0.01f, 0.99f);
    // An instrument's pitch comes from its notes, through `Synthesiser::AddNote`.
    if (!instrument) {
        layer.frequency = fields.Number("frequency", layer.frequency, LowestFrequency, HighestFrequency);
    }
    layer.ratio = fields.Number("ratio", layer.ratio, 1.0f / MaximumRatio, MaximumRatio);
    layer.detune = fields.Number("detune", 0.0f, -MaximumCents, MaximumCents);
    if (fields.Has("sweep")) {
        JsonFields sweep = fields.Object("sweep");
        layer.sweep.semitones = sweep.Number("semitones", 0.0f, -MaximumSemitones, MaximumSemitones);
        // The fallback differs from the struct's 0 on purpose of use: "sweep" without "time"
        // glides over 0.1 seconds, whereas a time of 0 jumps to the new pitch at once.
        layer.sweep.time = sweep.Number("time", 0.1f, 0.0f, MaximumSeconds);
        sweep.RejectUnknown();
    }
    if (fields.Has("vibrato")) {
        JsonFields vibrato = fields.Object("vibrato");
        // An empty "vibrato" object is audible, 5 Hz at 0.2 semitones; without the object rate and
        // depth stay 0, which means none.
        layer.vibrato.rate = vibrato.Number("rate", 5.0f, 0.0f, MaximumVibratoRate);
        layer.vibrato.depth = vibrato.Number("depth", 0.2f, 0.0f, MaximumSemitones);
        layer.vibrato.delay = vibrato.Number("delay", 0.0f, 0.0f, MaximumSeconds);
        vibrato.RejectUnknown();
    }
    if (fields.Has("envelope")) {
        JsonFields envelope = fields.Object("envelope");
        layer.envelope = ReadEnvelope(envelope);
    }
    if (fields.Has("filter")) {
        JsonFields filter = fields.Object("filter");
        layer.filter = ReadFilter(filter);
    }
    layer.gain = ReadGain(fields);
    layer.start = fields.Number("start", 0.0f, 0.0f, MaximumSeconds);
    if (!instrument) { // an instrument's keys are held as long as its notes say
        layer.hold = fields.OptionalNumber("hold", 0.0f, MaximumSeconds);
    }
    // Read as a float, which holds whole numbers up to the limit of a million exactly. A fraction
    // is cut off: 2.7 becomes 2.
    if (const auto seed = fields.OptionalNumber("seed", 0.0f, 1.0e6f)) {
        layer.seed = static_cast<std::uint32_t>(*seed);
    }
    fields.RejectUnknown();
    return layer;
}

} // namespace

SoundRecipe SoundRecipe::Read(JsonFields& fields, bool instrument) {
    SoundRecipe recipe;
    const nlohmann::json* layers = fields.Find("layers");
    // `layers` is dereferenced right below, so this too relies on `Fail` not returning.
    if (layers == nullptr || !layers->is_array() || layers->empty()) {
        fields.Fail("layers", "a list of at least one layer is required.");
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
        // The place counts from 0: a fault in the third layer is reported under "layers/2".
        JsonFields layer((*layers)[i], fields.File(), fields.Place(fmt::format("layers/{}", i)));
        recipe.layers.push_back(ReadLayer(layer, instrument, static_cast<std::uint32_t>(i)));
    }
    if (fields.Has("filter")) {
        JsonFields filter = fields.Object("filter");
        recipe.filter = ReadFilter(filter);
    }
    if (fields.Has("echo")) {
        JsonFields echo = fields.Object("echo");
        recipe.echo.delay = echo.Number("delay", recipe.echo.delay, 0.01f, 2.0f);
        recipe.echo.feedback = echo.Number("feedback", recipe.echo.feedback, 0.0f, MaximumFeedback);
        // The mix falls back to 0.3 here but is 0 in the struct, so an echo is heard just by being
        // named and is off otherwise. The reverb below works the same way with 0.25.
        recipe.echo.mix = echo.Number("mix", 0.3f, 0.0f, 1.0f);
        echo.RejectUnknown();
    }
    if (fields.Has("reverb")) {
        JsonFields reverb = fields.Object("reverb");
        recipe.reverb.size = reverb.Number("size", recipe.reverb.size, 0.0f, 1.0f);
        recipe.reverb.damping = reverb.Number("damping", recipe.reverb.damping, 0.0f, 1.0f);
        recipe.reverb.mix = reverb.Number("mix", 0.25f, 0.0f, 1.0f);
        reverb.RejectUnknown();
    }
    // The caller still has to reject unknown keys at this level, as `RenderDescription` does.
    recipe.gain = ReadGain(fields);
    return recipe;
}

} // namespace engine
