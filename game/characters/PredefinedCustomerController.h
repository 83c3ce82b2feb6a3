#pragma once

#include <memory>
#include <string>

#include "game/characters/CustomerController.h"

namespace engine {
class Sprite;
}

namespace stowly {

/// A named character: the player, or a customer who places orders under its id.
class PredefinedCustomerController final : public CustomerController {
public:
    /// The base's fields, and "_id", "_name" (text key), "_icon" (sprite path).
    static void Describe(engine::TypeBuilder<PredefinedCustomerController>& type);

    /// The id that orders and the save name it by ("aiden").
    const std::string& Id() const { return _id; }
    /// The text key of its name.
    const std::string& Name() const { return _name; }
    /// The sprite path of the face shown on order pins ("sprites/faces/aiden.svg"); empty when none.
    const std::string& Icon() const { return _icon; }
    /// The face rasterised `pixelHeight` texels tall (shared with other users of that size); null when none.
    std::shared_ptr<const engine::Sprite> LoadIcon(int pixelHeight) const;

    /// A new live copy of this character under `parent` (null: a root of the active scene).
    PredefinedCustomerController& Instantiate(engine::SceneObject* parent) const;

private:
    std::string _id;
    std::string _name;
    std::string _icon;
};

} // namespace stowly
