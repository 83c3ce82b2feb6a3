#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/math/Color.h"
#include "game/maps/home/buttons/MapButtonAnchorBase.h"
#include "game/maps/home/buttons/MapObjectButton.h"

namespace engine {
class Sprite;
}

namespace stowly::home {

/// An object's pin anchor in the house: dresses the pin as locked (lock icon, price) or unlocked (the object's
/// icon).
class MapObjectButtonAnchor final : public MapButtonAnchorBase<MapObjectButton> {
public:
    /// Texels of a pin's icon.
    static constexpr int IconPixels = 128;

    /// The base's fields, "_buttonTemplate", "_defaultIcon", "_lockedIcon" (sprite paths under "sprites/"),
    /// "_defaultColor", "_lockedColor".
    static void Describe(engine::TypeBuilder<MapObjectButtonAnchor>& type);

    /// The object's own icon; null without one.
    std::shared_ptr<const engine::Sprite> DefaultIcon() const;
    /// Default icon and colour, no price. Expects the pin to exist.
    void SetUnlocked();
    /// Lock icon and colour, with the price.
    void SetLocked(int price);

protected:
    std::shared_ptr<const engine::Template> ButtonTemplate() const override { return _buttonTemplate.Load(); }

private:
    engine::AssetRef<engine::Template> _buttonTemplate;
    std::string _defaultIcon;
    std::string _lockedIcon;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _lockedColor = engine::Color::White();
};

} // namespace stowly::home
