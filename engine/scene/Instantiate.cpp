// The deep copy of scene objects, kept beside the type descriptions that it copies components through.

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/core/types/TypeDescription.h"
#include "engine/core/types/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

/// Maps every object and component of the original subtree to its copy, so that references into the subtree follow
/// the copy and references out of it stay.
class CopyMap final : public ObjectReferences {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }

    Object& Resolve(std::string_view path, Wanted, Acceptor) override {
        throw JsonValueError(fmt::format("no paths while copying (\"{}\")", path));
    }
    std::string PathOf(const Object&) override { return {}; }
    Object* Remap(const Object& target) override {
        const auto found = _copies.find(&target);
        return found != _copies.end() ? found->second : nullptr;
    }

private:
    std::map<const Object*, Object*> _copies;
};

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

/// The described type of a component: the one it was made with, else the registered type of its class (components
/// added with `AddComponent<T>()` carry none).
const ComponentType* TypeOfComponent(const Component& component) {
    if (component.Type() != nullptr) {
        return component.Type();
    }
    const TypeDescription* description = Types::Find(std::type_index(typeid(component)));
    return description != nullptr ? ComponentType::Of(*description) : nullptr;
}

struct ComponentCopy {
    const Component* original;
    Component* copy;
};

void CopyObjectState(const SceneObject& original, SceneObject& copy) {
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

/// First pass: the objects and components of the copy, with the constructors' field values.
void CopyTree(const SceneObject& original, SceneObject& copy, CopyMap& map, std::vector<ComponentCopy>& components) {
    map.Add(original, copy);
    CopyObjectState(original, copy);
    for (const auto& component : original.Components()) {
        const ComponentType* type = TypeOfComponent(*component);
        Component& made = SceneRuntime::Attach(copy, type->Create(), type);
        made.SetEnabled(component->Enabled());
        map.Add(*component, made);
        components.push_back({component.get(), &made});
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        const SceneObject& child = original.Child(i);
        SceneObject& childCopy = copy.CreateChild(child.Name());
        childCopy.SetActive(child.ActiveSelf());
        CopyTree(child, childCopy, map, components);
    }
}

/// Components of unregistered types can't be copied; finding one before anything is built leaves nothing behind.
void RequireRegisteredTypes(const SceneObject& original) {
    original.VisitDepthFirst(true, [](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (TypeOfComponent(*component) == nullptr) {
                const Component& unregistered = *component;
                throw NotSupportedError(
                    fmt::format("The component '{}' on '{}' has no registered type and can't be copied.",
                                ReadableTypeName(typeid(unregistered)), object.Name()));
            }
        }
        return true;
    });
}

} // namespace

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    RequireRegisteredTypes(original);
    Scene* scene = parent != nullptr ? parent->GetScene() : original.GetScene();
    SceneObject& copy = SceneRuntime::CreateDormant(original.Name(), parent, scene);
    copy.SetActive(original.ActiveSelf());
    CopyMap map;
    std::vector<ComponentCopy> components;
    try {
        CopyTree(original, copy, map, components);
        Cloner cloner{&map};
        for (const ComponentCopy& pair : components) {
            const ComponentType& type = *TypeOfComponent(*pair.original);
            type.Description().CopyFields(type.Data(*pair.original), type.Data(*pair.copy), cloner);
        }
    } catch (...) {
        SceneObject::DestroyImmediate(copy);
        throw;
    }
    SceneRuntime::Wake(copy);
    return copy;
}

} // namespace engine
