#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/controls/IQuillUi.h"

namespace engine {
class CanvasGroup;
class ISprite;
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora {
class CurrencyDefinition;
class ICurrency;
} // namespace quillora

namespace stowly {

/// What the reward panels share: a base amount in a holder, a button offering the amount times a multiplier, the
/// currency whose icon they show, and a pop-in and pop-out of holder and button. Every animation is tagged with the
/// control and runs on unscaled time. Main thread only.
class RewardControlBase : public engine::Component, public quillora::ui::IQuillUi {
public:
    static constexpr int DefaultRewardMultiplier = 3;
    /// The pulse of a shown button: scale amplitude and seconds a step.
    static constexpr float PulseValue = 0.03f;
    static constexpr float PulseSpeed = 0.18f;
    /// How much later than the holder the button pops.
    static constexpr float ButtonDelay = 0.1f;

    /// Stored under "_rootGroup", "_rewardHolder", "_currencyDefinition" and "_rewardMultiplier".
    static void Describe(engine::TypeBuilder<RewardControlBase>& type);

    /// The root group's alpha; 0 without a group, whose writes are ignored.
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::Transform& UiTransform() const override { return GetTransform(); }
    const engine::Lifetime& UiLifetime() const override { return GetLifetime(); }

    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible) { _isVisible = visible; }
    /// The currency set at run time, else the editor's definition; null with neither.
    const quillora::ICurrency* Currency() const;
    /// Stores the currency and refreshes the icons.
    void SetCurrency(std::shared_ptr<const quillora::ICurrency> currency);
    int Reward() const { return _reward; }
    /// Stores the amount and refreshes the texts.
    void SetReward(int reward);
    int RewardMultiplier() const { return _rewardMultiplier; }
    void SetRewardMultiplier(int multiplier);

    /// Nothing when visible. Else pops holder and button in over `duration` after `delay` (the button 0.1 s later,
    /// then pulsing); without `animate` both stand at scale 1 at once and the pulse starts.
    void Show(bool animate, float duration, float delay);
    /// Nothing when hidden. Else shrinks holder and button to 0 (in-back) and deactivates once the button is gone;
    /// without `animate` it deactivates at once.
    void Hide(bool animate, float duration, float delay);

    /// Puts the currency's icon on every icon of the panel.
    virtual void UpdateCurrencyIcon() = 0;
    /// Writes the base amount, "X<multiplier>" and the multiplied amount.
    virtual void UpdateRewardText() = 0;

protected:
    void HandleStarted() override;
    void HandleDestroyed() override;
    /// The transform that pops in after the holder and pulses.
    virtual engine::Transform* ButtonTransform() const = 0;
    /// The currency's icon at `pixelHeight`, or null without a currency or icon.
    std::shared_ptr<const engine::ISprite> CurrencySprite(int pixelHeight) const;
    std::string MultiplierText() const;

private:
    void StartPulse();

    engine::Ref<engine::CanvasGroup> _rootGroup;
    engine::Ref<engine::RectTransform> _rewardHolder;
    std::shared_ptr<quillora::CurrencyDefinition> _currencyDefinition;
    int _rewardMultiplier = DefaultRewardMultiplier;
    std::shared_ptr<const quillora::ICurrency> _currency;
    int _reward = 0;
    bool _isVisible = true;
};

} // namespace stowly
