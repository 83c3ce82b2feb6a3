#pragma once

#include <memory>

#include "devconsole/IDevConsoleTrigger.h"

namespace engine {
class InputAction;
}

namespace vantor::devconsole {

/// Toggles the console when a third finger taps the screen (lifted soon, near where it landed). Without a touchscreen
/// of three touches it warns when made and does nothing. Main thread only.
class ThreeFingersTapTrigger final : public IDevConsoleTrigger {
public:
    ThreeFingersTapTrigger();
    ~ThreeFingersTapTrigger() override;

    /// Keeps `console` and enables the tap.
    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;

private:
    void OnPerformed();

    std::unique_ptr<engine::InputAction> _inputAction;
    IDevConsole* _console = nullptr; // the console service, which lives as long as the host
};

} // namespace vantor::devconsole
