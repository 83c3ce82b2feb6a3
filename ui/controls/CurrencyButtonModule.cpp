/*
 * Turns clicks of a button into purchases against the save record. `Init` sets the price and
 * clears the purchase, the enable and disable hooks connect and disconnect `OnClick`, and each
 * click compares the saved balance with the cost before it raises one of the two events.
 */
#include "ui/controls/CurrencyButtonModule.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/save/QuillGameSaveData.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/UIIntTextValue.h"
#include "ui/screens/HudManager.h"

namespace quillora::ui {

void CurrencyButtonModule::Describe(engine::TypeBuilder<CurrencyButtonModule>& type) {
    type.Base<QuillButtonModule>();
    type.Field("_isAutoCharge", &CurrencyButtonModule::_isAutoCharge);
    type.Field("_isOneTimePurchase", &CurrencyButtonModule::_isOneTimePurchase);
    type.Field("_icon", &CurrencyButtonModule::_icon);
    type.Field("_costFormattedValue", &CurrencyButtonModule::_costFormattedValue);
    type.Field("_costText", &CurrencyButtonModule::_costText);
    type.Field("_placement", &CurrencyButtonModule::_placement);
}

void CurrencyButtonModule::Init(int currencyIdx, int cost) {
    _boundCurrency = currencyIdx;
    _cost = cost;
    _bought = false;
    // Only the path is recorded here; an icon that already has a sprite leaves `_iconPath` as it
    // was.
    if (_icon && _icon->Sprite() == nullptr) {
        _iconPath = HudManager::Instance().GetCurrencyDefinition(currencyIdx).Icon();
    }
    if (_costFormattedValue) {
        _costFormattedValue->SetValue(cost);
    } else if (_costText) {
        _costText->SetText(std::to_string(cost));
    }
}

void CurrencyButtonModule::HandleEnabled() {
    QuillButtonModule::HandleEnabled();
    if (QuillButton* button = Button()) {
        button->OnClick.Subscribe(*this, &CurrencyButtonModule::OnClick);
    }
}

void CurrencyButtonModule::HandleDisabled() {
    if (QuillButton* button = Button()) {
        button->OnClick.Unsubscribe(*this, &CurrencyButtonModule::OnClick);
    }
}

void CurrencyButtonModule::OnClick() {
    // `_bought` is set by repeatable purchases too, so the guard needs both flags.
    if (_isOneTimePurchase && _bought) {
        return;
    }
    QuillGameSaveData* save = QuillGameSaveData::Instance();
    // Without a save record the balance counts as 0, so any positive cost ends in `NotEnough`,
    // while a cost of 0 still succeeds.
    const int balance = save != nullptr ? save->GetCurrency(_boundCurrency) : 0;
    // A balance of 30 against a cost of 50 reports 20 missing; a balance equal to the cost is
    // enough.
    if (balance < _cost) {
        NotEnough.Raise(_cost - balance);
        return;
    }
    // With auto charge off the balance must still cover the cost, but nothing is deducted and
    // charging is left to the owner.
    if (_isAutoCharge && save != nullptr) {
        save->SetCurrency(_boundCurrency, balance - _cost, _placement);
    }
    // Set before the event, so a handler that reads `Bought()` sees true, and one that calls
    // `Init` leaves the module ready for another purchase.
    _bought = true;
    SuccessPurchase.Raise();
}

} // namespace quillora::ui
