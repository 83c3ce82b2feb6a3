#pragma once

#include "engine/core/math/Color.h"
#include "game/maps/home/buttons/MapButtonBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace stowly::home {

/// An object's pin: a lock with the star price, or the object's plain icon once unlocked.
class MapObjectButton final : public MapButtonBase {
public:
    /// The base's fields, "_background", "_priceText".
    static void Describe(engine::TypeBuilder<MapObjectButton>& type);

    /// The price text shows the number, and only for a price above 0.
    void SetPrice(int price);
    void SetColor(const engine::Color& color);
    /// The price shown; 0 when hidden.
    int Price() const { return _price; }

private:
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Text> _priceText;
    int _price = 0;
};

} // namespace stowly::home
