#pragma once

#include <memory>

#include "devconsole/IDevConsoleTrigger.h"

namespace engine {
class InputAction;
}

namespace stowly {

/// The developer gesture that auto-completes the running stage: a tap of a third finger. It acts only once the
/// console has bound it, and only while a level runs a stage. Main thread only.
class CompleteStageTrigger final : public vantor::devconsole::IDevConsoleTrigger {
public:
    /// The fingers the gesture needs.
    static constexpr int RequiredTouches = 3;

    /// Makes the gesture's action when the device offers `touchCount` touches (0: no touchscreen); otherwise warns
    /// and stays inert. The default is what this device offers.
    explicit CompleteStageTrigger(int touchCount = DeviceTouchCount());
    ~CompleteStageTrigger() override;

    /// Keeps the console and starts listening for the gesture.
    void BindToDevConsole(vantor::devconsole::IDevConsoleDesigner& designer,
                          vantor::devconsole::IDevConsole& console) override;

    /// The gesture's action; null when the device cannot offer it.
    engine::InputAction* Action() const { return _inputAction.get(); }
    bool IsBound() const { return _console != nullptr; }

    /// Auto-completes the running stage (variant 0, completely) when bound; what the gesture does.
    void OnPerformed();

    /// The number of touches this device offers.
    static int DeviceTouchCount();

private:
    std::unique_ptr<engine::InputAction> _inputAction;
    vantor::devconsole::IDevConsole* _console = nullptr; // owned by the console, which outlives its triggers
};

} // namespace stowly
