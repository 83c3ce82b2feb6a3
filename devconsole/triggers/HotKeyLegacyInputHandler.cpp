/*
 * Toggles the console from the engine's key-down query, which reports the press itself, so no
 * pressed state is remembered between frames. BindToDevConsole stores the key without checking its
 * name.
 */
#include "devconsole/triggers/HotKeyLegacyInputHandler.h"

#include "devconsole/IDevConsole.h"
#include "engine/input/Input.h"

namespace vantor::devconsole {
namespace {

// The engine's "ctrl", "shift" and "alt" read either the left or the right key.
bool Held(KeyModifiers set, KeyModifiers modifier, std::string_view key) {
    return !HasModifier(set, modifier) || engine::Input::GetKey(key);
}

} // namespace

void HotKeyLegacyInputHandler::Describe(engine::TypeBuilder<HotKeyLegacyInputHandler>&) {}

void HotKeyLegacyInputHandler::BindToDevConsole(IDevConsole& console, std::string key, KeyModifiers modifiers) {
    _console = &console;
    _key = std::move(key);
    _keyModifiers = modifiers;
}

void HotKeyLegacyInputHandler::HandleUpdate() {
    // An unbound handler or an empty key returns before the engine is asked.
    if (_console == nullptr || _key.empty() || !engine::Input::GetKeyDown(_key)) {
        return;
    }
    // Tested only in the frame the key goes down, so a modifier added later in the same press has
    // no effect.
    if (!Held(_keyModifiers, KeyModifiers::Shift, "shift") || !Held(_keyModifiers, KeyModifiers::Ctrl, "ctrl") ||
        !Held(_keyModifiers, KeyModifiers::Alt, "alt")) {
        return;
    }
    if (_console->IsOpen()) {
        _console->Close();
    } else {
        _console->Open();
    }
}

} // namespace vantor::devconsole
