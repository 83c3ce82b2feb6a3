/*
 * Fills the icons and texts of a reward panel whose button is a ticket-or-video module. As with
 * the other reward panel, the base class holds the values and calls the update methods. Both sets
 * of button visuals are written every time, whichever button is showing, so the module can swap
 * buttons without asking this control for a refresh.
 */
#include "game/screens/controls/TicketCurrencyRewardControl.h"

#include <string>

#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/screens/CurrencyIcons.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {

void TicketCurrencyRewardControl::Describe(engine::TypeBuilder<TicketCurrencyRewardControl>& type) {
    type.Base<RewardControlBase>();
    type.Field("_button", &TicketCurrencyRewardControl::_button);
    type.Field("_rewardIcon", &TicketCurrencyRewardControl::_rewardIcon);
    // Not written by any method here; callers reach it through RewardText().
    type.Field("_rewardText", &TicketCurrencyRewardControl::_rewardText);
    type.Field("_rewardValueText", &TicketCurrencyRewardControl::_rewardValueText);
    type.Field("_rewardVBIcon", &TicketCurrencyRewardControl::_rewardVBIcon);
    type.Field("_rewardVBIconOutline", &TicketCurrencyRewardControl::_rewardVBIconOutline);
    type.Field("_multiplierVBText", &TicketCurrencyRewardControl::_multiplierVBText);
    type.Field("_multipliedVBRewardText", &TicketCurrencyRewardControl::_multipliedVBRewardText);
    type.Field("_rewardTBIcon", &TicketCurrencyRewardControl::_rewardTBIcon);
    type.Field("_rewardTBIconOutline", &TicketCurrencyRewardControl::_rewardTBIconOutline);
    type.Field("_multiplierTBText", &TicketCurrencyRewardControl::_multiplierTBText);
    type.Field("_multipliedTBRewardText", &TicketCurrencyRewardControl::_multipliedTBRewardText);
}

void TicketCurrencyRewardControl::UpdateCurrencyIcon() {
    // One load serves all five images, and the shared pointer keeps the sprite alive until the
    // loop ends.
    const std::shared_ptr<const engine::ISprite> sprite = CurrencySprite(CurrencyIcons::DefaultPixelHeight);
    for (engine::Image* image : {_rewardIcon.Get(), _rewardVBIcon.Get(), _rewardVBIconOutline.Get(),
                                 _rewardTBIcon.Get(), _rewardTBIconOutline.Get()}) {
        CurrencyIcons::Apply(image, sprite.get());
    }
}

void TicketCurrencyRewardControl::UpdateRewardText() {
    // The base amount appears once, outside the buttons, and is not multiplied.
    if (_rewardValueText) {
        _rewardValueText->SetText(std::to_string(Reward()));
    }
    for (engine::Text* text : {_multiplierVBText.Get(), _multiplierTBText.Get()}) {
        // Each text is optional, so a panel may leave out either set.
        if (text != nullptr) {
            text->SetText(MultiplierText());
        }
    }
    // Computed once so that both buttons show the same amount: a reward of 40 with a multiplier of
    // 3 gives "120" on each.
    const std::string multiplied = std::to_string(Reward() * RewardMultiplier());
    for (quillora::ui::LocalizedTextModule* text : {_multipliedVBRewardText.Get(), _multipliedTBRewardText.Get()}) {
        if (text != nullptr) {
            text->SetCustomText(multiplied);
        }
    }
}

engine::Transform* TicketCurrencyRewardControl::ButtonTransform() const {
    // This is the transform of the module itself, not of one of its two buttons, so the pop and
    // pulse keep the same target when the module swaps them.
    return _button ? &_button->GetTransform() : nullptr;
}

} // namespace stowly
