/*
 * Opens an SDL output whose callback, `Pull`, copies samples from the ring buffer on SDL's audio
 * thread. `_device` and `_subsystemStarted` record how far opening got, so that a failed `Open`
 * leaves nothing started and `Close` can run at any point, also twice.
 */
#include "engine/audio/AudioDevice.h"

#include <span>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRingBuffer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int OutputChannels = 2;
constexpr Uint16 DeviceBufferFrames = 1024; // about 21 ms, small enough for taps to feel immediate

} // namespace

AudioDevice::AudioDevice(AudioRingBuffer& source) : _source(source) {}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    if (IsOpen()) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound device ({}): the game plays silently.", SDL_GetError());
        return false;
    }
    _subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = OutputChannels;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = &AudioDevice::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The last 0 allows no changes to the wanted format, so SDL converts for the hardware and
    // `Pull` can count on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        Log::Info("No sound device ({}): the game plays silently.", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
        return false;
    }
    // SDL opens devices paused, so the ring is emptied before the callback first reads it and no
    // old frames are heard.
    _source.Clear();
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioDevice::Close() {
    // The device goes before the subsystem; once it is closed, no callback uses this object or the
    // ring any more.
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
}

void AudioDevice::Pull(void* self, std::uint8_t* stream, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    // The size comes in bytes: 1024 stereo frames are 8192 bytes, which makes 2048 floats.
    const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    device._source.Read(out);
}

} // namespace engine
