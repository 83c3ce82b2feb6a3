#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
template <class T>
class TypeBuilder;

/// A sound source on a scene object: plays a clip into a group of the installed mixer with its own volume, pitch,
/// looping and mute. Scene files name the clip by its path in the game's sound library ("ui/tap") and the group by
/// its path in the mixer ("Master/SFX/Effects", or any whole-part tail of it such as "SFX/Effects"). With
/// `playOnAwake` the clip starts whenever the component becomes active; deactivating it stops the sound. Main thread
/// only.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    AudioSource() = default;

    /// The clip that `Play` plays; null when none is set or its path names no sound.
    const std::shared_ptr<AudioClip>& Clip() const { return _player.Clip(); }
    /// Sets the clip; its path becomes the clip's name. A clip already playing goes on until `Play` or `Stop`.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// The clip's path in the sound library, or its name when it was set as a clip; empty for none.
    const std::string& ClipPath() const { return _clipPath; }
    /// Sets the clip by its path in the sound library; a path that names no sound leaves no clip (with a warning).
    void SetClipPath(std::string path);

    /// The group the source plays into, found in the installed mixer at each play; empty for the master.
    const std::string& OutputGroupPath() const { return _outputGroupPath; }
    void SetOutputGroupPath(std::string path);
    /// The group that the path names in the installed mixer, or an empty handle (the master plays it then).
    Ref<AudioMixerGroup> OutputGroup() const;
    /// Plays into `group` from now on; its path is kept for mixers installed later.
    void SetOutputGroup(Ref<AudioMixerGroup> group);

    /// Linear amplitude in [0, 1] (clamped).
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Playback rate in [0, 3] (clamped): 2 is an octave up.
    float Pitch() const { return _player.Pitch(); }
    void SetPitch(float pitch) { _player.SetPitch(pitch); }
    bool Loop() const { return _player.Loop(); }
    void SetLoop(bool loop) { _player.SetLoop(loop); }
    /// A muted source goes on playing unheard, so that unmuting picks up where the sound is.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    /// Plays the clip from its start (nothing without a clip), cutting what the source played.
    void Play();
    /// Plays the clip after `seconds` of game time; at once for 0 or less.
    void PlayDelayed(float seconds);
    /// Plays `clip` once at `volumeScale` times the source's volume, over whatever plays; nothing for null.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop() { _player.Stop(); }
    /// Holds the sound where it is; `UnPause` goes on from there.
    void Pause() { _player.Pause(); }
    void UnPause() { _player.UnPause(); }
    /// Whether the clip or a one-shot plays (or waits out its delay) and the source is not paused.
    bool IsPlaying() const { return _player.IsPlaying(); }
    /// Seconds into the clip; 0 when it doesn't play.
    float Time() const { return _player.Time(); }
    void SetTime(float seconds) { _player.SetTime(seconds); }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void RouteToInstalledMixer();
    void ApplyVolume();

    AudioPlayer _player;
    std::string _clipPath;
    std::string _outputGroupPath;
    float _volume = 1.0f;
    bool _mute = false;
    bool _playOnAwake = true;
};

} // namespace engine
