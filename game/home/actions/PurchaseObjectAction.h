#pragma once

#include <memory>
#include <string>

#include "game/home/actions/BasePurchaseAction.h"

namespace stowly::home {

class MapObjectModifier;

/// The base of the skin-shop scripts of one object; its saved record is "purchase-object-" + the object id.
class PurchaseObjectAction : public BasePurchaseAction, public IPurchaseObjectAction {
public:
    static constexpr const char* DataKeyPrefix = "purchase-object-";
    static constexpr const char* PinInterstitialPlacement = "ad_interstitial_pin_click_meta";

    void Initialize(std::shared_ptr<PurchaseObjectActionContext> context) override;
    void Dispose() override;

    bool MadePurchase() const override { return _madePurchase; }
    /// This run bought the object's first skin.
    bool MadeFirstPurchase() const override;
    MapObjectModifier* Modifier() const { return _mapObjectModifier.Get(); }
    /// The saved stage; 0 without a record.
    int Stage();
    void SetStage(int stage);

protected:
    std::string DataKey() const override { return _dataKey; }
    /// Asks for the interstitial, opens the shop and waits until it reports whether something was bought; then
    /// lets the map make room for the object.
    engine::Routine ShowObjectSkinModifier();

private:
    std::string _dataKey;
    engine::Ref<MapObjectModifier> _mapObjectModifier;
};

} // namespace stowly::home
