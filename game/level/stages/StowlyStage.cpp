/*
 * Runs the unpacking stage: boxes appear, their items are snapped to shelves, and the complete
 * button shows once the boxes that count are emptied and the visible items pass validation.
 * OnRunStage subscribes to box and item events; OnBoxUnpacked and OnStuffSnapped then recheck the
 * boxes, validate only when those are done, and refresh the HUD bar. Boxes and items are held as
 * handles and read through LiveBoxes and LiveStuffs, so destroyed ones drop out. The button leads
 * to CompleteAfterZoom, and OnCleanUpAfterComplete frees the box areas and ends the subscriptions.
 */
#include "game/level/stages/StowlyStage.h"

#include "engine/physics/Physics.h"
#include "game/cameras/RoomCamera.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/items/extensions/FurnitureStuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/IShelf.h"
#include "game/level/Level.h"
#include "game/level/LevelServices.h"
#include "game/level/Room.h"
#include "game/level/boxes/Box.h"
#include "game/level/furniture/Furniture.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "toolkit/extensions/ArrayExtensions.h"
#include "toolkit/haptics/HapticServiceExtensions.h"
#include "toolkit/haptics/IHapticService.h"
#include "ui/services/ads/IAdsService.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {
namespace {

using quillora::analytics::AnalyticsHelper;

constexpr const char* SnapInterstitial = "ad_interstitial_stuff_snap";
constexpr const char* OpenBoxInterstitial = "ad_interstitial_open_box";

std::string LevelId() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->CurrentLevelScene().value_or(std::string()) : std::string();
}

// A box that never held an item (all its items excluded) has nothing left to empty.
bool IsEmptied(const Box& box) {
    return box.InitialStuffCount() == 0 || box.FullyUnpackedAndHidden();
}

template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> live;
    live.reserve(refs.size());
    for (const engine::Ref<T>& ref : refs) {
        if (T* target = ref.Get()) {
            live.push_back(target);
        }
    }
    return live;
}

} // namespace

void StowlyStage::Describe(engine::TypeBuilder<StowlyStage>& type) {
    type.Base<AbstractSnapStuffStage>();
}

std::vector<Stuff*> StowlyStage::LiveStuffs() const {
    return Live(_stuffs);
}

std::vector<Box*> StowlyStage::LiveBoxes() const {
    return Live(_boxes);
}

// Lifecycle ---------------------------------------------------------------------------------------------------

void StowlyStage::OnInitStageBeforeLoadFromSave() {
    const std::vector<Box*> boxes = FindStageContent<Box>(false);
    _boxes.assign(boxes.begin(), boxes.end());
    const std::vector<Stuff*> stuffs = FindStageContent<Stuff>(false);
    _stuffs.assign(stuffs.begin(), stuffs.end());
    for (Box* box : boxes) {
        box->InitBox();
    }
    const auto settings = GameSettings::Instance();
    if (settings != nullptr && settings->AllowAnyStuffPlaces()) {
        for (Stuff* stuff : stuffs) {
            stuff->SetAlwaysValidMode(true);
        }
    }
}

void StowlyStage::OnWasLoadedFromSave([[maybe_unused]] LevelData& levelData, [[maybe_unused]] bool isCurrentStage) {
    // ShowBoxesOnRun reads this: a resumed stage keeps the boxes where they are instead of looking
    // for places for them.
    _wasLoadedFromSave = true;
}

// The order counts: furniture leaves the item list before any later step walks it, on a fresh
// start boxes claim their areas before loose items look for a shelf, and the bar is started before
// it gets a value.
void StowlyStage::OnRunStage() {
    PutFurnitureBackToWork();
    Level* level = GetLevel();
    if (RoomCamera* camera = level != nullptr ? level->GetRoomCamera() : nullptr) {
        camera->LookToCenterWithDefaultZoom(StartLookSeconds);
    }
    SubscribeBoxes();
    ShowBoxesOnRun();
    // Done before the stage subscribes to Snapped, so these opening snaps do not run
    // OnStuffSnapped with its validation, ad and sound.
    SnapPredefinedStuff();
    for (Stuff* stuff : LiveStuffs()) {
        stuff->Snapped.Subscribe(*this, &StowlyStage::OnStuffSnapped);
    }
    ShowTutorialsIfNeeded(LiveBoxes());
    const bool allBoxesUnpacked = IsAllBoxesFullyUnpacked();
    // With all boxes done already, there may be no Unpacked event left to trigger validation, so
    // it runs here.
    if (allBoxesUnpacked) {
        ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
    }
    if (GameHudManager* hud = GameHudManager::Instance(); hud != nullptr && hud->Progress() != nullptr) {
        hud->Progress()->StartNewProgressWithIcon(RoomProgressPanel::Icon::Box);
        hud->Progress()->ShowPopup(RoomProgressPanel::Popup::Unpack);
    }
    UpdateStageProgress(allBoxesUnpacked);
}

// The pieces placed as items in the furniture stage become furniture again: each gives back the cells it was dropped
// on and stops being an item (gone at the end of the frame, so the stage stops counting it now); then every piece of
// furniture claims the cells it stands on.
void StowlyStage::PutFurnitureBackToWork() {
    Level* level = GetLevel();
    if (level == nullptr) {
        return;
    }
    std::vector<FurnitureStuff*> pieces;
    level->GetComponentsInChildren(pieces, false);
    for (FurnitureStuff* piece : pieces) {
        if (Stuff* item = piece->BaseStuff()) {
            if (const std::shared_ptr<SnapResult>& snap = item->CurrentSnap()) {
                if (IShelf* shelf = snap->shelf.Get()) {
                    shelf->FreeCells(*snap, item);
                }
            }
            std::erase_if(_stuffs, [item](const engine::Ref<Stuff>& held) { return held.Get() == item; });
        }
        piece->SetToFurnitureMode();
    }
    // A separate pass: claims start only after all pieces have given their cells back, so none
    // meets cells still held by another piece's item.
    std::vector<Furniture*> furniture;
    level->GetComponentsInChildren(furniture, false);
    for (Furniture* each : furniture) {
        each->OccupyShelfs();
    }
}

void StowlyStage::SubscribeBoxes() {
    for (Box* box : LiveBoxes()) {
        box->Unpacked.Subscribe(*this, &StowlyStage::OnBoxUnpacked);
        if (box->PremiumBox) {
            box->PremiumBoxGifted.Subscribe(*this, &StowlyStage::OnPremiumBoxGifted);
        }
    }
}

void StowlyStage::ShowBoxesOnRun() {
    const std::vector<Box*> boxes = LiveBoxes();
    if (_wasLoadedFromSave) {
        for (Box* box : boxes) {
            if (box->IsEmpty()) {
                continue;
            }
            // The callback can run later, when the box may be gone, so it holds a handle; the
            // shelf area is claimed only then.
            engine::Ref<Box> ref(box);
            box->ShowBoxWithAnimation(ResumedBoxShowDelay, [ref] {
                if (Box* alive = ref.Get()) {
                    alive->OccupyShelfArea();
                }
            });
        }
        return;
    }
    engine::Physics::SyncTransforms();
    // One box at a time: each claims its area before the next one looks for a place, so the later
    // search runs with that area taken.
    for (Box* box : boxes) {
        box->PlaceBoxToClosestValidSnap();
        box->OccupyShelfArea();
    }
    // Animations start after all boxes are placed, one interval apart: the first at 0, the fourth
    // at 3 * BoxShowInterval.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->ShowBoxWithAnimation(static_cast<float>(i) * BoxShowInterval, {});
    }
}

void StowlyStage::SnapPredefinedStuff() {
    for (Stuff* stuff : LiveStuffs()) {
        // Items with a parent id or switched off are left alone; the others take the closest
        // possible shelf.
        if (!stuff->ParentID().has_value() && stuff->GetSceneObject().ActiveSelf()) {
            stuff->SnapToClosestPossibleShelf();
        }
    }
}

void StowlyStage::OnCleanUpAfterComplete() {
    for (Box* box : LiveBoxes()) {
        box->FreeShelfArea();
        box->Unpacked.Unsubscribe(*this, &StowlyStage::OnBoxUnpacked);
        box->PremiumBoxGifted.Unsubscribe(*this, &StowlyStage::OnPremiumBoxGifted);
    }
    for (Stuff* stuff : LiveStuffs()) {
        stuff->Snapped.Unsubscribe(*this, &StowlyStage::OnStuffSnapped);
    }
}

// Validation and completion -----------------------------------------------------------------------------------

bool StowlyStage::ValidateLevelAndShowCompleteButtonIfNeeded(Stuff* snappedStuff) {
    const std::vector<Stuff*> stuffs = LiveStuffs();
    // The result sets the hint flag, which is true only while something is misplaced, and decides
    // whether the button is shown or hidden. An item moved to a wrong place after a success
    // therefore takes the button away again.
    const bool valid = ValidateVisibleStuff(stuffs, true);
    _canShowHint = !valid;
    ShowInvalidStuffBadgeIfNeeded(snappedStuff, stuffs);
    if (GameHudManager* hud = GameHudManager::Instance()) {
        if (valid) {
            // The HUD keeps this callback for the press, which may come after the stage is
            // destroyed; the handle then gives null.
            engine::Ref<StowlyStage> self(this);
            hud->ShowCompleteButton([self] {
                if (StowlyStage* alive = self.Get()) {
                    alive->CompleteAfterZoom();
                }
            });
        } else {
            hud->HideCompleteButton();
            hud->HideNextButton();
        }
    }
    return valid;
}

void StowlyStage::CompleteAfterZoom() {
    Level* level = GetLevel();
    // The flag makes a second press during the zoom do nothing; without it a second delayed
    // completion would be queued.
    if (level == nullptr || _completionRequested) {
        return;
    }
    _completionRequested = true;
    RoomCamera* camera = level->GetRoomCamera();
    if (camera == nullptr || camera->StaticCamera) {
        level->CompleteStage(*this);
        return;
    }
    camera->ZoomToFitRoomBounds(CompletionZoomSeconds);
    // Owned by the stage: the call dies with the level's scene.
    Utils::DelayedCall(*this, CompletionZoomSeconds, [this] {
        // The level may have moved on to another stage during the zoom, and this one must not be
        // completed then.
        if (Level* alive = GetLevel(); alive != nullptr && alive->CurrentStage() == this) {
            alive->CompleteStage(*this);
        }
    });
}

// True also for a stage without boxes. A premium box blocks nothing until it is opened; from then
// on it has to be emptied like the others.
bool StowlyStage::IsAllBoxesFullyUnpacked() const {
    for (const Box* box : LiveBoxes()) {
        if (box->PremiumBox && !box->IsOpened()) {
            continue;
        }
        if (!IsEmptied(*box)) {
            return false;
        }
    }
    return true;
}

// Premium boxes and items are left out of both counts. Boxes of 5 and 3 items with 2 still inside
// give 1 - 2 / 8 = 0.75.
float StowlyStage::CalculateStageProgress(bool allBoxesUnpacked) const {
    int total = 0;
    int missing = 0;
    for (const Box* box : LiveBoxes()) {
        if (!box->PremiumBox) {
            total += box->InitialStuffCount();
            missing += box->CurrentStuffCount();
        }
    }
    if (total == 0) {
        return 0.0f;
    }
    // Once the boxes are done the measure changes from items still inside to visible items in a
    // wrong place: 1 of 8 gives 0.875. The bar can therefore fall back after it was full.
    if (allBoxesUnpacked) {
        missing = 0;
        for (const Stuff* stuff : LiveStuffs()) {
            if (!stuff->PremiumStuff && stuff->GetSceneObject().ActiveInHierarchy() && !stuff->IsOnValidPlace()) {
                ++missing;
            }
        }
    }
    return 1.0f - static_cast<float>(missing) / static_cast<float>(total);
}

void StowlyStage::UpdateStageProgress(bool allBoxesUnpacked) {
    GameHudManager* hud = GameHudManager::Instance();
    if (hud != nullptr && hud->Progress() != nullptr) {
        hud->Progress()->SetProgress(CalculateStageProgress(allBoxesUnpacked), false);
    }
}

void StowlyStage::ShowAllNotUnpackedBoxes() {
    for (Box* box : LiveBoxes()) {
        if (!box->FullyUnpackedAndHidden()) {
            box->GetSceneObject().SetActive(true);
        }
    }
}

// Handlers ----------------------------------------------------------------------------------------------------

void StowlyStage::OnStuffSnapped(Stuff& stuff, bool playFeedbacks) {
    // Refreshed first, since both the progress count and the haptic below read IsOnValidPlace.
    stuff.CalculateIsOnValidPlace();
    const bool allBoxesUnpacked = IsAllBoxesFullyUnpacked();
    if (allBoxesUnpacked) {
        ValidateLevelAndShowCompleteButtonIfNeeded(&stuff);
    }
    UpdateStageProgress(allBoxesUnpacked);
    PlaySnapInterstitialIfNeeded(SnapInterstitial);
    if (!playFeedbacks) {
        return;
    }
    // While boxes remain, a wrong place is not signalled: the snap plays without the failure
    // haptic.
    if (allBoxesUnpacked && !stuff.IsOnValidPlace()) {
        if (quillora::IHapticService* haptics = LevelServices::Haptics()) {
            quillora::HapticServiceExtensions::DoFailure(*haptics);
        }
    }
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        if (const Feedback* snap = feedbacks->StuffSnaps()) {
            snap->Play(nullptr, true);
        }
    }
}

void StowlyStage::OnBoxUnpacked(Box& box) {
    const bool allBoxesUnpacked = IsAllBoxesFullyUnpacked();
    const bool valid = allBoxesUnpacked && ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
    if (quillora::IHapticService* haptics = LevelServices::Haptics()) {
        // Emptying the last box with an item misplaced gives the failure haptic; a box emptied
        // earlier, or last with everything in place, gives the success one.
        if (allBoxesUnpacked && !valid) {
            quillora::HapticServiceExtensions::DoFailure(*haptics);
        } else {
            quillora::HapticServiceExtensions::DoSuccess(*haptics);
        }
    }
    AnalyticsHelper::TrackBoxUnpacked(LevelId(), box.GetSceneObject().Name(), box.GetValidBoxStuffCountForAnalytics(),
                                      box.InitialStuffCount());
    UpdateStageProgress(allBoxesUnpacked);
    if (quillora::ads::IAdsService* ads = LevelServices::Ads()) {
        ads->ShowInterstitial(OpenBoxInterstitial, {});
    }
}

// Items are shown as valid and the button goes away. If the box is opened, IsAllBoxesFullyUnpacked
// stays false until it is emptied, so the button returns only through a later validation.
void StowlyStage::OnPremiumBoxGifted([[maybe_unused]] Box& box) {
    for (Stuff* stuff : LiveStuffs()) {
        stuff->ShowAsValid();
    }
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->HideCompleteButton();
        hud->HideNextButton();
    }
}

// Hints and the console ---------------------------------------------------------------------------------------

void StowlyStage::ShowHint() {
    Stuff* hinted = ShowBestStuffHint(LiveStuffs());
    Level* level = GetLevel();
    if (hinted == nullptr || level == nullptr) {
        return;
    }
    const Room* room = level->ActiveRoom();
    AnalyticsHelper::TrackHintUse(LevelId(), room != nullptr ? room->GetSceneObject().Name() : std::string(),
                                  hinted->GetSceneObject().Name());
}

void StowlyStage::ForDebugConsole_TryToAutoComplete([[maybe_unused]] int variantIdx, bool almostComplete) {
    Level* level = GetLevel();
    if (level == nullptr) {
        return;
    }
    std::vector<AbstractShelf*> shelves;
    level->GetComponentsInChildren(shelves, false);
    for (Box* box : LiveBoxes()) {
        if (box->PremiumBox) {
            continue;
        }
        box->OpenWithoutAnimation();
        // A list of its own: RemoveStuff below can change the one held by the box without
        // disturbing the loop.
        std::vector<Stuff*> items = Live(box->GetStuff());
        if (almostComplete && !items.empty()) {
            items.pop_back();
        }
        for (Stuff* item : items) {
            item->GetSceneObject().SetActive(true);
            item->GetTransform().SetPosition(box->GetTransform().Position());
            // A valid place is tried first, then any shelf that takes the item. One that fits
            // nowhere is switched off again and is not removed from the box.
            if (item->Debug_TrySnapToAnyValidPlace() || TrySnapToRandomShelf(*item, shelves)) {
                box->RemoveStuff(*item);
            } else {
                item->GetSceneObject().SetActive(false);
            }
        }
    }
}

bool StowlyStage::TrySnapToRandomShelf(Stuff& item, std::vector<AbstractShelf*>& shelves) {
    // Shuffles the caller's vector itself, so items spread over the shelves; the first shelf that
    // offers a snap ends the search.
    zorn::extensions::ArrayExtensions::Shuffle(shelves);
    for (AbstractShelf* shelf : shelves) {
        if (std::shared_ptr<SnapResult> snap = shelf->FindHintSnapping(item, true, true)) {
            item.SetCurrentSnap(std::move(snap));
            item.StopDrag(nullptr, nullptr, false);
            return true;
        }
    }
    return false;
}

} // namespace stowly
