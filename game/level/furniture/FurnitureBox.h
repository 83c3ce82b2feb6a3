#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/customisation/ICustomizable.h"
#include "game/level/boxes/Box.h"

namespace engine {
class Renderer;
}

namespace stowly {

class CustomizeVariant;
class Pin;

/// The crate of one piece of furniture that comes in variants. Taps knock its planks off, then open it, and the
/// next tap lifts the furniture out, flattens the crate away and lets the player choose the variant in the
/// customise panel. In the furniture-pins mode the crate stays hidden and a pin over the standing furniture opens
/// the same panel. Saves its chosen variant beside its position. Main thread only.
class FurnitureBox final : public Box, public ICustomizable {
public:
    /// One plank of a plank group and the local direction it flies off in.
    struct PlankAnimation {
        engine::Ref<engine::Transform> plank;
        engine::Vector3 direction;
        static void Describe(engine::TypeBuilder<PlankAnimation>& type);
    };
    /// A plank group knocked off by one tap.
    struct PlankStep {
        std::vector<PlankAnimation> planksAnimations;
        bool started = false;
        static void Describe(engine::TypeBuilder<PlankStep>& type);
    };

    static constexpr float PinRaise = 1.0f;        // world units above the chosen variant's top
    static constexpr float LiftAboveCrate = 0.25f; // world units between the crate top and the lifted furniture

    static void Describe(engine::TypeBuilder<FurnitureBox>& type);

    // The box's operations -----------------------------------------------------------------------------------
    /// The box's initialisation, then every variant under the content container is collected and prepared.
    void InitBox() override;
    /// Fewer items than at the start: a variant has left the crate.
    bool IsEmpty() const override;
    /// Knocks off the next plank group, else plays the next opening step, else takes the furniture out; ignored
    /// while the furniture is out or an opening clip plays.
    void OnClick(const engine::Vector2& screenPos) override;
    /// Only marks the crate opened.
    void RemoveStuff(Stuff& stuff) override;
    void ShowBoxWithAnimation(float delay, std::function<void()> onComplete) override;
    void SaveToSaveData(LevelData& levelData) override;
    void LoadFromSaveData(LevelData& levelData, const LevelObjectsIndex& levelObjects) override;

    // ICustomizable ------------------------------------------------------------------------------------------
    void FillVariantsUI(std::span<CustomizePanelItem* const> uiItems) override;
    /// Swaps the active variant item for variant `variantIndex` at the same place; ignores the current index and
    /// indexes outside the variants.
    void ApplyVariant(int variantIndex, bool playEffect) override;
    void HideVariantsUI() override;
    int CurrentVariantIndex() const override { return _currentVariantIndex; }
    int VariantCount() const override { return static_cast<int>(_variants.size()); }
    const std::string& RewardedWasShownSaveKey() override;
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }

    // The stages' view ---------------------------------------------------------------------------------------
    /// Opened and the crate's object inactive.
    bool UnpackedAndHidden() const;
    bool StuffWasChoosen() const { return _currentVariantIndex >= 0; }
    /// The variant item at the chosen index; null without a valid choice.
    Stuff* GetCurrentChoosenStuff() const;
    /// The first initial item active in the hierarchy; null when none is.
    Stuff* GetVisibleStuff() const;
    /// The top centre of the crate's renderer.
    engine::Vector3 GetCameraFocusPosition() const;

    /// The pin mode: show the pin (`Done` once chosen, else `Brush`) after `delay`; hide it animated; give it back.
    void ShowBoxPin(float delay);
    void HideBoxPin();
    void RemovePin();
    /// Makes `index` current in the pin mode, removing a previously chosen other item from the level, and links
    /// the pin above the chosen item; nothing for an index outside the items.
    void ApplyPinVariant(int index);

    engine::Event<FurnitureBox&> Pin_CustomizePanelOpened;
    engine::Event<FurnitureBox&> Pin_CustomizePanelClosed;

protected:
    void ShowNextStuff() override;
    void PlayAnimationInOrder(const std::string& clip, float normalizedTime) override;
    void ShowStuff(Stuff& stuff) override;

private:
    bool OpeningClipPlays() const;
    void FinishAutoSnapChoice();
    void WatchChosenStuff();
    void StartPlankStep(PlankStep& step);
    void OnCustomizePanelClosed();
    void EnsurePin();
    void OnPinClicked();
    void FlattenAndHide();

    std::vector<PlankStep> _planksSteps;
    engine::Ref<engine::Renderer> _boxRenderer;
    std::vector<engine::Ref<CustomizeVariant>> _variants;
    int _currentVariantIndex = -1;
    int _pinVariantIndex = -1; // the variant the pin mode last applied
    bool _autoSnapMode = false;
    bool _chooseFurnitureMode = false;
    std::string _rewardedWasShownSaveKey;
    engine::Ref<Pin> _pin;
};

} // namespace stowly
