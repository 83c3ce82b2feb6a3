/*
 * Loads a drawing by its stored name at the stored pixel height and puts it on an image once, at
 * creation.
 */
#include "game/screens/controls/SpriteIcon.h"

#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "game/screens/CurrencyIcons.h"

namespace stowly {

void SpriteIcon::Describe(engine::TypeBuilder<SpriteIcon>& type) {
    type.Field("_image", &SpriteIcon::_image);
    type.Field("_sprite", &SpriteIcon::_sprite);
    type.Field("_pixelHeight", &SpriteIcon::_pixelHeight);
}

void SpriteIcon::HandleCreated() {
    // An unset reference falls back to the image on the same object.
    engine::Image* image = _image ? _image.Get() : GetComponent<engine::Image>();
    if (image == nullptr || _sprite.empty()) {
        return;
    }
    // The name "icons/pause" becomes "sprites/icons/pause.svg", so the stored value must carry
    // neither folder prefix nor extension.
    const auto sprite = engine::SpriteLibrary::Load("sprites/" + _sprite + ".svg", _pixelHeight);
    CurrencyIcons::Apply(image, sprite.get());
}

} // namespace stowly
