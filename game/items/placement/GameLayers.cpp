/*
 * Registers the layer names with the engine and looks up the interface layer.
 */
#include "game/items/placement/GameLayers.h"

#include <array>
#include <utility>

#include "engine/scene/Layers.h"

namespace stowly {
namespace {

constexpr int IgnoreRaycastLayer = 2;
constexpr int FirstGameLayer = 8;

} // namespace

void GameLayers::Define() {
    engine::Layers::Define(IgnoreRaycastLayer, IgnoreRaycast);
    // The position here sets the index: Stuff gets 8, RoomButtons 14. Inserting a name shifts all
    // those after it.
    constexpr std::array names{Stuff, Shelf, Box, FurnitureBox, Furniture, DynamicObjects, RoomButtons};
    int index = FirstGameLayer;
    for (std::string_view name : names) {
        engine::Layers::Define(index++, name);
    }
}

int GameLayers::UI() {
    static const int layer = engine::Layers::NameToLayer(UIName);
    return layer;
}

} // namespace stowly
