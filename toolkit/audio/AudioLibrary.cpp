/*
 * Turns the sound paths of one settings asset into clips. `Instance` loads the asset on first use,
 * and each getter passes its stored path to `Clip`, which asks the sound library anew at every
 * call.
 */
#include "toolkit/audio/AudioLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora {

void AudioLibrary::Describe(engine::TypeBuilder<AudioLibrary>& type) {
    type.Field("_defaultButtonClick", &AudioLibrary::_defaultButtonClick);
    type.Field("_defaultToggleClick", &AudioLibrary::_defaultToggleClick);
    type.Field("_defaultScreenOpening", &AudioLibrary::_defaultScreenOpening);
}

AudioLibrary& AudioLibrary::Instance() {
    static std::shared_ptr<AudioLibrary> cached;
    if (cached == nullptr) {
        cached = engine::Resources::Load<AudioLibrary>(AssetName);
        if (cached == nullptr) {
            cached = std::make_shared<AudioLibrary>();
        }
    }
    return *cached;
}

std::shared_ptr<engine::AudioClip> AudioLibrary::Clip(const std::string& path) {
    // An empty path means no sound is set, so the library is not asked.
    return path.empty() ? nullptr : engine::SoundLibrary::Shared().Load(path);
}

std::shared_ptr<engine::AudioClip> AudioLibrary::DefaultButtonClick() const {
    return Clip(_defaultButtonClick);
}
std::shared_ptr<engine::AudioClip> AudioLibrary::DefaultToggleClick() const {
    return Clip(_defaultToggleClick);
}
std::shared_ptr<engine::AudioClip> AudioLibrary::DefaultScreenOpening() const {
    return Clip(_defaultScreenOpening);
}

} // namespace quillora
