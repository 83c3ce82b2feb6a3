/*
 * Keeps a button in step with the availability of a rewarded video and plays the video on a click.
 * While enabled, a routine asks the ads service, stores the answer in `_isAdsAvailable` and
 * refreshes the view when the answer changes. A click stops that routine, announces the impression
 * and asks for the video; the service's callback restarts the routine and then reports the result.
 */
#include "ui/controls/RewardedVideoButtonModule.h"

#include "engine/async/Routines.h"
#include "engine/core/types/TypeBuilder.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/IAdsImpressionResult.h"

namespace quillora::ui {

void RewardedVideoButtonModule::Describe(engine::TypeBuilder<RewardedVideoButtonModule>& type) {
    type.Base<ComponentModule<QuillButton>>();
    type.Field("_adsLoadingView", &RewardedVideoButtonModule::_adsLoadingView);
    type.Field("_adsReadyView", &RewardedVideoButtonModule::_adsReadyView);
    type.Field("_adsPlacement", &RewardedVideoButtonModule::_adsPlacement);
}

void RewardedVideoQuillButtonModule::Describe(engine::TypeBuilder<RewardedVideoQuillButtonModule>& type) {
    type.Base<RewardedVideoButtonModule>();
}

void RewardedVideoButtonModule::SetViews(engine::SceneObject* loading, engine::SceneObject* ready) {
    _adsLoadingView = engine::Ref<engine::SceneObject>(loading);
    _adsReadyView = engine::Ref<engine::SceneObject>(ready);
}

void RewardedVideoButtonModule::SetAdsPlacement(std::string placement) {
    if (placement == _adsPlacement) {
        return;
    }
    _adsPlacement = std::move(placement);
    // The restarted routine checks at once instead of finishing its current wait. A stopped one
    // stays stopped and reads the new placement when it next starts.
    if (engine::Routines::IsRunning(_adsStatusUpdaterRoutine)) {
        StopStatusUpdater();
        StartStatusUpdater();
    }
}

void RewardedVideoButtonModule::HandleEnabled() {
    ComponentModule<QuillButton>::HandleEnabled();
    if (QuillButton* button = Button()) {
        button->OnClick.Subscribe(*this, &RewardedVideoButtonModule::OnButtonClicked);
    }
    StartStatusUpdater();
    // `CheckAvailability` refreshes on a change alone, so an answer that is false from the start
    // would otherwise leave the views and the button as they were set up.
    UpdateView();
}

void RewardedVideoButtonModule::HandleDisabled() {
    if (QuillButton* button = Button()) {
        button->OnClick.Unsubscribe(*this, &RewardedVideoButtonModule::OnButtonClicked);
    }
    StopStatusUpdater();
}

void RewardedVideoButtonModule::UpdateView() {
    if (QuillButton* button = Button()) {
        button->SetInteractable(_isAdsAvailable);
    }
    if (_adsReadyView) {
        _adsReadyView->SetActive(_isAdsAvailable);
    }
    if (_adsLoadingView) {
        _adsLoadingView->SetActive(!_isAdsAvailable);
    }
}

void RewardedVideoButtonModule::StartStatusUpdater() {
    // Keeps a single routine at a time. The ad callback can also arrive when the object is
    // inactive or being destroyed, and then nothing may start; the next enable does it.
    if (IsDestroying() || engine::Routines::IsRunning(_adsStatusUpdaterRoutine) ||
        !GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _adsStatusUpdaterRoutine = engine::Routines::Start(*this, StatusUpdater());
}

void RewardedVideoButtonModule::StopStatusUpdater() {
    engine::Routines::Stop(_adsStatusUpdaterRoutine);
    _adsStatusUpdaterRoutine = {};
}

void RewardedVideoButtonModule::CheckAvailability() {
    const bool before = _isAdsAvailable;
    if (ads::IAdsService* service = ads::AdsService::Instance()) {
        _isAdsAvailable = service->IsRewardedVideoAvailable(_adsPlacement);
        if (_isAdsAvailable != before) {
            UpdateView();
        }
    } else {
        // No service counts as no video, and the view changes only if one was available before.
        _isAdsAvailable = false;
        if (before) {
            UpdateView();
        }
    }
}

engine::Routine RewardedVideoButtonModule::StatusUpdater() {
    while (true) {
        // Checking before waiting gives answers at 0, 0.5 and 1 second and so on. The loop has no
        // exit of its own; `StopStatusUpdater` ends it.
        CheckAvailability();
        co_await engine::Routines::RealSeconds(StatusUpdaterInterval);
    }
}

void RewardedVideoButtonModule::OnButtonClicked() {
    // Relies on the stored answer, not a fresh question to the service.
    if (!_isAdsAvailable) {
        return;
    }
    StopStatusUpdater();
    OnAdsImpressionStarting();
    ads::IAdsService* service = ads::AdsService::Instance();
    if (service == nullptr) {
        return;
    }
    // The module may be gone by the time the video ends, so the callback holds a reference and
    // drops the result when it yields null.
    const engine::Ref<RewardedVideoButtonModule> self(this);
    service->ShowRewardedVideo(_adsPlacement, [self](const ads::IAdsImpressionResult& result) {
        if (RewardedVideoButtonModule* module = self.Get()) {
            // Restarted before the handlers run, so one that sets another placement finds a
            // running check to restart.
            module->StartStatusUpdater();
            module->OnAdImpressionComplete(result);
        }
    });
}

void RewardedVideoButtonModule::OnAdsImpressionStarting() {
    AdsImpressionStarting.Raise(*this);
}

void RewardedVideoButtonModule::OnAdImpressionComplete(const ads::IAdsImpressionResult& result) {
    // Handlers of the full result run before those of the plain watched flag. An override that
    // does not call this method raises neither event.
    AdImpressionCompleted.Raise(*this, result);
    AdImpressionComplete.Raise(*this, result.IsWatched());
}

} // namespace quillora::ui
