/*
 * Links registered type descriptions to the components of a scene. `Find` looks up a name and `Of`
 * gives the one `ComponentType` kept for a description; `Create` then builds an unattached
 * component, which `AddComponent` passes to its object together with the type.
 */
#include "engine/scene/ComponentType.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/types/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ComponentType* ComponentType::Find(std::string_view name) {
    const TypeDescription* description = Types::Find(name);
    return description != nullptr ? Of(*description) : nullptr;
}

const ComponentType* ComponentType::Of(const TypeDescription& description) {
    // Made on demand and kept for the run, so that the registry of types needs to know nothing of scenes.
    static std::map<const TypeDescription*, std::unique_ptr<ComponentType>> made;
    // The key is the description's address, so a description must stay in place for the run.
    if (auto found = made.find(&description); found != made.end()) {
        return found->second.get();
    }
    // A refusal isn't stored, so it is worked out again on each call.
    if (!description.IsComponent() || description.Name().empty()) {
        return nullptr;
    }
    return made.emplace(&description, std::make_unique<ComponentType>(description)).first->second.get();
}

std::unique_ptr<Component> ComponentType::Create() const {
    void* made = _description.MakeRaw();
    if (made == nullptr) {
        return nullptr;
    }
    // The description converts the raw address first, since a base class need not lie at the start
    // of the made object.
    return std::unique_ptr<Component>(static_cast<Component*>(_description.AsObject(made)));
}

void* ComponentType::Data(Component& component) const {
    // A `dynamic_cast` to `void*` gives the start of the most derived object, wherever its
    // `Component` part lies.
    return dynamic_cast<void*>(&component);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> made = type.Create();
    if (made == nullptr) {
        throw InvalidOperationError("The component type '" + type.Name() + "' is abstract and can't be added.");
    }
    return AttachComponent(std::move(made), &type);
}

const Object& OwnerOfTransform(const Transform& transform) {
    return transform.GetSceneObject();
}

LifetimeId LifetimeOf(const Object& object) {
    return LifetimeId(object.GetLifetime());
}

Transform& TransformOfObject(Object& sceneObject) {
    // The cast is unchecked: the caller must pass a `SceneObject`.
    return static_cast<SceneObject&>(sceneObject).GetTransform();
}

} // namespace engine
