/*
 * Listens for a tap of the third touch through an input action and toggles the console by its
 * current state. The action is made only if at least three touches are supported, so
 * `_inputAction` stays null otherwise; it is enabled at binding, once there is a console to
 * toggle.
 */
#include "devconsole/triggers/ThreeFingersTapTrigger.h"

#include "devconsole/IDevConsole.h"
#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"

namespace vantor::devconsole {
namespace {

constexpr const char* ActionName = "ThreeFingersTapTrigger";
constexpr const char* ThirdFingerTap = "<Touchscreen>/touch2/tap";
constexpr int RequiredTouches = 3;

} // namespace

ThreeFingersTapTrigger::ThreeFingersTapTrigger() {
    const int touches = engine::InputDevices::MaxTouches;
    if (touches <= 0) {
        engine::Log::Warning("Touchscreen is not supported.");
        return;
    }
    if (touches < RequiredTouches) {
        engine::Log::Warning("Touchscreen doesn't support 3 fingers.");
        return;
    }
    _inputAction = std::make_unique<engine::InputAction>(ActionName, engine::InputActionType::Button,
                                                         std::vector<engine::InputBinding>{{.path = ThirdFingerTap}});
    // Tied to the lifetime of the action, which this trigger owns, so the captured `this` isn't
    // called after the trigger is gone.
    _inputAction->performed.SubscribeFor(_inputAction->GetLifetime(),
                                         [this](const engine::InputAction::CallbackContext&) { OnPerformed(); });
}

// Defined here because the header only forward-declares `InputAction`, and `unique_ptr` needs the
// complete type to delete it.
ThreeFingersTapTrigger::~ThreeFingersTapTrigger() = default;

void ThreeFingersTapTrigger::BindToDevConsole(IDevConsoleDesigner&, IDevConsole& console) {
    _console = &console;
    if (_inputAction != nullptr) {
        _inputAction->Enable();
    }
}

void ThreeFingersTapTrigger::OnPerformed() {
    if (_console == nullptr) {
        return;
    }
    if (_console->IsOpen()) {
        _console->Close();
    } else {
        _console->Open();
    }
}

} // namespace vantor::devconsole
