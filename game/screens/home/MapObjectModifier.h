#pragma once

#include <functional>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "game/screens/home/MapObjectControl.h"

namespace stowly::home {

class HomeGeneralSettings;
class MapObjectModifierItem;
class MapObjectSkin;

/// The skin shop of one object: a card per skin that is not the default, each with its 3D picture and gem price
/// (the first three priced by the home's progression), previewing the tapped skin on the object. Buying spends
/// gems, raises `Purchased` (the home screen saves and selects the skin) and closes; the purchase wins over the
/// preview. Opened by the purchase action. Main thread only.
class MapObjectModifier final : public MapObjectControl {
public:
    /// The base's fields, "_additionalRotation".
    static void Describe(engine::TypeBuilder<MapObjectModifier>& type);

    /// Gems per rewarded use with `purchasedObjects` objects bought: the base, grown by `step` once per `period`
    /// objects and rounded to the rounding unit (halves to even), capped by a positive maximum.
    static int CalculateAdsReward(const HomeGeneralSettings& settings, int purchasedObjects);

    /// Opens the shop for the object; `callback` hears at the close whether a skin was bought.
    void Show(MapObject& mapObject, std::function<void(bool)> callback);
    /// Resolves the preview, then closes.
    void Close() override;

    /// Previews the card's skin on the object and marks the card selected.
    void PreviewObjectSkin(MapObjectModifierItem& item);
    /// The purchase button of a card: spends the gems or reports too few.
    void OnPurchaseClicked(MapObjectModifierItem& item);

    void ShowSelectSkinTutorial(MapObjectModifierItem& item) { (void)item; }
    void ShowBuySkinTutorial(MapObjectModifierItem& item) { (void)item; }
    void DismissBuySkinTutorial() {}

    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    engine::Event<MapObject&, MapObjectSkin&> Purchased;

protected:
    MapObjectControlItem* CreateItem(std::size_t sourceIndex) override;
    void DestroyItem(MapObjectControlItem& item) override;
    void OnPurchased(MapObjectControlItem& item) override;

private:
    void CreateIcon(MapObjectModifierItem& item, MapObjectSkin& skin);

    bool _isTutorialActive = false;
    engine::Quaternion _additionalRotation =
        engine::Quaternion::Euler(-30.0f, 0.0f, 0.0f) * engine::Quaternion::Euler(0.0f, -45.0f, 0.0f);
    std::vector<engine::Ref<MapObjectSkin>> _sources;
};

} // namespace stowly::home
