#pragma once

#include <string_view>
#include <vector>

#include "game/level/stages/AbstractSnapStuffStage.h"
#include "game/level/stages/PackingStageContent.h"

namespace stowly {

class Furniture;

/// The moving-out stage ("packing"): the room's items go into their labelled pack boxes, which close and leave;
/// then trash pins appear over the old furniture, and the stage completes by itself once the last piece is gone.
/// Main thread only.
class PackingStage final : public AbstractSnapStuffStage {
public:
    static constexpr std::string_view Name = "packing";

    static void Describe(engine::TypeBuilder<PackingStage>& type);

    std::string_view StageName() const override { return Name; }
    /// Packs every item into its box (leaving one per box with `almostComplete`), tapes full boxes and removes
    /// the old furniture; `variantIdx` is not used.
    void ForDebugConsole_TryToAutoComplete(int variantIdx, bool almostComplete) override;
    /// Only while packing; not once the old furniture is to be removed.
    bool CanShowHint() const override;
    void ShowHint() override;

    /// Outlines the visible items; once every box has left, starts the old-furniture phase, and once the last
    /// piece is removed (or there is none) completes the stage. True when it completed. Never shows a button.
    bool ValidateLevelAndShowCompleteButtonIfNeeded(Stuff* snappedStuff);
    /// 1 - (items still to pack + boxes still present) / (boxes + items); 1 for a stage without either.
    float UpdatePackingProgress();

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override;
    void OnWasLoadedFromSave(LevelData& levelData, bool isCurrentStage) override {}
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;

private:
    void EnableRemovableFurnitureIfNeeded();
    void OnStuffSnapped(Stuff* stuff, bool playFeedbacks);
    void OnBoxPacked();
    void OnFurnitureRemoved();

    std::vector<engine::Ref<Furniture>> _furniture;
    PackingStageContent _content;
    bool _removablesEnabled = false;
    int _removedFurnitureCount = 0;
    bool _completed = false;
};

} // namespace stowly
