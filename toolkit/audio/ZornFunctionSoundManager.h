#pragma once

#include "toolkit/audio/IAudioService.h"

namespace quillora {

/// The audio service over the scene's sound manager. It holds nothing: every call finds `SoundManager::Instance()`
/// at that moment and forwards to it (effects play without ducking). With no sound manager alive, the switches read
/// off and every other call does nothing.
class ZornFunctionSoundManager final : public IAudioService {
public:
    bool MuteMusic() const override;
    void SetMuteMusic(bool mute) override;
    bool MuteSfx() const override;
    void SetMuteSfx(bool mute) override;
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip) override;
    void PlayMusic(const std::string& name) override;
    void PlaySfx(std::shared_ptr<engine::AudioClip> clip) override;
    void StopMusic() override;
};

} // namespace quillora
