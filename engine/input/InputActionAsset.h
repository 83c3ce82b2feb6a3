#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/scene/Object.h"

namespace engine {

/// A set of action maps, read from a commented JSON asset under `assets/input/<Name>.json`:
///
///     {"name": "GameplayInputActions", "maps": [{"name": "Touch", "actions": [
///         {"name": "FirstFingerPos", "type": "Value", "expectedControlType": "Vector2",
///          "initialStateCheck": true, "bindings": [{"path": "<Touchscreen>/touch0/position"}]},
///         {"name": "OpenConsole", "type": "Button", "interactions": "Press",
///          "bindings": [{"path": "<Keyboard>/d", "modifier": "<Keyboard>/ctrl"}]}]}]}
///
/// `type` is Button, Value or PassThrough; `initialStateCheck` defaults to true for Value actions only; action-level
/// `interactions` apply to each binding. Everything starts disabled.
class InputActionAsset final : public Object {
public:
    /// Reads an asset from JSON text; `origin` names it in errors. An unknown field, a missing name, an unknown type,
    /// control or interaction throws `Error` with a message that names the origin and the place in it.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string_view origin);
    /// Reads `<assetsFolder>/input/<name>.json`; `name` must be a plain file name. Throws `Error` when the file is
    /// missing or wrong.
    static std::unique_ptr<InputActionAsset> Load(const std::filesystem::path& assetsFolder, std::string_view name);

    explicit InputActionAsset(std::string name);

    const std::string& Name() const { return _name; }

    /// Takes `map` in; throws `InvalidOperationError` when the asset has a map of that name already.
    InputActionMap& AddActionMap(std::unique_ptr<InputActionMap> map);
    /// The map named `name` (ignoring case), or null.
    InputActionMap* FindActionMap(std::string_view name) const;
    /// "Map/Action", or the first action of that name in any map; null when there is none.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }

    void Enable();
    void Disable();
    /// Whether every map is enabled (false for an asset without maps).
    bool IsEnabled() const;

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
};

} // namespace engine
