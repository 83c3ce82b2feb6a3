/*
 * Turns the held state of one key into a single console toggle per press. HandleUpdate compares
 * the key's state with the one it remembers and calls OnKeyDown when the key goes from up to down;
 * OnKeyDown then checks the modifiers and opens or closes the console. Until BindToDevConsole has
 * stored a supported key, updates return at once.
 */
#include "devconsole/triggers/HotKeyEngineInputHandler.h"

#include <algorithm>
#include <array>

#include "devconsole/IDevConsole.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/input/Input.h"

namespace vantor::devconsole {
namespace {

// The platform's names of the supported keys beside letters, digits, F1 to F12 and the keypad's digits.
constexpr std::array<std::string_view, 22> NamedKeys = {
    "backspace", "tab",    "enter",    "escape", "space", "-",   "=",       "\\",      "delete",  "insert",  "home",
    "end",       "pageup", "pagedown", "f10",    "f11",   "f12", "keypad.", "keypad/", "keypad*", "keypad-", "keypad+"};

bool IsLetterOrDigit(std::string_view key) {
    // Lower case only: "d" is accepted, "D" is not.
    return key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9'));
}

bool IsFunctionKey(std::string_view key) {
    // Covers "f1" to "f9"; the three-character names "f10" to "f12" are found in NamedKeys.
    return key.size() == 2 && key[0] == 'f' && key[1] >= '1' && key[1] <= '9';
}

bool IsKeypadDigit(std::string_view key) {
    return key.size() == 7 && key.starts_with("keypad") && key[6] >= '0' && key[6] <= '9';
}

bool Held(KeyModifiers set, KeyModifiers modifier, std::string_view key) {
    // A modifier that isn't required counts as held, so extra modifier keys don't block the hot
    // key.
    return !HasModifier(set, modifier) || engine::Input::GetKey(key);
}

} // namespace

void HotKeyEngineInputHandler::Describe(engine::TypeBuilder<HotKeyEngineInputHandler>&) {}

bool HotKeyEngineInputHandler::IsSupportedKey(std::string_view key) {
    if (IsLetterOrDigit(key) || IsFunctionKey(key) || IsKeypadDigit(key)) {
        return true;
    }
    return std::ranges::find(NamedKeys, key) != NamedKeys.end();
}

void HotKeyEngineInputHandler::BindToDevConsole(IDevConsole& console, const std::string& key, KeyModifiers modifiers) {
    _console = &console;
    _keyModifiers = modifiers;
    // Cleared before the check, so binding an unsupported key also drops the key bound earlier.
    _buttonControl.clear();
    if (IsSupportedKey(key)) {
        _buttonControl = key;
    } else {
        engine::Log::Warning("Failed to handle key '{}'. Not implemented.", key);
    }
}

void HotKeyEngineInputHandler::HandleUpdate() {
    if (_buttonControl.empty()) {
        return;
    }
    const bool pressed = engine::Input::GetKey(_buttonControl);
    if (pressed && !_isPressed) {
        // Set whether or not the modifiers match. Pressing the key first and Ctrl afterwards
        // therefore does nothing until the key is released and pressed again.
        _isPressed = true;
        OnKeyDown();
    } else if (!pressed && _isPressed) {
        _isPressed = false;
    }
}

void HotKeyEngineInputHandler::OnKeyDown() {
    // "ctrl", "shift" and "alt" read either the left or the right key.
    if (_console == nullptr || !Held(_keyModifiers, KeyModifiers::Shift, "shift") ||
        !Held(_keyModifiers, KeyModifiers::Ctrl, "ctrl") || !Held(_keyModifiers, KeyModifiers::Alt, "alt")) {
        return;
    }
    if (_console->IsOpen()) {
        _console->Close();
    } else {
        _console->Open();
    }
}

} // namespace vantor::devconsole
