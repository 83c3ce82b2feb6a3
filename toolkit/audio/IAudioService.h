#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace quillora {

/// What game code asks of sound: music and effects, each with its mute switch. Reached through
/// `AudioService::Instance()`. Main thread only.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool mute) = 0;
    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool mute) = 0;
    /// Plays `clip` as looping music, crossfading from what played; null plays nothing.
    virtual void PlayMusic(std::shared_ptr<engine::AudioClip> clip) = 0;
    /// Plays the library's tune called `name` the same way, without waiting for it: a tune still rendering starts
    /// once it is ready. An empty name plays nothing.
    virtual void PlayMusic(const std::string& name) = 0;
    /// Plays one effect over whatever plays; null plays nothing.
    virtual void PlaySfx(std::shared_ptr<engine::AudioClip> clip) = 0;
    virtual void StopMusic() = 0;
};

} // namespace quillora
