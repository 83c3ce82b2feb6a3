#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/customisation/ICustomizable.h"
#include "game/customisation/UIIconOrientation.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/ISaveable.h"

namespace stowly {

class CustomizeVariant;
class Pin;

/// A piece of a room that exists in variants (a floor, a wall, a rug): its pin opens the customise panel, whose
/// slots preview and confirm a variant. Saved with the level as its chosen variant index. The floor-and-walls
/// stage shows its pin and listens to it. Main thread only.
class CustomizableObject final : public engine::Component,
                                 public ICustomizable,
                                 public ISaveable,
                                 public ILevelObjectID {
public:
    static void Describe(engine::TypeBuilder<CustomizableObject>& type);

    // ICustomizable ------------------------------------------------------------------------------------------
    void FillVariantsUI(std::span<CustomizePanelItem* const> uiItems) override;
    /// Ignores an index outside the variants; otherwise applies it to every content node, shows the
    /// after-customise extra and, with `playEffect`, plays the stars over the content.
    void ApplyVariant(int variantIndex, bool playEffect) override;
    void HideVariantsUI() override;
    int CurrentVariantIndex() const override { return _currentVariant; }
    int VariantCount() const override;
    const std::string& RewardedWasShownSaveKey() override;

    // The stage's view ---------------------------------------------------------------------------------------
    /// Shows the pin after `delay` seconds: `Done` once a variant was applied, else `Brush`.
    void ShowPin(float delay);
    void HidePin();
    void HidePinWithAnimation();
    void RaiseShouldSaveEvent();
    bool WasCustomized() const { return _currentVariant >= 0; }
    bool CanBeCustomized();
    bool HideUntilStageRun() const { return _hideUntilStageRun; }
    void SetHideUntilStageRun(bool value) { _hideUntilStageRun = value; }
    /// Every variant among the children, inactive ones included; searched again while empty.
    const std::vector<engine::Ref<CustomizeVariant>>& Variants();
    /// Authored pins need no placing; kept for the editor's workflow.
    void AddPin() {}
    void RecenterPin() {}

    /// Raised when the pin is tapped, before the panel opens.
    engine::Event<CustomizableObject&> OnStartCustomize;
    /// Raised when the panel opened from the pin closes.
    engine::Event<CustomizableObject&> OnEndCustomize;

    // ISaveable / ILevelObjectID -----------------------------------------------------------------------------
    void SaveToSaveData(LevelData& levelData) override;
    void RemoveFromSaveData(LevelData& levelData) override {}
    bool SaveDataIsValid(const LevelData& levelData, const LevelObjectsIndex& levelObjects) override;
    /// Applies the saved index without the effect; without a record, or with a saved -1, hides every variant.
    void LoadFromSaveData(LevelData& levelData, const LevelObjectsIndex& levelObjects) override;
    const std::string& ID() const override { return _id; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    void InitID() override;

protected:
    void HandleCreated() override;

private:
    void OnPinClicked();
    void CollectContent();
    bool IsVariantOrIcon(const engine::Transform& child);
    void TurnIcons();
    engine::Bounds ContentBounds();
    void PlayAppliedEffect();

    std::vector<engine::Ref<engine::Transform>> _content;
    engine::Ref<engine::Transform> _afterCustomizeExtra;
    UIIconOrientation _orientation = UIIconOrientation::Furniture;
    bool _hideUntilStageRun = false;
    engine::Ref<Pin> _pin;
    std::vector<engine::Ref<CustomizeVariant>> _variantsInternal;
    std::string _rewardedWasShownSaveKey;
    int _currentVariant = -1;
    bool _uiIconWasRotated = false;
    std::optional<engine::Bounds> _cachedContentBounds;
    std::string _id;
};

} // namespace stowly
