/*
 * Fills the skin shop of one map object and carries a purchase from the tap to the close. `Show`
 * collects the skins on offer in `_sources`, whose indices `CreateItem` resolves, then prices the
 * cards and previews the first one if no skin has been bought yet. A card's `Selected` event leads
 * to `PreviewObjectSkin`, its purchase button to `OnPurchaseClicked`, which takes the gems and
 * marks the card bought. `OnPurchased` makes the bought skin the preview before `Close` ends the
 * preview, so these steps depend on their order.
 */
#include "game/screens/home/MapObjectModifier.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Stuff.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapObjectSkinIcon.h"
#include "game/maps/home/MapZone.h"
#include "game/records/Currency.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeGeneralSettings.h"
#include "game/records/home/HomeSettings.h"
#include "game/records/home/HomeUtils.h"
#include "game/screens/home/MapObjectModifierItem.h"
#include "game/screens/hud/GameHudManager.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"

namespace stowly::home {

namespace {

// `Show` indexes the price array with values below this, so it must not exceed the array's three
// entries.
constexpr std::size_t PricedCards = 3;
constexpr float CounterSeconds = 1.5f;

// Skips the start-up of items copied into a picture for as long as it lives.
struct NoItemStartUp {
    NoItemStartUp() { Stuff::DoNotIntialise = true; }
    // Runs on an exception as well, so a failed copy does not leave the flag set. It writes false
    // instead of restoring an earlier value, so two of these must not be nested.
    ~NoItemStartUp() { Stuff::DoNotIntialise = false; }
    NoItemStartUp(const NoItemStartUp&) = delete;
    NoItemStartUp& operator=(const NoItemStartUp&) = delete;
};

} // namespace

void MapObjectModifier::Describe(engine::TypeBuilder<MapObjectModifier>& type) {
    type.Base<MapObjectControl>();
    type.Field("_additionalRotation", &MapObjectModifier::_additionalRotation);
}

int MapObjectModifier::CalculateAdsReward(const HomeGeneralSettings& settings, int purchasedObjects) {
    const int base = settings.AdsBaseReward();
    const float step = settings.AdsRewardMultiplierStep();
    const int period = settings.AdsRewardMultiplierPeriod();
    // Without a positive step and period there is no growth; the base is returned as it is,
    // neither rounded nor capped. The check also keeps the division by `period` below from
    // dividing by zero.
    if (step <= 0.0f || period < 1) {
        return base;
    }
    const int r = settings.HomeRoundPrice();
    // Integer division makes the reward grow in stages. With base 20, step 0.1, period 5, rounding
    // unit 5 and 12 objects bought, k is 2, v is 1.2 * 20 / 5 = 4.8, which rounds to 5, and the
    // reward is 25.
    const int k = purchasedObjects / period;
    const float v = (step * static_cast<float>(k) + 1.0f) * static_cast<float>(base) / static_cast<float>(r);
    int reward = r * static_cast<int>(std::nearbyint(v));
    // A maximum of zero or less means no cap. The cap comes after the rounding, so a capped reward
    // need not be a multiple of the rounding unit.
    if (settings.AdsRewardMax() >= 1) {
        reward = std::clamp(reward, 0, settings.AdsRewardMax());
    }
    return reward;
}

void MapObjectModifier::Show(MapObject& mapObject, std::function<void(bool)> callback) {
    _isTutorialActive = false;
    const HomeMap* map = mapObject.GetMapZone() != nullptr ? mapObject.GetMapZone()->Map() : nullptr;
    HomeData* data = map != nullptr ? map->Data() : nullptr;
    const auto settings = GameSettings::Instance();
    const HomeGeneralSettings general =
        settings != nullptr ? settings->GetHomeGeneralSettings() : HomeGeneralSettings();
    // An object outside a zone, or a map without data, counts as having no purchases, so the
    // reward stays at its first stage.
    const int reward = CalculateAdsReward(general, data != nullptr ? data->GetPurchasedObjectsTotalCount() : 0);
    // Rebuilt before `ShowControl` gets the count, because `CreateItem` takes its indices from
    // this list. Null and default skins are left out, so an index here can differ from the skin's
    // index in the object.
    _sources.clear();
    for (const engine::Ref<MapObjectSkin>& skin : mapObject.Skins()) {
        if (skin && !skin->IsDefault()) {
            _sources.push_back(skin);
        }
    }
    ShowControl(mapObject, _sources.size(), reward, static_cast<float>(general.AdsCooldownInner()),
                static_cast<float>(general.AdsCooldownGlobal()), static_cast<float>(general.AdsChain()),
                std::move(callback));
    if (map != nullptr && map->Settings() != nullptr && data != nullptr) {
        const std::array<int, 3> prices = map->Settings()->GetMapObjectPrices(data->ProgressionStepIndex);
        const auto& items = GetItems();
        // Only cards that exist are priced; further cards keep the template's price.
        for (std::size_t i = 0; i < std::min(items.size(), PricedCards); ++i) {
            if (items[i]) {
                items[i]->SetPrice(prices[i]);
            }
        }
    }
    // Gives a first-time buyer something to look at. Once a skin has been bought, the object keeps
    // its current look until a card is tapped.
    if (!_isTutorialActive && !mapObject.HasPurchasedSkins() && !GetItems().empty() && GetItems().front()) {
        if (auto* first = dynamic_cast<MapObjectModifierItem*>(GetItems().front().Get())) {
            PreviewObjectSkin(*first);
        }
    }
}

// Builds the card for one entry of `_sources`. Returns null for an index out of range, a skin that
// is gone or a created item of another type.
MapObjectControlItem* MapObjectModifier::CreateItem(std::size_t sourceIndex) {
    if (sourceIndex >= _sources.size() || !_sources[sourceIndex]) {
        return nullptr;
    }
    MapObjectSkin& skin = *_sources[sourceIndex];
    auto* item = dynamic_cast<MapObjectModifierItem*>(CreateItemInternal(skin.IsPurchased()));
    if (item == nullptr) {
        return nullptr;
    }
    // The skin goes in first, as the selection, the click handlers and the picture all refer to
    // it.
    item->SetSkin(skin);
    const MapObject* object = GetMapObject();
    item->SetIsSelected(object != nullptr && object->SelectedSkin() == &skin);
    item->UpdateView();
    item->Selected.Subscribe(*this, [this](MapObjectModifierItem& selected) { PreviewObjectSkin(selected); });
    if (quillora::ui::QuillButton* purchase = item->PurchaseButton()) {
        // The click handler holds a checked reference instead of a raw pointer, so a click that
        // arrives after the card is gone does nothing.
        engine::Ref<MapObjectModifierItem> card(*item);
        purchase->OnClick.Subscribe(*this, [this, card] {
            if (card) {
                OnPurchaseClicked(*card);
            }
        });
    }
    // A picture that cannot be built costs only the picture: the error is logged and the card is
    // still returned, so the skin can be previewed and bought.
    try {
        CreateIcon(*item, skin);
    } catch (const std::exception& error) {
        engine::Log::Error("Failed to create icon for map object skin '{}'. See exception below.\n{}", skin.Id(),
                           error.what());
    }
    return item;
}

// Puts a copy of the skin's scene object under the card's icon root, turns it to the icon angle
// and scales it to fit the icon image. Without an image or a skin component on the copy it stays
// at the root, rotated but not fitted.
void MapObjectModifier::CreateIcon(MapObjectModifierItem& item, MapObjectSkin& skin) {
    engine::RectTransform* iconRoot = item.IconRoot();
    if (iconRoot == nullptr) {
        return;
    }
    iconRoot->GetSceneObject().SetActive(true);
    engine::SceneObject* copy = nullptr;
    {
        // The scope covers the copying and the switching off of the copied items, and ends before
        // the rest so that items created later start up normally.
        NoItemStartUp noStartUp;
        copy = &engine::SceneObject::Instantiate(skin.GetSceneObject(), &iconRoot->GetSceneObject());
        std::vector<Stuff*> items;
        copy->GetComponentsInChildren<Stuff>(items, false);
        for (Stuff* stuff : items) {
            stuff->GetSceneObject().SetActive(false);
        }
    }
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(engine::Vector3::Zero());
    MapObjectSkin* copiedSkin = copy->GetComponent<MapObjectSkin>();
    if (copiedSkin != nullptr) {
        copiedSkin->ShowIcon();
    }
    HomeUtils::PrepareIconObject(*copy);
    const MapObjectSkinIcon* icon = copiedSkin != nullptr ? copiedSkin->Icon() : nullptr;
    // The additional rotation is multiplied from the left, so it turns the already rotated picture
    // as a whole. The skin's own icon rotation is preferred; otherwise the copy keeps the rotation
    // it came with.
    transform.SetRotation(_additionalRotation * (icon != nullptr ? icon->Rotation() : transform.Rotation()));

    const engine::Image* image = item.IconImage();
    const engine::RectTransform* imageRect = image != nullptr ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (imageRect == nullptr || copiedSkin == nullptr) {
        return;
    }
    // Corners 0 and 2 lie diagonally opposite, so their difference gives the width and height of
    // the image in world units.
    const std::array<engine::Vector3, 4> corners = imageRect->WorldCorners();
    const float w = (corners[2] - corners[0]).x;
    const float h = (corners[2] - corners[0]).y;
    // Measured after the rotation, since turning the object changes its world bounds, and before
    // the scaling, which is derived from them.
    const engine::Bounds b = copiedSkin->CalculateWorldBounds();
    const engine::Vector3 size = b.Size();
    // An empty extent would make the divisions below meaningless, so such a copy keeps its scale
    // and position.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    // The smaller ratio keeps the proportions and fits both sides: an image of 2 by 1 and bounds
    // of 4 by 1 give min(0.5, 1) = 0.5.
    const float s = std::min(w / size.x, h / size.y);
    transform.SetLocalScale(engine::Vector3(s, s, s));
    const engine::Vector3 p = transform.Position();
    const engine::Vector3 q = iconRoot->GetTransform().Position();
    // Moves the pivot so that the scaled bounds, not the pivot, are centred on the root in x and
    // y. With s 0.5, pivot x 1, centre x 3 and root x 10 the pivot goes to 9, and the centre, now
    // 1 away, lands on 10. In z the extent is subtracted too, which puts the face with the largest
    // z at the root's depth.
    transform.SetPosition(engine::Vector3(s * (p.x - b.Center().x) + q.x, s * (p.y - b.Center().y) + q.y,
                                          s * (p.z - b.Center().z - b.Extents().z) + q.z));
}

// Drops the card's sprite and its selection handler while the card still exists, then leaves the
// removal to the base.
void MapObjectModifier::DestroyItem(MapObjectControlItem& item) {
    if (auto* card = dynamic_cast<MapObjectModifierItem*>(&item)) {
        card->SetIcon(nullptr);
        card->Selected.UnsubscribeAll(*this);
    }
    MapObjectControl::DestroyItem(item);
}

void MapObjectModifier::PreviewObjectSkin(MapObjectModifierItem& item) {
    // Visits the whole list, so selecting one card also clears the mark on the one selected
    // before.
    for (const engine::Ref<MapObjectControlItem>& each : GetItems()) {
        if (auto* card = dynamic_cast<MapObjectModifierItem*>(each.Get())) {
            card->SetIsSelected(card == &item);
        }
    }
    if (MapObject* object = GetMapObject()) {
        object->ShowSkinPreview(item.Skin());
    }
}

void MapObjectModifier::OnPurchaseClicked(MapObjectModifierItem& item) {
    GameSaveData* save = GameSaveData::Instance();
    if (save == nullptr || !IsInteractable()) {
        return;
    }
    // A balance equal to the price is enough. With too few gems only the card's event is raised
    // and nothing is spent.
    if (save->GetMoney() < item.Price()) {
        item.NotEnoughMoney.Raise(item);
        return;
    }
    // The gems are taken before the card is marked bought, and the HUD gets the balance read back
    // after the change.
    save->ChangeMoney(-item.Price(), CurrencyPlacement);
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->SetCurrency(Currency::Gems, save->GetMoney(), CounterSeconds);
    }
    item.Purchase();
}

void MapObjectModifier::OnPurchased(MapObjectControlItem& item) {
    MapObjectControl::OnPurchased(item);
    auto* card = dynamic_cast<MapObjectModifierItem*>(&item);
    MapObject* object = GetMapObject();
    MapObjectSkin* skin = card != nullptr ? card->Skin() : nullptr;
    if (object != nullptr && skin != nullptr) {
        // The bought skin becomes the preview too, so that closing keeps it rather than another one previewed.
        object->ShowSkinPreview(skin);
        // Raised while the shop still holds its object, since `Close` follows. An item without a
        // skin raises nothing, yet the shop closes all the same.
        Purchased.Raise(*object, *skin);
    }
    Close();
}

void MapObjectModifier::Close() {
    if (MapObject* object = GetMapObject()) {
        object->HideSkinPreview();
    }
    MapObjectControl::Close();
}

void MapObjectModifier::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    // While the flag is set the press is suppressed and does not reach the base, so it cannot
    // dismiss the shop.
    if (_isTutorialActive) {
        args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
        return;
    }
    MapObjectControl::OnBackButtonPressed(args);
}

} // namespace stowly::home
