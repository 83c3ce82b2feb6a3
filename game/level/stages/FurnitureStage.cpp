/*
 * Leads the player through the furniture crates one at a time: a crate is shown, unpacked and its
 * piece placed, and then the next crate or the end of the stage is offered. _currentBox is the
 * crate in hand; ShowOnlyThisBox presents it, and snap and panel events lead back to the
 * validation that picks the button. The settings decide whether placement is checked and whether
 * pins are shown. Initialisation must fill the crate and item lists before a run, and clean-up
 * removes the handlers that the run added.
 */
#include "game/level/stages/FurnitureStage.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/Stuff.h"
#include "game/items/extensions/FurnitureStuff.h"
#include "game/level/Level.h"
#include "game/level/furniture/FurnitureBox.h"
#include "game/level/stages/StageHelpers.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {
namespace {

constexpr const char* SnapInterstitial = "ad_interstitial_stuff_snap";
constexpr const char* OpenBoxInterstitial = "ad_interstitial_open_big_box";
constexpr const char* AllBoxesInterstitial = "ad_interstitial_all_big_boxes_opened";

// Falls back to a default-constructed settings object when there is no instance, so callers can
// dereference the result without a null check.
std::shared_ptr<GameSettings> Settings() {
    auto settings = GameSettings::Instance();
    return settings != nullptr ? settings : std::make_shared<GameSettings>();
}

void RestoreStartPose(Stuff& stuff) {
    stuff.RestoreStartLevelPosition();
    stuff.RestoreStartLevelRotation();
}

} // namespace

void FurnitureStage::Describe(engine::TypeBuilder<FurnitureStage>& type) {
    type.Base<AbstractSnapStuffStage>();
}

// Null when there are no crates and also when the last one has been destroyed; an earlier live
// crate is not taken in its place.
FurnitureBox* FurnitureStage::LastBox() const {
    return _boxes.empty() ? nullptr : _boxes.back().Get();
}

// Takes list order, which is the order in which the crates are presented. Null means that every
// live crate has been opened.
FurnitureBox* FurnitureStage::FirstUnopenedBox() const {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        if (!box->IsOpened()) {
            return box;
        }
    }
    return nullptr;
}

void FurnitureStage::OnInitStageBeforeLoadFromSave() {
    const std::vector<FurnitureBox*> boxes = FindStageContent<FurnitureBox>(false);
    _boxes.assign(boxes.begin(), boxes.end());
    const std::vector<Stuff*> stuffs = FindStageContent<Stuff>(false);
    _stuffs.assign(stuffs.begin(), stuffs.end());
    for (FurnitureBox* box : boxes) {
        box->InitBox();
    }
}

void FurnitureStage::HideStageContent() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->GetSceneObject().SetActive(false);
    }
}

void FurnitureStage::SkipStage() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        if (box->GetCurrentChoosenStuff() == nullptr) {
            // Only the first variant's piece is put back to its start pose, as variant 0 is the
            // one applied below. An empty list or a destroyed piece skips the pose but not the
            // variant.
            if (!box->InitialStuff().empty() && box->InitialStuff().front()) {
                RestoreStartPose(*box->InitialStuff().front());
            }
            box->ApplyVariant(0, false);
            box->ShouldSave.Raise(*box);
        }
        // Applies to every crate, chosen or not, since a skipped stage leaves none standing in the
        // room.
        box->GetSceneObject().SetActive(false);
    }
}

void FurnitureStage::OnRunStage() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->Unpacked.Subscribe(*this, [this](Box&) {
            UpdateProgress();
            StageHelpers::ShowInterstitial(OpenBoxInterstitial);
        });
        // ShowOnlyThisBox zooms in on the crate; once its piece starts to show, the camera goes
        // back to the whole room.
        box->StuffStartShowing.Subscribe(*this, [this](Box&, Stuff&) { ZoomToRoom(); });
        box->Pin_CustomizePanelOpened.Subscribe(*this, [this](FurnitureBox&) { OnPanelOpened(); });
        box->Pin_CustomizePanelClosed.Subscribe(*this, [this](FurnitureBox&) { OnPanelClosed(); });
        // All crates start hidden; the branches below decide which one, if any, is shown.
        box->GetSceneObject().SetActive(false);
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        stuff->Snapped.Subscribe(*this,
                                 [this](Stuff& snapped, bool feedbacks) { OnStuffSnapped(&snapped, feedbacks); });
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        if (FurnitureStuff* piece = stuff->GetExtension<FurnitureStuff>()) {
            piece->SetToStuffMode();
        }
    }
    // With crate dragging disabled the placement check is not run at all and the state counts as
    // valid.
    const bool valid =
        Settings()->DisableFurnitureBoxesDrag() || ValidateVisibleStuff(StageHelpers::Live(_stuffs), true);
    if (valid) {
        _currentBox = FirstUnopenedBox();
        if (FurnitureBox* box = _currentBox.Get()) {
            ShowOnlyThisBox(*box);
        } else {
            // Every crate is already open, as after loading a finished layout. Taking the last one
            // as current makes the validation offer the complete button rather than the next one.
            _currentBox = LastBox();
            ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
        }
    } else {
        const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
        _currentBox = nullptr;
        // Searches from the back for the crate opened latest in list order. With crates 1 and 2 of
        // 4 open, crate 2 becomes current and stays hidden, and the next crate waits until the
        // misplaced piece is corrected.
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
            if ((*it)->IsOpened()) {
                _currentBox = *it;
                break;
            }
        }
        // Misplaced pieces without any opened crate would leave no crate to go on with: present the first.
        if (!_currentBox && !boxes.empty()) {
            _currentBox = boxes.front();
            ShowOnlyThisBox(*boxes.front());
        }
    }
    std::vector<Box*> asBoxes(_boxes.size());
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        asBoxes[i] = _boxes[i].Get();
    }
    // Destroyed crates gave null entries in the copy above; they are dropped so that the tutorials
    // receive only live boxes.
    std::erase(asBoxes, nullptr);
    ShowTutorialsIfNeeded(asBoxes);
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Furniture, RoomProgressPanel::Popup::NewFurniture);
    UpdateProgress();
}

void FurnitureStage::ShowOnlyThisBox(FurnitureBox& box) {
    for (FurnitureBox* each : StageHelpers::Live(_boxes)) {
        each->GetSceneObject().SetActive(false);
    }
    // The sync comes after all crates are deactivated and before the chosen one is activated, so
    // it runs with none of them in the scene.
    engine::Physics::SyncTransforms();
    box.GetSceneObject().SetActive(true);
    if (Level* level = GetLevel()) {
        if (RoomCamera* camera = level->GetRoomCamera()) {
            camera->LookAtAndZoomWithAnimation(box.GetCameraFocusPosition(), CrateZoom, CrateZoomTime);
        }
    }
    // The animation's callback may come after the crate has been destroyed, hence the Ref. The
    // shelf area is taken in that callback, not when the animation starts.
    engine::Ref<FurnitureBox> shown(box);
    box.ShowBoxWithAnimation(0.0f, [shown] {
        if (shown) {
            shown->OccupyShelfArea();
        }
    });
}

// With no unopened crate left, _currentBox becomes null and nothing is shown.
void FurnitureStage::PresentNextBox() {
    _currentBox = FirstUnopenedBox();
    if (FurnitureBox* box = _currentBox.Get()) {
        ShowOnlyThisBox(*box);
    }
}

// Returns whether the placement is valid, and as a side effect sets the button: none while a piece
// is misplaced, complete when no further crate is due, next otherwise. The result does not depend
// on the HUD being there.
bool FurnitureStage::ValidateLevelAndShowCompleteButtonIfNeeded(Stuff* snappedStuff) {
    const auto settings = Settings();
    bool valid = true;
    if (!settings->DisableFurnitureBoxesDrag()) {
        const std::vector<Stuff*> stuffs = StageHelpers::Live(_stuffs);
        valid = ValidateVisibleStuff(stuffs, true);
        // Runs whether or not the check passed; snappedStuff is null when the call does not come
        // from a snap.
        ShowInvalidStuffBadgeIfNeeded(snappedStuff, stuffs);
    }
    GameHudManager* hud = GameHudManager::Instance();
    if (hud == nullptr) {
        return valid;
    }
    if (!valid) {
        StageHelpers::HideStageButtons();
        return valid;
    }
    // With no crates at all both sides are null and therefore equal, so an empty stage is offered
    // the complete button.
    if (_currentBox.Get() == LastBox() || FirstUnopenedBox() == nullptr) {
        if (settings->ShowPinForFurnitureBoxes()) {
            ShowAllPins(PinsShowStep);
        }
        engine::Ref<FurnitureStage> self(*this);
        hud->ShowCompleteButton([self] {
            if (!self) {
                return;
            }
            StageHelpers::ShowInterstitial(AllBoxesInterstitial);
            if (Level* level = self->GetLevel()) {
                level->CompleteStage(*self);
            }
        });
    } else {
        engine::Ref<FurnitureStage> self(*this);
        hud->ShowNextButton([self] {
            if (self) {
                self->PresentNextBox();
            }
        });
    }
    return valid;
}

// Each crate is worth two points, one for being unpacked and hidden and one for its piece standing
// validly. With 3 crates, one done, one unpacked with a misplaced piece and one untouched, the
// points are 2 + 1 + 0 and the result is 3 / 6 = 0.5.
float FurnitureStage::CalculateProgress() const {
    const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
    if (boxes.empty()) {
        return 1.0f;
    }
    float points = 0;
    for (const FurnitureBox* box : boxes) {
        if (!box->UnpackedAndHidden()) {
            continue;
        }
        points += 1;
        for (const engine::Ref<Stuff>& item : box->InitialStuff()) {
            // The first active piece stands for the crate's visible variant; the loop stops there
            // even if it is misplaced, so a crate never earns more than two points.
            if (const Stuff* each = item.Get(); each != nullptr && each->GetSceneObject().ActiveInHierarchy()) {
                points += each->IsOnValidPlace() ? 1.0f : 0.0f;
                break;
            }
        }
    }
    return points / (2.0f * static_cast<float>(boxes.size()));
}

void FurnitureStage::UpdateProgress() {
    StageHelpers::SetProgress(CalculateProgress());
}

void FurnitureStage::OnStuffSnapped(Stuff* stuff, bool playFeedbacks) {
    if (stuff == nullptr) {
        return;
    }
    FurnitureBox* current = _currentBox.Get();
    // Worked out before PresentNextBox can replace _currentBox, because the feedback below still
    // concerns the crate that was current at the snap.
    const bool emptied = current != nullptr && current->UnpackedAndHidden();
    if (emptied) {
        // With pins enabled the next crate appears straight after the snap, without a button
        // press; only the last step goes through validation. Without pins, validation follows the
        // snap and the player moves on with the next button.
        if (Settings()->ShowPinForFurnitureBoxes()) {
            if (current == LastBox() || FirstUnopenedBox() == nullptr) {
                ValidateLevelAndShowCompleteButtonIfNeeded(stuff);
            } else {
                PresentNextBox();
            }
        } else {
            ValidateLevelAndShowCompleteButtonIfNeeded(stuff);
        }
    }
    // Done for every snap, even while the crate is not yet emptied, since moving an earlier piece
    // can change the number of valid placements.
    UpdateProgress();
    PlaySnapInterstitialIfNeeded(SnapInterstitial);
    if (playFeedbacks) {
        // A misplaced piece is signalled only once the current crate is emptied; before that the
        // flag is false whatever the placement.
        StageHelpers::PlaySnapFeedback(emptied && !stuff->IsOnValidPlace());
    }
}

void FurnitureStage::ShowAllPins(float delay) {
    const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->ShowBoxPin(static_cast<float>(i) * delay);
    }
}

void FurnitureStage::HideAllPins() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->HideBoxPin();
    }
}

void FurnitureStage::OnPanelOpened() {
    HideAllPins();
    StageHelpers::HideStageButtons();
}

// A newly chosen variant may fit differently, so placement is checked again before a button is
// offered.
void FurnitureStage::OnPanelClosed() {
    ShowAllPins(0.0f);
    ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
}

void FurnitureStage::ZoomToRoom() {
    StageHelpers::ZoomToRoom(GetLevel(), RoomZoomTime);
}

bool FurnitureStage::CanShowHint() const {
    return true;
}

void FurnitureStage::ShowHint() {
    // Tracked only when a hint was really shown; with no item to hint at, nothing is reported.
    if (Stuff* hinted = ShowBestStuffHint(StageHelpers::Live(_stuffs))) {
        StageHelpers::TrackHint(GetLevel(), *hinted);
    }
}

// Mirrors the subscriptions made in OnRunStage. A new event subscribed there needs its counterpart
// here, or the finished stage would go on reacting to it.
void FurnitureStage::OnCleanUpAfterComplete() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->Unpacked.UnsubscribeAll(*this);
        box->StuffStartShowing.UnsubscribeAll(*this);
        box->Pin_CustomizePanelOpened.UnsubscribeAll(*this);
        box->Pin_CustomizePanelClosed.UnsubscribeAll(*this);
        box->RemovePin();
    }
    for (Stuff* stuff : StageHelpers::Live(_stuffs)) {
        stuff->Snapped.UnsubscribeAll(*this);
    }
}

void FurnitureStage::ForDebugConsole_TryToAutoComplete(int variantIdx, [[maybe_unused]] bool almostComplete) {
    const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
    // All shelf areas are freed in a pass of their own, so no piece is put in place below while
    // another crate still holds its area.
    for (FurnitureBox* box : boxes) {
        box->FreeShelfArea();
    }
    for (FurnitureBox* box : boxes) {
        box->OpenWithoutAnimation();
        // A piece that is already snapped leaves the level before the variant changes, so the old
        // piece does not keep its place beside the new one.
        if (Stuff* visible = box->GetVisibleStuff(); visible != nullptr && visible->IsSnapped()) {
            visible->RemoveFromLevel();
        }
        box->ApplyVariant(variantIdx, false);
        box->ApplyPinVariant(variantIdx);
        // Guards the index: with 3 variants, 0 to 2 restore a pose, while -1 or 3 skip this step.
        // The cast avoids comparing a signed index with an unsigned size.
        if (variantIdx >= 0 && variantIdx < static_cast<int>(box->InitialStuff().size())) {
            if (Stuff* chosen = box->InitialStuff()[static_cast<std::size_t>(variantIdx)].Get()) {
                RestoreStartPose(*chosen);
            }
        }
        box->ShouldSave.Raise(*box);
        box->GetSceneObject().SetActive(false);
    }
    // Making the last crate current steers the validation to the complete button instead of the
    // next one, provided the placement is valid.
    _currentBox = LastBox();
    ValidateLevelAndShowCompleteButtonIfNeeded(nullptr);
    ZoomToRoom();
}

} // namespace stowly
