#include "game/maps/home/MapZoneRemoveOldStuffStep.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/placement/PhysicsHelper.h"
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

template <class T>
std::vector<engine::Ref<T>> FindUnder(const engine::SceneObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    return std::vector<engine::Ref<T>>(found.begin(), found.end());
}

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
    _removables = FindUnder<RemovableFurniture>(root);
    _packBoxes = FindUnder<PackBox>(root);
    _stuffs = FindUnder<Stuff>(root);
    for (PackBox* box : StageHelpers::Live(_packBoxes)) {
        box->SetOutlineTargetStuff(true);
        box->InitBox();
    }
    for (RemovableFurniture* removable : StageHelpers::Live(_removables)) {
        removable->DisableTaps();
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        stuff->RestoreStartLevelPosition();
        stuff->RestoreStartLevelRotation();
    }
    SetTrashAndBoxesVisibile(false);
}

void MapZoneRemoveOldStuffStep::SetTrashAndBoxesVisibile(bool visible) {
    for (PackBox* box : StageHelpers::Live(_packBoxes)) {
        box->GetSceneObject().SetActive(visible);
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        if (!IsPackedIntoBox(*stuff)) {
            stuff->GetSceneObject().SetActive(visible);
        }
    }
}

void MapZoneRemoveOldStuffStep::AlreadyFinished() {
    GetSceneObject().SetActive(false);
    for (PackBox* box : StageHelpers::Live(_packBoxes)) {
        box->FreeSkotchPin();
    }
}

void MapZoneRemoveOldStuffStep::StartStep(HomeMap& map) {
    _snapsCounter = 0;
    _isRunning = true;
    SetTrashAndBoxesVisibile(true);
    const std::vector<PackBox*> boxes = StageHelpers::Live(_packBoxes);
    for (PackBox* box : boxes) {
        box->ShowBoxAndContent();
    }
    for (PackBox* box : boxes) {
        box->OccupyShelfArea();
        box->Packed.Subscribe(*this, [this](PackBox&) { OnBoxPacked(); });
    }
    for (RemovableFurniture* removable : StageHelpers::Live(_removables)) {
        removable->OccupyShelfArea();
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        stuff->RestoreStartLevelRotation();
        stuff->SearchSnapSettings().NotOverlapLayerMask = PhysicsHelper::PackStuffOverlapCheckLayerMask();
        stuff->SearchSnapSettings().StuffVisibilityTolerance = 0;
        stuff->Snapped.Subscribe(*this, [this](Stuff& snapped, bool feedbacks) { OnStuffSnapped(snapped, feedbacks); });
    }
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
    UpdatePackingProgress();
}

bool MapZoneRemoveOldStuffStep::Validate(Stuff* snappedStuff) {
    (void)snappedStuff;
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        if (!stuff->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        if (stuff->CalculateIsOnValidPlace()) {
            stuff->ShowAsValid();
        } else if (stuff->InvalidStateCanBeShown()) {
            stuff->ShowAsInvalid();
        }
    }
    bool result = false;
    const std::vector<PackBox*> boxes = StageHelpers::Live(_packBoxes);
    if (std::all_of(boxes.begin(), boxes.end(), [](const PackBox* box) { return box->IsPackedAndRemoved; })) {
        StartRemovablesPhase();
        const std::vector<RemovableFurniture*> removables = StageHelpers::Live(_removables);
        result = std::all_of(removables.begin(), removables.end(), [](const auto* each) { return each->IsRemoved(); });
    }
    _isCompleted = result;
    return result;
}

void MapZoneRemoveOldStuffStep::StartRemovablesPhase() {
    if (_removablesEnabled) {
        return;
    }
    _removablesEnabled = true;
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Furniture, RoomProgressPanel::Popup::RemoveFurniture);
    StageHelpers::SetProgress(0.0f);
    const std::vector<RemovableFurniture*> removables = StageHelpers::Live(_removables);
    for (std::size_t i = 0; i < removables.size(); ++i) {
        RemovableFurniture& removable = *removables[i];
        if (removable.CanBeTapped()) {
            continue;
        }
        removable.EnableTaps();
        removable.ShowRemovePin(static_cast<float>(i) * PinStep);
        removable.Removed.Subscribe(*this, [this](RemovableFurniture&) { OnFurnitureRemoved(); });
    }
}

float MapZoneRemoveOldStuffStep::UpdatePackingProgress() {
    const std::vector<PackBox*> boxes = StageHelpers::Live(_packBoxes);
    float open = 0.0f;
    for (const PackBox* box : boxes) {
        open += static_cast<float>(box->TargetStuff().size()) + (box->IsPackedAndRemoved ? 0.0f : 1.0f);
    }
    const float total = static_cast<float>(boxes.size() + _stuffs.size());
    const float progress = total > 0.0f ? 1.0f - open / total : 1.0f;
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
    if (settings == nullptr || ++_snapsCounter < settings->MinimumSnapsBeforeAds()) {
        return;
    }
    _snapsCounter = 0;
    StageHelpers::ShowInterstitial(SnapInterstitialPlacement);
}

void MapZoneRemoveOldStuffStep::OnBoxPacked() {
    UpdatePackingProgress();
    Validate(nullptr);
}

void MapZoneRemoveOldStuffStep::OnFurnitureRemoved() {
    ++_removedFurnitureCount;
    const std::size_t count = _removables.size();
    StageHelpers::SetProgress(count > 0 ? static_cast<float>(_removedFurnitureCount) / static_cast<float>(count)
                                        : 1.0f);
    Validate(nullptr);
}

void MapZoneRemoveOldStuffStep::SetRoomProgressVisible(bool visible) {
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
    for (PackBox* box : StageHelpers::Live(_packBoxes)) {
        box->FreeShelfArea();
        box->Packed.UnsubscribeAll(*this);
    }
    for (RemovableFurniture* removable : StageHelpers::Live(_removables)) {
        removable->FreeShelfArea();
        removable->DisableTaps();
        removable->Removed.UnsubscribeAll(*this);
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        stuff->Snapped.UnsubscribeAll(*this);
    }
}

} // namespace stowly::home
