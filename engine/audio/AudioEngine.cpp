/*
 * Turns the frame loop's elapsed seconds into whole audio frames and mixes them block by block.
 * Each block collects the registered players and the fading released voices in the mixer's group
 * inputs, lets the mixer sum them, and passes the result to the ring buffer and the recorder. Only
 * the ring is shared with the device's thread; the rest belongs to the main thread.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioRingBuffer.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr int Stereo = 2;
constexpr int FrameLoopOrder = 600;
// About 85 ms waiting for the device at most: more would be heard as lag, so the rest is dropped.
constexpr std::size_t RingFrames = 4096;

class AudioFrameSystem final : public FrameSystem {
public:
    void Run(FrameStep step) override { AudioEngine::Instance().Advance(Time::UnscaledDeltaTime()); }
};

} // namespace

class AudioEngine::Parts {
public:
    // Declared before the device that refers to it, so that on destruction the device closes while
    // the ring still exists.
    AudioRingBuffer ring{RingFrames};
    AudioDevice device{ring};
    AudioRecorder recorder;
};

AudioEngine& AudioEngine::Instance() {
    // Never torn down: the device's thread may still read the ring while statics are destroyed at exit.
    static AudioEngine* engine = [] {
        auto* created = new AudioEngine();
        static AudioFrameSystem system;
        FrameLoop::Add(FrameStep::Update, FrameLoopOrder, system);
        return created;
    }();
    return *engine;
}

AudioEngine::AudioEngine()
    : _mixer(AudioMixer::CreateDefault()), _parts(std::make_unique<Parts>()),
      _block(static_cast<std::size_t>(AudioMixer::BlockFrames * Stereo)) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
AudioEngine::~AudioEngine() = default;

void AudioEngine::SetMixer(std::shared_ptr<AudioMixer> mixer) {
    _mixer = mixer != nullptr ? std::move(mixer) : AudioMixer::CreateDefault();
}

bool AudioEngine::OpenDevice() {
    return _parts->device.Open();
}
void AudioEngine::CloseDevice() {
    _parts->device.Close();
}
bool AudioEngine::HasDevice() const {
    return _parts->device.IsOpen();
}

bool AudioEngine::StartRecording(const std::string& path) {
    return _parts->recorder.Start(path);
}
bool AudioEngine::StopRecording() {
    return _parts->recorder.Stop();
}
bool AudioEngine::IsRecording() const {
    return _parts->recorder.IsRecording();
}

AudioMixerGroup& AudioEngine::Route(AudioMixer& mixer, const Ref<AudioMixerGroup>& group) {
    AudioMixerGroup* target = group.Get();
    // A group that is gone or belongs to another mixer falls back to the master, since samples
    // added to a foreign group's input would not reach this mixer's output.
    return target != nullptr && &target->Mixer() == &mixer ? *target : mixer.Master();
}

// Keeps a bare pointer, so a player must unregister before it dies. Neither call may come from
// within `AudioPlayer::Mix`, as it would change the list that `MixBlock` is walking.
void AudioEngine::Register(AudioPlayer& player) {
    _players.push_back(&player);
}

void AudioEngine::Unregister(AudioPlayer& player) {
    std::erase(_players, &player);
}

void AudioEngine::Release(AudioVoice voice, Ref<AudioMixerGroup> group, float volume, float pitch) {
    if (voice.IsFinished()) {
        return;
    }
    voice.FadeOut();
    _released.push_back({std::move(voice), group, volume, pitch});
}

void AudioEngine::Advance(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0.0)) {
        return;
    }
    _pendingFrames += seconds * AudioSampleRate;
    // At 48000 frames per second, 0.0167 s is 801.6 frames: 801 are mixed now and 0.6 waits. The
    // same step again makes 802.2, so 802 are mixed and no time is lost.
    auto frames = static_cast<std::int64_t>(std::floor(_pendingFrames));
    _pendingFrames -= static_cast<double>(frames);
    while (frames > 0) {
        const int block = static_cast<int>(std::min<std::int64_t>(frames, AudioMixer::BlockFrames));
        MixBlock(block);
        frames -= block;
    }
}

void AudioEngine::MixBlock(int frames) {
    // Held for the block: a player may swap the mixer out only between frames, but not free it under us.
    const std::shared_ptr<AudioMixer> mixer = _mixer;
    mixer->BeginBlock(frames);
    for (AudioPlayer* player : _players) {
        player->Mix(*mixer);
    }
    // Mixes each released voice once and drops it as soon as its `Mix` returns false. This has to
    // happen between `BeginBlock`, which clears the inputs, and `EndBlock`, which sums them.
    std::erase_if(_released, [&](Released& released) {
        const std::span<float> input = mixer->Input(Route(*mixer, released.group));
        return !released.voice.Mix(input, released.volume, released.pitch, false);
    });
    const std::span<float> out(_block.data(), static_cast<std::size_t>(frames * Stereo));
    mixer->EndBlock(out);
    // Without an open device nothing drains the ring, so it gets no samples then; the recorder
    // gets them either way.
    if (_parts->device.IsOpen()) {
        _parts->ring.Write(out);
    }
    _parts->recorder.Append(out);
    _mixedFrames += frames;
}

} // namespace engine
