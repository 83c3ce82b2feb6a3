/*
 * Puts a scene component over an AudioPlayer, remembering the clip and group by path and keeping
 * volume and mute apart. The player receives only the results: a loaded clip, a group handle and
 * one effective volume. The group's path outlasts its handle, so each way of starting a sound
 * first calls RouteToInstalledMixer, which looks the group up again when the mixer has changed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    // The clip and the group are described by path, so setting these properties runs the lookups
    // in SetClipPath and SetOutputGroupPath.
    type.Property("clip", &AudioSource::ClipPath, &AudioSource::SetClipPath);
    type.Property("outputGroup", &AudioSource::OutputGroupPath, &AudioSource::SetOutputGroupPath);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Property("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    type.Property("mute", &AudioSource::Mute, &AudioSource::SetMute);
    type.Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // The name has to be read before the clip is moved into the player.
    _clipPath = clip != nullptr ? clip->Name() : std::string();
    _player.SetClip(std::move(clip));
}

void AudioSource::SetClipPath(std::string path) {
    std::shared_ptr<AudioClip> clip;
    if (!path.empty()) {
        clip = SoundLibrary::Shared().Load(path);
        if (clip == nullptr) {
            Log::Warning("The sound \"{}\" doesn't exist; the source has no clip.", path);
        }
    }
    // The path is kept even when nothing was loaded, so ClipPath still returns what was asked for.
    _clipPath = std::move(path);
    _player.SetClip(std::move(clip));
}

void AudioSource::SetOutputGroupPath(std::string path) {
    _outputGroupPath = std::move(path);
    _player.SetOutputGroup(OutputGroup());
}

Ref<AudioMixerGroup> AudioSource::OutputGroup() const {
    if (_outputGroupPath.empty()) {
        return {};
    }
    AudioMixer& mixer = *AudioEngine::Instance().Mixer();
    // An exact path wins over a partial one. Otherwise the first match is taken, and parents come
    // first: "SFX" gives "Master/SFX" rather than "Master/SFX/Effects".
    if (AudioMixerGroup* exact = mixer.FindGroup(_outputGroupPath)) {
        return Ref<AudioMixerGroup>(exact);
    }
    const auto matching = mixer.FindMatchingGroups(_outputGroupPath);
    return matching.empty() ? Ref<AudioMixerGroup>() : matching.front();
}

void AudioSource::SetOutputGroup(Ref<AudioMixerGroup> group) {
    _outputGroupPath = group ? group->Path() : std::string();
    _player.SetOutputGroup(group);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // Muting leaves _volume alone, so Volume still reports the set value and unmuting restores it.
    _player.SetVolume(_mute ? 0.0f : _volume);
}

void AudioSource::RouteToInstalledMixer() {
    const Ref<AudioMixerGroup> current = _player.OutputGroup();
    // A handle is stale when it is empty or its group belongs to another mixer than the installed
    // one. The empty case is tested first because the second test dereferences the handle.
    const bool stale = !current || &current->Mixer() != AudioEngine::Instance().Mixer().get();
    // Without a path there is nothing to look up, so the player keeps the handle it has.
    if (!_outputGroupPath.empty() && stale) {
        _player.SetOutputGroup(OutputGroup());
    }
}

void AudioSource::Play() {
    RouteToInstalledMixer();
    _player.Play();
}

void AudioSource::PlayDelayed(float seconds) {
    RouteToInstalledMixer();
    _player.PlayDelayed(seconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr) {
        return;
    }
    RouteToInstalledMixer();
    _player.PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::HandleEnabled() {
    // The clip may be missing because its path named no sound; the source then stays silent.
    if (_playOnAwake && Clip() != nullptr) {
        Play();
    }
}

void AudioSource::HandleDisabled() {
    // Stop also clears a pause and drops the position, so a source that was paused when disabled
    // does not come back paused.
    _player.Stop();
}

} // namespace engine
