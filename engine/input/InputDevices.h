#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"
#include "engine/input/Touch.h"

namespace engine {

/// What a finger does, for `InjectTouch`.
enum class TouchAction { Down, Move, Up, Cancel };

enum class MouseButton { Left, Right, Middle };

/// The state of the touch screen, mouse and keyboard, frozen for the length of a frame. Everything that comes in (the
/// platform's device events and the driver's injections alike) is queued and seen by the next frame, in order. A
/// press and its release in one frame are spread over two frames, so that no frame misses a press. The mouse's left
/// button acts as finger 0 while no finger touches the screen. Positions are pixels from the bottom left. Main thread.
class InputDevices {
public:
    static constexpr int MaxTouches = 3;

    /// Finger `finger` (0 to 2) goes down, moves or is lifted at (x, y); other fingers are ignored.
    static void InjectTouch(int finger, TouchAction action, float x, float y);
    static void InjectMouseMove(float x, float y);
    static void InjectMouseButton(MouseButton button, bool down);
    /// Wheel steps; positive y scrolls up.
    static void InjectMouseWheel(float x, float y);
    /// A key by name ("escape", "space", "ctrl", "d"; case does not matter) goes down or up.
    static void InjectKey(std::string_view name, bool down);
    /// Text typed, as UTF-8.
    static void InjectText(std::string_view text);
    /// Lifts every key and button and cancels every touch at the next frame, as when the window loses focus.
    static void InjectReleaseAll();

    /// Finger `finger`'s contact in this frame; a finger outside 0 to 2 reads as no contact.
    static const Touch& GetTouch(int finger);
    /// Contacts that exist in this frame (`Touch::IsActive`).
    static int TouchCount();

    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    static Vector2 MouseScroll();
    static bool IsMouseButtonHeld(MouseButton button);
    static bool WasMouseButtonPressedThisFrame(MouseButton button);
    static bool WasMouseButtonReleasedThisFrame(MouseButton button);

    static bool IsKeyHeld(std::string_view name);
    static bool WasKeyPressedThisFrame(std::string_view name);
    static bool WasKeyReleasedThisFrame(std::string_view name);
    static bool WasAnyKeyPressedThisFrame();
    static bool IsAnyKeyHeld();
    /// Text typed in this frame.
    static const std::string& TextThisFrame();

    /// Input system only: starts a frame by applying what was queued since the last one.
    static void BeginFrame();
    /// Forgets every state and everything queued; for tests.
    static void Reset();

    /// A contact is a tap when it is lifted (not canceled) within this time (unscaled seconds) of its press, never
    /// having strayed farther than `TapRadius` pixels from where it began; a longer contact is a hold, a farther one
    /// a drag. The half second is where a phone begins to read a long press; the radius forgives a finger's roll.
    static constexpr double TapMaximumDuration = 0.5;
    static constexpr float TapRadius = 20.0f;
    /// Quick taps count as one series within this time (unscaled seconds) and distance (pixels) of the last one.
    static constexpr double MultiTapInterval = 0.3;
    static constexpr float MultiTapRadius = 40.0f;
};

} // namespace engine
