#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/maps/city/MapButtonBase.h"

namespace engine {
class Graphic;
class Image;
class SceneObject;
class Sprite;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
}

namespace stowly::city {

/// An order pin: the customer's face and name over a building, and one star per unit of room size.
class MapObjectButton final : public MapButtonBase {
public:
    /// The base's fields, "_buttonBackground", "_iconBackground", "_icon", "_stars", "_nameControl", "_name",
    /// "_nameBackground", "_nameOutline".
    static void Describe(engine::TypeBuilder<MapObjectButton>& type);

    /// The name text's key; the name plate shows only for a non-empty key.
    const std::string& CustomerName() const { return _customerName; }
    void SetCustomerName(const std::string& key);
    /// The face; the icon shows only with a sprite.
    const std::shared_ptr<const engine::Sprite>& CustomerIcon() const { return _customerIcon; }
    void SetCustomerIcon(std::shared_ptr<const engine::Sprite> sprite);
    /// Shows star i (from 0) when i < count.
    void ShowStars(int count);

private:
    engine::Ref<engine::Image> _buttonBackground;
    engine::Ref<engine::Image> _iconBackground;
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::SceneObject> _nameControl;
    engine::Ref<quillora::ui::LocalizedTextModule> _name;
    engine::Ref<engine::Graphic> _nameBackground;
    engine::Ref<engine::Graphic> _nameOutline;
    std::string _customerName;
    std::shared_ptr<const engine::Sprite> _customerIcon;
};

} // namespace stowly::city
