/*
 * Fills the icons and texts of the reward panel that has a single video button. The base class
 * decides when: it calls the two update methods on start and from its setters, and asks for the
 * button's transform when it animates. The currency, amount and multiplier stay in the base and
 * are read back through its accessors.
 */
#include "game/screens/controls/CurrencyRewardControl.h"

#include <string>

#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/screens/CurrencyIcons.h"
#include "ui/controls/RewardedVideoButtonModule.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {

void CurrencyRewardControl::Describe(engine::TypeBuilder<CurrencyRewardControl>& type) {
    type.Base<RewardControlBase>();
    type.Field("_rewardIcon1", &CurrencyRewardControl::_rewardIcon1);
    type.Field("_rewardIcon2", &CurrencyRewardControl::_rewardIcon2);
    type.Field("_rewardIcon2Outline", &CurrencyRewardControl::_rewardIcon2Outline);
    // No method here writes this text; it is only handed out through RewardText().
    type.Field("_rewardText", &CurrencyRewardControl::_rewardText);
    type.Field("_rewardValueText", &CurrencyRewardControl::_rewardValueText);
    type.Field("_multiplierText", &CurrencyRewardControl::_multiplierText);
    type.Field("_multipliedRewardText", &CurrencyRewardControl::_multipliedRewardText);
    type.Field("_button", &CurrencyRewardControl::_button);
}

void CurrencyRewardControl::UpdateCurrencyIcon() {
    // The shared pointer stays in scope for the whole loop, because the images are given only the
    // raw pointer.
    const std::shared_ptr<const engine::ISprite> sprite = CurrencySprite(CurrencyIcons::DefaultPixelHeight);
    for (engine::Image* image : {_rewardIcon1.Get(), _rewardIcon2.Get(), _rewardIcon2Outline.Get()}) {
        CurrencyIcons::Apply(image, sprite.get());
    }
}

void CurrencyRewardControl::UpdateRewardText() {
    if (_rewardValueText) {
        _rewardValueText->SetText(std::to_string(Reward()));
    }
    if (_multiplierText) {
        _multiplierText->SetText(MultiplierText());
    }
    if (_multipliedRewardText) {
        // With a reward of 50 and a multiplier of 3 this shows "150".
        _multipliedRewardText->SetCustomText(std::to_string(Reward() * RewardMultiplier()));
    }
}

engine::Transform* CurrencyRewardControl::ButtonTransform() const {
    // Null tells the base that there is no button: no pulse starts, and even an animated Hide
    // deactivates the panel at once.
    return _button ? &_button->GetTransform() : nullptr;
}

} // namespace stowly
