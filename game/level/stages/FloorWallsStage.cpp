/*
 * Runs the stage in which each customisable object must receive a variant before the level can go
 * on. Initialisation collects the objects and hides those that wait for the stage; loading,
 * skipping or running shows them again. While the stage runs, the start and end events of
 * customising drive the pins, the complete button and the progress bar. Clean-up drops those
 * subscriptions, so it has to follow a run.
 */
#include "game/level/stages/FloorWallsStage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/customisation/CustomizableObject.h"
#include "game/level/Level.h"
#include "game/level/stages/StageHelpers.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {

void FloorWallsStage::Describe(engine::TypeBuilder<FloorWallsStage>& type) {
    type.Base<AbstractStage>();
}

void FloorWallsStage::OnInitStageBeforeLoadFromSave() {
    // The objects are collected before any is hidden, because this search passes over inactive
    // ones; hiding first would leave them out of the stage for good.
    const std::vector<CustomizableObject*> objects = FindStageContent<CustomizableObject>(false);
    _objects.assign(objects.begin(), objects.end());
    for (CustomizableObject* object : objects) {
        object->HidePin();
        if (object->HideUntilStageRun()) {
            object->GetSceneObject().SetActive(false);
        }
    }
}

// Runs after the initialisation that hid these objects and undoes it for a stage the save has
// reached, whether or not it is the current one.
void FloorWallsStage::OnWasLoadedFromSave([[maybe_unused]] LevelData& levelData, [[maybe_unused]] bool isCurrentStage) {
    for (CustomizableObject* object : StageHelpers::Live(_objects)) {
        if (object->HideUntilStageRun()) {
            object->GetSceneObject().SetActive(true);
        }
    }
}

// A skipped stage never runs, so the objects it kept hidden are shown here; they would stay invisible otherwise.
void FloorWallsStage::SkipStage() {
    for (CustomizableObject* object : StageHelpers::Live(_objects)) {
        if (object->HideUntilStageRun()) {
            object->GetSceneObject().SetActive(true);
        }
        // A choice that was already made is kept. Only untouched objects fall back to variant 0,
        // and the save event is raised after the variant is applied so that listeners see the new
        // state.
        if (!object->WasCustomized()) {
            object->ApplyVariant(0, false);
            object->RaiseShouldSaveEvent();
        }
    }
}

void FloorWallsStage::OnRunStage() {
    for (CustomizableObject* object : StageHelpers::Live(_objects)) {
        object->GetSceneObject().SetActive(true);
        // The stage is passed as the subscription's owner, the same key that clean-up uses to
        // unsubscribe.
        object->OnStartCustomize.Subscribe(*this, [this](CustomizableObject&) { OnStartCustomize(); });
        object->OnEndCustomize.Subscribe(*this, [this](CustomizableObject&) { OnEndCustomize(); });
    }
    ShowAllPins(PinsShowStep);
    ShowCompleteButtonIfNeeded();
    StageHelpers::StartProgress(RoomProgressPanel::Icon::Brush, RoomProgressPanel::Popup::Customize);
    UpdateProgress(true);
    StageHelpers::ZoomToRoom(GetLevel(), RoomZoomTime);
}

// Staggers the pins by position in the live list: with a delay of 0.1 the first appears at 0 s,
// the second at 0.1 s and the third at 0.2 s. A delay of 0 shows them all at once.
void FloorWallsStage::ShowAllPins(float delay) {
    const std::vector<CustomizableObject*> objects = StageHelpers::Live(_objects);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i]->ShowPin(static_cast<float>(i) * delay);
    }
}

void FloorWallsStage::ShowCompleteButtonIfNeeded() {
    const std::vector<CustomizableObject*> objects = StageHelpers::Live(_objects);
    // An empty list counts as done, which agrees with the progress of 1 for no objects, so a stage
    // without objects can be completed at once.
    const bool done =
        std::all_of(objects.begin(), objects.end(), [](const auto* each) { return each->WasCustomized(); });
    GameHudManager* hud = GameHudManager::Instance();
    if (hud == nullptr) {
        return;
    }
    if (!done) {
        StageHelpers::HideStageButtons();
        return;
    }
    // The button's callback can fire after the stage is gone, so it holds a Ref and checks both
    // the stage and its level instead of capturing this.
    engine::Ref<FloorWallsStage> self(*this);
    hud->ShowCompleteButton([self] {
        if (self && self->GetLevel() != nullptr) {
            self->GetLevel()->CompleteStage(*self);
        }
    });
}

float FloorWallsStage::CalculateProgress() const {
    const std::vector<CustomizableObject*> objects = StageHelpers::Live(_objects);
    if (objects.empty()) {
        return 1.0f;
    }
    // Objects that have been destroyed count in neither number. With 3 of 4 live objects
    // customised the result is 0.75; the casts below keep the division from being cut to a whole
    // number.
    const auto done =
        std::count_if(objects.begin(), objects.end(), [](const auto* each) { return each->WasCustomized(); });
    return static_cast<float>(done) / static_cast<float>(objects.size());
}

void FloorWallsStage::UpdateProgress(bool animated) {
    // The flag is inverted on the way, as the helper's second argument is the opposite of
    // animated.
    StageHelpers::SetProgress(CalculateProgress(), !animated);
}

// Clears the view for the object being customised: the pins of all objects go, not just the chosen
// one's, and OnEndCustomize brings them back.
void FloorWallsStage::OnStartCustomize() {
    for (CustomizableObject* object : StageHelpers::Live(_objects)) {
        object->HidePinWithAnimation();
    }
    StageHelpers::HideStageButtons();
}

void FloorWallsStage::OnEndCustomize() {
    ShowAllPins(0.0f);
    ShowCompleteButtonIfNeeded();
    UpdateProgress(true);
}

void FloorWallsStage::OnCleanUpAfterComplete() {
    for (CustomizableObject* object : StageHelpers::Live(_objects)) {
        object->OnStartCustomize.UnsubscribeAll(*this);
        object->OnEndCustomize.UnsubscribeAll(*this);
        object->HidePin();
    }
}

void FloorWallsStage::ForDebugConsole_TryToAutoComplete(int variantIdx, [[maybe_unused]] bool almostComplete) {
    for (CustomizableObject* object : StageHelpers::Live(_objects)) {
        object->ApplyVariant(variantIdx, false);
        object->RaiseShouldSaveEvent();
    }
    // Follows the same path as the end of a player's choice, so pins, button and progress match
    // the variants just applied.
    OnEndCustomize();
}

} // namespace stowly
