#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;
class AudioMixerGroup;
class AudioPlayer;

/// The audio side of the game: mixes every player through the current mixer on the game's clock and hands the
/// result to the sound device, when there is one, and to the recorder, when one runs. The frame loop advances it
/// at `FrameStep::Update` (order 600) by each frame's unscaled seconds, so that sounds go on while the game's time
/// is scaled or paused and end on time also without a device. Main thread only; the device's thread only reads the
/// ring buffer.
class AudioEngine {
public:
    /// The one engine; the first call plugs it into the frame loop.
    static AudioEngine& Instance();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// Mixes `seconds` more of audio (fractions of a frame carry over to the next call).
    void Advance(double seconds);
    /// Frames mixed since start.
    std::int64_t MixedFrames() const { return _mixedFrames; }

    /// The mixer that plays; a master alone until one is set.
    const std::shared_ptr<AudioMixer>& Mixer() const { return _mixer; }
    /// Plays through `mixer` from now on (the master-only one for null). Players routed to another mixer's groups
    /// play into this one's master.
    void SetMixer(std::shared_ptr<AudioMixer> mixer);

    /// Opens the default sound device, if there is one (logging one info line when not); the game runs the same
    /// either way.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const;

    /// Captures the master output from now on into a WAVE file at `path`; false when it can't be written.
    bool StartRecording(const std::string& path);
    /// Finishes the capture; false when none ran or writing failed.
    bool StopRecording();
    bool IsRecording() const;

    /// The group of `mixer` that `group` names, or the master when it names none there.
    static AudioMixerGroup& Route(AudioMixer& mixer, const Ref<AudioMixerGroup>& group);

    /// Players only.
    void Register(AudioPlayer& player);
    void Unregister(AudioPlayer& player);
    /// Players only: lets `voice` fade out in `group`, for stops and restarts that must not click.
    void Release(AudioVoice voice, Ref<AudioMixerGroup> group, float volume, float pitch);

private:
    struct Released {
        AudioVoice voice;
        Ref<AudioMixerGroup> group;
        float volume;
        float pitch;
    };
    class Parts;

    AudioEngine();
    ~AudioEngine();
    void MixBlock(int frames);

    std::shared_ptr<AudioMixer> _mixer;
    std::vector<AudioPlayer*> _players; // in creation order, so that mixing is the same on every run
    std::vector<Released> _released;
    std::unique_ptr<Parts> _parts;
    std::vector<float> _block;
    double _pendingFrames = 0.0;
    std::int64_t _mixedFrames = 0;
};

} // namespace engine
