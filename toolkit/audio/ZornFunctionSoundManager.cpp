/*
 * Adapts the audio service interface to the scene's sound manager, one thin method per request.
 * Because the instance is looked up and null-checked in every call, the service can be used before
 * a manager exists or after it is gone. A request made then is dropped, not queued, so a mute set
 * at that moment is lost.
 */
#include "toolkit/audio/ZornFunctionSoundManager.h"

#include "toolkit/audio/SoundManager.h"

namespace quillora {

bool ZornFunctionSoundManager::MuteMusic() const {
    const SoundManager* manager = SoundManager::Instance();
    return manager != nullptr && manager->MuteMusic();
}

void ZornFunctionSoundManager::SetMuteMusic(bool mute) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->SetMuteMusic(mute);
    }
}

bool ZornFunctionSoundManager::MuteSfx() const {
    const SoundManager* manager = SoundManager::Instance();
    return manager != nullptr && manager->MuteSfx();
}

void ZornFunctionSoundManager::SetMuteSfx(bool mute) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->SetMuteSfx(mute);
    }
}

void ZornFunctionSoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayMusic(std::move(clip));
    }
}

void ZornFunctionSoundManager::PlayMusic(const std::string& name) {
    if (name.empty()) {
        // The typed null pointer selects the clip overload, so an empty name reaches the manager
        // as a null clip and not as a name lookup.
        PlayMusic(std::shared_ptr<engine::AudioClip>());
    } else if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayMusic(name, {});
    }
}

void ZornFunctionSoundManager::PlaySfx(std::shared_ptr<engine::AudioClip> clip) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlaySfx(std::move(clip), DuckType::None);
    }
}

void ZornFunctionSoundManager::StopMusic() {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->StopMusic();
    }
}

} // namespace quillora
