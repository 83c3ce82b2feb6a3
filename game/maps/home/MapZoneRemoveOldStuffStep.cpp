/*
 * Takes a room from its old belongings to an emptied floor in two phases that share one progress
 * bar. InitStep gathers and hides the content, StartStep reveals it and registers callbacks, and
 * from then on snaps, packed boxes and removed furniture all lead back to Validate. Validate
 * recomputes the whole state from the objects themselves, opens the furniture phase once no box is
 * left, and stores the outcome in _isCompleted. _removablesEnabled marks the change of phase and
 * decides which phase may write to the bar. InitStep has to come first, because the other methods
 * work on the lists it fills.
 */
#include "game/maps/home/MapZoneRemoveOldStuffStep.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/level/LevelServices.h"
#include "game/level/furniture/RemovableFurniture.h"
#include "game/level/stages/PackBox.h"
#include "game/level/stages/StageHelpers.h"
#include "game/manager/GameManager.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/buttons/MapProgressBar.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/tutorials/framework/AbstractTutorial.h"
#include "game/tutorials/framework/TutorialController.h"
#include "ui/services/ads/IAdsService.h"

namespace stowly::home {

namespace {

// Collects raw pointers for the moment of the search and hands back Refs, the form in which the
// step keeps them. The loops below turn them into plain pointers again through StageHelpers::Live.
template <class T>
std::vector<engine::Ref<T>> FindUnder(const engine::SceneObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    return std::vector<engine::Ref<T>>(found.begin(), found.end());
}

// False for an item without a snap, for a snap without a shelf, and for an item on a shelf that
// isn't a PackBox. An item standing on ordinary furniture therefore still counts as unpacked.
bool IsPackedIntoBox(const Stuff& stuff) {
    const std::shared_ptr<SnapResult>& snap = stuff.CurrentSnap();
    return snap != nullptr && snap->shelf && dynamic_cast<const PackBox*>(snap->shelf.Get()) != nullptr;
}

} // namespace

void MapZoneRemoveOldStuffStep::Describe(engine::TypeBuilder<MapZoneRemoveOldStuffStep>& type) {
    (void)type;
}

void MapZoneRemoveOldStuffStep::InitStep() {
    const engine::SceneObject& root = GetSceneObject();
    _tutorials = FindUnder<AbstractTutorial>(root);
    _content.Removables = FindUnder<RemovableFurniture>(root);
    _content.PackBoxes = FindUnder<PackBox>(root);
    _content.Stuffs = FindUnder<Stuff>(root);
    // Boxes are set up while still active; the content is hidden by the last call of this method.
    for (PackBox* box : StageHelpers::Live(_content.PackBoxes)) {
        box->SetOutlineTargetStuff(true);
        box->InitBox();
    }
    // Old furniture must not react to taps while boxes remain. StartRemovablesPhase turns the taps
    // on again.
    for (RemovableFurniture* removable : StageHelpers::Live(_content.Removables)) {
        removable->DisableTaps();
    }
    for (Stuff* stuff : StageHelpers::Live(_content.Stuffs)) {
        stuff->RestoreStartLevelPosition();
        stuff->RestoreStartLevelRotation();
    }
    SetTrashAndBoxesVisibile(false);
}

void MapZoneRemoveOldStuffStep::SetTrashAndBoxesVisibile(bool visible) {
    for (PackBox* box : StageHelpers::Live(_content.PackBoxes)) {
        box->GetSceneObject().SetActive(visible);
    }
    // Packed items are left out, so this call doesn't change their own active flag in either
    // direction.
    for (Stuff* stuff : StageHelpers::Live(_content.Stuffs)) {
        if (!IsPackedIntoBox(*stuff)) {
            stuff->GetSceneObject().SetActive(visible);
        }
    }
}

// Relies on the box list from InitStep; with an empty list only the step's object is switched off.
void MapZoneRemoveOldStuffStep::AlreadyFinished() {
    GetSceneObject().SetActive(false);
    for (PackBox* box : StageHelpers::Live(_content.PackBoxes)) {
        box->FreeSkotchPin();
    }
}

void MapZoneRemoveOldStuffStep::StartStep(HomeMap& map) {
    _snapsCounter = 0;
    _isRunning = true;
    // Has to precede Validate below, which passes over items that aren't active in the hierarchy
    // and would leave them without a valid or invalid look.
    SetTrashAndBoxesVisibile(true);
    for (PackBox* box : StageHelpers::Live(_content.PackBoxes)) {
        box->ShowBoxAndContent();
    }
    // Both registrations name this step as owner and capture it, and CleanUpAfterCompleteStep
    // releases them with the same owner.
    _content.OccupyShelfAreas(*this, [this] { OnBoxPacked(); });
    _content.ReadyStuffForPacking(*this,
                                  [this](Stuff& snapped, bool feedbacks) { OnStuffSnapped(snapped, feedbacks); });
    Validate(nullptr);
    if (GameManager* manager = GameManager::Instance()) {
        if (TutorialController* tutorials = manager->GetTutorialController()) {
            tutorials->SetGameCamera(map.Camera());
        }
    }
    for (AbstractTutorial* tutorial : StageHelpers::Live(_tutorials)) {
        tutorial->ShouldBeShown();
    }
    SetRoomProgressVisible(true);
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Box, RoomProgressPanel::Popup::Pack);
    // StartProgress has just set the bar up for boxes; this fills in the share already packed,
    // unless the furniture phase has begun.
    UpdatePackingProgress();
}

// The argument is ignored: each call looks at all items, boxes and furniture afresh, so callers
// pass null and repeated calls are harmless to the phase change.
bool MapZoneRemoveOldStuffStep::Validate(Stuff* snappedStuff) {
    (void)snappedStuff;
    for (Stuff* stuff : StageHelpers::Live(_content.Stuffs)) {
        if (!stuff->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        // An item that is misplaced but may not show it yet keeps the look it had.
        if (stuff->CalculateIsOnValidPlace()) {
            stuff->ShowAsValid();
        } else if (stuff->InvalidStateCanBeShown()) {
            stuff->ShowAsInvalid();
        }
    }
    bool result = false;
    const std::vector<PackBox*> boxes = StageHelpers::Live(_content.PackBoxes);
    // all_of is true for an empty list. A room without boxes goes straight to the furniture phase,
    // and one that also has no removable furniture completes in the same call.
    if (std::all_of(boxes.begin(), boxes.end(), [](const PackBox* box) { return box->IsPackedAndRemoved; })) {
        StartRemovablesPhase();
        const std::vector<RemovableFurniture*> removables = StageHelpers::Live(_content.Removables);
        result = std::all_of(removables.begin(), removables.end(), [](const auto* each) { return each->IsRemoved(); });
    }
    _isCompleted = result;
    return result;
}

void MapZoneRemoveOldStuffStep::StartRemovablesPhase() {
    // Validate comes here on each call after the last box has gone. Without this guard every
    // removed piece would restart the bar at zero.
    if (_removablesEnabled) {
        return;
    }
    _removablesEnabled = true;
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Furniture, RoomProgressPanel::Popup::RemoveFurniture);
    StageHelpers::SetProgress(0.0f);
    const std::vector<RemovableFurniture*> removables = StageHelpers::Live(_content.Removables);
    for (std::size_t i = 0; i < removables.size(); ++i) {
        RemovableFurniture& removable = *removables[i];
        if (removable.CanBeTapped()) {
            continue;
        }
        removable.EnableTaps();
        // Pins appear one after another: with PinStep 0.1, pieces 0, 1 and 2 get delays of 0, 0.1
        // and 0.2 seconds. The index also counts pieces skipped above, which leaves a gap in the
        // rhythm.
        removable.ShowRemovePin(static_cast<float>(i) * PinStep);
        removable.Removed.Subscribe(*this, [this](RemovableFurniture&) { OnFurnitureRemoved(); });
    }
}

float MapZoneRemoveOldStuffStep::UpdatePackingProgress() {
    const float progress = _content.PackingProgress();
    // In the furniture phase the bar shows removed pieces, so a late packing update must not
    // overwrite it. The value is still returned.
    if (!_removablesEnabled) {
        StageHelpers::SetProgress(progress);
    }
    return progress;
}

void MapZoneRemoveOldStuffStep::OnStuffSnapped(Stuff& stuff, bool playFeedbacks) {
    UpdatePackingProgress();
    Validate(nullptr);
    PlaySnapInterstitialIfNeeded();
    if (playFeedbacks && !stuff.IsOnValidPlace()) {
        StageHelpers::PlaySnapFeedback(true);
    }
}

void MapZoneRemoveOldStuffStep::PlaySnapInterstitialIfNeeded() {
    const auto settings = GameSettings::Instance();
    // The counter rises only when settings exist, since the null test comes first. With a minimum
    // of 3, snaps one and two return here, the third resets the counter and requests the ad.
    if (settings == nullptr || ++_snapsCounter < settings->MinimumSnapsBeforeAds()) {
        return;
    }
    _snapsCounter = 0;
    StageHelpers::ShowInterstitial(SnapInterstitialPlacement);
}

// Progress is written before Validate because the last box makes Validate open the furniture
// phase, which resets the bar to zero for its own count.
void MapZoneRemoveOldStuffStep::OnBoxPacked() {
    UpdatePackingProgress();
    Validate(nullptr);
}

// The count feeds the bar alone; completion is decided in Validate by asking each piece whether it
// is removed.
void MapZoneRemoveOldStuffStep::OnFurnitureRemoved() {
    ++_removedFurnitureCount;
    StageHelpers::SetProgress(_content.RemovalProgress(_removedFurnitureCount));
    Validate(nullptr);
}

void MapZoneRemoveOldStuffStep::SetRoomProgressVisible(bool visible) {
    // The home's bar is looked up on first use and remembered, so the call that restores it
    // reaches the same bar that was hidden. If none is found, the next call searches again.
    if (!_mapProgressControl) {
        if (engine::Scene* scene = GetSceneObject().GetScene()) {
            std::vector<MapProgressBar*> bars;
            scene->FindComponents<MapProgressBar>(bars, true);
            if (!bars.empty()) {
                _mapProgressControl = engine::Ref<MapProgressBar>(bars.front());
            }
        }
    }
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->SetRoomProgressVisible(visible);
    }
    if (MapProgressBar* bar = _mapProgressControl.Get()) {
        bar->GetSceneObject().SetActive(!visible);
    }
}

void MapZoneRemoveOldStuffStep::CleanUpAfterCompleteStep() {
    _isRunning = false;
    SetRoomProgressVisible(false);
    _content.Release(*this);
}

} // namespace stowly::home
