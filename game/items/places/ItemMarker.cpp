/*
 * Projects a point above an item's visible bounds onto a canvas and moves a marker's rectangle
 * there.
 */
#include "game/items/places/ItemMarker.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/Camera.h"
#include "game/items/Stuff.h"
#include "game/items/placement/Utils.h"

namespace stowly {

void PlaceMarkerAboveItem(engine::Graphic* marker, const Stuff* stuff, const engine::Camera* camera,
                          const engine::Canvas* canvas, float heightAboveItem) {
    if (marker == nullptr || stuff == nullptr || camera == nullptr || canvas == nullptr) {
        return;
    }
    const engine::Bounds bounds = stuff->GetVisibleBounds();
    // Extents are half sizes, so centre plus extent is the top: a centre at y 1.0 with extent 0.4
    // and a height of 0.5 gives y 1.9.
    const engine::Vector3 above = bounds.Center() + engine::Vector3::Up() * (bounds.Extents().y + heightAboveItem);
    const engine::Vector3 point = Utils::WorldSpaceToCanvasSpace(*camera, *canvas, above);
    // Only x and y are used; a marker without a rectangle transform stays where it is.
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({point.x, point.y});
    }
}

} // namespace stowly
