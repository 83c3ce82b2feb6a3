#pragma once

namespace stowly {

/// What a pin shows; also the index of its icon among the pin's direct children.
enum class PinType : int { Brush = 0, Done = 1, Trash = 2, Skotch = 3 };

} // namespace stowly
