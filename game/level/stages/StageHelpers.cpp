/*
 * Wraps calls to the game's singletons and services so that a stage can make them without checking
 * what is present: a missing manager, HUD, panel, camera or service turns the call into nothing or
 * an empty value. No state is kept here, so the calls need no order among themselves, except that
 * StartProgress belongs before the SetProgress calls meant for the new bar.
 */
#include "game/level/stages/StageHelpers.h"

#include "game/cameras/RoomCamera.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/level/Level.h"
#include "game/level/LevelServices.h"
#include "game/level/Room.h"
#include "game/manager/GameManager.h"
#include "game/screens/hud/GameHudManager.h"
#include "toolkit/haptics/HapticServiceExtensions.h"
#include "toolkit/haptics/IHapticService.h"
#include "ui/services/ads/IAdsService.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {

std::string StageHelpers::LevelId() {
    GameManager* manager = GameManager::Instance();
    // Two cases give an empty id: no manager, or a manager without a current level scene.
    return manager != nullptr ? manager->CurrentLevelScene().value_or(std::string()) : std::string();
}

void StageHelpers::ShowInterstitial(std::string_view placement) {
    if (quillora::ads::IAdsService* ads = LevelServices::Ads()) {
        ads->ShowInterstitial(placement, {});
    }
}

void StageHelpers::StartProgress(RoomProgressPanel::Icon icon, RoomProgressPanel::Popup popup) {
    if (GameHudManager* hud = GameHudManager::Instance(); hud != nullptr && hud->Progress() != nullptr) {
        hud->Progress()->StartNewProgressWithIcon(icon);
        hud->Progress()->ShowPopup(popup);
    }
}

void StageHelpers::SetProgress(float progress, bool noAnimation) {
    if (GameHudManager* hud = GameHudManager::Instance(); hud != nullptr && hud->Progress() != nullptr) {
        hud->Progress()->SetProgress(progress, noAnimation);
    }
}

void StageHelpers::HideStageButtons() {
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->HideCompleteButton();
        hud->HideNextButton();
    }
}

void StageHelpers::ZoomToRoom(Level* level, float seconds) {
    if (level == nullptr) {
        return;
    }
    if (RoomCamera* camera = level->GetRoomCamera()) {
        camera->ZoomToFitRoomBounds(seconds);
    }
}

void StageHelpers::PlaySnapFeedback(bool failed) {
    quillora::IHapticService* haptics = LevelServices::Haptics();
    // Only the failure haptic depends on `failed`; the snap feedback plays either way, and a
    // missing haptic service does not silence it.
    if (failed && haptics != nullptr) {
        quillora::HapticServiceExtensions::DoFailure(*haptics);
    }
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        if (const Feedback* snap = feedbacks->StuffSnaps()) {
            snap->Play();
        }
    }
}

void StageHelpers::TrackHint(Level* level, const Stuff& hinted) {
    // A missing level or active room leaves the room name empty, and the hint is still tracked.
    const Room* room = level != nullptr ? level->ActiveRoom() : nullptr;
    quillora::analytics::AnalyticsHelper::TrackHintUse(
        LevelId(), room != nullptr ? room->GetSceneObject().Name() : std::string(), hinted.GetSceneObject().Name());
}

} // namespace stowly
