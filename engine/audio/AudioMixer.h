#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

namespace engine {

/// A tree of groups under "Master", with exposed volume parameters, snapshots and ducking sends, described by a
/// commented JSON asset (assets/sounds/AudioMixer.json shows the format). Time inside it is the time of the audio it
/// mixes, so transitions and ducking follow the game's clock with or without a sound device. Shared by identity;
/// main thread only.
class AudioMixer final : public Object {
public:
    /// Frames mixed in one go; ducking reacts to the previous block, about 5 ms late.
    static constexpr int BlockFrames = 256;

    /// A mixer with the master alone, which is what plays when no asset is loaded.
    static std::shared_ptr<AudioMixer> CreateDefault();
    /// Builds a mixer from its JSON description; throws `Error` naming `file` and the place of a fault.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& description, const std::string& file);
    /// Reads and builds the asset at `path`.
    static std::shared_ptr<AudioMixer> Load(const std::string& path);

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }

    /// Sets the exposed parameter `name` to `decibels` (clamped to [-80, +20]; -80 silences its group) and hands
    /// that group's volume to the parameter until `ClearFloat`. False for an unknown name.
    bool SetFloat(std::string_view name, float decibels);
    /// The present value of the exposed parameter `name` in decibels; absent for an unknown name.
    std::optional<float> GetFloat(std::string_view name) const;
    /// Hands the parameter's group back to the snapshots; false for an unknown name.
    bool ClearFloat(std::string_view name);
    /// The names of the exposed parameters, as declared.
    std::vector<std::string> ParameterNames() const;

    /// The snapshot called `name`, or an empty handle.
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
    /// The groups whose path contains `subPath` as whole parts ("SFX/Effects" finds "Master/SFX/Effects"; "" finds
    /// every group), parents before children in declaration order.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    /// The group at exactly `path`, or null.
    AudioMixerGroup* FindGroup(std::string_view path) const;
    AudioMixerGroup& Master() const { return *_groups.front(); }

    /// Adds a group below the existing `parent` path and returns it; throws `ArgumentOutOfRangeError` when the
    /// parent is missing or the path exists.
    AudioMixerGroup& AddGroup(std::string_view path);
    /// Adds (or returns) a snapshot called `name` and sets its values for `group`.
    AudioMixerSnapshot& SetSnapshotValue(std::string_view name, AudioMixerGroup& group, std::optional<float> volume,
                                         std::optional<float> lowpass);
    /// Sets `group`'s snapshot volume (decibels) and low-pass cutoff (Hz) at once, ending transitions on them; an
    /// absent value is left as it is.
    void SetGroupValues(AudioMixerGroup& group, std::optional<float> volume, std::optional<float> lowpass);
    /// Exposes `group`'s volume as `name`.
    void ExposeVolume(std::string_view name, AudioMixerGroup& group);
    /// Lets the level of `from` lower `to` by `depthDecibels` while it stays above `thresholdDecibels`, reaching the
    /// full depth within `attackSeconds` and coming back within `releaseSeconds`.
    void AddDucking(AudioMixerGroup& from, AudioMixerGroup& to, float thresholdDecibels, float depthDecibels,
                    float attackSeconds, float releaseSeconds);

    /// Engine only: starts a block of `frames` (at most `BlockFrames`) with every group's input silent.
    void BeginBlock(int frames);
    /// Engine only: the stereo input of `group` in the block under way, for voices to add into.
    std::span<float> Input(AudioMixerGroup& group);
    /// Engine only: mixes the block through the tree into `out` (interleaved stereo, past the master's soft
    /// limiter), then moves transitions and ducking on by the block's length.
    void EndBlock(std::span<float> out);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    struct DuckSend {
        AudioMixerGroup* from;
        AudioMixerGroup* to;
        float threshold;
        float depth;
        float attack;
        float release;
        float current = 0.0f; // decibels, between depth and 0
    };

    void RunGroup(AudioMixerGroup& group, std::span<float> out);
    void AdvanceDucking(double seconds);
    const Parameter* FindParameter(std::string_view name) const;

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups; // parents before children
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    std::vector<Parameter> _parameters;
    std::vector<DuckSend> _ducking;
    int _blockFrames = 0;
};

} // namespace engine
