/*
 * Animates one card and switches it between its priced and bought looks. `SetIsPurchased` and
 * `Purchase` both store the flag and refresh through `UpdateView`, but `Purchase` also raises the
 * event its owner listens to. The card's tweens share its own id, so destroying the card stops
 * them together.
 */
#include "game/screens/home/MapObjectControlItem.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/controls/QuillButton.h"

namespace stowly::home {

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.1f;
constexpr float ButtonLag = 0.1f;

} // namespace

void MapObjectControlItem::Describe(engine::TypeBuilder<MapObjectControlItem>& type) {
    type.Field("_background", &MapObjectControlItem::_background);
    type.Field("_purchaseButton", &MapObjectControlItem::_purchaseButton);
    type.Field("_purchaseButtonGroup", &MapObjectControlItem::_purchaseButtonGroup);
    type.Field("_priceText", &MapObjectControlItem::_priceText);
    type.Field("_priceHolder", &MapObjectControlItem::_priceHolder);
    type.Field("_purchasedStateHolder", &MapObjectControlItem::_purchasedStateHolder);
    type.Field("_price", &MapObjectControlItem::_price);
}

// With a delay of 0.05 s the card grows from 0.05 to 0.25 s and its button from 0.15 to 0.35 s.
void MapObjectControlItem::Show(float delay, bool withPurchaseButtons) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::TransformTweens::Scale(transform, 1.0f, PopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this));
    // The button is shrunk to nothing even when it is not wanted yet, so a later
    // `ShowPurchaseButton` can grow it from zero.
    if (engine::Transform* button = GetPurchaseButtonTransform()) {
        button->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    if (withPurchaseButtons) {
        ShowPurchaseButton(delay);
    }
}

void MapObjectControlItem::ShowPurchaseButton(float delay) {
    engine::Transform* button = GetPurchaseButtonTransform();
    if (button == nullptr) {
        return;
    }
    engine::TransformTweens::Scale(*button, 1.0f, PopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay + ButtonLag)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this));
}

// Destroys nothing itself: the owner attaches its clean-up to the returned tween.
engine::Tween MapObjectControlItem::Hide(float delay) {
    return engine::TransformTweens::Scale(GetTransform(), 0.0f, ShrinkSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this));
}

void MapObjectControlItem::SetIsPurchased(bool purchased) {
    _isPurchased = purchased;
    UpdateView();
}

void MapObjectControlItem::SetPrice(int price) {
    // The price is kept even when there is no text to show it.
    _price = price;
    if (engine::Text* text = _priceText.Get()) {
        text->SetText(std::to_string(price));
    }
}

engine::Transform* MapObjectControlItem::GetPurchaseButtonTransform() const {
    return _purchaseButton ? &_purchaseButton->GetTransform() : nullptr;
}

engine::RectTransform* MapObjectControlItem::RectTransform() const {
    return GetComponent<engine::RectTransform>();
}

// Checks no balance and takes no money; that has to be settled before the call. The view is
// refreshed before the event, so listeners find the card already in its bought state.
void MapObjectControlItem::Purchase() {
    _isPurchased = true;
    UpdateView();
    Purchased.Raise(*this);
}

void MapObjectControlItem::UpdateView() {
    if (_purchaseButton) {
        _purchaseButton->SetInteractable(!_isPurchased);
    }
    if (_purchaseButtonGroup) {
        _purchaseButtonGroup->SetBlocksRaycasts(!_isPurchased);
    }
    if (_priceHolder) {
        _priceHolder->SetActive(!_isPurchased);
    }
    if (_purchasedStateHolder) {
        // Asks the virtual method instead of the flag, so a subclass can show the bought mark
        // under its own condition while the price still follows the flag.
        _purchasedStateHolder->SetActive(IsPurchasedStateActive());
    }
}

void MapObjectControlItem::HandleDestroyed() {
    // Stops the pop, button and shrink tweens, which would otherwise go on using the transforms of
    // a destroyed card.
    engine::Tweens::Kill(engine::TweenId(this));
}

} // namespace stowly::home
