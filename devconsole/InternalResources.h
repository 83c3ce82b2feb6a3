#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"

namespace engine {
template <class T>
class TypeBuilder;
class ISprite;
class SceneObject;
} // namespace engine

namespace vantor::devconsole {

/// The console's own content, from the settings asset "Vantor.DevConsole/InternalResources": the templates of its
/// view and toolbar switch, and the log page's icons and colours. Its templates lie under "Vantor.DevConsole/".
/// Main thread only.
class InternalResources {
public:
    static void Describe(engine::TypeBuilder<InternalResources>& type);

    static constexpr std::string_view ResourcesRoot = "Vantor.DevConsole";

    /// The asset, loaded once and kept; throws `engine::InvalidOperationError` when it is missing.
    static InternalResources& Instance();
    /// A new copy of the template "Vantor.DevConsole/" + `path` under `parent` (none: a root of the active
    /// scene), named `name` (empty: as the template names it); throws `engine::InvalidOperationError` when missing.
    static engine::SceneObject& Instantiate(std::string_view path, std::string_view name, engine::SceneObject* parent);
    /// The first component T on the root of a new copy (see `Instantiate`); throws `engine::InvalidOperationError`
    /// when the copy has none.
    template <class T>
    static T& CreateFromResource(std::string_view path, std::string_view name = {},
                                 engine::SceneObject* parent = nullptr);

    /// Template paths below the root.
    const std::string& ConsoleView() const { return _consoleView; }
    const std::string& DashboardToolbarToggle() const { return _dashboardToolbarToggle; }
    /// Sprites of the log's record kinds; null when unnamed.
    const engine::ISprite* InfoIcon() const;
    const engine::ISprite* WarningIcon() const;
    const engine::ISprite* ErrorIcon() const;
    engine::Color InfoIconColor() const { return _infoIconColor; }
    engine::Color WarningIconColor() const { return _warningIconColor; }
    engine::Color ErrorIconColor() const { return _errorIconColor; }

private:
    static void RequireFound(const void* component, std::string_view path);

    std::string _consoleView = "ConsoleView";
    std::string _dashboardToolbarToggle = "Controls/ToolbarToggleButton";
    std::string _infoIcon;
    std::string _warningIcon;
    std::string _errorIcon;
    engine::Color _infoIconColor = engine::Color::White();
    engine::Color _warningIconColor = engine::Color::White();
    engine::Color _errorIconColor = engine::Color::White();
};

} // namespace vantor::devconsole

#include "devconsole/InternalResources.inl"
