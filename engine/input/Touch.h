#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

/// Where a finger is in its contact. A contact goes Began, then Moved or Stationary each frame, and ends with Ended
/// (lifted) or Canceled (taken away by the system, such as on losing focus); the frame after that it is None.
enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

/// One finger's contact as the current frame sees it. Positions are pixels from the bottom left of the screen.
struct Touch {
    int finger = 0; // 0 to InputDevices::MaxTouches - 1; a lifted finger's slot is reused by the next one
    int id = 0;     // new for every contact, counting from 1
    TouchPhase phase = TouchPhase::None;
    Vector2 position;
    Vector2 delta;          // movement since the previous frame
    Vector2 startPosition;  // where the contact began
    double startTime = 0.0; // unscaled seconds when it began
    int tapCount = 0;       // 1 for a first tap; 2 and more for quick taps at one spot
    bool tapped = false;    // ended in this frame as a tap (`InputDevices::TapMaximumDuration`, `TapRadius`)
    bool fromMouse = false; // the mouse's left button stands in for this finger

    /// Whether the finger touches the screen in this frame (it began, moved or stayed).
    bool IsPressed() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
    /// Whether the contact exists in this frame, its last frame included.
    bool IsActive() const { return phase != TouchPhase::None; }
};

} // namespace engine
