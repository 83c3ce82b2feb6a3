#pragma once

#include <string_view>

namespace stowly {

/// The game's physics and drawing layers by name. `Define` names them once at start-up, before any scene or mask
/// is built; every mask of the game is then made from these names. Main thread only.
class GameLayers {
public:
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
    static constexpr std::string_view UIName = "UI";
    static constexpr std::string_view Stuff = "Stuff";               // items' views
    static constexpr std::string_view Shelf = "Shelf";               // target places
    static constexpr std::string_view Box = "Box";                   // moving boxes
    static constexpr std::string_view FurnitureBox = "FurnitureBox"; // furniture crates
    static constexpr std::string_view Furniture = "Furniture";
    static constexpr std::string_view DynamicObjects = "DynamicObjects"; // doors
    static constexpr std::string_view RoomButtons = "RoomButtons";

    /// Names the game's layers; calling it again changes nothing.
    static void Define();

    /// The index of the interface layer, looked up once.
    static int UI();
};

} // namespace stowly
