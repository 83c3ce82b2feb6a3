/*
 * Installs the toolkit's services in a host in two phases. ConfigureAsync offers the default
 * services to the container and records for input, ads and haptics whether the default was taken.
 * RunAsync reads those flags, so it has to come second; it starts the defaults that were taken,
 * then localization and app review, and applies the saved switches last. Both do their work before
 * returning and hand back a completed task.
 */
#include "toolkit/plugin/QuilloraPlugin.h"

#include "toolkit/alerts/AlertsService.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/haptics/HapticService.h"
#include "toolkit/input/InputMapBackButtonController.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/plugin/QuilloraAssets.h"
#include "toolkit/save/QuillGameSaveData.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/appreview/AppReviewService.h"
#include "ui/services/localization/LocalizationService.h"

namespace quillora {

engine::Task<void> QuilloraPlugin::ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer,
                                                  engine::CancellationToken) {
    ui::UIScreenLayout::Configure(_config.UiScreen);
    // False means that the container already had an input service, which RunAsync then leaves
    // alone.
    _useDefaultUserInputService = UserInputService::TryConfigureDefaultService(appHost);
    AlertsService::TryConfigureDefaultService(appHost);
    AudioService::TryConfigureDefaultService(appHost);
    // The pointer leads into the plugin's own _config, so it is valid only as long as the plugin
    // lives.
    _useDefaultAdsService = ads::AdsService::TryConfigureDefaultService(appHost, &_config.AdsService);
    _useDefaultHapticService = HapticService::TryConfigureDefaultService(appHost);
    return engine::Task<void>::Completed();
}

engine::Task<void> QuilloraPlugin::RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer,
                                            engine::CancellationToken) {
    if (_useDefaultUserInputService) {
        UserInputService::TryRunDefaultService(appHost, WithAssetBackButton(_config.UserInputService));
    }
    if (_useDefaultAdsService) {
        ads::AdsService::TryRunDefaultService(appHost);
    }
    if (_useDefaultHapticService) {
        HapticService::TryRunDefaultService(appHost);
    }
    localization::LocalizationService::Instance().Run();
    app_review::AppReviewService::Instance().Run(&_config.AppReviewService);
    ApplySavedSwitches();
    return engine::Task<void>::Completed();
}

// Works on a copy, so the plugin's stored configuration stays as it was given; a controller that
// is already set passes through untouched.
UserInputServiceConfig QuilloraPlugin::WithAssetBackButton(const UserInputServiceConfig& config) {
    UserInputServiceConfig result = config;
    if (result.BackButtonController == nullptr) {
        // The default controller listens to the back-button action of the toolkit's input actions when they have
        // one; without it, the controller makes its own action over the back key.
        const std::shared_ptr<QuilloraAssets> assets = QuilloraAssets::Instance();
        // The controller keeps listening to an action it doesn't own, which works because
        // QuilloraAssets holds the loaded actions to the end of the process. When the assets or
        // the action are missing, the slot stays null and CommonUserInputService::Run fills it.
        if (engine::InputAction* action = assets != nullptr ? assets->BackButtonAction() : nullptr) {
            result.BackButtonController = std::make_shared<InputMapBackButtonController>(*action);
        }
    }
    return result;
}

void QuilloraPlugin::ApplySavedSwitches() const {
    const QuillGameSaveData* save = QuillGameSaveData::Instance();
    // Without save data the audio and haptic services keep the state they have.
    if (save == nullptr) {
        return;
    }
    IAudioService& audio = AudioService::Instance();
    audio.SetMuteMusic(save->MuteMusic());
    audio.SetMuteSfx(save->MuteSfx());
    // The flags differ in sense: true silences music or effects above, but turns haptics on here.
    HapticService::Instance().SetIsEnabled(save->IsHapticEnabled());
}

} // namespace quillora
