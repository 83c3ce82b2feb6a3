#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class Text;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}

namespace stowly::home {

/// A card of the object panel: a price and a purchase button, or the bought state. Its animations run on real time
/// and stop with it.
class MapObjectControlItem : public engine::Component {
public:
    /// "_background", "_purchaseButton", "_purchaseButtonGroup", "_priceText", "_priceHolder",
    /// "_purchasedStateHolder", "_price" (100).
    static void Describe(engine::TypeBuilder<MapObjectControlItem>& type);

    /// Pops the card in after `delay`, and its purchase button 0.1 s later when asked.
    void Show(float delay, bool withPurchaseButtons);
    void ShowPurchaseButton(float delay);
    /// Shrinks the card away after `delay`; the answer completes when it is gone.
    engine::Tween Hide(float delay);

    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool purchased);
    int Price() const { return _price; }
    void SetPrice(int price);
    engine::Transform* GetPurchaseButtonTransform() const;
    quillora::ui::QuillButton* PurchaseButton() const { return _purchaseButton.Get(); }
    engine::RectTransform* RectTransform() const;

    /// Marks the card bought and raises `Purchased`.
    virtual void Purchase();
    virtual void UpdateView();

    engine::Event<MapObjectControlItem&> Purchased;
    engine::Event<MapObjectControlItem&> NotEnoughMoney;

protected:
    /// Bought, and shown as such.
    virtual bool IsPurchasedStateActive() const { return _isPurchased; }
    void HandleDestroyed() override;

    engine::Ref<engine::Graphic> _background;

private:
    engine::Ref<quillora::ui::QuillButton> _purchaseButton;
    engine::Ref<engine::CanvasGroup> _purchaseButtonGroup;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::SceneObject> _priceHolder;
    engine::Ref<engine::SceneObject> _purchasedStateHolder;
    bool _isPurchased = false;
    int _price = 100;
};

} // namespace stowly::home
