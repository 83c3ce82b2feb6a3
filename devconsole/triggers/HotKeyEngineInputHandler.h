#pragma once

#include <string>

#include "devconsole/triggers/KeyModifiers.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vantor::devconsole {

class IDevConsole;

/// Watches one key each frame and toggles the console once per press while the hot key's modifiers are held.
/// Main thread only.
class HotKeyEngineInputHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HotKeyEngineInputHandler>& type);

    /// Whether `key` is a key the hot key can use (letters, digits, F1 to F12, editing and keypad keys).
    static bool IsSupportedKey(std::string_view key);

    /// Points the watcher at `console`; an unsupported key logs a warning and leaves it deaf.
    void BindToDevConsole(IDevConsole& console, const std::string& key, KeyModifiers modifiers);

protected:
    void HandleUpdate() override;

private:
    void OnKeyDown();

    IDevConsole* _console = nullptr; // the console service, which lives as long as the host
    KeyModifiers _keyModifiers = KeyModifiers::None;
    std::string _buttonControl; // empty: no supported key
    bool _isPressed = false;
};

} // namespace vantor::devconsole
