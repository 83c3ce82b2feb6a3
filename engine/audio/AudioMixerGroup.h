#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/BiquadFilter.h"
#include "engine/scene/Object.h"

namespace engine {

class AudioMixer;

/// One bus of a mixer's tree, named by its path from the master ("Master/SFX/Effects"). Sources play into it; it
/// low-passes its sum, applies its volume and the ducking that sends put on it, and feeds its parent. Its values come
/// from the mixer's snapshots and exposed parameters; it is owned by its mixer and lives as long as the mixer.
class AudioMixerGroup final : public Object {
public:
    /// A cutoff at or above this means no low-pass at all.
    static constexpr float LowpassOff = 22000.0f;

    /// The last part of the path.
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    /// Null for the master.
    AudioMixerGroup* Parent() const { return _parent; }
    AudioMixer& Mixer() const { return *_mixer; }

    /// The volume in decibels now: its exposed parameter when that was set, else what its snapshots made it.
    /// Ducking comes on top.
    float Volume() const;
    /// The low-pass cutoff now, in Hz (`LowpassOff` or more when open).
    float LowpassCutoff() const { return _cutoff; }
    /// The attenuation in decibels (0 or below) that ducking sends put on this group now.
    float Ducking() const { return _ducking; }
    /// The loudness of the group's output over the last block, in decibels (-80 for silence).
    float OutputLevel() const { return _outputLevel; }

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    struct Ramp {
        float from = 0.0f;
        float to = 0.0f;
        double elapsed = 0.0;
        double duration = 0.0;
        bool running = false;
    };

    AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string path);
    void Advance(double seconds);

    AudioMixer* _mixer;
    AudioMixerGroup* _parent;
    std::string _path;
    std::string _name;
    float _snapshotGain = 1.0f; // linear, so that crossfades keep their loudness
    std::optional<float> _parameterVolume;
    float _cutoff = LowpassOff;
    float _resonance = BiquadFilter::DefaultResonance;
    float _ducking = 0.0f;
    Ramp _gainRamp;
    Ramp _cutoffRamp; // in log2 of Hz
    // Rendering state.
    std::vector<float> _input;
    std::array<BiquadFilter, 2> _filters;
    float _configuredCutoff = 0.0f;
    float _appliedGain = -1.0f; // negative until the first block
    float _outputLevel = -80.0f;
};

} // namespace engine
