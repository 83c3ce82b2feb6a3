/*
 * Puts a price and a background colour on a pin, skipping whichever widget is not assigned.
 */
#include "game/maps/home/buttons/MapObjectButton.h"

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace stowly::home {

void MapObjectButton::Describe(engine::TypeBuilder<MapObjectButton>& type) {
    type.Base<MapButtonBase>();
    type.Field("_background", &MapObjectButton::_background);
    type.Field("_priceText", &MapObjectButton::_priceText);
}

void MapObjectButton::SetPrice(int price) {
    // The stored price never goes below 0, while the text takes the raw number: for -3, Price()
    // gives 0 and the text is set to "-3" but switched off.
    _price = price > 0 ? price : 0;
    if (engine::Text* text = _priceText.Get()) {
        text->SetText(std::to_string(price));
        text->GetSceneObject().SetActive(price > 0);
    }
}

void MapObjectButton::SetColor(const engine::Color& color) {
    if (engine::Image* background = _background.Get()) {
        background->SetColor(color);
    }
}

} // namespace stowly::home
