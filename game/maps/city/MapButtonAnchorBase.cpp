/*
 * Fits the common pin anchor to the city by passing its camera, canvas and surface to Attach.
 */
#include "game/maps/city/MapButtonAnchorBase.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace stowly::city {

void MapButtonAnchorCore::Describe(engine::TypeBuilder<MapButtonAnchorCore>& type) {
    type.Base<maps::PinAnchorBase>();
}

void MapButtonAnchorCore::Initialize(engine::Camera* mapCamera, engine::Canvas* canvas,
                                     engine::RectTransform* surface) {
    Attach(mapCamera, canvas, surface);
}

maps::PinButtonBase* MapButtonAnchorCore::FindPin(engine::SceneObject& copy) const {
    // Must yield a MapButtonBase, because ButtonBase casts the stored pin to that type unchecked.
    return copy.GetComponent<MapButtonBase>();
}

} // namespace stowly::city
