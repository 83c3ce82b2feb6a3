#pragma once

#include <string_view>
#include <vector>

#include "game/level/stages/AbstractStage.h"

namespace stowly {

class CustomizableObject;

/// The stage ("floor_walls") in which the player chooses the room's finishes: every customisable object of the
/// stage shows a brush pin that opens the customise panel, and once each is customised the complete button ends
/// the stage. Moves no items and offers no hints. Main thread only.
class FloorWallsStage final : public AbstractStage {
public:
    static constexpr std::string_view Name = "floor_walls";
    static constexpr float PinsShowStep = 0.1f; // seconds between two objects' pins
    static constexpr float RoomZoomTime = 1.0f; // seconds

    static void Describe(engine::TypeBuilder<FloorWallsStage>& type);

    /// Every object not customised takes its variant 0 and is saved; hidden objects are shown (a skipped stage
    /// must not leave its objects invisible).
    void SkipStage() override;
    std::string_view StageName() const override { return Name; }
    void HideStageContent() override {}
    void ShowStageContent() override {}
    void ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete) override;
    bool CanShowHint() const override { return false; }
    void ShowHint() override {}

    /// The complete button once every object is customised; otherwise both buttons hidden.
    void ShowCompleteButtonIfNeeded();
    /// Customised objects over all objects; 1 for none.
    float CalculateProgress() const;

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override;
    void OnWasLoadedFromSave(LevelData& levelData, bool isCurrentStage) override;
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;

private:
    void ShowAllPins(float delay);
    void OnStartCustomize();
    void OnEndCustomize();
    void UpdateProgress(bool animated);

    std::vector<engine::Ref<CustomizableObject>> _objects;
};

} // namespace stowly
