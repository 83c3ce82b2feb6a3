#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

/// A source of sound: plays its clip into its mixer group (the master when it has none, or one of a mixer that
/// isn't playing), with its volume, pitch and looping, plus any number of overlapping one-shots. Playback runs on the
/// game's clock through `AudioEngine`, so a clip ends after its length of game time with or without a sound device.
/// Stopping and destroying fade out over a few milliseconds instead of clicking. Main thread only.
class AudioPlayer {
public:
    AudioPlayer();
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Sets what `Play` plays; a clip already playing goes on until `Play` or `Stop`.
    void SetClip(std::shared_ptr<AudioClip> clip);

    Ref<AudioMixerGroup> OutputGroup() const { return _group; }
    void SetOutputGroup(Ref<AudioMixerGroup> group) { _group = group; }

    /// Linear amplitude factor in [0, 1]; changes glide over one mixing block.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Playback rate in [0, 3]: 2 is an octave up and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Plays the clip from its start, fading out what this player was playing; nothing without a clip.
    void Play();
    /// Plays the clip after `seconds` of game time (at once for 0 or less). The player counts as playing meanwhile.
    void PlayDelayed(float seconds);
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are; `UnPause` goes on from there.
    void Pause();
    void UnPause();
    bool IsPaused() const { return _paused; }
    /// Plays `clip` once at `volumeScale` times the player's volume, over whatever plays, without changing the clip.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    /// Whether the clip or a one-shot plays (or waits for its delay), and the player is not paused.
    bool IsPlaying() const;
    /// Seconds into the clip (0 when it doesn't play).
    float Time() const;
    /// Moves the playing clip to `seconds` (clamped to it).
    void SetTime(float seconds);

    /// Engine only: mixes a block into the player's group of `mixer`.
    void Mix(AudioMixer& mixer);

private:
    struct OneShot {
        AudioVoice voice;
        float volumeScale;
    };

    void ReleaseVoices();

    std::shared_ptr<AudioClip> _clip;
    Ref<AudioMixerGroup> _group;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _paused = false;
    std::optional<AudioVoice> _voice;
    std::vector<OneShot> _oneShots;
};

} // namespace engine
