#pragma once

#include "engine/core/Ref.h"
#include "game/screens/controls/RewardControlBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace quillora::ui {
class LocalizedTextModule;
}

namespace stowly {

class TicketRewardedVideoButtonModule;

/// A reward panel whose multiplied reward is taken through a ticket-or-video button: the base amount with its icon,
/// and on each of the two buttons the icon, "X3" and the multiplied amount. The result screen uses it.
class TicketCurrencyRewardControl final : public RewardControlBase {
public:
    /// Stored under the base's fields and "_button", "_rewardIcon", "_rewardText", "_rewardValueText",
    /// "_rewardVBIcon", "_rewardVBIconOutline", "_multiplierVBText", "_multipliedVBRewardText", "_rewardTBIcon",
    /// "_rewardTBIconOutline", "_multiplierTBText" and "_multipliedTBRewardText".
    static void Describe(engine::TypeBuilder<TicketCurrencyRewardControl>& type);

    TicketRewardedVideoButtonModule* Button() const { return _button.Get(); }
    engine::Text* RewardText() const { return _rewardText.Get(); }
    engine::Text* RewardValueText() const { return _rewardValueText.Get(); }

    void UpdateCurrencyIcon() override;
    void UpdateRewardText() override;

protected:
    engine::Transform* ButtonTransform() const override;

private:
    engine::Ref<TicketRewardedVideoButtonModule> _button;
    engine::Ref<engine::Image> _rewardIcon;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Text> _rewardValueText;
    engine::Ref<engine::Image> _rewardVBIcon;
    engine::Ref<engine::Image> _rewardVBIconOutline;
    engine::Ref<engine::Text> _multiplierVBText;
    engine::Ref<quillora::ui::LocalizedTextModule> _multipliedVBRewardText;
    engine::Ref<engine::Image> _rewardTBIcon;
    engine::Ref<engine::Image> _rewardTBIconOutline;
    engine::Ref<engine::Text> _multiplierTBText;
    engine::Ref<quillora::ui::LocalizedTextModule> _multipliedTBRewardText;
};

} // namespace stowly
