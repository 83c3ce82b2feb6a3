#pragma once

#include <string>

#include "devconsole/IDevConsoleTrigger.h"
#include "devconsole/triggers/KeyModifiers.h"
#include "engine/core/Ref.h"

namespace vantor::devconsole {

class HotKeyEngineInputHandler;

/// A keyboard shortcut that toggles the console: one toggle per press of `key` while every modifier of the set is
/// held (extra held modifiers don't block). Main thread only.
class HotKeyTrigger final : public IDevConsoleTrigger {
public:
    /// `key` is an engine key name ("d", "f1", "backspace" ...); an unsupported one logs a warning when bound and
    /// never fires.
    HotKeyTrigger(std::string key, KeyModifiers modifiers);

    /// Creates (once) the watcher object "HotKeyEngineInputHandler", which survives scene loads, and points it at
    /// `console`.
    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;

private:
    std::string _keyCode;
    KeyModifiers _keyModifiers;
    engine::Ref<HotKeyEngineInputHandler> _inputHandler;
};

} // namespace vantor::devconsole
