/*
 * Drives packing in two phases: first the items go into boxes, then the old furniture is removed.
 * OnRunStage claims shelf cells and subscribes to items and boxes; furniture events are subscribed
 * when the second phase begins. The handlers update the progress bar and then call
 * ValidateLevelAndShowCompleteButtonIfNeeded, the one place that changes phase and completes the
 * stage. _removablesEnabled marks the second phase and _completed the end, and neither is reset
 * here. OnCleanUpAfterComplete gives back the cells and subscriptions.
 */
#include "game/level/stages/PackingStage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/level/Level.h"
#include "game/level/furniture/Furniture.h"
#include "game/level/furniture/RemovableFurniture.h"
#include "game/level/stages/PackBox.h"
#include "game/level/stages/StageHelpers.h"

namespace stowly {
namespace {

constexpr const char* SnapInterstitial = "ad_interstitial_stuff_depacking";
constexpr const char* BoxCompleteInterstitial = "ad_interstitial_depacking_box_complete";
constexpr const char* PackingCompleteInterstitial = "ad_interstitial_depacking_complete";
constexpr const char* FurnitureRemovedInterstitial = "ad_interstitial_old_furniture_removed";
constexpr float PinStep = 0.1f;      // seconds between two trash pins
constexpr float RoomZoomTime = 1.0f; // seconds

// Handles replace the raw pointers, so an object destroyed later is skipped by StageHelpers::Live
// instead of leaving a dangling pointer.
template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& found) {
    return std::vector<engine::Ref<T>>(found.begin(), found.end());
}

} // namespace

void PackingStage::Describe(engine::TypeBuilder<PackingStage>& type) {
    type.Base<AbstractSnapStuffStage>();
}

void PackingStage::OnInitStageBeforeLoadFromSave() {
    _content.Removables = Refs(FindStageContent<RemovableFurniture>(false));
    _content.PackBoxes = Refs(FindStageContent<PackBox>(false));
    _content.Stuffs = Refs(FindStageContent<Stuff>(false));
    _furniture = Refs(FindStageContent<Furniture>(false));
    for (PackBox* box : StageHelpers::Live(_content.PackBoxes)) {
        box->InitBox();
    }
    // Taps stay off until EnableRemovableFurnitureIfNeeded turns them on, once the boxes are done.
    for (RemovableFurniture* removable : StageHelpers::Live(_content.Removables)) {
        removable->DisableTaps();
    }
}

void PackingStage::OnRunStage() {
    _content.OccupyShelfAreas(*this, [this] { OnBoxPacked(); });
    for (Furniture* furniture : StageHelpers::Live(_furniture)) {
        furniture->OccupyShelfs();
    }
    _content.ReadyStuffForPacking(
        *this, [this](Stuff& snapped, bool playFeedbacks) { OnStuffSnapped(&snapped, playFeedbacks); });
    // A stage with nothing left to pack or remove (a resumed level) completes at once; nothing of its run follows.
    if (ValidateLevelAndShowCompleteButtonIfNeeded(nullptr)) {
        return;
    }
    // The validation above may have started the removal phase and set its bar; starting the
    // packing progress now would replace it.
    if (_removablesEnabled) {
        return;
    }
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Box, RoomProgressPanel::Popup::Pack);
    // Zero means that nothing is packed yet: two boxes and eight items waiting give 1 - 10 / 10. A
    // resumed stage with some items packed skips the tutorials.
    if (UpdatePackingProgress() <= 0.0f) {
        TutorialsShouldBeShown();
    }
}

float PackingStage::UpdatePackingProgress() {
    const float progress = _content.PackingProgress();
    // In the removal phase the bar shows removed furniture, so the packing share is computed and
    // returned but not displayed.
    if (!_removablesEnabled) {
        StageHelpers::SetProgress(progress);
    }
    return progress;
}

bool PackingStage::ValidateLevelAndShowCompleteButtonIfNeeded(Stuff* snappedStuff) {
    if (_completed) {
        return true;
    }
    ValidateVisibleStuff(StageHelpers::Live(_content.Stuffs), true);
    const std::vector<PackBox*> boxes = StageHelpers::Live(_content.PackBoxes);
    // A box that never had targets is inactive from the start and counts as done (it cannot leave).
    const bool boxesDone = std::all_of(boxes.begin(), boxes.end(), [](const PackBox* box) {
        return box->IsPackedAndRemoved || box->InitialTargetStuffCount() == 0;
    });
    if (!boxesDone) {
        return false;
    }
    // Comes before the furniture check, so a room without old furniture passes all_of on an empty
    // list and completes in this same call.
    EnableRemovableFurnitureIfNeeded();
    const std::vector<RemovableFurniture*> removables = StageHelpers::Live(_content.Removables);
    if (!std::all_of(removables.begin(), removables.end(), [](const auto* each) { return each->IsRemoved(); })) {
        return false;
    }
    // Set before the ad and CompleteStage, so a call that arrives from within them returns at the
    // top and cannot complete the stage twice.
    _completed = true;
    StageHelpers::ShowInterstitial(FurnitureRemovedInterstitial);
    if (Level* level = GetLevel()) {
        level->CompleteStage(*this);
    }
    return true;
}

void PackingStage::EnableRemovableFurnitureIfNeeded() {
    if (_removablesEnabled) {
        return;
    }
    _removablesEnabled = true;
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Furniture, RoomProgressPanel::Popup::RemoveFurniture);
    StageHelpers::SetProgress(0.0f);
    const std::vector<RemovableFurniture*> removables = StageHelpers::Live(_content.Removables);
    for (std::size_t i = 0; i < removables.size(); ++i) {
        RemovableFurniture& removable = *removables[i];
        // Skipped pieces get no second pin or subscription but still use up an index: with the
        // second of three already removed, pins come at 0 and 0.2 seconds.
        if (removable.CanBeTapped() || removable.IsRemoved()) {
            continue;
        }
        removable.EnableTaps();
        removable.ShowRemovePin(static_cast<float>(i) * PinStep);
        removable.Removed.Subscribe(*this, [this](RemovableFurniture&) { OnFurnitureRemoved(); });
    }
    StageHelpers::ZoomToRoom(GetLevel(), RoomZoomTime);
    StageHelpers::ShowInterstitial(PackingCompleteInterstitial);
}

void PackingStage::OnStuffSnapped(Stuff* stuff, bool playFeedbacks) {
    if (stuff == nullptr) {
        return;
    }
    // The packing share is shown before validation, which may start the removal phase and set the
    // bar to 0.
    UpdatePackingProgress();
    ValidateLevelAndShowCompleteButtonIfNeeded(stuff);
    PlaySnapInterstitialIfNeeded(SnapInterstitial);
    if (playFeedbacks && !stuff->IsOnValidPlace()) {
        StageHelpers::PlaySnapFeedback(true);
    }
}

void PackingStage::OnBoxPacked() {
    UpdatePackingProgress();
    ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
    StageHelpers::ShowInterstitial(BoxCompleteInterstitial);
}

void PackingStage::OnFurnitureRemoved() {
    // Counted first, as the share has to include this piece: the second removal of four shows 0.5.
    ++_removedFurnitureCount;
    StageHelpers::SetProgress(_content.RemovalProgress(_removedFurnitureCount));
    ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
}

bool PackingStage::CanShowHint() const {
    return !_removablesEnabled;
}

void PackingStage::ShowHint() {
    std::vector<Stuff*> candidates;
    for (Stuff* stuff : StageHelpers::Live(_content.Stuffs)) {
        // Items inactive in the scene, by themselves or through a parent, are no candidates for a
        // hint.
        if (stuff->GetSceneObject().ActiveInHierarchy()) {
            candidates.push_back(stuff);
        }
    }
    if (Stuff* hinted = ShowBestFromPossibleHints(candidates)) {
        StageHelpers::TrackHint(GetLevel(), *hinted);
    }
}

void PackingStage::OnCleanUpAfterComplete() {
    _content.Release(*this);
    for (Furniture* furniture : StageHelpers::Live(_furniture)) {
        furniture->FreeShelfs();
    }
}

void PackingStage::ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete) {
    const std::vector<PackBox*> boxes = StageHelpers::Live(_content.PackBoxes);
    for (Stuff* stuff : StageHelpers::Live(_content.Stuffs)) {
        for (PackBox* box : boxes) {
            const auto& targets = box->TargetStuff();
            const bool holds =
                std::any_of(targets.begin(), targets.end(), [stuff](const auto& t) { return t.Get() == stuff; });
            // With `almostComplete` a box's last target stays out: of three, two are packed and
            // leave the list, and the third is then alone in it.
            if (holds && !(almostComplete && targets.size() == 1)) {
                stuff->Debug_TryPackToTheBox(*box);
                break;
            }
            if (box->IsAllTargetStuffPacked() && box->Enabled()) {
                box->OnClick({});
            }
        }
    }
    for (RemovableFurniture* removable : StageHelpers::Live(_content.Removables)) {
        if (removable->CanBeTapped()) {
            removable->OnTap({});
        }
    }
}

} // namespace stowly
