#pragma once

namespace vantor::devconsole {

/// The modifier keys a hot key asks for; combine with `|`.
enum class KeyModifiers : int { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasModifier(KeyModifiers set, KeyModifiers modifier) {
    return (static_cast<int>(set) & static_cast<int>(modifier)) != 0;
}

} // namespace vantor::devconsole
