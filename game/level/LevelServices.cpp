/*
 * Hands level code the ads and haptics services, answering null until an application host exists.
 */
#include "game/level/LevelServices.h"

#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/haptics/IHapticService.h"
#include "ui/services/ads/AdsService.h"

namespace stowly {

quillora::ads::IAdsService* LevelServices::Ads() {
    if (vantor::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return quillora::ads::AdsService::Instance();
}

quillora::IHapticService* LevelServices::Haptics() {
    if (vantor::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    // Kept between calls so that the raw pointer handed out stays valid; a null answer is not
    // kept, and the next call asks the container again.
    static std::shared_ptr<quillora::IHapticService> haptics;
    if (haptics == nullptr) {
        haptics = vantor::ioc::GetService<quillora::IHapticService>(vantor::AppHost::ServiceContainer());
    }
    return haptics.get();
}

} // namespace stowly
