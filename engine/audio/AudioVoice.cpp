/*
 * Plays one clip by adding it onto whatever the stereo buffer already holds, so voices can be
 * mixed one after another. Mix first uses up the delay, then reads the clip at a fractional
 * position, scaled by a volume glide and by FadeGain. FadeOut during playback just arms a
 * countdown, so the voice needs further Mix calls to reach its end.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr std::int64_t FadeOutFrames = AudioSampleRate / 200; // 5 ms
constexpr int Stereo = 2;

} // namespace

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, std::int64_t delayFrames)
    : _clip(std::move(clip)), _delayFrames(std::max<std::int64_t>(delayFrames, 0)) {
    // A null or empty clip counts as finished from the start, which keeps Mix from dereferencing
    // it.
    _finished = _clip == nullptr || _clip->Frames() == 0;
}

void AudioVoice::FadeOut() {
    if (_delayFrames > 0) {
        _finished = true; // nothing was heard yet, so there is nothing to fade
    } else if (_fadeFrames < 0) {
        _fadeFrames = FadeOutFrames;
    }
}

float AudioVoice::FadeGain() {
    if (_fadeFrames < 0) {
        return 1.0f;
    }
    // The countdown yields 1 on its first frame and 1 / FadeOutFrames on its last; the call after
    // that returns 0 and ends the voice.
    if (_fadeFrames == 0) {
        _finished = true;
        return 0.0f;
    }
    return static_cast<float>(_fadeFrames--) / static_cast<float>(FadeOutFrames);
}

bool AudioVoice::Mix(std::span<float> out, float volume, float pitch, bool loop) {
    const std::size_t frames = out.size() / Stereo;
    const float start = _appliedVolume < 0.0f ? volume : _appliedVolume;
    const std::int64_t length = _finished ? 0 : _clip->Frames();
    const bool stereo = !_finished && _clip->Channels() == 2;
    for (std::size_t frame = 0; frame < frames && !_finished; ++frame) {
        if (_delayFrames > 0) {
            --_delayFrames;
            continue;
        }
        // The glide lands on the target at the block's last frame: from 0 to 1 over four frames it
        // gives 0.25, 0.5, 0.75 and 1.
        const float gain =
            (start + (volume - start) * static_cast<float>(frame + 1) / static_cast<float>(frames)) * FadeGain();
        const auto index = static_cast<std::int64_t>(_position);
        const auto fraction = static_cast<float>(_position - static_cast<double>(index));
        const std::int64_t next = index + 1 < length ? index + 1 : (loop ? 0 : length);
        for (int channel = 0; channel < Stereo; ++channel) {
            const int source = stereo ? channel : 0;
            const float a = _clip->Sample(index, source);
            const float b = _clip->Sample(next, source);
            out[Stereo * frame + channel] += (a + (b - a) * fraction) * gain;
        }
        _position += pitch;
        if (_position >= static_cast<double>(length)) {
            if (loop) {
                // Keeping the overshoot avoids a jump in timing at the seam: 100.5 in a clip of
                // 100 frames resumes at 0.5.
                _position = std::fmod(_position, static_cast<double>(length));
            } else {
                _finished = true;
            }
        }
    }
    _appliedVolume = volume;
    return !_finished;
}

double AudioVoice::Time() const {
    return _position / AudioSampleRate;
}

void AudioVoice::SetTime(double seconds) {
    if (_clip == nullptr) {
        return;
    }
    const double frames = static_cast<double>(_clip->Frames());
    _position = std::clamp(seconds * AudioSampleRate, 0.0, std::max(frames - 1.0, 0.0));
}

} // namespace engine
