#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

class AudioClip;

/// Turns recipes into samples. Rendering is deterministic: the same recipe gives the same samples, bit for bit, on
/// every run. Clips come out soft at their edges and with headroom: their peak never passes -3 dBFS.
class Synthesiser {
public:
    /// The loudest peak a rendered clip may have (-3 dBFS); louder renders are scaled down to it.
    static constexpr float HeadroomPeak = 0.7079f;

    /// Renders a whole sound to a mono clip called `name`, with its effects' tails, trimmed after it falls silent.
    static std::shared_ptr<AudioClip> Render(const SoundRecipe& recipe, const std::string& name);
    /// The samples that `Render` puts in its clip. Touches nothing shared, so any thread may call it.
    static std::vector<float> RenderSamples(const SoundRecipe& recipe);

    /// Adds one note of `instrument` to mono `out` from `startFrame`: its layers at `frequencyHz` × their ratio,
    /// the key held `heldSeconds`, scaled by `amplitude`. Frames past the end of `out` are left out. The
    /// instrument's filter and effects are not applied here (see `ApplyEffects`).
    static void AddNote(const SoundRecipe& instrument, float frequencyHz, double heldSeconds, float amplitude,
                        std::span<float> out, std::int64_t startFrame);
    /// Seconds from a note's start until its last layer is silent, effects not counted.
    static double NoteLength(const SoundRecipe& recipe, std::optional<double> heldSeconds);
    /// Applies the recipe's filter, echo, reverb and gain to one channel (every `stride`-th sample) in place.
    static void ApplyEffects(const SoundRecipe& recipe, std::span<float> samples, int stride, int spread);
    /// Seconds the effects ring on after their input stops.
    static double EffectsTail(const SoundRecipe& recipe);
    /// Scales `samples` down so that their peak is at most `HeadroomPeak`, and ramps their first and last
    /// milliseconds from and to silence.
    static void Finish(std::vector<float>& samples, int channels, bool rampEdges);
};

} // namespace engine
