#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class AudioMixer;
class AudioMixerGroup;

/// A named state of some of a mixer's groups: a volume and a low-pass cutoff for each group it names. Owned by its
/// mixer; kept across frames as `Ref<AudioMixerSnapshot>`.
class AudioMixerSnapshot final : public Object {
public:
    /// One group's values in this snapshot; an absent value is left as it is.
    struct Setting {
        AudioMixerGroup* group = nullptr;
        std::optional<float> volume;  // decibels
        std::optional<float> lowpass; // Hz
    };

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return *_mixer; }
    const std::vector<Setting>& Settings() const { return _settings; }

    /// Moves every group that this snapshot names from where it is now to the snapshot's values over `seconds` of
    /// mixed audio (that is, of game time), replacing a transition that was under way on those groups. Volumes move
    /// in amplitude, so that a crossfade keeps its loudness; cutoffs move in octaves. 0 or less applies it at once.
    /// A group whose exposed parameter was set keeps that volume, as its parameter overrides snapshots.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer& mixer, std::string name) : _mixer(&mixer), _name(std::move(name)) {}

    AudioMixer* _mixer;
    std::string _name;
    std::vector<Setting> _settings;
};

} // namespace engine
