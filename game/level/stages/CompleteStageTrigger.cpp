/*
 * Turns a third-finger tap into auto-completion of the stage that the current level is running.
 * The constructor builds the input action only if the device has enough touches, binding enables
 * it, and each tap then looks up the level and stage afresh, so no stage is held between taps.
 */
#include "game/level/stages/CompleteStageTrigger.h"

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"
#include "game/level/Level.h"
#include "game/level/stages/AbstractStage.h"

namespace stowly {
namespace {

constexpr const char* ActionName = "CompleteStageTrigger";
// Touches are counted from zero in this path, so touch2 is the third finger.
constexpr const char* ThirdFingerTap = "<Touchscreen>/touch2/tap";

} // namespace

int CompleteStageTrigger::DeviceTouchCount() {
    return engine::InputDevices::MaxTouches;
}

CompleteStageTrigger::CompleteStageTrigger(int touchCount) {
    if (touchCount <= 0) {
        engine::Log::Warning("Touchscreen is not supported.");
        return;
    }
    // With RequiredTouches at 3, a count of 2 ends here with no action, while 3 goes on to create
    // it.
    if (touchCount < RequiredTouches) {
        engine::Log::Warning("Touchscreen doesn't support 3 fingers.");
        return;
    }
    _inputAction = std::make_unique<engine::InputAction>(ActionName, engine::InputActionType::Button,
                                                         std::vector<engine::InputBinding>{{.path = ThirdFingerTap}});
    // The subscription is tied to the action's own lifetime, and this object owns the action, so
    // the captured pointer does not outlast it.
    _inputAction->performed.SubscribeFor(_inputAction->GetLifetime(),
                                         [this](const engine::InputAction::CallbackContext&) { OnPerformed(); });
}

// Defined here, where InputAction is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CompleteStageTrigger::~CompleteStageTrigger() = default;

void CompleteStageTrigger::BindToDevConsole([[maybe_unused]] vantor::devconsole::IDevConsoleDesigner& designer,
                                            vantor::devconsole::IDevConsole& console) {
    _console = &console;
    // The action is null on a device with too few touches; the console is kept all the same, so
    // IsBound is true even there.
    if (_inputAction != nullptr) {
        _inputAction->Enable();
    }
}

void CompleteStageTrigger::OnPerformed() {
    if (_console == nullptr) {
        return;
    }
    if (Level* level = Level::Current()) {
        if (AbstractStage* stage = level->CurrentStage()) {
            stage->ForDebugConsole_TryToAutoComplete(0, false);
        }
    }
}

} // namespace stowly
