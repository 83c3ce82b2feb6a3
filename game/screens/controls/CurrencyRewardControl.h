#pragma once

#include "engine/core/Ref.h"
#include "game/screens/controls/RewardControlBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace quillora::ui {
class LocalizedTextModule;
class RewardedVideoButtonModule;
} // namespace quillora::ui

namespace stowly {

/// The older reward panel with a video button only: the base amount with its icon, and on the button the icon,
/// "X3" and the multiplied amount.
class CurrencyRewardControl final : public RewardControlBase {
public:
    /// Stored under the base's fields and "_rewardIcon1", "_rewardIcon2", "_rewardIcon2Outline", "_rewardText",
    /// "_rewardValueText", "_multiplierText", "_multipliedRewardText" and "_button".
    static void Describe(engine::TypeBuilder<CurrencyRewardControl>& type);

    quillora::ui::RewardedVideoButtonModule* Button() const { return _button.Get(); }
    engine::Text* RewardText() const { return _rewardText.Get(); }
    engine::Text* RewardValueText() const { return _rewardValueText.Get(); }

    void UpdateCurrencyIcon() override;
    void UpdateRewardText() override;

protected:
    engine::Transform* ButtonTransform() const override;

private:
    engine::Ref<engine::Image> _rewardIcon1;
    engine::Ref<engine::Image> _rewardIcon2;
    engine::Ref<engine::Image> _rewardIcon2Outline;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Text> _rewardValueText;
    engine::Ref<engine::Text> _multiplierText;
    engine::Ref<quillora::ui::LocalizedTextModule> _multipliedRewardText;
    engine::Ref<quillora::ui::RewardedVideoButtonModule> _button;
};

} // namespace stowly
