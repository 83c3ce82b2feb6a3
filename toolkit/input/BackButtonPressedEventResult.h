#pragma once

namespace quillora {

/// A back-button handler's answer: `Hold` (or no answer) keeps the press and every later one until the handler is
/// removed; `Suppress` takes this press alone; `PassThrough` offers it to the handler below.
enum class BackButtonPressedEventResult : int { None = 0, Hold = 1, Suppress = 2, PassThrough = 3 };

} // namespace quillora
