/*
 * Answers game code's questions about the current frame by passing each one on to the static
 * InputDevices state, and keeps nothing itself. The three mouse button queries check the number
 * before they cast it to MouseButton, while key names go through unchanged.
 */
#include "engine/input/Input.h"

#include "engine/input/InputDevices.h"

namespace engine {
namespace {

constexpr int MouseButtonCount = 3;

// Guards the casts below through the short circuit of `&&`: 0, 1 and 2 reach InputDevices, while
// -1 or 3 reads false without a cast.
bool IsMouseButton(int button) {
    return button >= 0 && button < MouseButtonCount;
}

} // namespace

int Input::TouchCount() {
    return InputDevices::TouchCount();
}
const Touch& Input::GetTouch(int finger) {
    return InputDevices::GetTouch(finger);
}
Vector2 Input::MousePosition() {
    return InputDevices::MousePosition();
}
Vector2 Input::MouseScrollDelta() {
    return InputDevices::MouseScroll();
}
bool Input::GetMouseButton(int button) {
    return IsMouseButton(button) && InputDevices::IsMouseButtonHeld(static_cast<MouseButton>(button));
}
bool Input::GetMouseButtonDown(int button) {
    return IsMouseButton(button) && InputDevices::WasMouseButtonPressedThisFrame(static_cast<MouseButton>(button));
}
bool Input::GetMouseButtonUp(int button) {
    return IsMouseButton(button) && InputDevices::WasMouseButtonReleasedThisFrame(static_cast<MouseButton>(button));
}
bool Input::GetKey(std::string_view name) {
    return InputDevices::IsKeyHeld(name);
}
bool Input::GetKeyDown(std::string_view name) {
    return InputDevices::WasKeyPressedThisFrame(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return InputDevices::WasKeyReleasedThisFrame(name);
}
bool Input::AnyKeyDown() {
    return InputDevices::WasAnyKeyPressedThisFrame();
}
const std::string& Input::InputString() {
    return InputDevices::TextThisFrame();
}
// Same answer as GetKeyDown("escape"), so it tells of the press and not of the key being held.
bool Input::BackPressed() {
    return InputDevices::WasKeyPressedThisFrame(BackKey);
}

} // namespace engine
