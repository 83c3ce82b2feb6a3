/*
 * Lets the player choose furniture variants through pins alone, with dragging switched off for the
 * length of the stage. Initialisation collects and prepares the crates; running hides them,
 * subscribes to their panel events and shows the pins. Each closed panel then re-evaluates the
 * choices, updating the next button and the progress. A crate counts as chosen when its variant
 * index is zero or more, and clean-up must follow a run to give dragging back.
 */
#include "game/level/stages/FurniturePinsStage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/level/Level.h"
#include "game/level/furniture/FurnitureBox.h"
#include "game/level/stages/StageHelpers.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {

void FurniturePinsStage::Describe(engine::TypeBuilder<FurniturePinsStage>& type) {
    type.Base<AbstractSnapStuffStage>();
}

void FurniturePinsStage::OnInitStageBeforeLoadFromSave() {
    const std::vector<FurnitureBox*> boxes = FindStageContent<FurnitureBox>(false);
    _boxes.assign(boxes.begin(), boxes.end());
    const std::vector<Stuff*> stuffs = FindStageContent<Stuff>(false);
    _stuffs.assign(stuffs.begin(), stuffs.end());
    // Each crate is prepared here, before saved records are applied to it.
    for (FurnitureBox* box : boxes) {
        box->InitBox();
    }
}

// Replaces the base behaviour of deactivating every content node: only the crates' objects are
// switched off.
void FurniturePinsStage::HideStageContent() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->GetSceneObject().SetActive(false);
    }
}

void FurniturePinsStage::SkipStage() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        // A crate whose piece was already chosen keeps it; the defaults go only to those without
        // one.
        if (box->GetCurrentChoosenStuff() == nullptr) {
            // The list may be empty or its first entry destroyed; the pose is then left alone, but
            // variant 0 is still applied and saved.
            if (!box->InitialStuff().empty() && box->InitialStuff().front()) {
                Stuff& first = *box->InitialStuff().front();
                first.RestoreStartLevelPosition();
                first.RestoreStartLevelRotation();
            }
            box->ApplyVariant(0, false);
            box->ShouldSave.Raise(*box);
        }
        box->GetSceneObject().SetActive(false);
    }
}

void FurniturePinsStage::OnRunStage() {
    Level* level = GetLevel();
    StageHelpers::ZoomToRoom(level, RoomZoomTime);
    if (level != nullptr) {
        // Dragging stays off until OnCleanUpAfterComplete enables it again, so the two calls have
        // to stay paired.
        level->DisableStuffDrag();
    }
    std::vector<Box*> asBoxes;
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->Pin_CustomizePanelOpened.Subscribe(*this, [this](FurnitureBox&) { OnPanelOpened(); });
        box->Pin_CustomizePanelClosed.Subscribe(*this, [this](FurnitureBox&) { OnPanelClosed(); });
        box->GetSceneObject().SetActive(false);
        // The tutorial call takes plain boxes, so the live crates are gathered as Box pointers
        // while they are being subscribed.
        asBoxes.push_back(box);
    }
    ShowAllPins(PinsShowStep);
    // Run once at the start because a loaded game may already have every variant chosen; the next
    // button then appears without any panel being opened.
    ValidateLevelAndShowCompleteButtonsIfNeeded(nullptr);
    ShowTutorialsIfNeeded(asBoxes);
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Furniture, RoomProgressPanel::Popup::NewFurniture);
    StageHelpers::SetProgress(CalculateProgress());
}

void FurniturePinsStage::ValidateLevelAndShowCompleteButtonsIfNeeded([[maybe_unused]] Stuff* snappedStuff) {
    const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
    // A negative index means that nothing is chosen yet. Indices 0, 2 and -1 keep the button
    // hidden, while 0, 2 and 1 show it; with no crates the test passes.
    const bool allChosen = std::all_of(boxes.begin(), boxes.end(),
                                       [](const FurnitureBox* box) { return box->CurrentVariantIndex() >= 0; });
    GameHudManager* hud = GameHudManager::Instance();
    if (hud == nullptr) {
        return;
    }
    if (!allChosen) {
        StageHelpers::HideStageButtons();
        return;
    }
    // The Ref lets the callback notice that the stage has been destroyed before the button is
    // pressed.
    engine::Ref<FurniturePinsStage> self(*this);
    hud->ShowNextButton([self] {
        if (self && self->GetLevel() != nullptr) {
            self->GetLevel()->CompleteStage(*self);
        }
    });
}

float FurniturePinsStage::CalculateProgress() const {
    const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
    if (boxes.empty()) {
        return 1.0f;
    }
    // Uses the same test as the next button, so the bar is full exactly when every live crate is
    // chosen: 2 of 5 gives 0.4.
    const auto chosen = std::count_if(boxes.begin(), boxes.end(),
                                      [](const FurnitureBox* box) { return box->CurrentVariantIndex() >= 0; });
    return static_cast<float>(chosen) / static_cast<float>(boxes.size());
}

void FurniturePinsStage::ShowAllPins(float delay) {
    const std::vector<FurnitureBox*> boxes = StageHelpers::Live(_boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Each pin starts one delay after the previous one, so with 0.1 the fourth crate's pin
        // waits 0.3 s.
        boxes[i]->ShowBoxPin(static_cast<float>(i) * delay);
    }
}

void FurniturePinsStage::HideAllPins() {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->HideBoxPin();
    }
}

// While a panel is open neither pins nor stage buttons are offered, so the stage cannot be
// completed in the middle of a choice. OnPanelClosed restores both as the state allows.
void FurniturePinsStage::OnPanelOpened() {
    HideAllPins();
    StageHelpers::HideStageButtons();
}

void FurniturePinsStage::OnPanelClosed() {
    ShowAllPins(0.0f);
    ValidateLevelAndShowCompleteButtonsIfNeeded(nullptr);
    StageHelpers::SetProgress(CalculateProgress());
}

void FurniturePinsStage::OnCleanUpAfterComplete() {
    if (Level* level = GetLevel()) {
        level->EnableStuffDrag();
    }
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->Pin_CustomizePanelOpened.UnsubscribeAll(*this);
        box->Pin_CustomizePanelClosed.UnsubscribeAll(*this);
        // The pin is removed rather than hidden, unlike in HideAllPins, since the stage no longer
        // needs it.
        box->RemovePin();
    }
    StageHelpers::HideStageButtons();
}

void FurniturePinsStage::ForDebugConsole_TryToAutoComplete(int variantIdx, [[maybe_unused]] bool almostComplete) {
    for (FurnitureBox* box : StageHelpers::Live(_boxes)) {
        box->ApplyVariant(variantIdx, false);
        // The crate and its pin each take the variant through a separate call; leaving this one
        // out would set the furniture without telling the pin.
        box->ApplyPinVariant(variantIdx);
        box->ShouldSave.Raise(*box);
    }
    // Ends as a closed panel would, which refreshes pins, button and progress in one go.
    OnPanelClosed();
}

} // namespace stowly
