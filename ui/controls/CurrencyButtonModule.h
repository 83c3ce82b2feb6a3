#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "ui/controls/QuillButtonModule.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace quillora::ui {

class UIIntTextValue;

/// Makes a button a purchase: a click pays `cost` of a currency from the save record when the balance allows it
/// (`SuccessPurchase`), else tells how much is missing (`NotEnough`). With one-time purchase on, a success spends
/// the module until the next `Init`. Main thread only.
class CurrencyButtonModule : public QuillButtonModule {
public:
    /// Stored under "_isAutoCharge", "_isOneTimePurchase", "_icon", "_costFormattedValue", "_costText" and
    /// "_placement".
    static void Describe(engine::TypeBuilder<CurrencyButtonModule>& type);

    /// Sets the currency and cost and clears the purchase; shows the cost in the formatted value, else as plain text.
    void Init(int currencyIdx, int cost);

    /// Raised after a paid click.
    engine::Event<> SuccessPurchase;
    /// Raised with the missing amount when the balance is too low.
    engine::Event<int> NotEnough;

    int BoundCurrency() const { return _boundCurrency; }
    int Cost() const { return _cost; }
    bool Bought() const { return _bought; }
    /// The icon sprite path chosen at `Init` for an icon without a sprite ("" when none was).
    const std::string& IconPath() const { return _iconPath; }
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    void SetAutoCharge(bool value) { _isAutoCharge = value; }
    void SetOneTimePurchase(bool value) { _isOneTimePurchase = value; }

    /// What a click does; public so owners can buy from code too.
    void OnClick();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool _isAutoCharge = true;
    bool _isOneTimePurchase = true;
    engine::Ref<engine::Image> _icon;
    engine::Ref<UIIntTextValue> _costFormattedValue;
    engine::Ref<engine::Text> _costText;
    std::string _placement;
    int _boundCurrency = 0;
    int _cost = 0;
    bool _bought = false;
    std::string _iconPath;
};

/// A button module under the name the shop buttons use; it adds nothing.
class CurrencyQuillButtonModule final : public QuillButtonModule {
public:
    static void Describe(engine::TypeBuilder<CurrencyQuillButtonModule>& type) { type.Base<QuillButtonModule>(); }
};

} // namespace quillora::ui
