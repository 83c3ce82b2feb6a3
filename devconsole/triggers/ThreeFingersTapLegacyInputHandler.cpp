/*
 * Polls the touch count on each update, with `_fired` as a latch: counts of 2, 3, 4, 3 toggle the
 * console once, and dropping to 2 arms it again.
 */
#include "devconsole/triggers/ThreeFingersTapLegacyInputHandler.h"

#include "devconsole/IDevConsole.h"
#include "engine/input/Input.h"

namespace vantor::devconsole {

void ThreeFingersTapLegacyInputHandler::Describe(engine::TypeBuilder<ThreeFingersTapLegacyInputHandler>&) {}

void ThreeFingersTapLegacyInputHandler::HandleUpdate() {
    if (engine::Input::TouchCount() < FingersCount) {
        _fired = false;
        return;
    }
    if (_fired || _console == nullptr) {
        return;
    }
    _fired = true;
    if (_console->IsOpen()) {
        _console->Close();
    } else {
        _console->Open();
    }
}

} // namespace vantor::devconsole
