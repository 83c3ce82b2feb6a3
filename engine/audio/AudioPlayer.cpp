/*
 * Keeps one main voice and a list of one-shots, and mixes them block by block into the input of
 * the player's group. Voices that are cut short are moved to the AudioEngine with their last
 * volume, while voices that run out are dropped in Mix. A pause freezes them all by skipping Mix.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

constexpr float MaximumPitch = 3.0f;

float Sanitised(float value, float min, float max) {
    // std::clamp would hand NaN through, as both of its comparisons are false for it.
    return std::isnan(value) ? min : std::clamp(value, min, max);
}

} // namespace

AudioPlayer::AudioPlayer() {
    AudioEngine::Instance().Register(*this);
}

AudioPlayer::~AudioPlayer() {
    ReleaseVoices();
    AudioEngine::Instance().Unregister(*this);
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    _volume = Sanitised(volume, 0.0f, 1.0f);
}

void AudioPlayer::SetPitch(float pitch) {
    _pitch = Sanitised(pitch, 0.0f, MaximumPitch);
}

void AudioPlayer::Play() {
    PlayDelayed(0.0f);
}

void AudioPlayer::PlayDelayed(float seconds) {
    if (_voice) {
        AudioEngine::Instance().Release(std::move(*_voice), _group, _volume, _pitch);
        _voice.reset();
    }
    // Play lifts a pause even without a clip, so one-shots that were held go on too.
    _paused = false;
    if (_clip == nullptr) {
        return;
    }
    const float delay = std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
    // Counted in double, because a float holds whole frame numbers exactly only up to 2^24.
    _voice.emplace(_clip, std::llround(static_cast<double>(delay) * AudioSampleRate));
}

void AudioPlayer::ReleaseVoices() {
    AudioEngine& engine = AudioEngine::Instance();
    if (_voice) {
        // A paused voice is already silent, so it is released at volume 0; its normal volume would
        // make it heard again while it fades.
        engine.Release(std::move(*_voice), _group, _paused ? 0.0f : _volume, _pitch);
        _voice.reset();
    }
    for (OneShot& shot : _oneShots) {
        engine.Release(std::move(shot.voice), _group, _paused ? 0.0f : _volume * shot.volumeScale, _pitch);
    }
    _oneShots.clear();
}

void AudioPlayer::Stop() {
    ReleaseVoices();
    // Cleared only after ReleaseVoices, which reads the flag to choose the release volume.
    _paused = false;
}

void AudioPlayer::Pause() {
    _paused = true;
}

void AudioPlayer::UnPause() {
    _paused = false;
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr) {
        return;
    }
    _oneShots.push_back({AudioVoice(std::move(clip), 0), Sanitised(volumeScale, 0.0f, 1.0f)});
}

bool AudioPlayer::IsPlaying() const {
    // Mix removes finished one-shots, so a list that isn't empty means that one still plays.
    return !_paused && ((_voice && !_voice->IsFinished()) || !_oneShots.empty());
}

float AudioPlayer::Time() const {
    return _voice ? static_cast<float>(_voice->Time()) : 0.0f;
}

void AudioPlayer::SetTime(float seconds) {
    if (_voice) {
        _voice->SetTime(std::isnan(seconds) ? 0.0 : seconds);
    }
}

void AudioPlayer::Mix(AudioMixer& mixer) {
    if (_paused) {
        return;
    }
    const std::span<float> input = mixer.Input(AudioEngine::Route(mixer, _group));
    if (_voice && !_voice->Mix(input, _volume, _pitch, _loop)) {
        _voice.reset();
    }
    // One-shots pass false for looping, so a looping player doesn't repeat them. Their volume is
    // worked out anew for each block, so SetVolume reaches those already playing.
    std::erase_if(_oneShots,
                  [&](OneShot& shot) { return !shot.voice.Mix(input, _volume * shot.volumeScale, _pitch, false); });
}

} // namespace engine
