/*
 * Keeps the number in the anchor, apart from the pin that shows it, so it may be set before or
 * after the pin is made.
 */
#include "game/maps/home/buttons/MapZoneButtonAnchor.h"

#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapZoneButtonAnchor::Describe(engine::TypeBuilder<MapZoneButtonAnchor>& type) {
    type.Base<MapButtonAnchorBase<MapZoneButton>>();
    type.Field("_buttonTemplate", &MapZoneButtonAnchor::_buttonTemplate);
}

void MapZoneButtonAnchor::SetLevel(int level) {
    _level = level;
    if (MapZoneButton* button = Button()) {
        button->SetLevel(level);
    }
}

void MapZoneButtonAnchor::CreateButton() {
    MapButtonAnchorBase<MapZoneButton>::CreateButton();
    // A number set earlier reaches the new pin here; with none set it shows 0.
    if (MapZoneButton* button = Button()) {
        button->SetLevel(_level);
    }
}

} // namespace stowly::home
