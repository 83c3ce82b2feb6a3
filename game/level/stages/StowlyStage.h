#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/stages/AbstractSnapStuffStage.h"

namespace stowly {

class AbstractShelf;
class Box;
class Stuff;

/// The box-emptying stage, the main and last stage of a level: the player taps the moving boxes open and drags each
/// item that comes out to a place where it belongs. The stage keeps the HUD's progress bar up to date, shows
/// misplaced items once every box is empty, offers hints, asks for interstitials, and shows the complete button once
/// every box is empty and every visible item stands on a valid place. The button zooms the camera out and completes
/// the stage a second later, exactly once. Main thread only.
class StowlyStage final : public AbstractSnapStuffStage {
public:
    /// The stage's name, the same text as `StageName`.
    static constexpr std::string_view Name = "stowly";
    /// How long the camera zooms out to the whole room before the stage completes, in seconds of game time.
    static constexpr float CompletionZoomSeconds = 1.0f;
    /// How long the camera takes to frame the room when the stage starts, in seconds.
    static constexpr float StartLookSeconds = 1.0f;
    /// Delays before the boxes appear: on a resume, and between boxes on a fresh start, in seconds.
    static constexpr float ResumedBoxShowDelay = 0.1f;
    static constexpr float BoxShowInterval = 0.25f;

    static void Describe(engine::TypeBuilder<StowlyStage>& type);

    std::string_view StageName() const override { return Name; }
    void ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete) override;
    /// True only after a validation (with every box empty) that found a misplaced item.
    bool CanShowHint() const override { return _canShowHint; }
    void ShowHint() override;

    /// Re-evaluates every visible item, puts the badge where it belongs and shows or hides the complete button;
    /// true when every visible item stands on a valid place. Called only once every box is empty.
    bool ValidateLevelAndShowCompleteButtonIfNeeded(Stuff* snappedStuff);
    /// True when every ordinary box, and every premium box that was opened, is emptied; a box that holds no item
    /// at all counts as emptied. True for a stage without boxes.
    bool IsAllBoxesFullyUnpacked() const;
    /// The progress shown on the HUD bar: items out of the ordinary boxes while some box still holds items, then
    /// the share of items on valid places. 0 for a stage without items in ordinary boxes.
    float CalculateStageProgress(bool allBoxesUnpacked) const;
    /// Activates every box that is not yet emptied and hidden; the game itself never calls it.
    void ShowAllNotUnpackedBoxes();

    /// The boxes and items of the stage content, found when the stage is initialised.
    const std::vector<engine::Ref<Box>>& Boxes() const { return _boxes; }
    const std::vector<engine::Ref<Stuff>>& Stuffs() const { return _stuffs; }
    /// Whether the complete button's action has run; the stage completes once only.
    bool CompletionRequested() const { return _completionRequested; }

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override;
    void OnWasLoadedFromSave(LevelData& levelData, bool isCurrentStage) override;
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;

private:
    /// The pieces the furniture stage made draggable stand as furniture again and reserve their cells.
    void PutFurnitureBackToWork();
    void ShowBoxesOnRun();
    void SnapPredefinedStuff();
    void SubscribeBoxes();
    void CompleteAfterZoom();
    static bool TrySnapToRandomShelf(Stuff& item, std::vector<AbstractShelf*>& shelves);
    void UpdateStageProgress(bool allBoxesUnpacked);
    std::vector<Stuff*> LiveStuffs() const;
    std::vector<Box*> LiveBoxes() const;

    void OnBoxUnpacked(Box& box);
    void OnPremiumBoxGifted(Box& box);
    void OnStuffSnapped(Stuff& stuff, bool playFeedbacks);

    std::vector<engine::Ref<Box>> _boxes;
    std::vector<engine::Ref<Stuff>> _stuffs;
    bool _wasLoadedFromSave = false;
    bool _canShowHint = false;
    bool _completionRequested = false;
};

} // namespace stowly
