#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace engine {

/// A control's reading: a button's or axis' amount in x (y 0), or a two-component value.
struct InputValue {
    Vector2 vector;
    bool isVector = false;

    /// How far the control is actuated: the amount, or the vector's length.
    float Magnitude() const;
    bool operator==(const InputValue&) const = default;
};

/// One control of a device, named by a path such as "<Touchscreen>/touch0/position", "<Mouse>/leftButton" or
/// "<Keyboard>/space". Device and control names ignore case. Known controls:
/// - `<Touchscreen>/touchN/position|delta|press|tap|tapCount` for fingers 0 to 2, and
///   `<Touchscreen>/position|press|tap` for finger 0; `tap` is a button pressed for the one frame in which its
///   finger ends a tap (`Touch::tapped`);
/// - `<Mouse>/position|delta|scroll|leftButton|rightButton|middleButton`;
/// - `<Keyboard>/NAME` for any key name, and `<Keyboard>/anyKey`.
class InputControl {
public:
    /// The control named by `path`; none when the path names no known control.
    static std::optional<InputControl> Parse(std::string_view path);

    /// The control's reading in the current frame.
    InputValue Read() const;

    const std::string& Path() const { return _path; }
    /// Whether it reads as a pressed button (an amount of at least `PressPoint`).
    bool IsButton() const;

    /// The amount at which a button counts as pressed.
    static constexpr float PressPoint = 0.5f;

private:
    enum class Kind {
        TouchPosition,
        TouchDelta,
        TouchPress,
        TouchTap,
        TouchTapCount,
        MousePosition,
        MouseDelta,
        MouseScroll,
        MouseButton,
        Key,
        AnyKey
    };

    InputControl(std::string path, Kind kind, int index, std::string key);

    std::string _path;
    Kind _kind;
    int _index; // finger or mouse button
    std::string _key;
};

} // namespace engine
