#pragma once

#include "toolkit/audio/IAudioService.h"

namespace quillora {

/// The silent stand-by, for a run without a sound manager: it keeps the two mute switches (both off at first) and
/// plays nothing.
class DummyAudioService final : public IAudioService {
public:
    bool MuteMusic() const override { return _muteMusic; }
    void SetMuteMusic(bool mute) override { _muteMusic = mute; }
    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool mute) override { _muteSfx = mute; }
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip) override;
    void PlayMusic(const std::string& name) override;
    void PlaySfx(std::shared_ptr<engine::AudioClip> clip) override;
    void StopMusic() override {}

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
};

} // namespace quillora
