/*
 * Shows a room's number as decimal text on its pin, and leaves the pin as it is while no text is
 * linked.
 */
#include "game/maps/home/buttons/MapZoneButton.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"

namespace stowly::home {

void MapZoneButton::Describe(engine::TypeBuilder<MapZoneButton>& type) {
    type.Base<MapButtonBase>();
    type.Field("_levelNum", &MapZoneButton::_levelNum);
}

void MapZoneButton::SetLevel(int level) {
    if (engine::Text* text = _levelNum.Get()) {
        text->SetText(std::to_string(level));
    }
}

} // namespace stowly::home
