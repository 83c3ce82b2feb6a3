/*
 * Picks the audio service for a container that has none, looking once at whether a sound manager
 * exists.
 */
#include "toolkit/audio/AudioService.h"

#include "engine/core/Log.h"
#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "toolkit/audio/DummyAudioService.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/audio/ZornFunctionSoundManager.h"

namespace quillora {
namespace {

template <class T>
void RegisterExclusive(vantor::ioc::IServiceContainer& container) {
    // The instance is built here, before it is bound, so `T` needs a default constructor.
    vantor::ioc::CreateService<T>(container, std::make_shared<T>())
        .template ExclusivelyBindTo<IAudioService>()
        .AsSingleton();
}

} // namespace

bool AudioService::TryConfigureDefaultService(const std::shared_ptr<vantor::IAppHost>& appHost) {
    vantor::ioc::IServiceContainer& container = appHost->ServiceContainer();
    // This check comes first so that a service bound earlier by the game is kept.
    if (vantor::ioc::ContainsAbstraction<IAudioService>(container)) {
        return false;
    }
    // The choice is not repeated: a sound manager that appears later does not replace the silent
    // service.
    if (SoundManager::Instance() != nullptr) {
        RegisterExclusive<ZornFunctionSoundManager>(container);
    } else {
        engine::Log::Warning("Failed to resolve audio service implementation. SoundManager.Instance == null.");
        RegisterExclusive<DummyAudioService>(container);
    }
    return true;
}

} // namespace quillora
