/*
 * Turns a currency's icon name into a sprite and puts sprites on interface images.
 */
#include "game/screens/CurrencyIcons.h"

#include <string>

#include "engine/canvas/Image.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "toolkit/buildinfo/ICurrency.h"

namespace stowly {

std::shared_ptr<const engine::ISprite> CurrencyIcons::Load(const quillora::ICurrency* currency, int pixelHeight) {
    if (currency == nullptr || currency->Icon().empty()) {
        return nullptr;
    }
    // The icon is a bare name without folder or extension: "coin" loads "sprites/coin.svg".
    return engine::SpriteLibrary::Load("sprites/" + currency->Icon() + ".svg", pixelHeight);
}

void CurrencyIcons::Apply(engine::Image* image, const engine::ISprite* sprite) {
    if (image == nullptr) {
        return;
    }
    // The sprite isn't tested here, so a null from Load is handed on to the image.
    image->SetSprite(sprite);
    image->SetType(engine::ImageType::Simple);
    image->SetPreserveAspect(true);
}

} // namespace stowly
