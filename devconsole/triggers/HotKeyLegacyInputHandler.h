#pragma once

#include <string>

#include "devconsole/triggers/KeyModifiers.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace vantor::devconsole {

class IDevConsole;

/// The console's hot key read through the engine's per-frame key queries instead of its input actions: the key
/// went down this frame and every required modifier is held, on its left or right key. Nothing in the game adds
/// it; a host may, in place of the input-action handler. Main thread only.
class HotKeyLegacyInputHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HotKeyLegacyInputHandler>& type);

    /// Toggles `console` on `key` (an engine key name such as "d") with `modifiers` held.
    void BindToDevConsole(IDevConsole& console, std::string key, KeyModifiers modifiers);

protected:
    void HandleUpdate() override;

private:
    IDevConsole* _console = nullptr; // the console service, which lives as long as the host
    std::string _key;
    KeyModifiers _keyModifiers = KeyModifiers::None;
};

} // namespace vantor::devconsole
