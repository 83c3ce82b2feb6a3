#pragma once

#include <string_view>
#include <vector>

#include "game/level/stages/AbstractSnapStuffStage.h"

namespace stowly {

class FurnitureBox;

/// The furniture stage where crates are switched off ("furniture_pins"): the furniture already stands in place,
/// items cannot be dragged, and the player picks every piece's variant through its pin; the next button then ends
/// the stage. The level adds it at run time beside the furniture stage. Main thread only.
class FurniturePinsStage final : public AbstractSnapStuffStage {
public:
    static constexpr std::string_view Name = "furniture_pins";
    static constexpr float PinsShowStep = 0.1f; // seconds between two crates' pins
    static constexpr float RoomZoomTime = 1.0f; // seconds

    static void Describe(engine::TypeBuilder<FurniturePinsStage>& type);

    /// Every piece without a chosen variant takes variant 0 at its authored place; every crate is hidden.
    void SkipStage() override;
    std::string_view StageName() const override { return Name; }
    void HideStageContent() override;
    void ShowStageContent() override {}
    void ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete) override;
    bool CanShowHint() const override { return false; }
    void ShowHint() override {}

    /// The next button once every crate has a chosen variant; otherwise both buttons hidden.
    void ValidateLevelAndShowCompleteButtonsIfNeeded(Stuff* snappedStuff);
    /// Crates with a chosen variant over all crates.
    float CalculateProgress() const;

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override;
    void OnWasLoadedFromSave(LevelData& levelData, bool isCurrentStage) override {}
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;

private:
    void ShowAllPins(float delay);
    void HideAllPins();
    void OnPanelOpened();
    void OnPanelClosed();

    std::vector<engine::Ref<FurnitureBox>> _boxes;
    std::vector<engine::Ref<Stuff>> _stuffs;
};

} // namespace stowly
