#pragma once

#include <optional>

#include "engine/core/math/Vector2.h"

namespace engine {
class EventSystem;
class Selectable;
} // namespace engine

namespace nookwise::drive {

/// The pixel at the centre of an interface button or toggle, covered or not; none when it has no canvas.
std::optional<engine::Vector2> CentreOnScreen(const engine::Selectable& button);

/// The pixel at the centre of an interface button or toggle, when a touch there would reach it now: the topmost
/// thing under that point is the button or a part of it. None when something covers it or it has no canvas.
std::optional<engine::Vector2> ReachablePoint(engine::EventSystem& events, const engine::Selectable& button);

} // namespace nookwise::drive
