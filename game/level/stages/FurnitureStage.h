#pragma once

#include <string_view>
#include <vector>

#include "game/level/stages/AbstractSnapStuffStage.h"

namespace stowly {

class FurnitureBox;

/// The stage ("furniture") in which the room's new furniture arrives in crates, one crate at a time: the player
/// opens it, places the piece and picks its variant; after the last crate the complete button ends the stage.
/// Main thread only.
class FurnitureStage final : public AbstractSnapStuffStage {
public:
    static constexpr std::string_view Name = "furniture";
    static constexpr float CrateZoom = 10.0f;    // orthographic size while a crate is presented
    static constexpr float CrateZoomTime = 0.5f; // seconds
    static constexpr float RoomZoomTime = 1.0f;  // seconds to fit the room
    static constexpr float PinsShowStep = 0.1f;  // seconds between two crates' pins

    static void Describe(engine::TypeBuilder<FurnitureStage>& type);

    /// Every piece without a chosen variant takes variant 0 at its authored place; every crate is hidden.
    void SkipStage() override;
    std::string_view StageName() const override { return Name; }
    void HideStageContent() override;
    void ShowStageContent() override {}
    /// Opens every crate, applies variant `variantIdx` at the authored places and validates.
    void ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete) override;
    bool CanShowHint() const override;
    void ShowHint() override;

    /// Validates the pieces (always valid with crate drags off) and offers the next or complete button; true when
    /// valid.
    bool ValidateLevelAndShowCompleteButtonIfNeeded(Stuff* snappedStuff);
    /// Half a point per opened crate, a whole one once its piece stands validly, over the crates.
    float CalculateProgress() const;
    FurnitureBox* CurrentBox() const { return _currentBox.Get(); }
    FurnitureBox* LastBox() const;

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override;
    void OnWasLoadedFromSave(LevelData& levelData, bool isCurrentStage) override {}
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;

private:
    void ShowOnlyThisBox(FurnitureBox& box);
    FurnitureBox* FirstUnopenedBox() const;
    void PresentNextBox();
    void ShowAllPins(float delay);
    void HideAllPins();
    void UpdateProgress();
    void OnStuffSnapped(Stuff* stuff, bool playFeedbacks);
    void OnPanelOpened();
    void OnPanelClosed();
    void ZoomToRoom();

    std::vector<engine::Ref<FurnitureBox>> _boxes;
    std::vector<engine::Ref<Stuff>> _stuffs;
    engine::Ref<FurnitureBox> _currentBox;
};

} // namespace stowly
