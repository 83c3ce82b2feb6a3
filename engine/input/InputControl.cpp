/*
 * Turns a path such as "<Mouse>/leftButton" into a control and reads that control's present value
 * from InputDevices. Parse does the text work once and leaves a kind with a finger, a button index
 * or a key name, so Read only has to switch on the kind. Readings come back as InputValue, where a
 * scalar sits in x with isVector false and a vector uses both parts. No reading is stored here;
 * noticing changes is left to the caller.
 */
#include "engine/input/InputControl.h"

#include <cmath>

#include "engine/input/InputDevices.h"

namespace engine {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Changes only A to Z, so the result does not depend on the locale.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

InputValue Scalar(float amount) {
    return InputValue{Vector2(amount, 0.0f), false};
}

InputValue Vector(Vector2 value) {
    return InputValue{value, true};
}

float Amount(bool pressed) {
    return pressed ? 1.0f : 0.0f;
}

// "touch2" gives 2; anything else none.
std::optional<int> FingerOf(std::string_view name) {
    constexpr std::string_view Prefix = "touch";
    // Allows exactly one character after the prefix, so "touch10" fails on its length. In "touchx"
    // the x gives 72, which the range check turns down.
    if (name.size() != Prefix.size() + 1 || !name.starts_with(Prefix)) {
        return std::nullopt;
    }
    const int finger = name.back() - '0';
    if (finger < 0 || finger >= InputDevices::MaxTouches) {
        return std::nullopt;
    }
    return finger;
}

} // namespace

float InputValue::Magnitude() const {
    // The vector (3,4) gives 5 and the scalar -0.5 gives 0.5, so thresholds ignore direction and
    // sign.
    return isVector ? std::hypot(vector.x, vector.y) : std::fabs(vector.x);
}

InputControl::InputControl(std::string path, Kind kind, int index, std::string key)
    : _path(std::move(path)), _kind(kind), _index(index), _key(std::move(key)) {}

std::optional<InputControl> InputControl::Parse(std::string_view path) {
    const std::string lower = LowerCase(path);
    const std::size_t close = lower.find(">/");
    // The leading '<' puts `close` at 1 or more, so `close - 1` below cannot wrap. For
    // "<Keyboard>/ctrl" `close` is 9, which gives the device "keyboard" and the control "ctrl".
    if (!lower.starts_with('<') || close == std::string::npos) {
        return std::nullopt;
    }
    const std::string device = lower.substr(1, close - 1);
    std::string control = lower.substr(close + 2);
    // Matching uses the lower-case copy, while the control keeps the path as it was written.
    const std::string original(path);
    if (device == "keyboard") {
        // The key name is kept in lower case, so "<Keyboard>/D" asks InputDevices for "d".
        if (control.empty() || control.find('/') != std::string::npos) {
            return std::nullopt;
        }
        return control == "anykey" ? InputControl(original, Kind::AnyKey, 0, {})
                                   : InputControl(original, Kind::Key, 0, control);
    }
    if (device == "mouse") {
        if (control == "position") {
            return InputControl(original, Kind::MousePosition, 0, {});
        }
        if (control == "delta") {
            return InputControl(original, Kind::MouseDelta, 0, {});
        }
        if (control == "scroll") {
            return InputControl(original, Kind::MouseScroll, 0, {});
        }
        // The order matters: the index is stored and Read casts it to MouseButton, so
        // "rightbutton" has to stay at 1.
        const std::string_view buttons[] = {"leftbutton", "rightbutton", "middlebutton"};
        for (int i = 0; i < 3; ++i) {
            if (control == buttons[i]) {
                return InputControl(original, Kind::MouseButton, i, {});
            }
        }
        return std::nullopt;
    }
    if (device != "touchscreen") {
        return std::nullopt;
    }
    // Without a finger part the first finger is meant: "<Touchscreen>/press" equals
    // "<Touchscreen>/touch0/press". With "touch1/press" the finger becomes 1 and "press" is left
    // to match below.
    int finger = 0;
    if (const std::size_t slash = control.find('/'); slash != std::string::npos) {
        const std::optional<int> named = FingerOf(std::string_view(control).substr(0, slash));
        if (!named) {
            return std::nullopt;
        }
        finger = *named;
        control = control.substr(slash + 1);
    }
    if (control == "position") {
        return InputControl(original, Kind::TouchPosition, finger, {});
    }
    if (control == "delta") {
        return InputControl(original, Kind::TouchDelta, finger, {});
    }
    if (control == "press") {
        return InputControl(original, Kind::TouchPress, finger, {});
    }
    if (control == "tap") {
        return InputControl(original, Kind::TouchTap, finger, {});
    }
    if (control == "tapcount") {
        return InputControl(original, Kind::TouchTapCount, finger, {});
    }
    return std::nullopt;
}

// True for the kinds that Read reports as exactly 0 or 1. The tap count is left out because it can
// be higher.
bool InputControl::IsButton() const {
    return _kind == Kind::TouchPress || _kind == Kind::TouchTap || _kind == Kind::MouseButton || _kind == Kind::Key ||
           _kind == Kind::AnyKey;
}

// The meaning of `_index` depends on the kind: a finger for the touch kinds, a MouseButton for the
// mouse button, unused for the rest.
InputValue InputControl::Read() const {
    switch (_kind) {
    case Kind::TouchPosition:
        return Vector(InputDevices::GetTouch(_index).position);
    case Kind::TouchDelta:
        return Vector(InputDevices::GetTouch(_index).delta);
    case Kind::TouchPress:
        return Scalar(Amount(InputDevices::GetTouch(_index).IsPressed()));
    case Kind::TouchTap:
        return Scalar(Amount(InputDevices::GetTouch(_index).tapped));
    case Kind::TouchTapCount:
        // Gives the count itself, so two taps read 2 and not 1.
        return Scalar(static_cast<float>(InputDevices::GetTouch(_index).tapCount));
    case Kind::MousePosition:
        return Vector(InputDevices::MousePosition());
    case Kind::MouseDelta:
        return Vector(InputDevices::MouseDelta());
    case Kind::MouseScroll:
        return Vector(InputDevices::MouseScroll());
    case Kind::MouseButton:
        return Scalar(Amount(InputDevices::IsMouseButtonHeld(static_cast<MouseButton>(_index))));
    case Kind::Key:
        return Scalar(Amount(InputDevices::IsKeyHeld(_key)));
    case Kind::AnyKey:
        return Scalar(Amount(InputDevices::IsAnyKeyHeld()));
    }
    return {};
}

} // namespace engine
