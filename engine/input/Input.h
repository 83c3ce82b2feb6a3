#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"
#include "engine/input/Touch.h"

namespace engine {

/// Game code's view of the devices in the current frame, without actions. Positions are pixels from the bottom left.
class Input {
public:
    /// Contacts in this frame, their last frame included.
    static int TouchCount();
    /// Finger `finger` (0 to 2); a finger outside that range reads as no contact.
    static const Touch& GetTouch(int finger);

    static Vector2 MousePosition();
    /// Wheel steps in this frame; positive y scrolls up.
    static Vector2 MouseScrollDelta();
    /// Mouse button 0 (left), 1 (right) or 2 (middle); other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Keys by name: "escape", "space", "ctrl", "shift", "alt", "enter", "backspace", "tab", "up", letters and
    /// digits ("d", "1"), "f1" to "f12".
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKeyDown();
    /// Text typed in this frame.
    static const std::string& InputString();

    /// Whether the device's back key (Escape here) went down in this frame.
    static bool BackPressed();

    static constexpr std::string_view BackKey = "escape";
};

} // namespace engine
