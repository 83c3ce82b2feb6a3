/*
 * Loads the console's settings asset once and builds scene objects from its templates, all below
 * `ResourcesRoot`. Missing content is reported by an exception that names the path, while an icon
 * left unnamed is simply null. `Instance` supplies the configured paths, icons and colours;
 * `Instantiate` turns a path into a scene object.
 */
#include "devconsole/InternalResources.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Scene.h"

namespace vantor::devconsole {
namespace {

constexpr int IconPixelHeight = 64;

const engine::ISprite* LoadIcon(const std::string& path) {
    // The icon paths default to empty, so an asset that names no icon gives null here without a
    // load.
    if (path.empty()) {
        return nullptr;
    }
    // The library keeps what it loaded, so the sprite outlives this call.
    return engine::SpriteLibrary::Load(path, IconPixelHeight).get();
}

} // namespace

// Registers the private fields under quoted names; these are separate strings, so renaming a
// member does not rename its entry.
void InternalResources::Describe(engine::TypeBuilder<InternalResources>& type) {
    type.Field("_consoleView", &InternalResources::_consoleView);
    type.Field("_dashboardToolbarToggle", &InternalResources::_dashboardToolbarToggle);
    type.Field("_infoIcon", &InternalResources::_infoIcon);
    type.Field("_warningIcon", &InternalResources::_warningIcon);
    type.Field("_errorIcon", &InternalResources::_errorIcon);
    type.Field("_infoIconColor", &InternalResources::_infoIconColor);
    type.Field("_warningIconColor", &InternalResources::_warningIconColor);
    type.Field("_errorIconColor", &InternalResources::_errorIconColor);
}

InternalResources& InternalResources::Instance() {
    // The static pointer keeps the asset loaded. A failed load leaves it null, so the next call
    // tries again. There is no lock around the check and the load, hence the main-thread rule.
    static std::shared_ptr<InternalResources> instance;
    if (instance == nullptr) {
        instance = engine::Resources::Load<InternalResources>(fmt::format("{}/InternalResources", ResourcesRoot));
        if (instance == nullptr) {
            throw engine::InvalidOperationError(
                "The console's resources \"Vantor.DevConsole/InternalResources\" are missing.");
        }
    }
    return *instance;
}

engine::SceneObject& InternalResources::Instantiate(std::string_view path, std::string_view name,
                                                    engine::SceneObject* parent) {
    // The path is relative to the root: "ConsoleView" becomes "Vantor.DevConsole/ConsoleView".
    const std::string full = fmt::format("{}/{}", ResourcesRoot, path);
    const std::shared_ptr<const engine::Template> found = engine::Resources::LoadTemplate(full);
    // Checked before anything is instantiated, so a missing template leaves no half-made object in
    // the scene.
    if (found == nullptr) {
        throw engine::InvalidOperationError(fmt::format("The console's template \"{}\" is missing.", full));
    }
    engine::SceneObject& object = found->Instantiate(parent);
    if (!name.empty()) {
        object.SetName(std::string(name));
    }
    return object;
}

// Taking `const void*` lets one function check a pointer to any component type; only null is
// tested, not the type.
void InternalResources::RequireFound(const void* component, std::string_view path) {
    if (component == nullptr) {
        throw engine::InvalidOperationError(
            fmt::format("The console's template \"{}/{}\" lacks its component.", ResourcesRoot, path));
    }
}

const engine::ISprite* InternalResources::InfoIcon() const {
    return LoadIcon(_infoIcon);
}
const engine::ISprite* InternalResources::WarningIcon() const {
    return LoadIcon(_warningIcon);
}
const engine::ISprite* InternalResources::ErrorIcon() const {
    return LoadIcon(_errorIcon);
}

} // namespace vantor::devconsole
