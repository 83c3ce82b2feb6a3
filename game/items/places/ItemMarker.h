#pragma once

namespace engine {
class Camera;
class Canvas;
class Graphic;
} // namespace engine

namespace stowly {

class Stuff;

/// Puts an interface marker (the misplaced-item badge, the move marker) on the canvas point of the item's visible
/// top, `heightAboveItem` world units higher. Does nothing while any of them is missing. Main thread only.
void PlaceMarkerAboveItem(engine::Graphic* marker, const Stuff* stuff, const engine::Camera* camera,
                          const engine::Canvas* canvas, float heightAboveItem);

} // namespace stowly
