/*
 * Owns a group of actions, finds them by name and switches them together. AddAction refuses a name
 * that FindAction already knows, ignoring case, so a lookup has at most one match. Lookups and
 * switching walk the actions in the order they were added.
 */
#include "engine/input/InputActionMap.h"

#include <strings.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

InputActionMap::InputActionMap(std::string name) : _name(std::move(name)) {}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    if (action == nullptr) {
        throw ArgumentNullError("action");
    }
    if (FindAction(action->Name()) != nullptr) {
        throw InvalidOperationError("The action map '" + _name + "' already has an action '" + action->Name() + "'.");
    }
    // Set only after both checks, so a refused action never points to this map. The map can be
    // neither copied nor moved, so the pointer holds for its whole life.
    action->SetActionMap(this);
    _actions.push_back(std::move(action));
    return *_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : _actions) {
        if (SameNameIgnoringCase(action->Name(), name)) {
            return action.get();
        }
    }
    return nullptr;
}

InputAction& InputActionMap::GetAction(std::string_view name) const {
    InputAction* action = FindAction(name);
    if (action == nullptr) {
        throw ArgumentOutOfRangeError("The action map '" + _name + "' has no action '" + std::string(name) + "'.");
    }
    return *action;
}

void InputActionMap::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : _actions) {
        // Each action raises its canceled before the next one is disabled, so a handler can still
        // find later actions enabled.
        action->Disable();
    }
}

bool InputActionMap::IsEnabled() const {
    if (_actions.empty()) {
        return false;
    }
    for (const auto& action : _actions) {
        // A single disabled action makes the answer false, so false does not mean that all are
        // off.
        if (!action->IsEnabled()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
