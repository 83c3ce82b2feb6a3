/*
 * Builds a tree of mixer groups, from code or a JSON description, and sums it into one stereo
 * block at a time. For a block, `BeginBlock` clears the group inputs, callers add samples through
 * `Input`, and `EndBlock` runs the groups from the leaves to the master, then limits the result
 * and advances the fades and ducking for the next block. `_groups` holds parents before their
 * children, and that order makes a single backward pass enough. Snapshots, parameters and ducking
 * sends point at groups, which the mixer owns and keeps at fixed addresses.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/JsonFields.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr std::string_view MasterPath = "Master";
constexpr int Stereo = 2;
// Above zero, so that a `_configuredCutoff` of 0 can stand for filters that aren't set up.
constexpr float MinimumCutoff = 10.0f;
// Also keeps the ducking rate, which divides by attack or release, from dividing by zero.
constexpr float MinimumFadeSeconds = 0.001f;
constexpr float MaximumFadeSeconds = 30.0f;

// The parts are views into `path`, so its text must outlive them. An empty path has no parts, and
// a slash at the end adds none: "Master/Music/" gives "Master" and "Music".
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// Compares whole names at every start position: "Music" is found in "Master/Music/Layer" but not
// in "Master/MusicLow". An empty `subPath` has no parts to differ and matches every path.
bool ContainsParts(std::string_view path, std::string_view subPath) {
    const auto whole = SplitPath(path);
    const auto part = SplitPath(subPath);
    if (part.size() > whole.size()) {
        return false;
    }
    for (std::size_t start = 0; start + part.size() <= whole.size(); ++start) {
        if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(start))) {
            return true;
        }
    }
    return false;
}

float RootMeanSquare(std::span<const float> samples) {
    // Summed in double, so that many small squares aren't lost to float rounding.
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Reads a group's path from `key` and looks it up, so the groups must have been read before. The
// dereference at the end counts on `Fail` not returning.
AudioMixerGroup& GroupAt(AudioMixer& mixer, JsonFields& fields, std::string_view key) {
    const std::string path = fields.String(key, "");
    AudioMixerGroup* group = mixer.FindGroup(path);
    if (group == nullptr) {
        fields.Fail(key, fmt::format("no group has the path \"{}\".", path));
    }
    return *group;
}

void ReadGroups(AudioMixer& mixer, JsonFields& root) {
    const nlohmann::json* groups = root.Find("groups");
    if (groups == nullptr) {
        return;
    }
    if (!groups->is_array()) {
        root.Fail("groups", "a list was expected.");
    }
    for (std::size_t i = 0; i < groups->size(); ++i) {
        JsonFields fields((*groups)[i], root.File(), root.Place(fmt::format("groups/{}", i)));
        const std::string path = fields.String("path", "");
        // The master exists from the start, so an entry with its path only sets its values. A path
        // listed twice likewise changes the one group again.
        AudioMixerGroup* group = mixer.FindGroup(path);
        if (group == nullptr) {
            const std::size_t slash = path.rfind('/');
            // Checked before `AddGroup` so that the error can name the file and the entry. With
            // "Master/Music/Layer", "Master/Music" must already be there.
            if (slash == std::string::npos || mixer.FindGroup(path.substr(0, slash)) == nullptr) {
                fields.Fail("path", "the group's parent must be listed before it.");
            }
            group = &mixer.AddGroup(path);
        }
        const auto volume = fields.OptionalNumber("volume", Decibels::Silent, Decibels::Maximum);
        const auto lowpass = fields.OptionalNumber("lowpass", MinimumCutoff, AudioMixerGroup::LowpassOff);
        // A value left out arrives as an empty optional and leaves the group's current one in
        // place.
        mixer.SetGroupValues(*group, volume, lowpass);
        fields.RejectUnknown();
    }
}

void ReadParameters(AudioMixer& mixer, JsonFields& root) {
    const nlohmann::json* parameters = root.Find("parameters");
    if (parameters == nullptr) {
        return;
    }
    JsonFields fields(*parameters, root.File(), root.Place("parameters"));
    // Each key is the parameter's name and its value the group's path, as in "MusicVolume":
    // "Master/Music".
    for (const auto& item : parameters->items()) {
        mixer.ExposeVolume(item.key(), GroupAt(mixer, fields, item.key()));
    }
}

// The description nests snapshot name, then group path, then values. Groups a snapshot doesn't
// mention get no setting in it. A snapshot with no groups at all is never created, because
// `SetSnapshotValue` makes it on the first entry.
void ReadSnapshots(AudioMixer& mixer, JsonFields& root) {
    const nlohmann::json* snapshots = root.Find("snapshots");
    if (snapshots == nullptr) {
        return;
    }
    JsonFields list(*snapshots, root.File(), root.Place("snapshots"));
    for (const auto& snapshot : snapshots->items()) {
        JsonFields groups = list.Object(snapshot.key());
        for (const auto& entry : snapshot.value().items()) {
            AudioMixerGroup* group = mixer.FindGroup(entry.key());
            if (group == nullptr) {
                groups.Fail(entry.key(), "no group has this path.");
            }
            JsonFields values = groups.Object(entry.key());
            const auto volume = values.OptionalNumber("volume", Decibels::Silent, Decibels::Maximum);
            const auto lowpass = values.OptionalNumber("lowpass", MinimumCutoff, AudioMixerGroup::LowpassOff);
            values.RejectUnknown();
            mixer.SetSnapshotValue(snapshot.key(), *group, volume, lowpass);
        }
        groups.RejectUnknown();
    }
}

void ReadDucking(AudioMixer& mixer, JsonFields& root) {
    const nlohmann::json* sends = root.Find("ducking");
    if (sends == nullptr) {
        return;
    }
    if (!sends->is_array()) {
        root.Fail("ducking", "a list was expected.");
    }
    for (std::size_t i = 0; i < sends->size(); ++i) {
        JsonFields fields((*sends)[i], root.File(), root.Place(fmt::format("ducking/{}", i)));
        AudioMixerGroup& from = GroupAt(mixer, fields, "from");
        AudioMixerGroup& to = GroupAt(mixer, fields, "to");
        // A group ducking itself would be lowered by its own loudness and then let go again, over
        // and over.
        if (&from == &to) {
            fields.Fail("to", "a group can't duck itself.");
        }
        const float threshold = fields.Number("threshold", -40.0f, Decibels::Silent, 0.0f);
        const float depth = fields.Number("depth", -10.0f, Decibels::Silent, 0.0f);
        const float attack = fields.Number("attack", 0.05f, MinimumFadeSeconds, MaximumFadeSeconds);
        const float release = fields.Number("release", 0.5f, MinimumFadeSeconds, MaximumFadeSeconds);
        fields.RejectUnknown();
        mixer.AddDucking(from, to, threshold, depth, attack, release);
    }
}

} // namespace

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    // The master is the first group and the only one without a parent.
    _groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, nullptr, std::string(MasterPath))));
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    return std::make_shared<AudioMixer>("AudioMixer");
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& description, const std::string& file) {
    // Without a slash `find_last_of` gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    auto mixer = std::make_shared<AudioMixer>(std::string(file.substr(file.find_last_of('/') + 1)));
    JsonFields root(description, file, "");
    // Groups come first because the other three sections look them up by path.
    ReadGroups(*mixer, root);
    ReadParameters(*mixer, root);
    ReadSnapshots(*mixer, root);
    ReadDucking(*mixer, root);
    const std::string start = root.String("startSnapshot", "");
    root.RejectUnknown();
    if (!start.empty()) {
        const auto snapshot = mixer->FindSnapshot(start);
        if (!snapshot) {
            root.Fail("startSnapshot", "no snapshot has this name.");
        }
        // Zero seconds, so the mixer starts out in this snapshot instead of fading into it. It
        // must follow `ReadSnapshots`, which creates the snapshot.
        snapshot->TransitionTo(0.0f);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
    auto mixer = FromJson(JsonFields::ParseFile(path), path);
    const std::size_t slash = path.find_last_of('/') + 1;
    const std::size_t dot = path.rfind('.');
    // Replaces the name from `FromJson`, which still has its extension: "audio/Main.json" has
    // `slash` 6 and `dot` 10, giving "Main". A dot before the last slash belongs to a folder and
    // cuts nothing.
    mixer->_name = path.substr(slash, dot == std::string::npos || dot < slash ? std::string::npos : dot - slash);
    return mixer;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    // The first match wins, so exposing a name a second time doesn't redirect it.
    for (const Parameter& parameter : _parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// Writes only `_parameterVolume` and leaves `_snapshotGain` alone, so `ClearFloat` can drop this
// value without losing the snapshot's. False means that no parameter has the name.
bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        return false;
    }
    // NaN would pass through `clamp` unchanged and spoil every sample of the group, so it counts
    // as silence.
    const float value = std::isnan(decibels) ? Decibels::Silent : decibels;
    parameter->group->_parameterVolume = std::clamp(value, Decibels::Silent, Decibels::Maximum);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        return std::nullopt;
    }
    // The group's volume as it stands, so there is a value even when `SetFloat` was never called.
    return parameter->group->Volume();
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        return false;
    }
    parameter->group->_parameterVolume.reset();
    return true;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> names;
    for (const Parameter& parameter : _parameters) {
        names.push_back(parameter.name);
    }
    return names;
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : _snapshots) {
        if (snapshot->Name() == name) {
            return Ref<AudioMixerSnapshot>(snapshot.get());
        }
    }
    return {};
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<Ref<AudioMixerGroup>> found;
    for (const auto& group : _groups) {
        if (ContainsParts(group->Path(), subPath)) {
            found.emplace_back(group.get());
        }
    }
    return found;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& group : _groups) {
        if (group->Path() == path) {
            return group.get();
        }
    }
    return nullptr;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    AudioMixerGroup* parent = slash == std::string_view::npos ? nullptr : FindGroup(path.substr(0, slash));
    // Besides a missing parent this refuses a path that ends in a slash ("Master/"), one without
    // any slash, and one already taken.
    if (parent == nullptr || slash + 1 == path.size() || FindGroup(path) != nullptr) {
        throw ArgumentOutOfRangeError(
            fmt::format("The mixer group \"{}\" needs an existing parent and a new name.", std::string(path)));
    }
    // Appending after the parent was found keeps each parent ahead of its children, which
    // `EndBlock` relies on.
    _groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, parent, std::string(path))));
    return *_groups.back();
}

// Creates the snapshot and the group's setting in it when they don't exist yet, then merges. A
// call with volume -10 and a later one with lowpass 800 leave one setting holding both.
AudioMixerSnapshot& AudioMixer::SetSnapshotValue(std::string_view name, AudioMixerGroup& group,
                                                 std::optional<float> volume, std::optional<float> lowpass) {
    AudioMixerSnapshot* snapshot = FindSnapshot(name).Get();
    if (snapshot == nullptr) {
        _snapshots.push_back(std::unique_ptr<AudioMixerSnapshot>(new AudioMixerSnapshot(*this, std::string(name))));
        snapshot = _snapshots.back().get();
    }
    auto& settings = snapshot->_settings;
    auto it = std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.group == &group; });
    if (it == settings.end()) {
        settings.push_back({&group, std::nullopt, std::nullopt});
        // `push_back` may have moved the settings, so the iterator is taken anew.
        it = settings.end() - 1;
    }
    it->volume = volume ? volume : it->volume;
    it->lowpass = lowpass ? lowpass : it->lowpass;
    return *snapshot;
}

// Sets values at once and stops the ramp of each one given, so that a fade already under way
// doesn't carry on over it.
void AudioMixer::SetGroupValues(AudioMixerGroup& group, std::optional<float> volume, std::optional<float> lowpass) {
    if (volume) {
        group._snapshotGain = Decibels::ToGain(std::clamp(*volume, Decibels::Silent, Decibels::Maximum));
        group._gainRamp.running = false;
    }
    if (lowpass) {
        group._cutoff = std::clamp(*lowpass, MinimumCutoff, AudioMixerGroup::LowpassOff);
        group._cutoffRamp.running = false;
    }
}

void AudioMixer::ExposeVolume(std::string_view name, AudioMixerGroup& group) {
    _parameters.push_back({std::string(name), &group});
}

void AudioMixer::AddDucking(AudioMixerGroup& from, AudioMixerGroup& to, float thresholdDecibels, float depthDecibels,
                            float attackSeconds, float releaseSeconds) {
    // Depth is held at 0 or below, since a send may only lower its target, and `AdvanceDucking`
    // takes its speed from `-depth`.
    _ducking.push_back({&from, &to, thresholdDecibels, std::min(depthDecibels, 0.0f),
                        std::max(attackSeconds, MinimumFadeSeconds), std::max(releaseSeconds, MinimumFadeSeconds)});
}

// Has to come before anything is added to the inputs of a block, because it sets their size and
// fills them with zeros. A span from `Input` is good only until the next call, as `assign` may
// move the samples.
void AudioMixer::BeginBlock(int frames) {
    _blockFrames = std::clamp(frames, 0, BlockFrames);
    for (const auto& group : _groups) {
        group->_input.assign(static_cast<std::size_t>(_blockFrames * Stereo), 0.0f);
    }
}

std::span<float> AudioMixer::Input(AudioMixerGroup& group) {
    return group._input;
}

// Filters a group's input in place, applies its gain, measures the level and adds the result to
// the parent's input. The children must have run already, or their sound would be missing from
// this block.
void AudioMixer::RunGroup(AudioMixerGroup& group, std::span<float> out) {
    std::vector<float>& samples = group._input;
    if (group._cutoff < AudioMixerGroup::LowpassOff) {
        // The filters are configured only when the cutoff has changed, not for every block.
        if (group._cutoff != group._configuredCutoff) {
            for (BiquadFilter& filter : group._filters) {
                filter.Configure(FilterType::LowPass, group._cutoff, group._resonance);
            }
            group._configuredCutoff = group._cutoff;
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Samples alternate left and right, so each channel keeps a filter, and thus a
            // history, of its own.
            samples[i] = group._filters[i % Stereo].Process(samples[i]);
        }
    } else if (group._configuredCutoff != 0.0f) {
        // Runs once when the lowpass is turned off, so that its next use doesn't start from old
        // filter state; the 0 set below marks that as done.
        for (BiquadFilter& filter : group._filters) {
            filter.Reset();
        }
        group._configuredCutoff = 0.0f;
    }
    // The gain glides across the block, so that volume steps never click.
    const float target = Decibels::ToGain(group.Volume() + group._ducking);
    // A negative applied gain means there is none to glide from, so the block starts right at its
    // target.
    const float start = group._appliedGain < 0.0f ? target : group._appliedGain;
    const std::size_t frames = samples.size() / Stereo;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Counting from 1 makes the last frame land exactly on the target, where the next block
        // starts. From 1 to 0.5 over 4 frames the gains are 0.875, 0.75, 0.625 and 0.5.
        const float t = static_cast<float>(frame + 1) / static_cast<float>(frames);
        const float gain = start + (target - start) * t;
        samples[Stereo * frame] *= gain;
        samples[Stereo * frame + 1] *= gain;
    }
    group._appliedGain = target;
    // Measured after filter and gain, so ducking responds to what is heard of the group: one that
    // is turned down ducks less readily.
    group._outputLevel = Decibels::FromGain(RootMeanSquare(samples));
    std::vector<float>* destination = group._parent != nullptr ? &group._parent->_input : nullptr;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (destination != nullptr) {
            (*destination)[i] += samples[i];
        } else if (i < out.size()) {
            out[i] = samples[i];
        }
    }
}

// Moves each send towards its depth while the `from` group is above the threshold and back to 0
// otherwise. It works on the levels of the block just mixed, so the result is heard from the next
// one on.
void AudioMixer::AdvanceDucking(double seconds) {
    for (const auto& group : _groups) {
        group->_ducking = 0.0f;
    }
    for (DuckSend& send : _ducking) {
        const bool loud = send.from->_outputLevel > send.threshold;
        const float target = loud ? send.depth : 0.0f;
        // With depth -10, an attack of 0.05 s gives 200 dB per second, or 2 dB in 10 ms; a release
        // of 0.5 s gives 20 dB per second. A full swing thus takes just the attack or release
        // time.
        const float rate = -send.depth / (loud ? send.attack : send.release); // decibels per second
        const float step = rate * static_cast<float>(seconds);
        // The max and min stop the step at the target, so `current` neither overshoots nor swings
        // around it.
        send.current =
            send.current > target ? std::max(target, send.current - step) : std::min(target, send.current + step);
        // Sends to the same group add up, so -10 and -6 make -16, but not below
        // `Decibels::Silent`. This is why the sums are set to 0 before the loop.
        send.to->_ducking = std::max(Decibels::Silent, send.to->_ducking + send.current);
    }
}

void AudioMixer::EndBlock(std::span<float> out) {
    // Leaves silence in whatever part of `out` lies beyond the block's frames.
    std::fill(out.begin(), out.end(), 0.0f);
    // Backwards, so that children add to their parent's input before the parent runs; the master
    // comes last and writes `out`.
    for (auto it = _groups.rbegin(); it != _groups.rend(); ++it) {
        RunGroup(**it, out);
    }
    // Limits only the mixed frames, and never more than `out` holds.
    SoftLimiter::Process(out.first(std::min(out.size(), static_cast<std::size_t>(_blockFrames * Stereo))));
    const double seconds = static_cast<double>(_blockFrames) / AudioSampleRate;
    for (const auto& group : _groups) {
        group->Advance(seconds);
    }
    // After all groups have run, because it reads the output levels they have just measured.
    AdvanceDucking(seconds);
}

} // namespace engine
