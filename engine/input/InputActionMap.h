#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/input/InputAction.h"

namespace engine {

/// A named group of actions that is switched on and off as a whole. Owns its actions; their order is the order in
/// which they were added (the asset's order).
class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }

    /// Takes `action` in; throws `InvalidOperationError` when the map has an action of that name already.
    InputAction& AddAction(std::unique_ptr<InputAction> action);

    /// The action named `name` (ignoring case), or null.
    InputAction* FindAction(std::string_view name) const;
    /// The action named `name`; throws `ArgumentOutOfRangeError` naming it when there is none.
    InputAction& GetAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }

    /// Enables every action of the map.
    void Enable();
    /// Disables every action of the map; those under way raise `canceled`.
    void Disable();
    /// Whether every action of the map is enabled (false for a map without actions).
    bool IsEnabled() const;

    const Lifetime& GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

} // namespace engine
