#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class AudioClip;

/// One playing of a clip: where it is, how loud it was last, and whether it waits for a delay or fades out. Players
/// own their voices; the engine mixes them on the main thread.
class AudioVoice {
public:
    /// Starts `clip` after `delayFrames` frames.
    AudioVoice(std::shared_ptr<const AudioClip> clip, std::int64_t delayFrames);

    /// Adds the next frames of the voice into interleaved stereo `out` at `volume` (linear; reached by a glide from
    /// the last block's) and `pitch` (playback rate), wrapping when `loop`. Returns false once the voice has ended.
    bool Mix(std::span<float> out, float volume, float pitch, bool loop);

    /// Ends the voice after a fade of a few milliseconds, so that stopping never clicks.
    void FadeOut();
    bool IsFadingOut() const { return _fadeFrames >= 0; }
    /// Still waiting for its delay.
    bool IsWaiting() const { return _delayFrames > 0; }
    bool IsFinished() const { return _finished; }

    /// Position in the clip, in seconds.
    double Time() const;
    /// Moves to `seconds` into the clip (clamped to it).
    void SetTime(double seconds);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

private:
    float FadeGain();

    std::shared_ptr<const AudioClip> _clip;
    std::int64_t _delayFrames;
    double _position = 0.0;        // in clip frames
    float _appliedVolume = -1.0f;  // negative until the first block
    std::int64_t _fadeFrames = -1; // frames left of the fade-out; negative while not fading
    bool _finished = false;
};

} // namespace engine
