/*
 * Keeps weak references to a set of toggles and, when one reports that it came on, turns the
 * others off. The list holds a toggle at most once. References whose toggle died are skipped by
 * the loops and dropped at the next registration or removal.
 */
#include "engine/canvas/ToggleGroup.h"

#include "engine/canvas/Toggle.h"

namespace engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Property("_allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice moves the toggle to the end instead of duplicating it.
    UnregisterToggle(toggle);
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&toggle](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        Toggle* other = _toggles[i].Get();
        if (other != nullptr && other != &toggle) {
            other->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* toggle = ref.Get(); toggle != nullptr && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = _allowSwitchOff;
    // Lifted during the loop so that a group that requires one active toggle still permits the
    // last one to go off.
    _allowSwitchOff = true;
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        if (Toggle* toggle = _toggles[i].Get()) {
            toggle->SetIsOn(false);
        }
    }
    _allowSwitchOff = allowed;
}

} // namespace engine
